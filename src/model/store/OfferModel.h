#pragma once

#include "core/EnumNames.h"
#include "runtime/ReactiveProperty.h"
#include "runtime/Time.h"

#include <string>
#include <vector>

namespace Tovrik {

enum class EOfferType { Permanent, RankUp, Weekday, Weekend };
EnumTable<EOfferType> EnumNames(EOfferType);

/// A store bundle that is on offer for a limited time.
struct OfferModel {
    OfferModel() = default;
    OfferModel(std::string itemId, DateTime expiry, EOfferType offerType, double timeRemaining,
               int rankOffered, bool hasViewedTakeover);

    /// The bundle's full store id.
    std::string ItemId;
    DateTime Expiry;
    /// Its full-screen announcement has been shown, or is not wanted.
    bool HasViewedTakeover = false;
    EOfferType OfferType = EOfferType::Permanent;
    /// Seconds until `Expiry`; negative after it.
    ReactiveProperty<double> TimeRemaining;
    /// The player's rank when the offer started.
    int RankOffered = 0;
    std::string DisplayName;
};

struct OfferPoolItemJsonData {
    /// The item's short id.
    std::string ItemId;
    /// Hours.
    int Duration = 0;
    /// A test id, "|" and the group that gets the offer; empty when everybody does.
    std::string AbTestGroup;
};

/// The items that one segment is offered in turn, for one kind of offer.
struct OfferPoolJsonData {
    std::string SegmentId;
    EOfferType OfferType = EOfferType::Permanent;
    /// Its offers open full screen when they start.
    bool ShowTakeover = false;
    std::vector<OfferPoolItemJsonData> OfferDataList;
};

/// How far the player has come in one pool.
struct OfferPoolData {
    std::string SegmentId;
    EOfferType OfferType = EOfferType::Permanent;
    int Index = 0;

    bool operator==(const OfferPoolData&) const = default;
};

/// Keeps a kind of offer from repeating. With the latest possible `ResetTime` it never lapses.
struct OfferResetData {
    int RankOffered = 0;
    DateTime ResetTime;
    EOfferType OfferType = EOfferType::Permanent;

    bool operator==(const OfferResetData&) const = default;
};

} // namespace Tovrik
