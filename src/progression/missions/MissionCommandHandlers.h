#pragma once

#include "core/ICommandHandler.h"
#include "model/progression/MissionModel.h"
#include "model/rewards/RewardCommands.h"

namespace Tovrik {

struct CreateResourceParticlesCommand;

/// Makes a mission claimable and says so, once.
class UnlockMissionCommandHandler final : public ICommandHandler<UnlockMissionCommand> {
public:
    void Handle(const UnlockMissionCommand& cmd) override;
};

/// Pays a mission's reward, once. Whether the mission is complete is for the sender to know.
class ClaimMissionCommandHandler final : public ICommandHandler<ClaimMissionCommand> {
public:
    ClaimMissionCommandHandler(
        std::shared_ptr<IGrantAndCelebrateRewardsHandler> celebrateHandler,
        std::shared_ptr<ICommandHandler<GrantRewardCommand>> grantHandler,
        std::shared_ptr<ICommandHandler<CreateResourceParticlesCommand>> particlesHandler);

    void Handle(const ClaimMissionCommand& cmd) override;

private:
    void Pay(const RewardModel& reward) const;

    std::shared_ptr<IGrantAndCelebrateRewardsHandler> celebrateHandler;
    std::shared_ptr<ICommandHandler<GrantRewardCommand>> grantHandler;
    std::shared_ptr<ICommandHandler<CreateResourceParticlesCommand>> particlesHandler;
};

} // namespace Tovrik
