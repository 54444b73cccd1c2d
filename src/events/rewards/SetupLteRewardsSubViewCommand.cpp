/*
 * Builds the rows of an event's rewards and passes them to the list, either directly or after two
 * answers from the leaderboard service. `Handle` stores the command and asks for the position,
 * `OnPositionReceived` asks for the score of the better bracket, and `OnScoreReceived` leads to
 * `Apply`. The steps share `cmd`, `placement` and `listening`, so one command is served at a time.
 */
#include "events/rewards/SetupLteRewardsSubViewCommand.h"

#include "events/leaderboard/ILeaderboardService.h"
#include "events/rewards/LteRewardsCommandHandler.h"
#include "events/views/LteRewardsSubView.h"
#include "model/UniverseModel.h"
#include "rewards/researchers/RewardUtils.h"
#include "ui/localization/LocalizationService.h"

namespace Tovrik {

SetupLteRewardsSubViewCommandHandler::SetupLteRewardsSubViewCommandHandler(
    std::shared_ptr<IconService> iconService, std::shared_ptr<GachaService> gachaService,
    std::shared_ptr<UniverseModel> universeModel, std::shared_ptr<ILeaderboardService> leaderboardService)
    : iconService(std::move(iconService)), gachaService(std::move(gachaService)),
      universeModel(std::move(universeModel)), leaderboardService(std::move(leaderboardService))
{}

void SetupLteRewardsSubViewCommandHandler::Handle(const SetupLteRewardsSubViewCommand& command)
{
    // The subscriptions of the previous command go first, as their callbacks would otherwise work
    // on the new `cmd`.
    listening.Clear();
    placement.reset();
    cmd = command;
    // A command without a list still cancels the one before it.
    if (!cmd.LteRewardsSubView)
        return;
    // No position is requested here, so no bracket is marked as the player's and the trophies to
    // the next one are 0.
    if (!cmd.ShowLeaderboardRewards || cmd.LteModel->State.Value() == LteState::Upcoming)
        return Apply(0);

    // Subscribed before `GetPosition` is called, so that an answer given during that call isn't
    // missed.
    leaderboardService->PositionDataReceived()
        .Subscribe([this](const LeaderboardPositionData& position) { OnPositionReceived(position); })
        .AddTo(listening);
    // A score that arrives before this command's position is ignored, since `OnScoreReceived`
    // reads `placement`.
    leaderboardService->ScoreAtPositionReceived()
        .Where([this](int) { return placement.has_value(); })
        .Subscribe([this](int score) { OnScoreReceived(score); })
        .AddTo(listening);
    leaderboardService->Error()
        .Subscribe([this] {
            listening.Clear();
            cmd.LteRewardsSubView->ShowError();
        })
        .AddTo(listening);
    // If the list goes away during the wait, later answers must not reach it.
    cmd.LteRewardsSubView->Lifetime().OnEnd(listening.Guard([this] { listening.Clear(); }));
    leaderboardService->GetPosition(cmd.LteModel->Id);
}

void SetupLteRewardsSubViewCommandHandler::OnPositionReceived(const LeaderboardPositionData& position)
{
    // Set before the score is requested, because the filter on scores lets none through while it
    // is empty.
    placement = cmd.LteModel->LeaderboardBrackets.GetPlacementData(position);
    leaderboardService->GetScoreAtPosition(placement->GlobalLastPositionInPrevBracket, cmd.LteModel->Id);
}

void SetupLteRewardsSubViewCommandHandler::OnScoreReceived(int scoreOfBetterBracket)
{
    // One score completes the command; further answers from the service must not fill the list
    // again.
    listening.Clear();
    const LeaderboardPositionData position = placement->LeaderboardPositionData;
    // If the better bracket ends at 250 and the player has 200, the result is 50 + 10 = 60.
    // Saturating arithmetic stops at the limits of int where extreme scores would overflow.
    Apply(SaturatingAdd(SaturatingSubtract(scoreOfBetterBracket, position.Score), TROPHY_OFFSET_QUANTITY));
    if (cmd.PositionReceivedHandler)
        cmd.PositionReceivedHandler(position);
}

void SetupLteRewardsSubViewCommandHandler::Apply(int trophiesToNextBracket) const
{
    // The last milestone is completed by passing its rank: with five rewards, rank 5 is still in
    // progress and rank 6 has completed all.
    const bool allCompleted = std::ssize(cmd.LteModel->Rewards) < cmd.CurrentRank;
    const BracketPlacementData placed = placement.value_or(BracketPlacementData());
    // The list opens on the milestones, unless all are completed and there is a leaderboard to
    // show instead.
    cmd.LteRewardsSubView->SetViewModel(
        {.MilestoneRewardViewModels = BuildMilestoneRows(),
         .JumpToCurrentRank = cmd.ShowRankInProgress,
         .AllMilestoneRanksCompleted = allCompleted,
         .CurrentRank = cmd.CurrentRank,
         .LeaderboardRewardViewModels = cmd.ShowLeaderboardRewards ? BuildBracketRows() : std::vector<Row>(),
         .BracketPlacementData = placed,
         .LeaderboardScore = placed.LeaderboardPositionData.Score,
         .TrophiesToNextBracket = trophiesToNextBracket,
         .IsShowingMilestoneRewards = !(cmd.ShowLeaderboardRewards && allCompleted),
         .Assets = cmd.Assets});
}

// Fills what both kinds of row share; the callers add placement, texts and progress. `index`
// counts from 0, so index 1 is the second row and counts as even.
LteRewardListElemViewModel SetupLteRewardsSubViewCommandHandler::BuildRow(const RewardModel& reward,
                                                                          int index, std::size_t count) const
{
    return {.RewardModel = reward,
            .RewardSprite = RewardUtils::GetIconSpriteForReward(reward.RewardId, reward.Reward, *gachaService,
                                                                *iconService),
            .IsGacha = reward.Reward == RewardType::Gacha,
            .IsEventResearcher = RarityOfLteReward(reward) == Rarity::Event,
            .IsEvergreen = universeModel->ActiveLte->IsEvergreen,
            .IsFirstChild = index == 0,
            .IsLastChild = std::cmp_equal(index + 1, count),
            .IsEven = index % 2 == 1};
}

std::vector<LteRewardListElemViewModel> SetupLteRewardsSubViewCommandHandler::BuildMilestoneRows() const
{
    const LteModel& lte = *cmd.LteModel;
    std::vector<Row> rows;
    // Ranks start at 1 and rewards at 0, so rank 3 shows `Rewards[2]`.
    for (int rank = 1; rank <= std::ssize(lte.Rewards); ++rank) {
        Row& row = rows.emplace_back(BuildRow(lte.Rewards[rank - 1], rank - 1, lte.Rewards.size()));
        row.Placement = {static_cast<float>(rank), PlacementType::Milestone,
                         cmd.ShowRankInProgress && rank == cmd.CurrentRank};
        row.TranslatedPlacementName =
            Translate(LteHistoryAssetsUtilities::GetLteRankNameToken(lte.ThemeId, rank));
        row.TranslatedValue = std::to_string(rank);
        // At rank 3, rows 1 and 2 are completed, row 3 is in progress if that is to be shown, and
        // the rest are locked.
        row.IsCompleted = rank < cmd.CurrentRank;
        // Each row gets the same two counts, which belong to the current rank.
        row.CompletionCount = cmd.CurrentRankMissionsCompleted;
        row.NumMissionsToComplete = cmd.CurrentRankMissionsToComplete;
    }
    return rows;
}

std::vector<LteRewardListElemViewModel> SetupLteRewardsSubViewCommandHandler::BuildBracketRows() const
{
    const LeaderboardBracketsCollection& brackets = cmd.LteModel->LeaderboardBrackets;
    // Below the minimum rank no bracket is marked, even if a position is known. Testing
    // `placement` first also protects the read of its index below.
    const bool isPlaced = placement && cmd.CurrentRank >= LeaderboardConstants::MIN_RANK_FOR_PLACEMENT;
    std::vector<Row> rows;
    for (int index = 0; index < std::ssize(brackets); ++index) {
        const LeaderboardBracketModel& bracket = brackets[index];
        Row& row = rows.emplace_back(BuildRow(bracket.Reward, index, brackets.size()));
        // `IsCompleted` keeps its default on brackets, so the player's own is in progress and the
        // others are locked.
        row.Placement = {bracket.Value,
                         bracket.IsPercentage ? PlacementType::LeaderboardPercent
                                              : PlacementType::LeaderboardCountBased,
                         isPlaced && index == placement->BracketIndex};
        row.TranslatedPlacementName = Translate(Format("leaderboard.index.{0}.name", index));
        row.TranslatedValue =
            LeaderboardConstants::GetBracketValueTranslation(index, bracket.IsPercentage, bracket.Value);
    }
    return rows;
}

} // namespace Tovrik
