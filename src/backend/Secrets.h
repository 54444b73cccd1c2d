#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Tovrik::Backend {

/// `bytes` bytes from the system's secure random source, as upper-case hexadecimal.
std::string RandomHex(std::size_t bytes);

/// A new ticket, token or key.
inline std::string NewSecret()
{
    return RandomHex(32);
}

/// What is stored in place of a secret. Every secret here is long and random, so one round of
/// SHA-256 is enough; nothing is a password that a person chose.
std::string HashSecret(std::string_view secret);

/// Compares without revealing, by its duration, where the two differ.
bool SecretsMatch(std::string_view a, std::string_view b);

/// The Base64 text of HMAC-SHA256.
std::string Sign(std::string_view key, std::string_view message);

} // namespace Tovrik::Backend
