#pragma once

#include "model/rewards/RewardCommands.h"
#include "runtime/Container.h"

#include <memory>

namespace Tovrik {

class BalanceModel;
class ExperimentRunnerService;
class GachaService;
class GameModel;
class ResearcherService;
struct ResourceModel;

/// Applies a reward of any type to the game, and records what it did. A capsule is opened and its contents
/// granted in turn; cards beyond a researcher's last level are paid in science. An unknown resource, capsule
/// or rarity throws, while an unknown researcher is logged and skipped.
class GrantRewardCommandHandler final : public ICommandHandler<GrantRewardCommand> {
public:
    GrantRewardCommandHandler(std::shared_ptr<GameModel> gameModel, std::shared_ptr<BalanceModel> balance,
                              Lazy<GachaService> gachaService, Lazy<ExperimentRunnerService> experimentRunner,
                              Lazy<ResearcherService> researcherService);

    void Handle(const GrantRewardCommand& cmd) override;

private:
    void GrantResource(const GrantRewardCommand& cmd, const std::shared_ptr<ResourceModel>& resource);
    void GrantGacha(const GrantRewardCommand& cmd);
    void GrantExperiment(const GrantRewardCommand& cmd);
    void GrantGeneratorBaseOutput(const GrantRewardCommand& cmd);
    void GrantResearcherByRarity(const GrantRewardCommand& cmd);
    void GrantResearcher(const GrantRewardCommand& cmd);

    std::shared_ptr<GameModel> gameModel;
    std::shared_ptr<BalanceModel> balance;
    Lazy<GachaService> gachaService;
    Lazy<ExperimentRunnerService> experimentRunner;
    Lazy<ResearcherService> researcherService;
};

/// Grants a list of rewards and queues their celebration. It returns all that was applied, whatever the
/// celebration has shown by then.
class GrantAndCelebrateRewardsCommandHandler final : public IGrantAndCelebrateRewardsHandler {
public:
    GrantAndCelebrateRewardsCommandHandler(
        std::shared_ptr<ICommandHandler<GrantRewardCommand>> grantHandler,
        Lazy<ICommandHandler<CelebrateRewardHistoryCommand>> celebrateHandler)
        : grantHandler(std::move(grantHandler)), celebrateHandler(std::move(celebrateHandler))
    {}

    RewardHistoryQueue Handle(const GrantAndCelebrateRewardsCommand& cmd) override;

private:
    std::shared_ptr<ICommandHandler<GrantRewardCommand>> grantHandler;
    Lazy<ICommandHandler<CelebrateRewardHistoryCommand>> celebrateHandler;
};

/// Takes back a boost or a generator's extra output. Rewards of other types stay with the player.
class RemoveRewardCommandHandler final : public ICommandHandler<RemoveRewardCommand> {
public:
    RemoveRewardCommandHandler(std::shared_ptr<GameModel> gameModel,
                               Lazy<ExperimentRunnerService> experimentRunner)
        : gameModel(std::move(gameModel)), experimentRunner(std::move(experimentRunner))
    {}

    void Handle(const RemoveRewardCommand& cmd) override;

private:
    std::shared_ptr<GameModel> gameModel;
    Lazy<ExperimentRunnerService> experimentRunner;
};

} // namespace Tovrik
