#include "backend/Taken.h"

// The kernel's own description of TCP_INFO, which counts the bytes acknowledged; the C library's shorter one
// stops before them, and the two cannot be included together.
#include <cstddef>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace Tovrik::Backend {

std::uint64_t BytesTaken(int socket)
{
    tcp_info info{};
    socklen_t size = sizeof info;
    if (::getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) != 0 ||
        size < offsetof(tcp_info, tcpi_bytes_acked) + sizeof info.tcpi_bytes_acked)
        return 0;
    return info.tcpi_bytes_acked;
}

} // namespace Tovrik::Backend
