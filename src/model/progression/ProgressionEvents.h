#pragma once

#include <memory>

namespace Tovrik {

struct MissionModel;
struct RankModel;

/// A rank-up begins. It is published before anything has changed.
struct PrestigeEvent {
    std::shared_ptr<RankModel> OldRank;
    std::shared_ptr<RankModel> NewRank;
};

/// A mission took a slot for the first time.
struct MissionActivatedEvent {
    std::shared_ptr<MissionModel> Mission;
};

/// A mission's condition is met.
struct MissionUnlockedEvent {
    std::shared_ptr<MissionModel> Mission;
};

/// A mission's reward has been granted.
struct MissionClaimedEvent {
    std::shared_ptr<MissionModel> Mission;
};

} // namespace Tovrik
