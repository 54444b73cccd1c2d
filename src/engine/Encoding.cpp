/*
 * Wraps OpenSSL and zlib behind functions that take and return whole byte strings, and does the
 * text encodings partly by hand. The two hashes share one digest helper, and the zlib and gzip
 * pairs share one compressor and one decompressor that differ only in the window value passed in.
 * Failures of a library while hashing, compressing or drawing random bytes throw, while input that
 * cannot be decoded or inflated gives an empty optional.
 */
#include "engine/Encoding.h"

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#define ZLIB_CONST
#include <zlib.h>

namespace Tovrik::Encoding {
namespace {

constexpr std::string_view BASE64_ALPHABET =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int ZLIB_WINDOW = 15;
// zlib reads 16 added to the window bits as a request for the gzip header and trailer in place of
// its own, so 15 becomes 31.
constexpr int GZIP_WINDOW = ZLIB_WINDOW + 16;
constexpr int DEFAULT_MEMORY_LEVEL = 8;

const unsigned char* Raw(std::string_view bytes)
{
    // An empty view may hold a null pointer; the libraries get a valid address with a length of
    // zero instead.
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

unsigned char* Writable(std::string& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::string Digest(const EVP_MD* algorithm, std::string_view bytes)
{
    // Room for the longest digest OpenSSL has; the resize below cuts it to the real length, 16
    // bytes for MD5 and 32 for SHA-256.
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    unsigned size = 0;
    if (EVP_Digest(Raw(bytes), bytes.size(), Writable(digest), &size, algorithm, nullptr) != 1)
        throw std::runtime_error("The hash algorithm is not available.");
    digest.resize(size);
    return digest;
}

std::string Deflate(std::string_view bytes, int window)
{
    z_stream stream{};
    // zlib counts in `uInt`. Stopping at half its range leaves room for the output bound, which is
    // a little larger than the input, to fit `avail_out` too.
    if (bytes.size() > std::numeric_limits<uInt>::max() / 2 ||
        deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, window, DEFAULT_MEMORY_LEVEL,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("Unable to start compressing.");
    // Made only after the start succeeded, so that every later way out, a throw included, frees
    // zlib's state exactly once.
    const std::unique_ptr<z_stream, int (*)(z_streamp)> end(&stream, deflateEnd);

    std::string output(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = Raw(bytes);
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = Writable(output);
    stream.avail_out = static_cast<uInt>(output.size());
    // The buffer holds the worst case, so a single call must reach the end of the stream; any
    // other status is a failure.
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END)
        throw std::runtime_error("Unable to compress.");
    output.resize(stream.total_out);
    return output;
}

std::optional<std::string> Inflate(std::string_view bytes, std::size_t maxSize, int window)
{
    z_stream stream{};
    if (bytes.size() > std::numeric_limits<uInt>::max() || inflateInit2(&stream, window) != Z_OK)
        return std::nullopt;
    const std::unique_ptr<z_stream, int (*)(z_streamp)> end(&stream, inflateEnd);
    stream.next_in = Raw(bytes);
    stream.avail_in = static_cast<uInt>(bytes.size());

    std::string output;
    std::string chunk(std::size_t{64} * 1024, '\0');
    for (;;) {
        stream.next_out = Writable(chunk);
        stream.avail_out = static_cast<uInt>(chunk.size());
        const int status = inflate(&stream, Z_NO_FLUSH);
        const std::size_t produced = chunk.size() - stream.avail_out;
        // `output` never grows past `maxSize`, so the subtraction cannot wrap. The check comes
        // before the append: with a limit of 100000, a first chunk of 65536 leaves 34464, and a
        // larger second one is refused. Truncated input ends here as well, because zlib reports an
        // error once it can make no progress.
        if ((status != Z_OK && status != Z_STREAM_END) || produced > maxSize - output.size())
            return std::nullopt;
        output.append(chunk, 0, produced);
        if (status != Z_STREAM_END)
            continue;
        // A gzip file may hold several members, one after the other.
        if (window != GZIP_WINDOW || stream.avail_in == 0)
            return output;
        // Keeps the unread input and the window setting, so the next round starts on the next
        // member and appends to the same output. Trailing bytes that are no gzip member therefore
        // fail the whole call.
        inflateReset(&stream);
    }
}

} // namespace

std::string Md5(std::string_view bytes)
{
    return Digest(EVP_md5(), bytes);
}

std::string Sha256(std::string_view bytes)
{
    return Digest(EVP_sha256(), bytes);
}

std::string HmacSha256(std::string_view key, std::string_view bytes)
{
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    unsigned size = 0;
    if (!HMAC(EVP_sha256(), Raw(key), static_cast<int>(key.size()), Raw(bytes), bytes.size(),
              Writable(digest), &size))
        throw std::runtime_error("The hash algorithm is not available.");
    digest.resize(size);
    return digest;
}

std::string ToHex(std::string_view bytes)
{
    std::string text;
    for (const unsigned char byte : bytes)
        text += fmt::format("{:02x}", byte);
    return text;
}

std::string ToBase64(std::string_view bytes)
{
    // The library writes a terminating zero after the text.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    // The returned length leaves that zero out: 4 bytes get room for 9 characters and end as 8.
    text.resize(EVP_EncodeBlock(Writable(text), Raw(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text)
{
    static constexpr auto VALUES = [] {
        std::array<std::int8_t, 256> values{};
        values.fill(-1);
        for (std::size_t i = 0; i < BASE64_ALPHABET.size(); ++i)
            values[static_cast<unsigned char>(BASE64_ALPHABET[i])] = static_cast<std::int8_t>(i);
        return values;
    }();

    std::string bytes;
    std::uint32_t bits = 0;
    int bitCount = 0;
    std::size_t digits = 0;
    std::size_t padding = 0;
    for (const unsigned char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        if (VALUES[c] < 0 || padding > 0)
            return std::nullopt;
        ++digits;
        // Each digit adds six bits, and a byte leaves from the top once eight are waiting. For
        // "TWE=", 19 and 22 make 1238 with 12 bits, which gives 77 ('M') and keeps 4; then 4 makes
        // 10 bits, which gives 97 ('a') and keeps 2. Older bits may shift out at the top, as they
        // have been used.
        bits = bits << 6 | static_cast<std::uint32_t>(VALUES[c]);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes += static_cast<char>(bits >> bitCount & 0xFF);
        }
    }
    // Padding is required, so "TWE" is refused where "TWE=" is accepted. Empty text passes and
    // gives empty bytes, not nothing.
    if (padding > 2 || (digits + padding) % 4 != 0)
        return std::nullopt;
    return bytes;
}

std::string PercentEncode(std::string_view text)
{
    std::string encoded;
    for (const unsigned char c : text) {
        const bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        // Works byte by byte, so a UTF-8 character outside ASCII becomes several escapes: "é"
        // turns into "%C3%A9".
        encoded += unreserved ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return encoded;
}

std::string SecureRandomBytes(std::size_t count)
{
    std::string bytes(count, '\0');
    if (RAND_bytes(Writable(bytes), static_cast<int>(count)) != 1)
        throw std::runtime_error("The system has no secure random source.");
    return bytes;
}

std::string NewGuid()
{
    std::string bytes = SecureRandomBytes(16);
    // The version and variant bits that mark a GUID as random.
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);
    std::string text = ToHex(bytes);
    // Positions in the finished text: each counts the hyphens already inserted, so they must go in
    // ascending order to give groups of 8, 4, 4, 4 and 12.
    for (const std::size_t position : {8, 13, 18, 23})
        text.insert(position, 1, '-');
    return text;
}

std::string ZlibCompress(std::string_view bytes)
{
    return Deflate(bytes, ZLIB_WINDOW);
}

std::string GzipCompress(std::string_view bytes)
{
    return Deflate(bytes, GZIP_WINDOW);
}

std::optional<std::string> ZlibInflate(std::string_view bytes, std::size_t maxSize)
{
    return Inflate(bytes, maxSize, ZLIB_WINDOW);
}

std::optional<std::string> GzipInflate(std::string_view bytes, std::size_t maxSize)
{
    return Inflate(bytes, maxSize, GZIP_WINDOW);
}

} // namespace Tovrik::Encoding
