/*
 * Moves missions into a limited number of slots, watches the unlock condition of those still in
 * progress, and refills a slot once its mission is claimed. Initialize sorts the missions and
 * enters the first rank; ApplyNewRank then restores missions whose flags say they were active and
 * fills the places left. Completion goes out through the unlock command handler, and the claim
 * comes back as a MissionClaimedEvent.
 */
#include "progression/missions/ActiveMissionService.h"

#include "model/progression/ProgressionEvents.h"
#include "model/progression/RankModel.h"
#include "progression/IConditionService.h"
#include "runtime/MessageBroker.h"

namespace Tovrik {
namespace {

/// A condition's ratio can overshoot, and is infinite or NaN for a threshold of 0.
float Clamp01(float ratio)
{
    // NaN fails the comparison and becomes 0, while infinity is cut to 1. A plain std::clamp would
    // let NaN through.
    return ratio > 0 ? std::min(ratio, 1.0f) : 0.0f;
}

// Does not touch ActiveMissions; taking the mission off that list is up to the caller.
void LeaveSlot(MissionModel& mission)
{
    mission.State = WithoutFlag(mission.State, AwardState::Active);
    mission.ConditionMonitor.Dispose();
}

} // namespace

ActiveMissionService::ActiveMissionService(
    std::shared_ptr<IConditionService> conditionService,
    std::shared_ptr<ICommandHandler<UnlockMissionCommand>> unlockMissionHandler)
    : conditionService(std::move(conditionService)), unlockMissionHandler(std::move(unlockMissionHandler))
{
    // Subscribed this early so that the slot is free by the time the statistics count the claim: that is
    // when a rank that has run out of missions is found to be over.
    claims = MessageBroker::Default()->Receive<MissionClaimedEvent>().Subscribe(
        [this](const MissionClaimedEvent& claimed) { OnClaimed(claimed.Mission); });
}

ActiveMissionService::~ActiveMissionService()
{
    Dispose();
}

void ActiveMissionService::Initialize(const MissionCollection& missions,
                                      const std::shared_ptr<RankModel>& rank, bool isEvergreenGame)
{
    isEvergreen = isEvergreenGame;
    for (const auto& mission : missions)
        (isEvergreen ? missionsForRank[mission->Rank] : availableMissions).push_back(mission);
    ApplyNewRank(rank);
}

void ActiveMissionService::ApplyNewRank(const std::shared_ptr<RankModel>& newRank)
{
    isMaxRankReached = newRank->IsMaxRank;
    if (isEvergreen) {
        // During Initialize the list is still empty, so this changes no mission and the saved
        // Active flags survive for RestoreActiveMissions.
        ClearActiveMissions();
        availableMissions = missionsForRank[newRank->Rank];
    }
    maximumActiveMissionCount = newRank->ActiveMissionCount;
    // Restoring comes before filling and does not check the limit, so missions under way keep
    // their places. With 3 slots and 2 missions restored, one new mission is added.
    RestoreActiveMissions();
    FillFreeSlots();
}

void ActiveMissionService::ClearActiveMissions()
{
    for (const auto& mission : ActiveMissions)
        LeaveSlot(*mission);
    ActiveMissions.Clear();
}

void ActiveMissionService::Dispose()
{
    for (const auto& mission : ActiveMissions)
        mission->ConditionMonitor.Dispose();
    claims.Dispose();
}

int ActiveMissionService::GetIncompleteMissionCount() const
{
    return static_cast<int>(std::ranges::count_if(availableMissions, [](const auto& mission) {
        return !HasFlag(mission->State, AwardState::Claimed);
    }));
}

int ActiveMissionService::GetMaxMissionsForRank(int rank) const
{
    const auto missions = missionsForRank.find(rank);
    return missions == missionsForRank.end() ? 0 : static_cast<int>(missions->second.size());
}

void ActiveMissionService::RestoreActiveMissions()
{
    for (const auto& mission : availableMissions) {
        if (HasFlag(mission->State, AwardState::Claimed))
            LeaveSlot(*mission);
        else if (HasFlag(mission->State, AwardState::Active) && !ActiveMissions.Contains(mission))
            Wire(mission);
    }
}

void ActiveMissionService::FillFreeSlots()
{
    // The count is read anew for each mission because Wire adds to the list.
    for (const auto& mission : availableMissions)
        if (ActiveMissions.Count() < maximumActiveMissionCount && mission->State == AwardState::Locked)
            Wire(mission);
}

void ActiveMissionService::Wire(const std::shared_ptr<MissionModel>& mission)
{
    // Must be read before the flag is set below, as it separates a fresh mission from a restored
    // one, which is not announced again.
    const bool isNew = !HasFlag(mission->State, AwardState::Active);
    mission->State = mission->State | AwardState::Active;
    mission->IsNewMission = isNew;
    if (!mission->Progress)
        mission->Progress = std::make_shared<ReactiveProperty<float>>();
    ActiveMissions.Add(mission);

    // Equality means Active and nothing else. A mission restored as already Unlocked needs no
    // watcher and simply shows full progress.
    if (mission->State == AwardState::Active) {
        const auto show = [progress = mission->Progress](float ratio) { progress->Set(Clamp01(ratio)); };
        // The mission owns the subscription that holds this callback, so a shared pointer here
        // would form a cycle. If the mission is gone, lock gives null, which
        // UnlockMissionCommandHandler ignores.
        const auto unlock = [this, watched = std::weak_ptr(mission)] {
            unlockMissionHandler->Handle({watched.lock()});
        };
        mission->ConditionMonitor =
            conditionService->MonitorConditionProgress(mission->UnlockCondition).Subscribe(show, unlock);
    } else {
        mission->Progress->Set(1);
    }

    if (isNew)
        MessageBroker::Default()->Publish(MissionActivatedEvent{mission});
}

void ActiveMissionService::OnClaimed(const std::shared_ptr<MissionModel>& mission)
{
    // The mission has to leave the list before the refill, or the slot would still count as taken.
    // Its Claimed flag keeps FillFreeSlots from choosing it again.
    LeaveSlot(*mission);
    ActiveMissions.Remove(mission);
    FillFreeSlots();
}

} // namespace Tovrik
