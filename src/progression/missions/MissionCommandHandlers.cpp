/*
 * Takes a mission through its last two steps, completion and payment. Both handlers ignore a null
 * mission or one that already has the flag they would set; otherwise they set it, do their work
 * and publish an event. ActiveMissionService sends the unlock command and frees the slot on the
 * claim event.
 */
#include "progression/missions/MissionCommandHandlers.h"

#include "model/economy/CreateResourceParticlesCommand.h"
#include "model/progression/ProgressionEvents.h"
#include "runtime/MessageBroker.h"

namespace Tovrik {

void UnlockMissionCommandHandler::Handle(const UnlockMissionCommand& cmd)
{
    const auto mission = cmd.Mission;
    if (!mission || HasFlag(mission->State, AwardState::Unlocked))
        return;
    mission->State = mission->State | AwardState::Unlocked;
    if (!mission->Progress)
        mission->Progress = std::make_shared<ReactiveProperty<float>>();
    // Set outright, since the command can arrive before the watched ratio has got to 1.
    mission->Progress->Set(1);
    mission->ConditionMonitor.Dispose();
    MessageBroker::Default()->Publish(MissionUnlockedEvent{mission});
}

ClaimMissionCommandHandler::ClaimMissionCommandHandler(
    std::shared_ptr<IGrantAndCelebrateRewardsHandler> celebrateHandler,
    std::shared_ptr<ICommandHandler<GrantRewardCommand>> grantHandler,
    std::shared_ptr<ICommandHandler<CreateResourceParticlesCommand>> particlesHandler)
    : celebrateHandler(std::move(celebrateHandler)), grantHandler(std::move(grantHandler)),
      particlesHandler(std::move(particlesHandler))
{}

void ClaimMissionCommandHandler::Handle(const ClaimMissionCommand& cmd)
{
    const auto mission = cmd.Mission;
    if (!mission || HasFlag(mission->State, AwardState::Claimed))
        return;
    // Marked first, so that a save made while granting cannot hold the reward and the open claim together.
    mission->State = mission->State | AwardState::Claimed;
    Pay(mission->Reward);
    MessageBroker::Default()->Publish(MissionClaimedEvent{mission});
}

void ClaimMissionCommandHandler::Pay(const RewardModel& reward) const
{
    // A capsule goes through the celebration handler alone; without the return below, the plain
    // grant would pay it a second time.
    if (reward.Reward == RewardType::Gacha) {
        celebrateHandler->Handle(
            {.Rewards = {{reward, RewardOrigin::Mission}}, .CelebrationWhiteList = {RewardType::Gacha}});
        return;
    }
    grantHandler->Handle({reward, RewardOrigin::Mission});

    CreateResourceParticlesCommand particles;
    if (reward.Reward == RewardType::Resources)
        particles.ResourceRewards = {reward};
    else if (reward.Reward == RewardType::VirtualCurrency)
        particles.VirtualCurrencyRewards = {reward};
    // Also sent for other reward types, in which case neither list has been filled in.
    particlesHandler->Handle(particles);
}

} // namespace Tovrik
