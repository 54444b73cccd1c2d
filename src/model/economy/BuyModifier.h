#pragma once

namespace Tovrik {

/// How many generators one press of a buy button buys.
struct BuyModifier {
    /// A fixed count when `Hard`, else the fraction of what the player can afford.
    float Qty = 0;
    bool Hard = false;

    bool operator==(const BuyModifier&) const = default;
};

} // namespace Tovrik
