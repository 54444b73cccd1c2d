#pragma once

#include "core/ICommandHandler.h"
#include "model/progression/MissionModel.h"
#include "runtime/ReactiveCollection.h"

#include <map>

namespace Tovrik {

class IConditionService;
struct RankModel;

/// Complete, and not claimed yet.
constexpr bool IsClaimable(AwardState state)
{
    return HasFlag(state, AwardState::Unlocked) && !HasFlag(state, AwardState::Claimed);
}

/// Keeps the current rank's mission slots filled, in balance order, and watches the missions in them.
/// In the evergreen game each rank has missions of its own. In an event game all missions form one pool,
/// and those in slots stay there through a rank-up.
class ActiveMissionService {
public:
    ActiveMissionService(std::shared_ptr<IConditionService> conditionService,
                         std::shared_ptr<ICommandHandler<UnlockMissionCommand>> unlockMissionHandler);
    ~ActiveMissionService();

    /// Call once, after the save has been applied and the statistics have been registered.
    void Initialize(const MissionCollection& missions, const std::shared_ptr<RankModel>& rank,
                    bool isEvergreenGame);
    void ApplyNewRank(const std::shared_ptr<RankModel>& newRank);
    /// Empties the slots; a mission in progress is no longer on offer.
    void ClearActiveMissions();
    /// Stops watching. The missions keep their flags, by which the next start finds them again.
    void Dispose();

    /// The unclaimed missions among those that can fill a slot now.
    int GetIncompleteMissionCount() const;
    /// Always 0 in an event game.
    int GetMaxMissionsForRank(int rank) const;
    bool IsMaxRankReached() const { return isMaxRankReached; }

    /// The missions in slots, in the order in which they got them.
    ReactiveCollection<std::shared_ptr<MissionModel>> ActiveMissions;

private:
    using MissionList = std::vector<std::shared_ptr<MissionModel>>;

    void RestoreActiveMissions();
    void FillFreeSlots();
    void Wire(const std::shared_ptr<MissionModel>& mission);
    void OnClaimed(const std::shared_ptr<MissionModel>& mission);

    std::shared_ptr<IConditionService> conditionService;
    std::shared_ptr<ICommandHandler<UnlockMissionCommand>> unlockMissionHandler;
    bool isEvergreen = false;
    bool isMaxRankReached = false;
    std::map<int, MissionList> missionsForRank;
    int maximumActiveMissionCount = 0;
    MissionList availableMissions;
    Subscription claims;
};

} // namespace Tovrik
