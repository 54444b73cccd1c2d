#pragma once

#include "data/save/SaveUniverseModel.h"

#include <memory>
#include <optional>
#include <string_view>

namespace Tovrik {

namespace Saves {
struct SaveGameModel;
struct SharedSaveGameModel;
} // namespace Saves

/// Whether bytes 4 to 7 read "TVRK". Both kinds of save carry it; it says nothing of the rest.
bool HasSaveIdentifier(std::string_view bytes);

/// A save that is safe to read, and the only way to reach its root table. Copies share the bytes.
/// To read fields, include `data/save/SaveTables.h`.
template <class Root>
class SaveBuffer {
public:
    /// The save of a player who has none: every field at its default, so both versions are 0.
    SaveBuffer();

    /// Nothing unless the uncompressed `bytes` carry the identifier, pass the FlatBuffers verifier and
    /// hold only enumerators, times, ranks and tiers that the game could have written.
    static std::optional<SaveBuffer> Open(SaveBytes bytes);

    const Root& operator*() const { return *root; }
    const Root* operator->() const { return root.get(); }

private:
    explicit SaveBuffer(SaveBytes verified);

    std::shared_ptr<const Root> root;
};

using GameSave = SaveBuffer<Saves::SaveGameModel>;
using SharedSave = SaveBuffer<Saves::SharedSaveGameModel>;

} // namespace Tovrik
