#pragma once

#include "backend/Forwarded.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <sys/socket.h>
#include <unordered_map>

namespace Tovrik::Backend {

/// The most query arguments and cookies that a header block may carry, and the bytes of its cookies: past
/// them it is answered 414 or 431. The backend reads neither; the HTTP library keeps each beside the block.
constexpr std::size_t MAX_QUERY_ARGUMENTS = 100;
constexpr std::size_t MAX_COOKIES = 100;
constexpr std::size_t MAX_COOKIE_BYTES = std::size_t{4} * 1024;

struct GateLimits {
    /// The longest header block, request line included: a longer one is answered 431.
    std::size_t MaxHeaderBytes = 0;
    /// The most fields in a block: more are answered 431.
    std::size_t MaxFields = 0;
    /// Connections held at once before their block is whole. One more is still accepted, and the one that
    /// has waited longest of the address that holds the most of them is closed.
    std::size_t MaxPending = 0;
    /// From the connection to the end of its header block.
    std::chrono::milliseconds HeaderDeadline{0};
    /// The peers whose connections count under the client that their header block names. Until it has
    /// come, such a connection holds one of the places above, under the proxy's own address, but no share.
    TrustedProxies Proxies;
};

/// The connections that each address holds, over their whole life: taken when the gate accepts one, and
/// given back when the gate closes it or, once it has been handed on, when whoever took it closes it. An
/// IPv4 address counts alone; an IPv6 address counts with the rest of its /64, which one peer is given whole.
class AddressShares {
public:
    /// Zero: no bound.
    explicit AddressShares(std::size_t perAddress) : perAddress(perAddress == 0 ? SIZE_MAX : perAddress) {}

    /// What a connection from `address` is counted under; empty for a family that is neither.
    static std::string Key(const sockaddr* address);

    /// Counts one more connection under `key`; false, counting nothing, when it holds all it may.
    bool Take(const std::string& key);
    void Give(const std::string& key);

private:
    const std::size_t perAddress;
    std::mutex mutex;
    std::unordered_map<std::string, std::size_t> held;
};

/// Takes the connections off the listening socket and holds each until its header block has come whole,
/// looking at the bytes without taking them off the socket. A block that is sound is handed on with the
/// socket, to be read again by whoever takes it; any other is refused here, once, in the error envelope,
/// so that what takes the socket never has a block to refuse. A connection whose block is late, or that
/// closes before it is whole, is closed, and so is one from an address that holds all its `shares`; one
/// from a trusted proxy is refused with 503 once its block names a client that holds all its shares.
class Gate {
public:
    /// Takes a socket whose header block is whole and sound, and owns it and its share from then on; or
    /// returns false, when it has no room, and the gate answers 503. `address` is whom the connection counts
    /// under: its peer's, or the client's that a trusted proxy names.
    using Admit = std::function<bool(int socket, const sockaddr* address, socklen_t size)>;

    /// Owns `listening` (non-blocking) and waits on it on a thread of its own.
    Gate(int listening, GateLimits limits, AddressShares& shares, Admit admit);
    /// Stops, as Stop() does.
    ~Gate();
    Gate(const Gate&) = delete;
    Gate& operator=(const Gate&) = delete;

    /// Accepts no more connections. A connection whose block is whole by then is handed on or refused as
    /// ever; the others are closed. Returns once the thread has ended, within a second.
    void Stop();

    /// Runs `work` while the gate accepts no connection, so that no descriptor that `work` looks at becomes
    /// a new socket meanwhile.
    void WithoutAccepting(const std::function<void()>& work);

private:
    class Loop;
    std::unique_ptr<Loop> loop;
};

} // namespace Tovrik::Backend
