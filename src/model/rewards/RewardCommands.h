#pragma once

#include "core/ICommandHandler.h"
#include "model/events/Leaderboard.h"
#include "model/rewards/RewardModel.h"
#include "runtime/Callback.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tovrik {

class RewardTrackViewModel;
struct LteModel;

/// What a grant applied, in order. A capsule's entry comes before those of its contents.
using RewardHistoryQueue = std::deque<RewardHistory>;

/// Pays one reward without showing it.
struct GrantRewardCommand {
    Tovrik::RewardModel RewardModel;
    Tovrik::RewardOrigin RewardOrigin = Tovrik::RewardOrigin::None;
    /// What was applied is appended here, if given.
    RewardHistoryQueue* History = nullptr;
    /// The reward comes out of a capsule.
    bool IsSubReward = false;

    std::string ToString() const;
    bool operator==(const GrantRewardCommand&) const = default;
};

/// Shows rewards as a row of nodes above their celebrations.
struct ShowRewardTrackCommand {
    /// A plain list: every reward is being claimed.
    explicit ShowRewardTrackCommand(const std::vector<RewardModelOriginPair>& rewards);
    /// The end of an event. `rewards` are its first milestones, perhaps followed by the leaderboard's
    /// reward, which is not on the track; the milestones that were not reached follow, dimmed.
    ShowRewardTrackCommand(const std::vector<RewardModelOriginPair>& rewards, bool lastIsLeaderboardReward,
                           std::shared_ptr<Tovrik::LteModel> lte, Tovrik::BracketPlacementData placement);

    std::vector<RewardModel> ClaimableRewards;
    std::vector<RewardModel> NonClaimableRewards;
    Tovrik::BracketPlacementData BracketPlacementData;
    /// Null for a plain list.
    std::shared_ptr<Tovrik::LteModel> LteModel;
    /// Called once the track is on screen. The celebration queue sets it.
    Callback<void(std::shared_ptr<RewardTrackViewModel>)> OnComplete;
};

/// Pays rewards in order and queues their celebration. Its handler is an `IGrantAndCelebrateRewardsHandler`.
struct GrantAndCelebrateRewardsCommand {
    std::vector<RewardModelOriginPair> Rewards;
    /// Called when the celebrations are over, or at once when there is none to show.
    Callback<void()> CelebrationsCompleteHandler;
    std::optional<Tovrik::ShowRewardTrackCommand> ShowRewardTrackCommand;
    /// The first celebration waits a moment, for a closing screen to get out of the way.
    bool InitialAnimationDelay = false;
    /// The types to celebrate, such as `{RewardType::Gacha}` for capsules only; empty means all.
    std::vector<RewardType> CelebrationWhiteList;
};

using IGrantAndCelebrateRewardsHandler = ICommandHandler<GrantAndCelebrateRewardsCommand, RewardHistoryQueue>;

/// Shows rewards that have been paid. Commands take turns, first come first served.
struct CelebrateRewardHistoryCommand {
    RewardHistoryQueue History;
    std::optional<Tovrik::ShowRewardTrackCommand> ShowRewardTrackCommand;
    bool InitialAnimationDelay = false;
    Callback<void()> CelebrationCompleteHandler;
    /// Empty means all types. With `Gacha` in it, what comes out of a capsule is shown too.
    std::vector<RewardType> CelebrationWhiteList;
};

/// Takes back a boost, or a generator's extra output, that was granted earlier.
struct RemoveRewardCommand {
    RewardModel Reward;
    Callback<void()> OnComplete;
};

} // namespace Tovrik
