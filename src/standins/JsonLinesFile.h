#pragma once

#include <cstdint>
#include <filesystem>

namespace Tovrik {

/// Where a stand-in keeps what a real service would have been sent: `<name>.jsonl` in the state folder. A
/// full file becomes `<name>.1.jsonl`, in place of the one before.
class JsonLinesFile {
public:
    static constexpr std::uintmax_t MAX_BYTES = 512 << 10;

    explicit JsonLinesFile(const std::string& name);

    /// A record that cannot be written whole is lost, and leaves nothing of itself; the game is not told.
    void Append(std::string_view line) const;

private:
    std::filesystem::path file;
};

} // namespace Tovrik
