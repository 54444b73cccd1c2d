#pragma once

#include "core/MappedCollection.h"
#include "model/rewards/RewardModel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Tovrik {

/// The catalogue classes of store items, as balances spell them.
struct ItemClass {
    enum class EnumVal {
        None,
        Experiment,
        Multiplier,
        VirtualCurrencyGold,
        VirtualCurrencyScience,
        VirtualCurrencyBundle,
        Gacha,
        Legacy,
        SupremePass,
        Promotion,
    };

    static constexpr const char* Experiment = "Experiment";
    static constexpr const char* Multiplier = "Multiplier";
    static constexpr const char* VirtualCurrencyGold = "VirtualCurrencyGold";
    static constexpr const char* VirtualCurrencyScience = "VirtualCurrencyScience";
    static constexpr const char* VirtualCurrencyBundle = "VirtualCurrencyBundle";
    static constexpr const char* Gacha = "Gacha";
    static constexpr const char* Legacy = "Legacy";
    static constexpr const char* SupremePass = "SupremePass";
    static constexpr const char* Promotion = "Promotion";
};
EnumTable<ItemClass::EnumVal> EnumNames(ItemClass::EnumVal);

/// One item of the store as the balance gives it. Balances name items by a short id; the catalogue, the
/// backend and saves use the full `ItemId`, which is the short id behind a prefix.
class StoreItemData {
public:
    static constexpr const char* ICON_CUSTOM_DATA_KEY = "icon";
    /// The same on every platform. Saved offers hold full ids, so changing it orphans them.
    static constexpr const char* ITEM_ID_PREFIX = "com.nimbrel.tovrik.";

    static std::string GetPrefix() { return ITEM_ID_PREFIX; }

    std::string ItemId;
    std::string Name;
    std::string ItemClass;
    std::string Currency;
    std::uint32_t Price = 0;
    /// The multiple shown on the discount badge; 0 or less shows none.
    int Value = 0;
    /// The first is the item's headline.
    std::vector<RewardModel> Rewards;
    std::string BundleTheme;
    /// JSON text.
    std::string CustomData;
    std::vector<std::string> Tags;
    std::vector<std::string> Segments;
    std::string ABSegment;
    /// A test id, "|" and the group that sees the item; empty when everybody does.
    std::string AbTestConfig;
    /// Its purchases are ignored by the purchase history, by analytics and by offers.
    bool IsGiveaway = false;

    const std::string& InternalId() const { return internalId; }
    /// Sets `ItemId` too.
    void SetInternalId(std::string id);

    std::string AndroidId() const { return GetPrefix() + internalId; }
    std::string AppleId() const { return GetPrefix() + internalId; }
    std::string SteamId() const { return GetPrefix() + internalId; }
    std::string ToString() const { return "StoreItemData ItemId=[" + ItemId + "]"; }

private:
    std::string internalId;
};

/// Store items by their full id, ignoring case.
class StoreItemDataCollection final : public MappedCollection<std::string, std::shared_ptr<StoreItemData>> {
public:
    StoreItemDataCollection() : MappedCollection(KeyComparison::IgnoreCase) {}

    std::string GetKey(const value_type& item) const override { return item->ItemId; }
};

} // namespace Tovrik
