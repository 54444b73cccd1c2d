#pragma once

#include "engine/Storage.h"

#include <string>

namespace Tovrik {

/// What the player reads when the disk keeps the game from writing its files: a title, then the cause and
/// what to do about it, translated.
struct StorageNotice {
    std::string Header;
    std::string Message;

    /// A save during play failed. The game keeps trying.
    static StorageNotice ForSave(const StorageProblem& problem);
    /// A quit's save failed: what is lost unless the player tries again.
    static StorageNotice ForQuit(const StorageProblem& problem);
    /// A start, or the sign-in, could not go on, for want of room or of a right: the start is told of no
    /// other fault.
    static StorageNotice ForStart(const StorageProblem& problem);
    /// A paragraph on the game's own cache, when it lies on the full disk that holds `folder` and takes
    /// enough of it to be worth deleting; otherwise nothing.
    static std::string CacheOnTheDisk(const std::filesystem::path& folder);
};

} // namespace Tovrik
