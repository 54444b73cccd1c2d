#pragma once

#include "events/rewards/LteRewardsSubViewModel.h"
#include "events/views/LeaderboardViews.h"
#include "ui/widgets/VerticalListContentPool.h"

#include <optional>

namespace Tovrik {

/// The list of an event's rewards, with a tab for the milestones and one for the leaderboard's brackets. It
/// shows a waiting message until it has a model.
class LteRewardsSubView final : public Component {
public:
    static constexpr float MESSAGE_FADE_TIME_SEC = 1;
    static constexpr float VERTICAL_CONTENT_POOL_OFFSET = 0.01f;
    /// The bracket tab is shorter, to make room for the trophy count.
    static constexpr float REWARD_CONTAINER_HEIGHT_SHORT = 888;
    static constexpr float REWARD_CONTAINER_HEIGHT_TALL = 975;

    /// The modal has opened: the next list waits for its layout before it scrolls.
    void Init();
    void SetViewModel(LteRewardsSubViewModel viewModel);
    void ShowError();

private:
    void OnCreated() override;
    void SwitchTab(bool toMilestones);
    void SetupViewForRewardType();
    void SetupListElements();
    void JumpTo(int currentIndex);
    float GlobalProgress() const;

    Ref<Button> btn_Milestones{this, "btn_Milestones"};
    Ref<Button> btn_Leaderboard{this, "btn_Leaderboard"};
    Ref<SceneObject> go_Tabs{this, "go_Tabs"};
    Ref<SceneObject> rctrfrm_RewardContainer{this, "rctrfrm_RewardContainer"};
    Ref<VerticalListContentPool> verticalContentPool{this, "verticalContentPool"};
    Ref<Label> txt_Milestones{this, "txt_Milestones"};
    Ref<Label> txt_LeftHeader{this, "txt_LeftHeader"};
    Ref<LeaderboardProgressFillView> leaderboardProgressFillView{this, "leaderboardProgressFillView"};
    Ref<SceneObject> go_LoadingMessage{this, "go_LoadingMessage"};
    Ref<SceneObject> go_ErrorMessage{this, "go_ErrorMessage"};
    Ref<SceneObject> go_TotalPoints{this, "go_TotalPoints"};
    Ref<Label> txt_TotalPoints{this, "txt_TotalPoints"};
    Ref<SceneObject> cgrp_Rewards{this, "cgrp_Rewards"};
    Ref<SceneObject> cgrp_InitMessageContainer{this, "cgrp_InitMessageContainer"};
    Ref<LeaderboardBracketBadgeView> bracketBadgeView{this, "bracketBadgeView"};
    Setting<Template> rowTemplate{this, "rowTemplate"};
    Setting<Template> textRowTemplate{this, "textRowTemplate"};
    Setting<float> rowHeight{this, "rowHeight"};
    Setting<float> textRowHeight{this, "textRowHeight"};
    std::optional<LteRewardsSubViewModel> model;
    bool isFirstLoad = true;
    Subscription pendingJump;
};

} // namespace Tovrik
