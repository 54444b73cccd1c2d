#pragma once

#include <string>

namespace Tovrik {

/// Something that the game has asked the backend to take from the player's inventory, and whose answer it
/// has not yet heard. It is saved before the backend is asked and leaves the game with the grant that it
/// stands for, so that a save holds either the one or the other. At the next run it is asked for again
/// under the same id, which the backend answers as it did the first time, and so it is paid exactly once.
struct PendingConsume {
    std::string RequestId;
    /// Empty for the compensation gold.
    std::string ItemInstanceId;
    std::string ItemId;
    /// The uses taken of the item, or the compensation gold to pay.
    int Count = 0;

    bool IsCompensation() const { return ItemInstanceId.empty(); }
    bool operator==(const PendingConsume&) const = default;
};

} // namespace Tovrik
