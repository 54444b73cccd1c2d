#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// Hashes, text encodings, secure random values and compression. Raw bytes travel in `std::string`.
namespace Tovrik::Encoding {

std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view bytes);

/// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);

/// The standard alphabet, padded, without line breaks.
std::string ToBase64(std::string_view bytes);

/// White space is skipped. Any other foreign character, or wrong padding, gives nothing.
std::optional<std::string> FromBase64(std::string_view text);

/// Escapes everything but letters, digits and `-._~`, with upper-case digits.
std::string PercentEncode(std::string_view text);

/// Unpredictable bytes for secrets. Unlike the game's random source they cannot be seeded.
std::string SecureRandomBytes(std::size_t count);

/// A random GUID in its 36-character lower-case form.
std::string NewGuid();

/// Both use the best compression and give the same output for the same input.
std::string ZlibCompress(std::string_view bytes);
std::string GzipCompress(std::string_view bytes);

/// Both give nothing for a damaged or truncated stream, and for one that inflates beyond `maxSize`.
std::optional<std::string> ZlibInflate(std::string_view bytes, std::size_t maxSize);
std::optional<std::string> GzipInflate(std::string_view bytes, std::size_t maxSize);

} // namespace Tovrik::Encoding
