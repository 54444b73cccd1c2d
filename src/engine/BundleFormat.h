#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The bytes of a bundle, shared by the packer and the game. docs/content.md describes them.
namespace Tovrik::BundleFormat {

inline constexpr std::string_view SPRITE_KIND = "Sprite";
inline constexpr std::string_view AUDIO_KIND = "Audio";
inline constexpr std::string_view MANIFEST_KIND = "Manifest";
inline constexpr std::string_view MANIFEST_NAME = "assetbundlemanifest";

/// The game downloads no larger bundle.
inline constexpr std::size_t MAX_SIZE = 64 << 20;

struct Entry {
    std::string_view Kind;
    std::string_view Name;
    std::string_view Format;
    std::string_view Bytes;
};

/// A bundle's name and entries, as views of memory that the caller keeps.
struct Contents {
    std::string_view Name;
    std::vector<Entry> Entries;
};

/// The file extensions that assets of a kind come in. Whatever is no picture or sound is a JSON
/// record, so nothing in a bundle can be run.
std::vector<std::string_view> FormatsOf(std::string_view kind);

/// What identifies an asset in a bundle: its kind, and its name in any letter case.
std::string KeyOf(std::string_view kind, std::string_view name);

/// The 32 hexadecimal digits by which a manifest identifies a file's bytes.
std::string ContentHash(std::string_view bytes);
bool IsContentHash(std::string_view text);

std::string Write(const Contents& contents);

/// Nothing when the bytes are not one whole bundle, or an entry's format does not suit its kind.
std::optional<Contents> Read(std::string_view bytes);

} // namespace Tovrik::BundleFormat
