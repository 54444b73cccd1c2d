#pragma once

#include "backend/Server.h"

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <sys/socket.h>
#include <unordered_map>

namespace Tovrik::Backend {

/// Connections that wait for their header block, when the process may open enough descriptors.
constexpr std::size_t MAX_PENDING = 512;
/// Connections read and answered at once, and past them a few more, while as many are being closed to make
/// room.
constexpr std::size_t MAX_CONNECTIONS = 768;
constexpr std::size_t GIVING_WAY = 64;

/// The connections that each address holds, over their whole life, from accept to close. An IPv4 address
/// counts alone; an IPv6 address counts with the rest of its /64, which one peer is given whole.
class AddressShares {
public:
    /// Zero: no bound.
    explicit AddressShares(std::size_t perAddress) : perAddress(perAddress == 0 ? SIZE_MAX : perAddress) {}

    /// What a connection from `address` is counted under; empty for a family that is neither.
    static std::string Key(const sockaddr* address);
    /// The network that the connections of `key` share the places with: an IPv6 /64 with the rest of its
    /// /48, which one site is given whole, so that its many /64s hold the places of one network; an IPv4
    /// address alone.
    static std::string Network(const std::string& key);

    /// Counts one more connection under `key`; false, counting nothing, when it holds all it may.
    bool Take(const std::string& key);
    void Give(const std::string& key);

private:
    const std::size_t perAddress;
    std::mutex mutex;
    std::unordered_map<std::string, std::size_t> held;
};

/// The places that the descriptors the process may open leave room for: those usual, or as many as fit, in
/// the same proportions, beside the descriptors already open and a few to spare.
Places SizePlaces();

} // namespace Tovrik::Backend
