#pragma once

#include "core/ICommandHandler.h"
#include "model/progression/RankCommands.h"
#include "model/rewards/RewardCommands.h"

namespace Tovrik {

class ActiveMissionService;
class BalanceModel;
class GachaService;
class GameModel;
class GeneratorUnlockService;
class IconService;
class INavigationService;
class IPlayFabWrapper;
class IStoreOfferService;
struct LteModel;
struct RankModel;
struct ShowLteRewardsCommand;

/// The rank-up itself. It announces the step, grants the new rank's capsule in the evergreen game, starts the
/// economy over if asked to, and offers the new rank's missions. At the last rank it does nothing.
class PrestigeCommandHandler final : public ICommandHandler<PrestigeCommand> {
public:
    static constexpr const char* UPDATE_RANK_CLOUDSCRIPT = "UpdatePlayerRank";

    PrestigeCommandHandler(std::shared_ptr<GameModel> gameModel, std::shared_ptr<BalanceModel> balance,
                           std::shared_ptr<GeneratorUnlockService> generatorUnlockService,
                           std::shared_ptr<IPlayFabWrapper> playFab,
                           std::shared_ptr<ActiveMissionService> activeMissionService,
                           std::shared_ptr<IGrantAndCelebrateRewardsHandler> rewardsHandler,
                           std::shared_ptr<ICommandHandler<ShowLteRewardsCommand>> showLteRewards,
                           std::shared_ptr<INavigationService> navigation,
                           std::shared_ptr<IStoreOfferService> offers, std::shared_ptr<LteModel> activeLte);

    /// Throws `std::logic_error`, having changed nothing, if the rank's reward is not a capsule.
    void Handle(const PrestigeCommand& cmd) override;

private:
    void GrantRankReward(const RankModel& rank) const;
    void ResetEconomy() const;
    void EnterRank(const std::shared_ptr<RankModel>& rank) const;

    std::shared_ptr<GameModel> gameModel;
    std::shared_ptr<BalanceModel> balance;
    std::shared_ptr<GeneratorUnlockService> generatorUnlockService;
    std::shared_ptr<IPlayFabWrapper> playFab;
    std::shared_ptr<ActiveMissionService> activeMissionService;
    std::shared_ptr<IGrantAndCelebrateRewardsHandler> rewardsHandler;
    std::shared_ptr<ICommandHandler<ShowLteRewardsCommand>> showLteRewards;
    std::shared_ptr<INavigationService> navigation;
    std::shared_ptr<IStoreOfferService> offers;
    std::shared_ptr<LteModel> activeLte;
};

/// Opens the confirmation, and tells it of any science and capsules that are still to be claimed.
class RankUpConfirmCommandHandler final : public ICommandHandler<RankUpConfirmCommand> {
public:
    RankUpConfirmCommandHandler(std::shared_ptr<GameModel> gameModel,
                                std::shared_ptr<INavigationService> navigationService,
                                std::shared_ptr<ActiveMissionService> activeMissionService);

    void Handle(const RankUpConfirmCommand& cmd) override;

private:
    std::shared_ptr<GameModel> gameModel;
    std::shared_ptr<INavigationService> navigationService;
    std::shared_ptr<ActiveMissionService> activeMissionService;
};

/// Adds up what is unclaimed and opens the warning with it.
class ShowRankUpWarningCommandHandler final : public ICommandHandler<ShowRankUpWarningCommand> {
public:
    ShowRankUpWarningCommandHandler(std::shared_ptr<IconService> iconService,
                                    std::shared_ptr<INavigationService> navigationService,
                                    std::shared_ptr<IGrantAndCelebrateRewardsHandler> rewardsHandler,
                                    std::shared_ptr<GameModel> gameModel,
                                    std::shared_ptr<BalanceModel> balance,
                                    std::shared_ptr<GachaService> gachaService);

    void Handle(const ShowRankUpWarningCommand& cmd) override;

private:
    /// How well a reward stands for all that is unclaimed; -1 for one that cannot.
    int GetClaimPriority(const RewardModel& reward) const;

    std::shared_ptr<IconService> iconService;
    std::shared_ptr<INavigationService> navigationService;
    std::shared_ptr<IGrantAndCelebrateRewardsHandler> rewardsHandler;
    std::shared_ptr<GameModel> gameModel;
    std::shared_ptr<BalanceModel> balance;
    std::shared_ptr<GachaService> gachaService;
};

} // namespace Tovrik
