#pragma once

#include "core/EnumNames.h"
#include "runtime/ReactiveProperty.h"
#include "runtime/Time.h"

#include <string>
#include <vector>

namespace Tovrik {

/// What a segment's trigger measures.
enum class ESegmentType {
    NumberOfPurchases,
    TotalSpent,
    DaysSinceLastSpend,
    Rank,
    TotalRecentSpent,
    NumberOfLtesPlayed,
};
EnumTable<ESegmentType> EnumNames(ESegmentType);

/// A group of players, described by their spending, rank and event play. Offers are chosen for the
/// active segment with the highest priority.
struct SegmentModel {
    struct SegmentTriggerData {
        ESegmentType Type = ESegmentType::NumberOfPurchases;
        /// One of "<", ">", "<=", ">=", "==" and "!=".
        std::string Operator;
        double Value = 0;

        /// Whether `measured` `Operator` `Value` holds. Throws `std::invalid_argument` for another operator.
        bool Holds(double measured) const;
    };

    std::string Id;
    /// All must hold. A segment without any is never active.
    std::vector<SegmentTriggerData> Triggers;
    int Priority = 0;
    ReactiveProperty<bool> IsActive;
};

/// One purchase in the store or, in the archive, the sum of the old ones in a currency.
struct PurchaseHistoryItem {
    /// Bought in an event game.
    bool IsLte = false;
    /// The price, in `Currency`.
    double Value = 0;
    /// In the archive, the latest date folded into the entry.
    DateTime PurchaseDate;
    std::string Currency;

    bool operator==(const PurchaseHistoryItem&) const = default;
};

} // namespace Tovrik
