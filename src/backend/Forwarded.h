#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <vector>

namespace Tovrik::Backend {

/// An address of a peer or of a client, of either family, in a form that can be handed on as a socket's.
struct PeerAddress {
    sockaddr_storage Storage{};
    socklen_t Size = 0;

    const sockaddr* Get() const { return reinterpret_cast<const sockaddr*>(&Storage); }
};

/// The proxies in front of the server whose word is taken for who their clients are. A request that comes
/// from one counts under the client that its `X-Forwarded-For` names; from any other peer that field
/// changes nothing.
class TrustedProxies {
public:
    TrustedProxies() = default;
    /// Each "ADDRESS" or "ADDRESS/BITS": "10.0.0.0/8", "::1", "fd00::/8"; an IPv4-mapped IPv6 range is the
    /// IPv4 one. Throws std::invalid_argument, naming the text, for one that is neither.
    explicit TrustedProxies(const std::vector<std::string>& ranges);

    bool Empty() const { return ranges.empty(); }
    /// Whether the ranges together hold every address of a family, as "0.0.0.0/0", "::/0" or "0.0.0.0/1"
    /// with "128.0.0.0/1" do: then any peer of it may name any client, and no bound of one address holds.
    bool TrustsAWholeFamily() const;
    bool TrustsEvery(int family) const;
    /// Whether a range is of `family`, AF_INET or AF_INET6.
    bool Holds(int family) const;
    bool Trusts(const sockaddr* address) const;

    /// Who a request from `peer`, with these field lines of its header block, counts under. For a trusted
    /// proxy: the right-most address of its `X-Forwarded-For` fields (several are one list, in their order)
    /// that is not itself a trusted proxy. Each proxy adds the address that it was sent from at the end, so
    /// what stands left of the first that no trusted proxy added is the client's own word. When every
    /// address is a trusted proxy's, the left-most; when the list is missing, or the walk meets an entry that
    /// is not an address, the last trusted address met, or `peer` itself. Any other peer is itself.
    PeerAddress Client(const PeerAddress& peer, std::span<const std::string_view> fields) const;

private:
    struct Range {
        int Family = 0;
        std::array<std::uint8_t, 16> Bytes{};
        unsigned Bits = 0;
    };

    bool Contains(int family, const std::uint8_t* bytes) const;

    std::vector<Range> ranges;
};

} // namespace Tovrik::Backend
