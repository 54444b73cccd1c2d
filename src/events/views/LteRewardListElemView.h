#pragma once

#include "core/ICommandHandler.h"
#include "events/rewards/LteRewardsSubViewModel.h"
#include "events/views/LeaderboardViews.h"
#include "rewards/researchers/views/SimpleRewardView.h"
#include "ui/theme/ThemeStyles.h"

namespace Tovrik {

class UniverseModel;
struct ShowGachaRewardInfoCommand;
struct ShowPopupRewardInfoCommand;

/// One milestone or bracket with its reward. The button beside a capsule or an event researcher explains it.
class LteRewardListElemView final : public Component {
public:
    static constexpr const char* COMPLETED_TOKEN = "completed";

    void SetViewModel(const LteRewardListElemViewModel& row, const LteHistoryAssets& look);

private:
    void OnCreated() override;
    void ShowState(ProgressState state);
    void ShowMilestoneStatus(ProgressState state);
    void ShowGachaInfo();
    void ShowEventResearcherInfo();

    Injected<UniverseModel> universe{this};
    Injected<ICommandHandler<ShowGachaRewardInfoCommand>> showGachaInfo{this};
    Injected<ICommandHandler<ShowPopupRewardInfoCommand>> showPopupInfo{this};
    Ref<Label> txt_PlacementName{this, "txt_PlacementName"};
    Ref<Label> txt_BracketName{this, "txt_BracketName"};
    Ref<Label> txt_Status{this, "txt_Status"};
    Ref<Label> txt_RankValue{this, "txt_RankValue"};
    Ref<Graphic> img_RankIcon{this, "img_RankIcon"};
    Ref<SceneObject> img_LockIcon{this, "img_LockIcon"};
    Ref<SceneObject> img_Row{this, "img_Row"};
    Ref<SceneObject> img_Selected{this, "img_Selected"};
    Ref<SceneObject> go_Checkmark{this, "go_Checkmark"};
    Ref<SceneObject> go_TopBar{this, "go_TopBar"};
    Ref<SceneObject> go_BottomBar{this, "go_BottomBar"};
    Ref<SceneObject> img_FillTop{this, "img_FillTop"};
    Ref<SceneObject> img_FillBottom{this, "img_FillBottom"};
    Ref<SceneObject> go_MilestoneDetails{this, "go_MilestoneDetails"};
    Ref<SceneObject> trn_InfoContainer{this, "trn_InfoContainer"};
    Ref<SimpleRewardView> rewardView{this, "rewardView"};
    Ref<Button> btn_GachaInfo{this, "btn_GachaInfo"};
    Ref<LeaderboardBracketBadgeView> bracketBadgeView{this, "bracketBadgeView"};
    Refs<Graphic> rootImageList{this, "rootImageList"};
    Refs<Graphic> rankImageList{this, "rankImageList"};
    Setting<ThemedTextColorStyle> greenText{this, "greenText"};
    LteRewardListElemViewModel viewModel;
    LteHistoryAssets assets;
};

} // namespace Tovrik
