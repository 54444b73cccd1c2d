#include "backend/Wire.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Tovrik::Backend {
namespace {

using Clock = std::chrono::steady_clock;

int MillisecondsLeft(Clock::time_point end)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

} // namespace

Wire::Wire(int port, const char* source)
{
    const auto connect = [&](int family, const auto& from, const auto& to) {
        fd = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (::bind(fd, reinterpret_cast<const sockaddr*>(&from), sizeof from) != 0 ||
            ::connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0)
            closed = true;
    };
    if (std::string_view(source).find(':') != std::string_view::npos) {
        sockaddr_in6 from{};
        from.sin6_family = AF_INET6;
        sockaddr_in6 address{};
        address.sin6_family = AF_INET6;
        address.sin6_port = htons(static_cast<std::uint16_t>(port));
        address.sin6_addr = in6addr_loopback;
        closed = ::inet_pton(AF_INET6, source, &from.sin6_addr) != 1;
        if (!closed)
            connect(AF_INET6, from, address);
        return;
    }
    sockaddr_in from{};
    from.sin_family = AF_INET;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    closed = ::inet_pton(AF_INET, source, &from.sin_addr) != 1;
    if (!closed)
        connect(AF_INET, from, address);
}

Wire::~Wire()
{
    ::close(fd);
}

bool Wire::Send(std::string_view bytes, std::chrono::milliseconds patience)
{
    const auto end = Clock::now() + patience;
    while (!closed && !bytes.empty()) {
        pollfd ready{.fd = fd, .events = POLLOUT, .revents = 0};
        if (::poll(&ready, 1, MillisecondsLeft(end)) <= 0)
            return false;
        const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        if (sent <= 0)
            closed = true;
        else
            bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return !closed;
}

std::string Wire::Read(std::chrono::milliseconds patience)
{
    std::string answer;
    const auto end = Clock::now() + patience;
    while (!closed) {
        pollfd ready{.fd = fd, .events = POLLIN, .revents = 0};
        if (::poll(&ready, 1, MillisecondsLeft(end)) <= 0)
            break;
        char buffer[4096];
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (got < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        if (got <= 0)
            closed = true;
        else
            answer.append(buffer, static_cast<std::size_t>(got));
    }
    return answer;
}

bool Wire::ClosedWithin(std::chrono::milliseconds patience)
{
    Read(patience);
    return closed;
}

void Wire::CloseWriting()
{
    ::shutdown(fd, SHUT_WR);
}

void Wire::Reset()
{
    const linger abort{.l_onoff = 1, .l_linger = 0};
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    ::close(fd);
    fd = -1;
    closed = true;
}

int StatusOf(const std::string& answer)
{
    if (!answer.starts_with("HTTP/1.") || answer.size() < 12)
        return 0;
    return std::stoi(answer.substr(9, 3));
}

} // namespace Tovrik::Backend
