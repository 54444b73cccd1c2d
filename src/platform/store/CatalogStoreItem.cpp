/*
 * Looks up an item's prices and custom data: a missing price throws, while a missing custom key
 * gives empty text.
 */
#include "platform/store/CatalogStoreItem.h"

#include <nlohmann/json.hpp>

namespace Tovrik {

const std::string& CatalogStoreItem::Currency() const
{
    if (StoreItem.VirtualCurrencyPrices.empty())
        throw KeyNotFoundError(ToString() + " has no price");
    // The map is sorted by code, so an item priced in both RM and GO answers GO.
    return StoreItem.VirtualCurrencyPrices.begin()->first;
}

std::uint32_t CatalogStoreItem::PriceIn(const std::string& currencyCode) const
{
    const auto price = StoreItem.VirtualCurrencyPrices.find(currencyCode);
    if (price == StoreItem.VirtualCurrencyPrices.end())
        throw KeyNotFoundError(ToString() + " has no price in [" + currencyCode + "]");
    return price->second;
}

const std::map<std::string, std::string>& CatalogStoreItem::CustomDataTable() const
{
    // Parsed on the first call and then kept, so later changes to `CustomData` go unseen.
    // Malformed text leaves an empty table and is not parsed again.
    if (!customDataTable) {
        customDataTable.emplace();
        const auto data = nlohmann::json::parse(CatalogItem.CustomData, nullptr, false);
        // Strings lose their JSON quotes; other values keep their JSON form, so the number 5
        // becomes the text 5.
        if (data.is_object())
            for (const auto& [key, value] : data.items())
                (*customDataTable)[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return *customDataTable;
}

std::string CatalogStoreItem::GetCatalogItemCustomDataValueForKey(const std::string& key) const
{
    const auto found = CustomDataTable().find(key);
    return found == CustomDataTable().end() ? std::string() : found->second;
}

} // namespace Tovrik
