#pragma once

#include "platform/backend/PlayFabError.h"
#include "runtime/ReactiveProperty.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tovrik {

namespace CurrencyCodes {
inline constexpr const char* REAL_MONEY = "RM";
inline constexpr const char* GOLD = "GO";
inline constexpr const char* SCIENCE = "SC";
inline constexpr const char* TIME_HACK = "TH";
} // namespace CurrencyCodes

/// Amounts by currency code. Real money is counted in cents.
using CurrencyAmounts = std::map<std::string, std::uint32_t>;

struct CatalogItemBundleInfo {
    std::vector<std::string> BundledItems;
    CurrencyAmounts BundledVirtualCurrencies;
};

struct CatalogItemConsumableInfo {
    std::optional<std::uint32_t> UsageCount;
};

/// What an item is. The name and the description follow the game's language.
struct CatalogItem {
    std::string ItemId;
    std::string CatalogVersion;
    std::string ItemClass;
    std::string DisplayName;
    std::string Description;
    std::vector<std::string> Tags;
    CurrencyAmounts VirtualCurrencyPrices;
    /// A JSON object.
    std::string CustomData;
    CatalogItemBundleInfo Bundle;
    bool IsStackable = false;
    CatalogItemConsumableInfo Consumable;
};

/// That an item is for sale, and for how much.
struct StoreItem {
    std::string ItemId;
    CurrencyAmounts VirtualCurrencyPrices;
};

/// What the platform's store says of an item that it sells.
struct ProductMetadata {
    std::string LocalizedPriceString;
    std::string IsoCurrencyCode;
    double LocalizedPrice = 0;
};

/// An item for sale, with its catalogue record and its state. Purchases tell items apart by identity.
struct CatalogStoreItem {
    std::string ItemId;
    /// It stays in the store after it has been bought.
    bool IsPermanent = false;
    Tovrik::CatalogItem CatalogItem;
    Tovrik::StoreItem StoreItem;
    /// Only for items that are sold for real money.
    std::optional<ProductMetadata> Metadata;
    /// The store offers it now.
    ReactiveProperty<bool> IsActive;
    ReactiveProperty<bool> Purchased;

    /// These two throw without `Metadata`.
    const std::string& LocalizedPrice() const { return Metadata.value().LocalizedPriceString; }
    const std::string& IsoCurrencyCode() const { return Metadata.value().IsoCurrencyCode; }

    /// The currency of its first price. Throws for an item without one.
    const std::string& Currency() const;
    /// Throws for a currency that it is not sold in.
    std::uint32_t PriceIn(const std::string& currencyCode) const;

    /// The values as text. Custom data that is no JSON object counts as empty.
    const std::map<std::string, std::string>& CustomDataTable() const;
    /// Empty when the key is absent.
    std::string GetCatalogItemCustomDataValueForKey(const std::string& key) const;

    std::string ToString() const { return "CatalogStoreItem ItemId=[" + ItemId + "]"; }

private:
    mutable std::optional<std::map<std::string, std::string>> customDataTable;
};

using CatalogStoreItemPtr = std::shared_ptr<CatalogStoreItem>;
using CatalogStoreItems = std::vector<CatalogStoreItemPtr>;

/// The record of a purchase for real money.
struct TransactionDetails {
    std::string TransactionId;
    std::string ProductId;
};

/// The start or the outcome of one purchase.
struct PurchaseEvent {
    /// Null when the item was not found.
    CatalogStoreItemPtr Item;
    std::string CurrencyCode;
    std::optional<PlayFabError> Error;
    std::optional<Tovrik::TransactionDetails> TransactionDetails;
    /// It confirms an earlier purchase and is not a new one.
    bool IsValidation = false;
};

} // namespace Tovrik
