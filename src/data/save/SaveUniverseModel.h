#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace Tovrik {

/// The raw bytes of one save, as `engine/Encoding.h` takes them.
using SaveBytes = std::string;

/// Far more than any game needs. Nothing is inflated or loaded beyond this.
inline constexpr std::size_t MAX_SAVE_SIZE = std::size_t{16} * 1024 * 1024;

/// One complete save, ready for the stores: up to three buffers, compressed and as Base64 text. A store
/// writes only the texts that are present and leaves its other slots as they are.
struct SaveUniverseModel {
    /// Each buffer may be compressed already.
    SaveUniverseModel(std::optional<SaveBytes> evergreen, std::optional<SaveBytes> shared,
                      std::optional<SaveBytes> lte = std::nullopt);

    /// Leaves alone what already starts like a zlib stream, and what is too short to tell.
    static SaveBytes CompressIfNeeded(SaveBytes bytes);

    std::optional<SaveBytes> EvergreenGameModel;
    std::optional<SaveBytes> LteGameModel;
    std::optional<SaveBytes> SharedGameModel;
    std::optional<std::string> EncodedEvergreenGameModel;
    std::optional<std::string> EncodedLteGameModel;
    std::optional<std::string> EncodedSharedGameModel;
};

/// What one store holds for the game being loaded, inflated but not yet verified. A slot that the store
/// lacks is empty.
struct SaveDataModel {
    SaveDataModel(SaveBytes game, SaveBytes shared);

    /// What does not inflate, or only to more than `MAX_SAVE_SIZE`, comes back unchanged: it may be an
    /// uncompressed save, and verification decides.
    static SaveBytes DecompressIfNeeded(SaveBytes bytes);

    SaveBytes GameModel;
    SaveBytes SharedGameModel;
};

} // namespace Tovrik
