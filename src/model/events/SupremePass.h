#pragma once

#include "runtime/ReactiveProperty.h"
#include "runtime/Time.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Tovrik {

struct CatalogStoreItem;

/// The perks of the season pass, and how it is sold.
struct SupremePassConfig {
    /// Free capsules that may wait, beyond the usual number.
    int NumExtraFreeGachaCapsule = 0;
    /// The ad boost is always on, with no ads to watch.
    bool PropagandaAdsRemoved = false;
    /// Hours taken off the wait for a new operation.
    double SpecOpsTimeReduction = 0;
    int NumExtraSpecOpsSlots = 0;
    /// The short id of the store item that sells the pass.
    std::string SupremePassStoreItemId;
    /// Lines in the offer's list of perks.
    int NumPerks = 0;
    /// Gold for skipping one tier of the reward track.
    int PurchaseTierCost = 0;
};

/// `Locked` below the unlock rank, `Available` to buy, `Active` once bought for this season.
enum class ESupremePassPurchaseState { Locked, Available, Active };

/// The player's season pass and the perks that are in force. It lapses when the season changes.
struct SupremePassDataModel {
    /// The season of the purchase, or of the last change of season.
    int CurrentSeason = -1;
    ReactiveProperty<ESupremePassPurchaseState> PurchaseState;
    /// The day's free replacement of an operation is still to be used.
    ReactiveProperty<bool> HasFreeSpecOpsReRoll;
    /// Seconds.
    ReactiveProperty<double> FreeRerollRefreshTimeRemaining;
    ReactiveProperty<bool> PropagandaAdsRemoved;
    /// Hours.
    ReactiveProperty<double> SpecOpsTimeReduction;
    ReactiveProperty<int> NumExtraSpecOpsSlots;
    /// Null until the catalogue is known.
    ReactiveProperty<std::shared_ptr<CatalogStoreItem>> SupremePassStoreItem;
    int NumExtraFreeGachaCapsule = 0;
};

/// The player's own clock of seasons, which renews the reward track and ends the pass.
struct PlayerSeasonModel {
    /// Seconds.
    static constexpr double SEASON_LENGTH = 2'592'000;
    static constexpr int INVALID_SEASON = -1;
    static constexpr int FIRST_SEASON = 0;

    ReactiveProperty<int> CurrentSeason{INVALID_SEASON};
    ReactiveProperty<DateTime> EndDate;
    /// Until `EndDate`. Not saved.
    ReactiveProperty<std::int64_t> TicksRemaining;
};

} // namespace Tovrik
