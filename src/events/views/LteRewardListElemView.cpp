/*
 * Shows one reward row, either a milestone with its progress or a leaderboard bracket, and opens
 * an info popup for it. SetViewModel stores the row and its colours first, because the state,
 * status and popup methods read them from the members. It sets everything that depends on the row,
 * so the same view can be given another row later.
 */
#include "events/views/LteRewardListElemView.h"

#include "model/UniverseModel.h"
#include "model/rewards/GachaCommands.h"
#include "model/rewards/RewardInfoCommands.h"
#include "rewards/researchers/views/Paint.h"
#include "ui/localization/LocalizationService.h"

namespace Tovrik {

void LteRewardListElemView::OnCreated()
{
    // Subscribed once, yet it reads viewModel at the time of the click and so serves whichever row
    // is set. The button is hidden unless the row is a gacha or an event researcher, so the second
    // branch means the latter.
    btn_GachaInfo->Clicked()
        .Subscribe([this] { viewModel.IsGacha ? ShowGachaInfo() : ShowEventResearcherInfo(); })
        .AddTo(Lifetime());
}

void LteRewardListElemView::SetViewModel(const LteRewardListElemViewModel& row, const LteHistoryAssets& look)
{
    viewModel = row;
    assets = look;
    const ProgressState state = row.State();
    const bool isMilestone = row.IsMilestone();

    rewardView->Wire(row.RewardSprite, row.RewardModel, "researcher.rarity.{0}.name");
    btn_GachaInfo->SetActive(row.IsGacha || row.IsEventResearcher);
    go_TopBar->SetActive(!row.IsFirstChild);
    go_BottomBar->SetActive(!row.IsLastChild);
    go_MilestoneDetails->SetActive(isMilestone);
    ShowState(state);

    txt_RankValue->SetText(row.TranslatedValue);
    // A milestone is titled with its placement name. A bracket row is titled with its value and
    // carries the placement name in the smaller label instead.
    txt_PlacementName->SetText(isMilestone ? row.TranslatedPlacementName : row.TranslatedValue);
    txt_BracketName->SetActive(!isMilestone);
    txt_BracketName->SetText(row.TranslatedPlacementName);
    txt_Status->SetActive(isMilestone && !row.IsEvergreen);
    if (isMilestone)
        ShowMilestoneStatus(state);
    // The row in progress gets a green title, except for an evergreen milestone, whose status
    // label is hidden as well.
    const bool standsOut = state == ProgressState::InProgress && !(isMilestone && row.IsEvergreen);
    Paint(txt_PlacementName, standsOut ? greenText->GetThemedTextColor() : assets.RootWhiteText);
    // Only the player's current bracket listens for changes. Init runs for other rows too, to hide
    // the badge and end a subscription from an earlier row.
    bracketBadgeView->Init(!isMilestone && row.Placement.IsCurrent);
}

void LteRewardListElemView::ShowState(ProgressState state)
{
    const bool isLocked = state == ProgressState::Locked;
    // Even rows are striped, but a row in progress shows the selection picture in place of the
    // stripe.
    img_Row->SetActive(state != ProgressState::InProgress && viewModel.IsEven);
    img_Selected->SetActive(state == ProgressState::InProgress);
    img_LockIcon->SetActive(isLocked);
    go_Checkmark->SetActive(state == ProgressState::Completed);
    // The two halves join into a line through the list: both are filled for a completed row, just
    // the top for the one in progress, and neither for a locked one, so the line ends at the
    // current row.
    img_FillTop->SetActive(!isLocked);
    img_FillBottom->SetActive(state == ProgressState::Completed);

    Paint(rootImageList, assets.RootTriColor);
    Paint(rankImageList, assets.RankTriColor);
    // Comes after the lists, so that the locked colour prevails even if a list also holds this
    // icon.
    Paint(img_RankIcon, isLocked ? assets.RootTriColor : assets.RankTriColor);
    Paint(txt_RankValue, isLocked ? assets.RootWhiteText : assets.RankWhiteText);
}

void LteRewardListElemView::ShowMilestoneStatus(ProgressState state)
{
    switch (state) {
    case ProgressState::Completed:
        txt_Status->SetText(Translate(COMPLETED_TOKEN));
        return Paint(txt_Status, greenText->GetThemedTextColor());
    case ProgressState::InProgress:
        // With 3 of 5 missions done this reads "3/5".
        txt_Status->SetText(Format("{0}/{1}", viewModel.CompletionCount, viewModel.NumMissionsToComplete));
        return Paint(txt_Status, assets.RankColorText);
    case ProgressState::Locked:
        txt_Status->SetText(Translate("locked"));
        return Paint(txt_Status, assets.RootWhiteMediumText);
    }
}

// The rewards are paid in the evergreen game, so its tables hold, even during the event.
void LteRewardListElemView::ShowGachaInfo()
{
    // Takes the reward id from the stored row and colours the popup with the rank tones the row
    // itself uses.
    showGachaInfo->Handle({.GachaId = viewModel.RewardModel.RewardId,
                           .BalanceModel = universe->EvergreenBalance,
                           .ParentTransform = trn_InfoContainer,
                           .IsModifiedByRank = true,
                           .TextColor = assets.RankWhiteText,
                           .RootTriColor = assets.RankTriColor,
                           .GetForEvergreen = true,
                           .PointPosition = EInfoPointPosition::BottomLeft});
}

// The title and description are fixed tokens, so the popup reads the same for all event
// researchers; just its colours come from the row's assets.
void LteRewardListElemView::ShowEventResearcherInfo()
{
    showPopupInfo->Handle({.TitleToken = "researchers gallery.lte.title",
                           .DescriptionToken = "info.researchers.event.description",
                           .TitleColor = assets.RankWhiteText,
                           .DescColor = assets.RankWhiteMediumText,
                           .TriColor = assets.RankTriColor,
                           .ParentTransform = trn_InfoContainer});
}

} // namespace Tovrik
