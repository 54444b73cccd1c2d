#include "events/views/LteRewardsSubView.h"

#include "engine/ObjectTweens.h"
#include "events/views/LteRewardListElemView.h"
#include "runtime/Scheduler.h"
#include "ui/localization/LocalizationService.h"

namespace Tovrik {
namespace {

constexpr const char* REWARD_ROW = "LteRewardListElemView";
constexpr const char* TEXT_ROW = "TextListElementView";

} // namespace

void LteRewardsSubView::OnCreated()
{
    verticalContentPool->RegisterChildType<LteRewardListElemView>(
        REWARD_ROW, rowTemplate, {}, [this](const std::string& index, LteRewardListElemView& row) {
            row.SetViewModel(model->ShownRows().at(std::stoul(index)), model->Assets);
        });
    verticalContentPool->RegisterChildType<TextListElementView>(
        TEXT_ROW, textRowTemplate, {}, [this](const std::string&, TextListElementView& row) {
            row.WireData(TranslateFormat("trophies.to.next.bracket", model->TrophiesToNextBracket));
        });
    btn_Milestones->Clicked().Subscribe([this] { SwitchTab(true); }).AddTo(Lifetime());
    btn_Leaderboard->Clicked().Subscribe([this] { SwitchTab(false); }).AddTo(Lifetime());
}

void LteRewardsSubView::Init()
{
    isFirstLoad = true;
    bracketBadgeView->Init(true);
    if (model)
        SetupListElements();
}

void LteRewardsSubView::SetViewModel(LteRewardsSubViewModel viewModel)
{
    verticalContentPool->Clear();
    model = std::move(viewModel);
    SetupViewForRewardType();
    SetupListElements();
}

void LteRewardsSubView::ShowError()
{
    go_LoadingMessage->SetActive(false);
    go_ErrorMessage->SetActive(true);
}

void LteRewardsSubView::SwitchTab(bool toMilestones)
{
    verticalContentPool->Clear();
    isFirstLoad = false;
    model->IsShowingMilestoneRewards = toMilestones;
    SetupViewForRewardType();
    SetupListElements();
}

void LteRewardsSubView::SetupViewForRewardType()
{
    const bool onMilestones = model->IsShowingMilestoneRewards;
    const bool isPlaced = model->CurrentRank >= LeaderboardConstants::MIN_RANK_FOR_PLACEMENT;
    go_Tabs->SetActive(!model->LeaderboardRewardViewModels.empty());
    btn_Milestones->SetActive(!onMilestones);
    btn_Leaderboard->SetActive(onMilestones);
    txt_LeftHeader->SetText(Translate(onMilestones ? "rank" : "leaderboard.rewardbrackets"));
    txt_Milestones->SetText(Translate(model->AllMilestoneRanksCompleted ? "tradeitem.max" : "milestones"));

    go_TotalPoints->SetActive(!onMilestones);
    txt_TotalPoints->SetText(isPlaced ? TranslateFormat("you.have.X.points", model->LeaderboardScore)
                                      : TranslateFormat("leaderboard.rankrequirement.voyage",
                                                        LeaderboardConstants::MIN_RANK_FOR_PLACEMENT));
    rctrfrm_RewardContainer->SetHeight(onMilestones ? REWARD_CONTAINER_HEIGHT_TALL
                                                    : REWARD_CONTAINER_HEIGHT_SHORT);

    leaderboardProgressFillView->SetActive(!onMilestones && isPlaced);
    if (!onMilestones && isPlaced) {
        const BracketPlacementData& placement = model->BracketPlacementData;
        leaderboardProgressFillView->SetProgress(GlobalProgress(), placement.NormalizedProgressLocalToBracket,
                                                 static_cast<int>(model->ShownRows().size()),
                                                 placement.GetProgressValueString());
    }
}

// The lower edge of the player's row, as a share of the list's height. Every bracket but the best has the
// line of text above it.
float LteRewardsSubView::GlobalProgress() const
{
    const auto index = static_cast<float>(model->BracketPlacementData.BracketIndex);
    const auto rows = static_cast<float>(model->LeaderboardRewardViewModels.size());
    const float text = index > 0 ? *textRowHeight : 0;
    return 1 - (text + rowHeight * (index + 1)) / (text + rowHeight * rows);
}

void LteRewardsSubView::SetupListElements()
{
    const std::vector<LteRewardListElemViewModel>& rows = model->ShownRows();
    const bool onMilestones = model->IsShowingMilestoneRewards;
    verticalContentPool->Clear();
    int currentIndex = -1;
    for (int index = 0; index < std::ssize(rows); ++index) {
        verticalContentPool->AddChild(std::to_string(index), REWARD_ROW, false);
        if (rows[index].Placement.IsCurrent)
            currentIndex = index;
    }
    if (!onMilestones && currentIndex > 0)
        verticalContentPool->InsertChild(TEXT_ROW + std::to_string(currentIndex), TEXT_ROW, currentIndex,
                                         false);
    if (onMilestones && model->AllMilestoneRanksCompleted)
        currentIndex = static_cast<int>(rows.size());
    verticalContentPool->RebuildLayoutAndDraw();

    pendingJump.Dispose();
    if (isFirstLoad)
        pendingJump = Scheduler::AtEndOfFrame([this, currentIndex] { JumpTo(currentIndex); });
    else
        JumpTo(currentIndex);

    TweenFade(cgrp_InitMessageContainer, 0, MESSAGE_FADE_TIME_SEC).SetEase(Ease::InQuint);
    TweenFade(cgrp_Rewards, 1, MESSAGE_FADE_TIME_SEC).SetEase(Ease::InQuint);
    cgrp_Rewards->SetReceivesInput(true);
}

// The row before the current one comes to the top.
void LteRewardsSubView::JumpTo(int currentIndex)
{
    if (verticalContentPool->Count() == 0)
        return;
    const bool isWanted = currentIndex > 0 && model->JumpToCurrentRank;
    const int position = isWanted ? verticalContentPool->GetChildIndex(std::to_string(currentIndex - 1)) : 0;
    verticalContentPool->JumpToIndex(position, position == 0 ? VERTICAL_CONTENT_POOL_OFFSET : 0);
}

} // namespace Tovrik
