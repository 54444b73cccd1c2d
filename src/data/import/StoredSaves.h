#pragma once

#include <string>

namespace Tovrik {

class ExternalDataModel;

/// The two texts that one store holds for the game being loaded; empty where it has none.
struct StoredSaves {
    /// "local" or "cloud".
    std::string Store;
    /// The key that `Game` was under.
    std::string GameKey;
    std::string Game;
    std::string Shared;
};

/// Offers the texts to `data`. One that is not a sound save is skipped, so that another store's copy can
/// load, and is first put aside in the preferences as "<key>.damaged.<store>.<n>", since the next save
/// overwrites it. Each text put aside for the first time is noted in `data.CopiesSetAside`, for the player to
/// hear of.
void OfferSaves(ExternalDataModel& data, const StoredSaves& saves);

} // namespace Tovrik
