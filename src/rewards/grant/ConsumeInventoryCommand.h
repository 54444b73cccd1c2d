#pragma once

#include "platform/backend/PlayFabModels.h"
#include "runtime/Callback.h"

#include <memory>
#include <vector>

namespace Tovrik {

class StoreItemData;

/// Drains what the backend holds for the player into the game: bought items and gold sent by support.
struct ConsumePlayFabInventoryAndGrantRewardsCommand {
    /// Called when the whole run has succeeded, with one entry for each instance that was consumed.
    Callback<void(const std::vector<std::shared_ptr<StoreItemData>>&)> OnItemsConsumed;
    /// The run stops at the first error. What was granted until then stays.
    Callback<void(const PlayFabError&)> OnError;
    /// Null asks the backend. Compensation that has been paid is set to 0 in it.
    std::shared_ptr<GetUserInventoryResult> UseThisInventoryInsteadOfRetrievingFromPlayFab;
    /// Leaves out the currency in an item, unless the item is a pack of gold.
    bool DoNotGrantVirtualCurrency = false;
};

} // namespace Tovrik
