/*
 * Makes, hashes, compares and signs secrets with OpenSSL. The functions share no state, and a
 * failed hash, signature or random draw throws rather than giving a value.
 */
#include "backend/Secrets.h"

#include <array>
#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <stdexcept>
#include <vector>

namespace Tovrik::Backend {
namespace {

using Digest = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

const unsigned char* Bytes(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

Digest Sha256(std::string_view text)
{
    Digest digest;
    if (!SHA256(Bytes(text), text.size(), digest.data()))
        throw std::runtime_error("Hashing failed");
    return digest;
}

} // namespace

std::string RandomHex(std::size_t bytes)
{
    std::vector<unsigned char> random(bytes);
    if (RAND_bytes(random.data(), static_cast<int>(bytes)) != 1)
        throw std::runtime_error("The system has no random numbers to give");
    // Two digits for each byte, so 32 bytes give 64 characters.
    return fmt::format("{:02X}", fmt::join(random, ""));
}

std::string HashSecret(std::string_view secret)
{
    return fmt::format("{:02x}", fmt::join(Sha256(secret), ""));
}

bool SecretsMatch(std::string_view a, std::string_view b)
{
    // Both digests are 32 bytes whatever the lengths of the texts, so CRYPTO_memcmp can read one
    // fixed length from each.
    return CRYPTO_memcmp(Sha256(a).data(), Sha256(b).data(), SHA256_DIGEST_LENGTH) == 0;
}

std::string Sign(std::string_view key, std::string_view message)
{
    Digest digest;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), Bytes(message), message.size(),
              digest.data(), nullptr))
        throw std::runtime_error("Signing failed");
    // The digest's 32 bytes become 44 characters, and EVP_EncodeBlock writes a zero byte after
    // them: 45 of the 64 here. The length it returns leaves that byte out.
    std::array<unsigned char, std::size_t{2} * SHA256_DIGEST_LENGTH> text;
    const int length = EVP_EncodeBlock(text.data(), digest.data(), static_cast<int>(digest.size()));
    return {text.begin(), text.begin() + length};
}

} // namespace Tovrik::Backend
