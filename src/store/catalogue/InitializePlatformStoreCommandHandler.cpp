/*
 * Builds the platform store's catalogue and store list from the balance's items. Each item gives
 * one catalogue entry with its price and the gold and science it bundles, and the store list then
 * takes ids and prices from those entries. Both go out through the platform store's hooks, the
 * catalogue first.
 */
#include "store/catalogue/InitializePlatformStoreCommandHandler.h"

#include "model/store/StoreItemData.h"
#include "runtime/Rounding.h"

#include <cmath>

namespace Tovrik {
namespace {

/// The backend's count of gold that was bought.
constexpr const char* GOLD_BOUGHT = "GB";

// Gold and science rewards are added up by currency; rewards of other kinds are passed over, so an
// item without either gives an empty map.
CurrencyAmounts BundledCurrencies(const std::vector<RewardModel>& rewards)
{
    CurrencyAmounts amounts;
    for (const RewardModel& reward : rewards) {
        const bool isGold = reward.RewardId == CurrencyCodes::GOLD;
        if (reward.Reward != RewardType::VirtualCurrency ||
            (!isGold && reward.RewardId != CurrencyCodes::SCIENCE))
            continue;
        std::uint32_t& total = amounts[reward.RewardId];
        // Each value loses its fraction before it is added: two gold rewards of 10.5 make 20, not
        // 21. The gold total is also kept under the second key, so both entries read 20.
        total = Saturate<std::uint32_t>(total + std::floor(reward.Value));
        if (isGold)
            amounts[GOLD_BOUGHT] = total;
    }
    return amounts;
}

} // namespace

void InitializePlatformStoreCommandHandler::Handle(const InitializePlatformStoreCommand& cmd)
{
    const std::vector<CatalogItem> catalog = GenerateCatalog(*cmd.StoreItemDataCollection);
    platformStore->CatalogHook().OnNext(catalog);
    platformStore->StoreHook().OnNext(GenerateStore(catalog));
}

std::vector<CatalogItem>
InitializePlatformStoreCommandHandler::GenerateCatalog(const StoreItemDataCollection& items)
{
    const std::string version = Helper::GetMajorMinorVersion() + "-primary";
    std::vector<CatalogItem> catalog;
    for (const auto& item : items)
        catalog.push_back({.ItemId = item->ItemId,
                           .CatalogVersion = version,
                           .ItemClass = item->ItemClass,
                           .DisplayName = item->Name,
                           .Tags = item->Tags,
                           .VirtualCurrencyPrices = {{item->Currency, item->Price}},
                           .CustomData = item->CustomData,
                           .Bundle = {.BundledVirtualCurrencies = BundledCurrencies(item->Rewards)},
                           .IsStackable = true,
                           .Consumable = {.UsageCount = 1}});
    return catalog;
}

std::vector<StoreItem>
InitializePlatformStoreCommandHandler::GenerateStore(const std::vector<CatalogItem>& catalog)
{
    std::vector<StoreItem> store;
    // A legacy item keeps its catalogue entry and is left out only here.
    for (const CatalogItem& item : catalog)
        if (item.ItemClass != ItemClass::Legacy)
            store.push_back({item.ItemId, item.VirtualCurrencyPrices});
    return store;
}

} // namespace Tovrik
