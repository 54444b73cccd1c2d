#pragma once

#include "core/ICommandHandler.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "model/rewards/RewardInfoCommands.h"
#include "ui/theme/ThemeAssets.h"

namespace Tovrik {

/// A bubble with a title and a text above whatever it explains. A tap anywhere closes it.
class PopupTextOnlyInfoView final : public Component {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Rewards/PopupTextOnlyInfoView";

    /// It goes away with `parent`, and then does not call back.
    void Init(const Handle<SceneObject>& parent, const std::string& titleToken,
              const TextColorPtr& titleColor, const TextColorPtr& descriptionColor,
              const TriColorPtr& triColor, const std::string& descriptionToken,
              std::function<void()> onClose = {});

private:
    Ref<SceneObject> go_Content{this, "go_Content"};
    Refs<Graphic> tinted{this, "tinted"};
    Ref<Label> txt_Title{this, "txt_Title"};
    Ref<Label> txt_Description{this, "txt_Description"};
    Ref<Button> btn_Close{this, "btn_Close"};
};

class ShowPopupRewardInfoCommandHandler final : public ICommandHandler<ShowPopupRewardInfoCommand> {
public:
    static constexpr const char* POPUP_REWARD_INFO_VIEW_NAME = "PopupRewardInfoViewName";

    void Handle(const ShowPopupRewardInfoCommand& command) override;

private:
    Tovrik::Handle<PopupTextOnlyInfoView> popup;
};

} // namespace Tovrik
