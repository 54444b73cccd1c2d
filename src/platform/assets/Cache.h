#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Tovrik {

/// The texts of downloaded files, in one folder of the player's cache. An entry goes by the remote file's
/// name without its last extension and never expires, so a changed file needs a changed name.
class Cache {
public:
    /// Throws `std::invalid_argument` for a folder that is not inside the player's cache.
    explicit Cache(std::string_view pathOverride = "/qel/");

    /// `file` is an address or a path.
    std::optional<std::string> TryGetFile(std::string_view file) const;

    /// Throws when the entry cannot be written, as for an address without a usable file name.
    void AddFile(std::string_view file, std::string_view contents) const;

    /// Deletes the entry, if there is one.
    void RemoveFile(std::string_view file) const;

    /// Deletes the entries, and leaves folders alone.
    void ClearCache() const;

private:
    std::optional<std::filesystem::path> EntryOf(std::string_view file) const;

    std::filesystem::path cachePath;
};

} // namespace Tovrik
