#pragma once

#include "core/ICommandHandler.h"
#include "model/events/SpecOpsCommands.h"
#include "model/rewards/RewardCommands.h"

namespace Tovrik {

class IRandomGenerator;

using IBuildSpecOpsRewardHandler =
    ICommandHandler<BuildSpecOpsRewardCommand, std::shared_ptr<SpecOpsRewardSizeConfig>>;
using IBuildLteProgressSpecOpsHandler = ICommandHandler<BuildLteProgressSpecOpsCommand, SpecOpsModelPtr>;

/// What a grant paid, leaving out what came out of its capsules.
std::vector<RewardModel> TopLevelRewards(const RewardHistoryQueue& history);

/// Draws by weight among the rewards of the size whose rank range holds the rank.
class BuildSpecOpsRewardCommandHandler final : public IBuildSpecOpsRewardHandler {
public:
    BuildSpecOpsRewardCommandHandler(std::shared_ptr<IRandomGenerator> random,
                                     std::shared_ptr<SpecOpsRewardCollection> rewards)
        : random(std::move(random)), rewards(std::move(rewards))
    {}

    std::shared_ptr<SpecOpsRewardSizeConfig> Handle(const BuildSpecOpsRewardCommand& cmd) override;

private:
    std::shared_ptr<IRandomGenerator> random;
    std::shared_ptr<SpecOpsRewardCollection> rewards;
};

/// Draws a type by the player's weights, among those that still have a task the player is not already on,
/// and then one of those tasks. With nothing to draw it logs an error and builds nothing.
class BuildSpecOpsCommandHandler final : public ICommandHandler<BuildSpecOpsCommand> {
public:
    BuildSpecOpsCommandHandler(std::shared_ptr<SpecOpsTypeSelectionCollection> types,
                               std::shared_ptr<SpecOpsDataCollection> tasks,
                               std::shared_ptr<IRandomGenerator> random,
                               std::shared_ptr<IBuildSpecOpsRewardHandler> buildReward)
        : types(std::move(types)), tasks(std::move(tasks)), random(std::move(random)),
          buildReward(std::move(buildReward))
    {}

    void Handle(const BuildSpecOpsCommand& cmd) override;

private:
    std::vector<std::shared_ptr<SpecOpsData>> FreshTasks(SpecOpsType type,
                                                         const BuildSpecOpsCommand& cmd) const;
    std::shared_ptr<SpecOpsData> DrawTask(const BuildSpecOpsCommand& cmd) const;

    std::shared_ptr<SpecOpsTypeSelectionCollection> types;
    std::shared_ptr<SpecOpsDataCollection> tasks;
    std::shared_ptr<IRandomGenerator> random;
    std::shared_ptr<IBuildSpecOpsRewardHandler> buildReward;
};

/// The chain names its tasks, so only the reward is drawn.
class BuildLteProgressSpecOpsCommandHandler final : public IBuildLteProgressSpecOpsHandler {
public:
    BuildLteProgressSpecOpsCommandHandler(std::shared_ptr<SpecOpsDataCollection> tasks,
                                          std::shared_ptr<IBuildSpecOpsRewardHandler> buildReward)
        : tasks(std::move(tasks)), buildReward(std::move(buildReward))
    {}

    SpecOpsModelPtr Handle(const BuildLteProgressSpecOpsCommand& cmd) override;

private:
    std::shared_ptr<SpecOpsDataCollection> tasks;
    std::shared_ptr<IBuildSpecOpsRewardHandler> buildReward;
};

/// Types that the player's rank has not reached gain weight too, so a newly unlocked one soon comes up.
class UpdateSpecOpsTypeSelectionWeightsCommandHandler final
    : public ICommandHandler<UpdateSpecOpsTypeSelectionWeightsCommand> {
public:
    explicit UpdateSpecOpsTypeSelectionWeightsCommandHandler(
        std::shared_ptr<SpecOpsTypeSelectionCollection> types)
        : types(std::move(types))
    {}

    void Handle(const UpdateSpecOpsTypeSelectionWeightsCommand& cmd) override;

private:
    std::shared_ptr<SpecOpsTypeSelectionCollection> types;
};

/// Pays the main reward and then the points, and announces the claim.
class ClaimSpecOpsCommandHandler final : public ICommandHandler<ClaimSpecOpsCommand> {
public:
    explicit ClaimSpecOpsCommandHandler(std::shared_ptr<IGrantAndCelebrateRewardsHandler> grant)
        : grant(std::move(grant))
    {}

    void Handle(const ClaimSpecOpsCommand& cmd) override;

private:
    std::shared_ptr<IGrantAndCelebrateRewardsHandler> grant;
};

} // namespace Tovrik
