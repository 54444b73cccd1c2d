#pragma once

#include "core/MappedCollection.h"
#include "model/rewards/Rarity.h"
#include "runtime/ReactiveProperty.h"
#include "runtime/Time.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Tovrik {

enum class DealType : std::uint8_t { Researcher };
EnumTable<DealType> EnumNames(DealType);

/// A stack of one researcher's cards, on sale until the deals renew.
struct DealModel {
    /// Stands in `Currency` for a deal that is paid for by watching an ad.
    static constexpr const char* AD_WATCH_CURRENCY = "ad-watch-currency";

    bool IsAdWatch() const { return Currency == AD_WATCH_CURRENCY; }

    DealType Type = DealType::Researcher;
    /// Of the researcher.
    std::string Id;
    int Quantity = 0;
    /// The cards that still count toward the researcher's top level.
    int CappedQuantity = 0;
    /// The science that the other cards are worth.
    double OverCountScienceGain = 0;
    /// Bought, or not for sale.
    ReactiveProperty<bool> Purchased;
    std::string Currency;
    /// Not saved: it is worked out again at each start.
    int TotalCost = 0;
};

/// The deals on sale, by researcher id, and when they renew.
class DailyDealsCollection final : public MappedCollection<std::string, std::shared_ptr<DealModel>> {
public:
    DateTime Expiry;
    /// Seconds until `Expiry`.
    ReactiveProperty<double> TimeRemaining;

    std::string GetKey(const value_type& deal) const override { return deal->Id; }
};

struct DailyDealChanceItem {
    DealType Type = DealType::Researcher;
    Tovrik::Rarity Rarity = Tovrik::Rarity::None;
    float Chance = 0;
};

/// The odds of one deal slot, as fractions. A deal that costs neither gold nor an ad costs science.
struct DailyDealSlotChancesModel {
    int SlotIndex = 0;
    std::vector<DailyDealChanceItem> Chances;
    float GoldPurchaseChance = 0;
    float AdWatchPurchaseChance = 0;
};

class DailyDealSlotChancesCollection final
    : public MappedCollection<int, std::shared_ptr<DailyDealSlotChancesModel>> {
public:
    int GetKey(const value_type& slot) const override { return slot->SlotIndex; }
};

/// The cards in a deal of each rarity, for a player of one rank.
struct CardStoreStackSizeModel {
    int Rank = 0;
    int Common = 0;
    int LteCommon = 0;
    int Rare = 0;
    int LteRare = 0;
    int Epic = 0;
    int Supreme = 0;

    /// 0 for a rarity that is never dealt.
    int SizeForRarity(Rarity rarity) const;
};

class CardStoreStackSizeCollection final
    : public MappedCollection<int, std::shared_ptr<CardStoreStackSizeModel>> {
public:
    int GetKey(const value_type& sizes) const override { return sizes->Rank; }
};

/// The price of one card of a rarity.
struct CardStoreCost {
    Tovrik::Rarity Rarity = Tovrik::Rarity::None;
    int ScienceCost = 0;
    float GoldCost = 0;
    /// Scales the stack of a deal that is paid for with an ad.
    float AdWatchStackModifier = 0;
};

class CardStoreCostCollection final : public MappedCollection<Rarity, std::shared_ptr<CardStoreCost>> {
public:
    Rarity GetKey(const value_type& cost) const override { return cost->Rarity; }
};

} // namespace Tovrik
