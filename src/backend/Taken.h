#pragma once

#include <cstdint>

namespace Tovrik::Backend {

/// What the peer of a connected TCP socket has acknowledged of what was sent to it: what its side has taken
/// of an answer. Zero where the system does not tell.
std::uint64_t BytesTaken(int socket);

} // namespace Tovrik::Backend
