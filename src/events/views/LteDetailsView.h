#pragma once

#include "engine/Injected.h"
#include "engine/widgets/Image.h"
#include "events/LteDetailsViewModel.h"
#include "rewards/researchers/views/SimpleRewardView.h"
#include "ui/widgets/QelButton.h"

namespace Tovrik {

class BalanceModel;
class IconService;

/// The content of the event hub: what the event is, when it starts or ends, what it pays, and the way in.
class LteDetailsView final : public Component {
    void Start() override;
    void ShowEvent(const LteModel& lte);
    void ShowState(LteState state);
    void ShowFeaturedRewards(const std::vector<RewardModel>& rewards);
    void ApplyTheme(const LteDetailsViewModel::ThemeItems& theme);
    void SetUpLaunch();

    Injected<LteDetailsViewModel> viewModel{this};
    Injected<IconService> iconService{this};
    Injected<BalanceModel> balanceModel{this};
    Injected<GameModel> gameModel{this};
    Ref<Image> img_Hero{this, "img_Hero"};
    Ref<Label> txt_Name{this, "txt_Name"};
    Ref<Label> txt_Description{this, "txt_Description"};
    Ref<Label> txt_TimeRemaining{this, "txt_TimeRemaining"};
    Ref<Label> txt_LaunchBtn{this, "btn_Launch/txt_Label"};
    Ref<QelButton> btn_Launch{this, "btn_Launch"};
    Ref<SceneObject> go_UnlockAt{this, "go_UnlockAt"};
    Ref<Label> txt_UnlockAtRankText{this, "txt_UnlockAtRankText"};
    Ref<QelButton> btn_ShowRewards{this, "btn_ShowRewards"};
    Refs<SimpleRewardView> rewardViews{this, "rewardViews"};
    Tovrik::Lifetime shownEvent;
};

/// The strip on an event game's main screen, which counts the event down and opens its rewards. The
/// template that holds it makes room while it is active.
class LteTimerView final : public Component {
    void Start() override;

    Injected<GameModel> gameModel{this};
    Injected<ILteStateService> lteStateService{this};
    Injected<ICommandHandler<ShowLteRewardsCommand>> showRewards{this};
    Ref<Label> txt_LteTimer{this, "txt_LteTimer"};
    Ref<Button> btn_Rewards{this, "btn_Rewards"};
};

} // namespace Tovrik
