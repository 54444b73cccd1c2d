#pragma once

#include "engine/Template.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Graphic.h"
#include "model/analytics/AnalyticsFields.h"

namespace Tovrik {

class IYeltAnalytics;
class TypedStatisticMap;

/// A developer's overlay that lists the analytics SDK's fields, and can reset or spoil its data. There is
/// one; it is made on first use and survives changes of scene.
class YeltAnalyticsDebugger final : public Component {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Debug/YeltAnalyticsDebugger";

    static void SetApi(std::shared_ptr<IYeltAnalytics> api, std::shared_ptr<TypedStatisticMap> statisticMap);
    static bool IsActive();
    static void SetActive(bool active);
    static void ToggleActive() { SetActive(!IsActive()); }

private:
    static YeltAnalyticsDebugger& Instance();

    void OnCreated() override;
    void SetFields();
    void SetSessionFields();
    void ShowLines(const std::vector<std::pair<std::string, AnalyticsValue>>& fields);
    void ShowDisabled() { ShowLines({{"SDK Disabled", "SDK disabled"}}); }
    void PaintLogsButton();
    void OnLogsClick();
    void OnDeleteClick();
    void OnBreakClick();
    void OnResetMigration();
    bool IsSdkOn() const;

    static inline Handle<YeltAnalyticsDebugger> cachedInstance;

    Ref<SceneObject> container{this, "container"};
    Setting<Template> entryTemplate{this, "entryTemplate"};
    Ref<SceneObject> fieldsContentParent{this, "list_Fields/rows"};
    Ref<Button> deleteButton{this, "deleteButton"};
    Ref<Button> sessionButton{this, "sessionButton"};
    Ref<Button> fieldsButton{this, "fieldsButton"};
    Ref<Button> logsButton{this, "logsButton"};
    Ref<Graphic> img_Logs{this, "img_Logs"};
    Ref<Button> resetMigration{this, "resetMigration"};
    Ref<Button> closeButton{this, "closeButton"};
    Ref<Button> breakButton{this, "breakButton"};

    std::shared_ptr<IYeltAnalytics> yeltAnalyticsApi;
    /// Weak, because the overlay outlives the game that it was opened in.
    std::weak_ptr<TypedStatisticMap> statisticMap;
    bool dataLoaded = false;
};

} // namespace Tovrik
