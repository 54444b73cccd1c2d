#pragma once

#include "runtime/Callback.h"

#include <string>

namespace Tovrik {

/// The sections of the store window.
enum class TargetHeaders { None, Featured, Capsules, Gold, Science, TimeHacks };

struct ShowStoreCommand {
    TargetHeaders JumpToHeader = TargetHeaders::None;
};

/// Helps a player who cannot pay a price in gold or science.
struct ShowInsufficientCurrencyCommand {
    /// A currency code.
    std::string Currency;
    double Cost = 0;
    Callback<void(TargetHeaders)> ShowStoreHandler;
    /// These two may be left out.
    Callback<void()> PurchaseCompleteHandler;
    Callback<void()> CancelledHandler;
};

} // namespace Tovrik
