#pragma once

#include "runtime/Callback.h"

namespace Tovrik {

/// Sells the season pass and keeps its perks in force. Its state is the game model's `SupremePassModel`.
class ISupremePassService {
public:
    virtual ~ISupremePassService() = default;

    virtual void Init() = 0;
    /// Buys the pass through the platform's store.
    virtual void PurchaseSupremePass(Callback<void()> onComplete) = 0;
    /// Makes the pass active for the current season.
    virtual void SupremePassPurchased() = 0;
};

} // namespace Tovrik
