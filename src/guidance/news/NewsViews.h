#pragma once

#include "engine/Injected.h"
#include "engine/Template.h"
#include "engine/widgets/Label.h"

namespace Tovrik {

class IDateTimeService;
class NewsService;
struct TitleNewsItem;

/// One piece of news. Its texts may use the label's tags; any other markup shows as written.
class NewsItemView final : public Component {
public:
    void WireNews(const TitleNewsItem& item, bool isNew);

private:
    Ref<Label> txt_Title{this, "txt_Title"};
    Ref<Label> txt_Date{this, "txt_Date"};
    Ref<Label> txt_Body{this, "txt_Body"};
    Ref<SceneObject> go_New{this, "go_New"};
};

/// Lists the news as they stand when it is made, and from then on they count as read.
class NewsView final : public Component {
public:
    /// The list in a window of its own.
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Windows/News";

private:
    void Start() override;
    void CreateNewsItems(const std::vector<TitleNewsItem>& items);

    Setting<Template> itemTemplate{this, "itemTemplate"};
    Ref<SceneObject> Trn_NewsItemParent{this, "rows"};
    Ref<SceneObject> go_Empty{this, "go_Empty"};
    Injected<NewsService> newsService{this};
    Injected<IDateTimeService> dateTimeService{this};
};

} // namespace Tovrik
