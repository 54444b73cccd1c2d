#pragma once

#include "core/ICommandHandler.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "events/views/LteRewardsSubView.h"
#include "ui/navigation/ModalBase.h"

namespace Tovrik {

class GameModel;
class ILteStateService;
class LteRewardsViewModel;
struct LteModel;
struct LteProgressModel;
struct ShowLteRewardsCommand;

/// An event's milestones and brackets: an overview while it is to come or running, and the place to claim
/// them once it is over. With a claim to make, that is the only way out.
class LteRewardsView final : public ModalBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Modals/LteRewardsView";

    /// Opens it with the player's progress in that event.
    static void Open(INavigationService& navigation, const std::shared_ptr<LteModel>& lte,
                     const GameModel& game);

    /// `progress` may be null.
    void WireData(const std::shared_ptr<LteModel>& lte, const std::shared_ptr<LteProgressModel>& progress);

private:
    void OnCreated() override;
    void ShowClaim(bool isReady);
    void ApplyAssets();
    void OnClaimClicked();
    void ShowTrophiesInfo();

    Injected<LteRewardsViewModel> viewModel{this};
    Ref<Image> img_Icon{this, "img_Icon"};
    Ref<Button> btn_Claim{this, "btn_Claim"};
    Ref<Button> btn_Close{this, "btn_Close"};
    Ref<Button> btn_Trophies{this, "btn_Trophies"};
    Ref<Label> txt_Name{this, "txt_Header"};
    Ref<Label> txt_Timer{this, "txt_Timer"};
    Ref<Label> txt_RewardsClaimed{this, "txt_RewardsClaimed"};
    Ref<LteRewardsSubView> lteRewardsSubView{this, "lteRewardsSubView"};
    Ref<SceneObject> cnv_TrophiesInfoContainer{this, "cnv_TrophiesInfoContainer"};
    Ref<SceneObject> go_ClaimObject{this, "go_ClaimObject"};
    Ref<SceneObject> go_EventRunningObject{this, "go_EventRunningObject"};
    Ref<Graphic> img_Banner{this, "img_Banner"};
    Refs<Graphic> rankImageList{this, "rankImageList"};
    Refs<Label> rankTextWhiteList{this, "rankTextWhiteList"};
    Refs<Label> rankTextMediumWhiteList{this, "rankTextMediumWhiteList"};
    Subscription trophiesInfo;
    Tovrik::Lifetime wiring;
};

class ShowLteRewardsCommandHandler final : public ICommandHandler<ShowLteRewardsCommand> {
public:
    ShowLteRewardsCommandHandler(std::shared_ptr<INavigationService> navigation,
                                 std::shared_ptr<ILteStateService> lteStateService,
                                 std::shared_ptr<GameModel> gameModel);

    void Handle(const ShowLteRewardsCommand& cmd) override;

private:
    std::shared_ptr<INavigationService> navigation;
    std::shared_ptr<ILteStateService> lteStateService;
    std::shared_ptr<GameModel> gameModel;
};

} // namespace Tovrik
