#pragma once

#include "core/MappedCollection.h"
#include "model/rewards/RewardModel.h"
#include "runtime/Time.h"

#include <cstdint>
#include <map>
#include <memory>

namespace Tovrik {

struct ConditionModel;

enum class AirDropRewardType { CoreResource, PrimaryCurrency, SoftCurrency, HardCurrency };
EnumTable<AirDropRewardType> EnumNames(AirDropRewardType);

/// The size of a drop over the player's rank. It grows from `D` toward `D` + `A`, at a rate that `B`
/// and `C` set, in steps of 5.
struct RewardCalculation {
    float A = 0;
    float B = 0;
    float C = 0;
    float D = 0;

    /// An amount of a currency, or seconds of production of a resource.
    float Calculate(int rank) const;
};

/// One kind of air drop.
struct AirDropModel {
    int Id = 0;
    /// Collected by watching an ad.
    bool IsAd = false;
    float Weight = 0;
    int MaxAdsPerInterval = 0;
    Tovrik::AirDropRewardType AirDropRewardType = Tovrik::AirDropRewardType::CoreResource;
    Tovrik::RewardCalculation RewardCalculation;
    /// Of the current drop; worked out each time the kind is picked.
    Tovrik::RewardModel RewardModel;
};

class AirDropModelCollection final : public MappedCollection<int, std::shared_ptr<AirDropModel>> {
public:
    int GetKey(const value_type& kind) const override { return kind->Id; }
};

/// When air drops start and how often they come. Spans are in seconds.
struct AirDropServiceConfigModel {
    std::shared_ptr<ConditionModel> StartCondition;
    int AirDropBaseInterval = 0;
    /// 0.2 spreads the interval by a fifth either way.
    float AirDropIntervalVariance = 0;
    /// Each drop claimed since the last reset stretches the interval by this factor.
    float AirDropIntervalMultiplier = 0;
    int ClaimCountResetInterval = 0;
    int AdCountResetInterval = 0;
    /// The wait after the start condition is met.
    int StartupDelay = 0;

    void Copy(const AirDropServiceConfigModel& other) { *this = other; }
};

/// The air-drop clock and counters of one game.
struct AirDropServiceProgressModel {
    DateTime NextAdResetDateUTC;
    DateTime NextClaimCountResetDateUTC;
    DateTime NextAirDropDateUTC;
    int ClaimedCount = 0;
    /// Ads watched for each kind of drop since the last reset.
    std::map<int, std::int8_t> AirDropIdToWatchedCount;

    /// Puts every date in the past, so that the next tick resets the counters and launches a drop.
    void Clear() { *this = {}; }
};

} // namespace Tovrik
