#include "backend/Forwarded.h"

#include <algorithm>
#include <arpa/inet.h>
#include <charconv>
#include <cstring>
#include <netinet/in.h>
#include <optional>
#include <stdexcept>
#include <strings.h>

namespace Tovrik::Backend {
namespace {

constexpr std::string_view FIELD = "X-Forwarded-For";
constexpr std::string_view SPACE = " \t";

std::string_view Trim(std::string_view text)
{
    const auto first = text.find_first_not_of(SPACE);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(SPACE) - first + 1);
}

/// An address written as text, without a port, brackets or a zone; an IPv4-mapped IPv6 address is IPv4.
std::optional<PeerAddress> Parse(std::string_view text)
{
    char copy[INET6_ADDRSTRLEN] = "";
    if (text.empty() || text.size() >= sizeof copy)
        return std::nullopt;
    std::memcpy(copy, text.data(), text.size());
    PeerAddress address;
    auto& v4 = reinterpret_cast<sockaddr_in&>(address.Storage);
    auto& v6 = reinterpret_cast<sockaddr_in6&>(address.Storage);
    if (::inet_pton(AF_INET, copy, &v4.sin_addr) == 1) {
        v4.sin_family = AF_INET;
        address.Size = sizeof v4;
        return address;
    }
    in6_addr bytes{};
    if (::inet_pton(AF_INET6, copy, &bytes) != 1)
        return std::nullopt;
    if (IN6_IS_ADDR_V4MAPPED(&bytes)) {
        v4.sin_family = AF_INET;
        std::memcpy(&v4.sin_addr, reinterpret_cast<const std::uint8_t*>(&bytes) + 12, 4);
        address.Size = sizeof v4;
        return address;
    }
    v6.sin6_family = AF_INET6;
    v6.sin6_addr = bytes;
    address.Size = sizeof v6;
    return address;
}

/// The family and bytes by which an address is matched, an IPv4-mapped one as IPv4; none for another family.
std::pair<int, const std::uint8_t*> BytesOf(const sockaddr* address)
{
    if (address && address->sa_family == AF_INET)
        return {AF_INET, reinterpret_cast<const std::uint8_t*>(
                             &reinterpret_cast<const sockaddr_in*>(address)->sin_addr)};
    if (address && address->sa_family == AF_INET6) {
        const auto& bytes = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
        const auto* raw = reinterpret_cast<const std::uint8_t*>(&bytes);
        if (IN6_IS_ADDR_V4MAPPED(&bytes))
            return {AF_INET, raw + 12};
        return {AF_INET6, raw};
    }
    return {0, nullptr};
}

} // namespace

TrustedProxies::TrustedProxies(const std::vector<std::string>& texts)
{
    for (const std::string& text : texts) {
        const auto refuse = [&] {
            return std::invalid_argument("\"" + text +
                                         "\" is not an address, nor an address and its bits, such as "
                                         "10.0.0.0/8 or fd00::/8");
        };
        const std::size_t slash = text.find('/');
        const std::string_view address = std::string_view(text).substr(0, slash);
        const auto parsed = Parse(address);
        if (!parsed)
            throw refuse();
        const auto [family, bytes] = BytesOf(parsed->Get());
        Range range{.Family = family};
        const unsigned width = family == AF_INET ? 32 : 128;
        range.Bits = width;
        if (slash != std::string::npos) {
            const std::string_view bits = std::string_view(text).substr(slash + 1);
            const auto [end, error] = std::from_chars(bits.data(), bits.data() + bits.size(), range.Bits);
            // Written in IPv6 form, an IPv4-mapped range counts the 96 bits before the IPv4 address.
            const unsigned mapped = address.find(':') != std::string_view::npos && family == AF_INET ? 96 : 0;
            if (bits.empty() || error != std::errc() || end != bits.data() + bits.size() ||
                range.Bits < mapped || range.Bits - mapped > width)
                throw refuse();
            range.Bits -= mapped;
        }
        std::copy_n(bytes, width / 8, range.Bytes.begin());
        ranges.push_back(range);
    }
}

bool TrustedProxies::Contains(int family, const std::uint8_t* bytes) const
{
    return std::ranges::any_of(ranges, [&](const Range& range) {
        if (range.Family != family)
            return false;
        const unsigned whole = range.Bits / 8;
        const unsigned rest = range.Bits % 8;
        if (std::memcmp(range.Bytes.data(), bytes, whole) != 0)
            return false;
        const auto mask = static_cast<std::uint8_t>(0xFF << (8 - rest));
        return rest == 0 || ((range.Bytes[whole] ^ bytes[whole]) & mask) == 0;
    });
}

bool TrustedProxies::TrustsAWholeFamily() const
{
    return TrustsEvery(AF_INET) || TrustsEvery(AF_INET6);
}

bool TrustedProxies::Holds(int family) const
{
    return std::ranges::any_of(ranges, [family](const Range& range) { return range.Family == family; });
}

bool TrustedProxies::TrustsEvery(int family) const
{
    const unsigned width = family == AF_INET ? 32 : 128;
    const auto bit = [](const std::array<std::uint8_t, 16>& bytes, unsigned at) {
        return (bytes[at / 8] >> (7 - at % 8)) & 1;
    };
    const auto agree = [&](const std::array<std::uint8_t, 16>& a, const std::array<std::uint8_t, 16>& b,
                           unsigned bits) {
        for (unsigned at = 0; at < bits; ++at)
            if (bit(a, at) != bit(b, at))
                return false;
        return true;
    };
    // Whether the ranges hold every address that begins with the first `bits` of `prefix`: one holds them
    // all, or each half is held. Only halves that some narrower range lies in are looked into, so that no
    // more are looked at than the ranges' bits.
    const auto held = [&](const auto& self, std::array<std::uint8_t, 16> prefix, unsigned bits) -> bool {
        bool within = false;
        for (const Range& range : ranges) {
            if (range.Family != family)
                continue;
            const unsigned common = std::min(range.Bits, bits);
            if (!agree(range.Bytes, prefix, common))
                continue;
            if (range.Bits <= bits)
                return true;
            within = true;
        }
        if (!within || bits == width)
            return false;
        std::array<std::uint8_t, 16> other = prefix;
        other[bits / 8] = static_cast<std::uint8_t>(other[bits / 8] ^ (0x80 >> (bits % 8)));
        return self(self, prefix, bits + 1) && self(self, other, bits + 1);
    };
    return held(held, {}, 0);
}

bool TrustedProxies::Trusts(const sockaddr* address) const
{
    const auto [family, bytes] = BytesOf(address);
    return bytes && Contains(family, bytes);
}

PeerAddress TrustedProxies::Client(const PeerAddress& peer, std::span<const std::string_view> fields) const
{
    if (!Trusts(peer.Get()))
        return peer;
    // The entries of every X-Forwarded-For, in order; empty entries are none.
    std::vector<std::string_view> entries;
    for (const std::string_view line : fields) {
        const std::size_t colon = line.find(':');
        if (colon != FIELD.size() || strncasecmp(line.data(), FIELD.data(), FIELD.size()) != 0)
            continue;
        for (std::string_view list = line.substr(colon + 1); !list.empty();) {
            const std::size_t comma = list.find(',');
            if (const std::string_view entry = Trim(list.substr(0, comma)); !entry.empty())
                entries.push_back(entry);
            list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
        }
    }
    PeerAddress client = peer;
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        const auto parsed = Parse(*entry);
        if (!parsed)
            break;
        client = *parsed;
        if (!Trusts(client.Get()))
            break;
    }
    return client;
}

} // namespace Tovrik::Backend
