#pragma once

#include "core/ICommandHandler.h"
#include "engine/Handle.h"
#include "events/rewards/LteRewardsSubViewModel.h"
#include "runtime/Subscription.h"

#include <functional>
#include <optional>

namespace Tovrik {

class GachaService;
class IconService;
class ILeaderboardService;
class LteRewardsSubView;
class UniverseModel;
struct LteModel;

/// Fills a list with an event's milestones and brackets.
struct SetupLteRewardsSubViewCommand {
    std::shared_ptr<Tovrik::LteModel> LteModel;
    /// 0 for an event without a progress record.
    int CurrentRank = 0;
    bool ShowRankInProgress = false;
    bool ShowLeaderboardRewards = false;
    int CurrentRankMissionsCompleted = 0;
    int CurrentRankMissionsToComplete = 0;
    Handle<Tovrik::LteRewardsSubView> LteRewardsSubView;
    /// Called once the list shows the player's place; never after an error.
    std::function<void(const LeaderboardPositionData&)> PositionReceivedHandler;
    LteHistoryAssets Assets;
};

/// Where the event has a leaderboard that has opened, the list waits for two answers: the player's
/// position, and then the score that the next better bracket takes. A new command replaces one that waits.
class SetupLteRewardsSubViewCommandHandler final : public ICommandHandler<SetupLteRewardsSubViewCommand> {
public:
    /// The lead that the player is told to aim for over the last of the better bracket.
    static constexpr int TROPHY_OFFSET_QUANTITY = 10;

    SetupLteRewardsSubViewCommandHandler(std::shared_ptr<IconService> iconService,
                                         std::shared_ptr<GachaService> gachaService,
                                         std::shared_ptr<UniverseModel> universeModel,
                                         std::shared_ptr<ILeaderboardService> leaderboardService);

    void Handle(const SetupLteRewardsSubViewCommand& command) override;

private:
    using Row = LteRewardListElemViewModel;

    void OnPositionReceived(const LeaderboardPositionData& position);
    void OnScoreReceived(int scoreOfBetterBracket);
    void Apply(int trophiesToNextBracket) const;
    Row BuildRow(const RewardModel& reward, int index, std::size_t count) const;
    std::vector<Row> BuildMilestoneRows() const;
    std::vector<Row> BuildBracketRows() const;

    std::shared_ptr<IconService> iconService;
    std::shared_ptr<GachaService> gachaService;
    std::shared_ptr<UniverseModel> universeModel;
    std::shared_ptr<ILeaderboardService> leaderboardService;
    SetupLteRewardsSubViewCommand cmd;
    std::optional<BracketPlacementData> placement;
    Lifetime listening;
};

} // namespace Tovrik
