#pragma once

#include <optional>
#include <string>

/// A small store of secret strings. They live in `keychain.json` of the data folder, which only the player
/// can read, under the key "_QelIosKeychain_" followed by the caller's key.
namespace Tovrik::IosKeychain {

inline constexpr const char* KEY_PREFIX = "_QelIosKeychain_";
inline constexpr const char* FILE_NAME = "keychain.json";

/// None for a key never stored.
std::optional<std::string> GetString(const std::string& key);
/// Throws `std::filesystem::filesystem_error` when the store cannot be written.
void SetString(const std::string& key, const std::string& value);

} // namespace Tovrik::IosKeychain
