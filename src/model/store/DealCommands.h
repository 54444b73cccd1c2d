#pragma once

#include <memory>

namespace Tovrik {

struct DealModel;

/// Buys a daily deal once the player has confirmed it, with its currency or by watching an ad.
struct PurchaseDealCommand {
    std::shared_ptr<Tovrik::DealModel> DealModel;
};

} // namespace Tovrik
