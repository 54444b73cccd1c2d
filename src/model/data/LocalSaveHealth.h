#pragma once

#include "engine/Storage.h"
#include "runtime/ReactiveProperty.h"

#include <optional>

namespace Tovrik {

/// Whether the saves still reach this device's disk. One for each set-up of the game.
struct LocalSaveHealth {
    /// Why the last local save failed; empty once one has stored, and before the first.
    ReactiveProperty<std::optional<StorageProblem>> Problem;
    /// How many saves have found the file of the saves damaged, set it aside and written every value that the
    /// game holds to a new one. Nothing is lost, and the player is to hear of it.
    ReactiveProperty<int> FilesBegunAnew{0};
};

} // namespace Tovrik
