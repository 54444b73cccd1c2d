#include "backend/Gate.h"

#include "backend/Api.h"
#include "backend/Call.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <fmt/format.h>
#include <netinet/in.h>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <strings.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace Tovrik::Backend {
namespace {

using SteadyClock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr ErrorCode HEADERS_TOO_LARGE{Errors::INVALID_REQUEST.Name, Errors::INVALID_REQUEST.Number, 431};
constexpr ErrorCode UNKNOWN_VERSION{Errors::INVALID_REQUEST.Name, Errors::INVALID_REQUEST.Number, 505};
constexpr ErrorCode TARGET_TOO_LONG{Errors::INVALID_REQUEST.Name, Errors::INVALID_REQUEST.Number, 414};

/// Each look copies all that has come, and the kernel walks its segments, so a connection whose block is
/// not whole is looked at again only once what has come has doubled, or once nothing more has come for a
/// pause: this long, and once more for each 4 KiB seen. The socket is not waited on meanwhile, so a client
/// that sends a byte at a time wakes the gate once a pause rather than once a byte.
constexpr auto LOOK_PAUSE = 5ms;
constexpr std::size_t RECEIVE_BUFFER = std::size_t{64} * 1024;
constexpr std::size_t LOOK_PAUSE_BYTES = std::size_t{4} * 1024;
/// A refused connection is read and dropped for this long, or this much, so that its client reads the
/// answer before the connection is reset; then it is closed.
constexpr auto LINGER = 1s;
constexpr std::size_t LINGER_BYTES = std::size_t{1024} * 1024;
/// The most connections accepted at once before the others waiting are looked at.
constexpr int ACCEPTS = 64;
/// How long accepting rests when the process has no descriptor left.
constexpr auto ACCEPT_REST = 100ms;
constexpr int EVENTS = 64;
/// The marks of the listening socket and of the stop in the events, which no socket has.
constexpr std::uint64_t LISTENING = UINT64_MAX;
constexpr std::uint64_t STOP = UINT64_MAX - 1;

/// The fields that the backend reads, which could be read as either if given twice.
constexpr std::array<std::string_view, 7> SINGLE_FIELDS = {
    "Host",          "Content-Length",         "X-Authorization", "X-EntityToken",
    "Authorization", "X-ReportErrorAsSuccess", "Content-Type"};

bool IsToken(unsigned char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

bool IsControl(unsigned char c)
{
    return (c < 0x20 && c != '\t') || c == 0x7F;
}

bool SameName(std::string_view name, std::string_view other)
{
    return name.size() == other.size() && strncasecmp(name.data(), other.data(), other.size()) == 0;
}

/// A field's value: the whitespace around it is no part of it.
std::string_view ValueOf(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    return first == std::string_view::npos ? std::string_view()
                                           : text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

/// The lines of a block, each without its line end, CRLF or a lone LF; the empty line is not among them.
std::vector<std::string_view> Lines(std::string_view block)
{
    std::vector<std::string_view> lines;
    while (!block.empty()) {
        const std::size_t end = block.find('\n');
        std::string_view line = block.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (end == std::string_view::npos || line.empty())
            break;
        lines.push_back(line);
        block.remove_prefix(end + 1);
    }
    return lines;
}

/// Whether the first `X-ReportErrorAsSuccess` asks for it, read leniently, as it is also read from a block
/// that is refused.
bool AsSuccess(const std::vector<std::string_view>& lines)
{
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::size_t colon = lines[i].find(':');
        if (colon != std::string_view::npos && SameName(lines[i].substr(0, colon), "X-ReportErrorAsSuccess"))
            return ValueOf(lines[i].substr(colon + 1)) == "true";
    }
    return false;
}

std::optional<Refusal> CheckRequestLine(std::string_view line)
{
    const std::size_t methodEnd = line.find(' ');
    const std::size_t targetEnd =
        methodEnd == std::string_view::npos ? methodEnd : line.find(' ', methodEnd + 1);
    if (targetEnd == std::string_view::npos)
        return Refusal(Errors::INVALID_REQUEST, "The request line is malformed");
    const std::string_view method = line.substr(0, methodEnd);
    const std::string_view target = line.substr(methodEnd + 1, targetEnd - methodEnd - 1);
    const std::string_view version = line.substr(targetEnd + 1);
    const auto inTarget = [](unsigned char c) { return c > ' ' && c != 0x7F; };
    if (method.empty() || !std::ranges::all_of(method, IsToken) || target.empty() ||
        !std::ranges::all_of(target, inTarget))
        return Refusal(Errors::INVALID_REQUEST, "The request line is malformed");
    if (const std::size_t query = target.find('?');
        query != std::string_view::npos &&
        static_cast<std::size_t>(std::ranges::count(target.substr(query), '&')) >= MAX_QUERY_ARGUMENTS)
        return Refusal(TARGET_TOO_LONG, "The query has too many arguments");
    if (version == "HTTP/1.1" || version == "HTTP/1.0")
        return std::nullopt;
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (version.size() == 8 && version.starts_with("HTTP/") && digit(version[5]) && version[6] == '.' &&
        digit(version[7]))
        return Refusal(UNKNOWN_VERSION, "Only HTTP/1.0 and HTTP/1.1 are served");
    return Refusal(Errors::INVALID_REQUEST, "The request line is malformed");
}

/// Refuses a header block that the backend would not read one way only, or that the HTTP library behind
/// it would refuse itself: a malformed request line or field line, an unknown version, a control byte
/// (NUL, a lone CR) anywhere, a folded line, a name that is not a token (whitespace before the colon), two
/// of a field that the backend reads, a `Content-Length` that is not a number or is beyond any size, a
/// `Transfer-Encoding`, HTTP/1.1 without `Host`, more query arguments or cookies than the library has
/// room for, and, last, a line that ends in a lone LF.
std::optional<Refusal> Check(const std::vector<std::string_view>& lines, std::size_t maxFields,
                             bool lineFeedsAlone)
{
    const auto malformed = [] { return Refusal(Errors::INVALID_REQUEST, "The request is malformed"); };
    if (lines.empty())
        return malformed();
    if (lines.size() - 1 > maxFields)
        return Refusal(HEADERS_TOO_LARGE, "The header block has too many fields");
    for (const std::string_view line : lines) {
        if (std::ranges::any_of(line, IsControl))
            return malformed();
    }
    if (auto refusal = CheckRequestLine(lines.front()))
        return refusal;
    std::array<bool, SINGLE_FIELDS.size()> seen{};
    std::size_t cookies = 0;
    std::size_t cookieBytes = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos || colon == 0 ||
            !std::ranges::all_of(line.substr(0, colon), IsToken))
            return malformed();
        const std::string_view name = line.substr(0, colon);
        const std::string_view value = ValueOf(line.substr(colon + 1));
        for (std::size_t field = 0; field < SINGLE_FIELDS.size(); ++field) {
            if (SameName(name, SINGLE_FIELDS[field])) {
                if (seen[field])
                    return malformed();
                seen[field] = true;
            }
        }
        if (SameName(name, "Cookie")) {
            // Counted as if each separator began one.
            cookies +=
                1 + static_cast<std::size_t>(std::ranges::count(value, ';') + std::ranges::count(value, ','));
            cookieBytes += value.size() + 1;
            if (cookies > MAX_COOKIES || cookieBytes > MAX_COOKIE_BYTES)
                return Refusal(HEADERS_TOO_LARGE, "The cookies are too many or too large");
        }
        if (SameName(name, "Transfer-Encoding"))
            return Refusal(Errors::INVALID_REQUEST, "Send a body of announced length");
        if (SameName(name, "Content-Length")) {
            std::uint64_t length = 0;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
            const bool digits =
                !value.empty() && std::ranges::all_of(value, [](char c) { return c >= '0' && c <= '9'; });
            // Whitespace after the digits is refused too: a reader of the body might take it for no number.
            if (!digits || line.ends_with(' ') || line.ends_with('\t'))
                return malformed();
            if (error != std::errc() || end != value.data() + value.size())
                return Refusal(Errors::BODY_TOO_LARGE, "The body is too large");
        }
    }
    if (lines.front().ends_with("HTTP/1.1") && !seen[0])
        return Refusal(Errors::INVALID_REQUEST, "A request of HTTP/1.1 names its Host");
    // Lines of a lone LF are read here, to refuse them as above, but another reader may not take them for
    // lines at all.
    if (lineFeedsAlone)
        return Refusal(Errors::INVALID_REQUEST, "End each line of the header block with CR LF");
    return std::nullopt;
}

/// Whether a line of the block ends in an LF without a CR before it.
bool HasLineFeedAlone(std::string_view block)
{
    for (std::size_t i = block.find('\n'); i != std::string_view::npos; i = block.find('\n', i + 1)) {
        if (i == 0 || block[i - 1] != '\r')
            return true;
    }
    return false;
}

std::string_view Reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 413: return "Content Too Large";
    case 414: return "URI Too Long";
    case 431: return "Request Header Fields Too Large";
    case 503: return "Service Unavailable";
    case 505: return "HTTP Version Not Supported";
    default: return "Bad Request";
    }
}

/// Where the header block ends in `bytes`, searched from `from`; zero when it has not come whole.
std::size_t BlockEnd(std::string_view bytes, std::size_t from)
{
    for (std::size_t i = bytes.find('\n', from); i != std::string_view::npos; i = bytes.find('\n', i + 1)) {
        if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
            return i + 2;
        if (i + 2 < bytes.size() && bytes[i + 1] == '\r' && bytes[i + 2] == '\n')
            return i + 3;
    }
    return 0;
}

} // namespace

class Gate::Loop {
public:
    Loop(int listening, GateLimits limits, AddressShares& shares, Admit admit)
        : listening(listening), limits(limits), shares(shares), admit(std::move(admit)),
          epoll(::epoll_create1(EPOLL_CLOEXEC)), stop(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
          look(limits.MaxHeaderBytes + 1)
    {
        if (epoll < 0 || stop < 0 || !Watch(listening, LISTENING, EPOLLIN, EPOLL_CTL_ADD) ||
            !Watch(stop, STOP, EPOLLIN, EPOLL_CTL_ADD)) {
            Close();
            throw std::runtime_error("Cannot wait on the listening socket");
        }
        thread = std::thread([this] { Run(); });
    }

    ~Loop()
    {
        Stop();
        Close();
    }

    void WithoutAccepting(const std::function<void()>& work)
    {
        const std::scoped_lock lock(acceptMutex);
        work();
    }

    void Stop()
    {
        if (!thread.joinable())
            return;
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(stop, &one, sizeof one);
        thread.join();
    }

private:
    struct Pending {
        sockaddr_storage Address{};
        socklen_t AddressSize = sizeof Address;
        /// Its place among the pending, under AddressShares::Key of its peer.
        std::string Peer;
        /// Whom it holds a share of connections under: its peer, or, from a trusted proxy, none until its
        /// block names the client.
        std::optional<std::string> Share;
        bool Proxied = false;
        /// When it was accepted, counted in connections.
        std::uint64_t Order = 0;
        SteadyClock::time_point Deadline;
        /// How much the last look saw, and where the search for the block's end goes on.
        std::size_t Seen = 0;
        std::size_t Searched = 0;
        /// Set while the socket is not waited on: when to count what has come again, and what had then.
        std::optional<SteadyClock::time_point> NextLook;
        std::size_t Counted = 0;
        /// Refused: read and dropped until it closes.
        bool Lingering = false;
        std::size_t Drained = 0;
    };

    bool Watch(int socket, std::uint64_t mark, std::uint32_t events, int operation) const
    {
        epoll_event event{.events = events, .data = {.u64 = mark}};
        return ::epoll_ctl(epoll, operation, socket, &event) == 0;
    }

    bool WaitOn(int socket) const
    {
        return Watch(socket, static_cast<std::uint64_t>(socket), EPOLLIN | EPOLLRDHUP | EPOLLONESHOT,
                     EPOLL_CTL_MOD);
    }

    void Close()
    {
        for (const int descriptor : {epoll, stop, listening}) {
            if (descriptor >= 0)
                ::close(descriptor);
        }
        epoll = stop = listening = -1;
    }

    void Run()
    {
        std::array<epoll_event, EVENTS> events{};
        std::optional<SteadyClock::time_point> stopped;
        while (!stopped || (!pending.empty() && SteadyClock::now() < *stopped + LINGER)) {
            const int count = ::epoll_wait(epoll, events.data(), EVENTS, Timeout());
            for (int i = 0; i < count; ++i) {
                const std::uint64_t mark = events[i].data.u64;
                if (mark == LISTENING)
                    Accept();
                else if (mark == STOP && !stopped) {
                    stopped = SteadyClock::now();
                    StopAccepting();
                } else if (const auto found = pending.find(static_cast<int>(mark)); found != pending.end())
                    Ready(found->first, found->second, (events[i].events & (EPOLLRDHUP | EPOLLHUP)) != 0);
            }
            Tick();
        }
        for (auto& [socket, entry] : pending) {
            if (entry.Share)
                shares.Give(*entry.Share);
            ::close(socket);
        }
        pending.clear();
        byPeer.clear();
    }

    /// Until the earliest deadline or look.
    int Timeout() const
    {
        auto next = SteadyClock::now() + 250ms;
        if (acceptRest)
            next = std::min(next, *acceptRest);
        for (const auto& [socket, entry] : pending)
            next = std::min(next, entry.NextLook.value_or(entry.Deadline));
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(next - SteadyClock::now()).count();
        return static_cast<int>(std::max<std::int64_t>(left, 0));
    }

    void Tick()
    {
        const auto now = SteadyClock::now();
        if (acceptRest && *acceptRest <= now) {
            acceptRest.reset();
            ResumeAccepting();
        }
        std::vector<int> due;
        for (const auto& [socket, entry] : pending) {
            if (entry.Deadline <= now || (entry.NextLook && *entry.NextLook <= now))
                due.push_back(socket);
        }
        for (const int socket : due) {
            Pending& entry = pending.at(socket);
            if (entry.Deadline <= now) {
                Drop(socket);
                continue;
            }
            const std::size_t queued = Queued(socket);
            if (queued >= 2 * entry.Seen || (queued == entry.Counted && queued > entry.Seen)) {
                entry.NextLook.reset();
                Look(socket, entry, false);
            } else if (queued == entry.Counted) {
                entry.NextLook.reset();
                if (!WaitOn(socket))
                    Drop(socket);
            } else {
                Pause(entry, queued);
            }
        }
    }

    static std::size_t Queued(int socket)
    {
        int queued = 0;
        return ::ioctl(socket, FIONREAD, &queued) == 0 && queued > 0 ? static_cast<std::size_t>(queued) : 0;
    }

    static void Pause(Pending& entry, std::size_t queued)
    {
        entry.Counted = queued;
        entry.NextLook =
            SteadyClock::now() + LOOK_PAUSE * static_cast<int>(1 + entry.Seen / LOOK_PAUSE_BYTES);
    }

    /// Takes what connections have come. When the places are full, the connection that has waited longest of
    /// the address that holds the most places gives way to the one accepted, so that a few addresses that
    /// hold all they may, and stay silent, cannot keep out another.
    void Accept()
    {
        for (int accepted = 0; accepted < ACCEPTS; ++accepted) {
            Pending entry;
            std::unique_lock lock(acceptMutex);
            const int socket = ::accept4(listening, reinterpret_cast<sockaddr*>(&entry.Address),
                                         &entry.AddressSize, SOCK_NONBLOCK | SOCK_CLOEXEC);
            lock.unlock();
            if (socket < 0) {
                if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                    PauseAccepting();
                    acceptRest = SteadyClock::now() + ACCEPT_REST;
                }
                return;
            }
            const auto* peer = reinterpret_cast<const sockaddr*>(&entry.Address);
            entry.Peer = AddressShares::Key(peer);
            // A proxy's connections are its clients': each counts under its client once its block names one.
            entry.Proxied = limits.Proxies.Trusts(peer);
            if (!entry.Proxied) {
                if (!shares.Take(entry.Peer)) {
                    ::close(socket);
                    continue;
                }
                entry.Share = entry.Peer;
            }
            entry.Deadline = SteadyClock::now() + limits.HeaderDeadline;
            entry.Order = ++accepts;
            // A small buffer makes the kernel merge a queue of small segments, so a look walks few of them.
            const int buffer = static_cast<int>(RECEIVE_BUFFER);
            ::setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer);
            if (!Watch(socket, static_cast<std::uint64_t>(socket), EPOLLIN | EPOLLRDHUP | EPOLLONESHOT,
                       EPOLL_CTL_ADD)) {
                if (entry.Share)
                    shares.Give(*entry.Share);
                ::close(socket);
                continue;
            }
            byPeer[entry.Peer].emplace(entry.Order, socket);
            pending.emplace(socket, std::move(entry));
            if (pending.size() > limits.MaxPending)
                GiveWay();
        }
    }

    /// Closes the connection that has waited longest of the address that holds the most places; of those
    /// that hold as many, the one whose connection has waited longest. One that has sent more since it was
    /// last looked at is looked at first, and keeps its place if its block has come whole meanwhile.
    void GiveWay()
    {
        const std::set<std::pair<std::uint64_t, int>>* most = nullptr;
        for (const auto& [peer, sockets] : byPeer) {
            if (!most || sockets.size() > most->size() ||
                (sockets.size() == most->size() && *sockets.begin() < *most->begin()))
                most = &sockets;
        }
        if (!most)
            return;
        const int socket = most->begin()->second;
        Pending& entry = pending.at(socket);
        if (!entry.Lingering && Queued(socket) > entry.Seen) {
            entry.NextLook.reset();
            Look(socket, entry, false);
            if (pending.size() <= limits.MaxPending || !pending.contains(socket))
                return;
        }
        Drop(socket);
    }

    void PauseAccepting()
    {
        if (accepting && Watch(listening, LISTENING, 0, EPOLL_CTL_MOD))
            accepting = false;
    }

    void ResumeAccepting()
    {
        if (!accepting && !acceptRest && !stopping && Watch(listening, LISTENING, EPOLLIN, EPOLL_CTL_MOD))
            accepting = true;
    }

    void StopAccepting()
    {
        stopping = true;
        // Both stay readable, and would wake the thread at once while the refused connections linger.
        ::epoll_ctl(epoll, EPOLL_CTL_DEL, listening, nullptr);
        ::epoll_ctl(epoll, EPOLL_CTL_DEL, stop, nullptr);
        std::vector<int> sockets;
        for (const auto& [socket, entry] : pending) {
            if (!entry.Lingering)
                sockets.push_back(socket);
        }
        for (const int socket : sockets)
            Look(socket, pending.at(socket), true);
    }

    void Ready(int socket, Pending& entry, bool hungUp)
    {
        if (entry.Lingering) {
            Drain(socket, entry);
            return;
        }
        const std::size_t queued = Queued(socket);
        if (hungUp || entry.Seen == 0 || queued >= 2 * entry.Seen)
            Look(socket, entry, hungUp);
        else
            Pause(entry, queued);
    }

    /// Looks at what has come without taking it, and hands on, refuses or waits for more.
    void Look(int socket, Pending& entry, bool hungUp)
    {
        const ssize_t size = ::recv(socket, look.data(), look.size(), MSG_PEEK | MSG_DONTWAIT);
        if (size < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && !stopping) {
            if (!WaitOn(socket))
                Drop(socket);
            return;
        }
        if (size <= 0) {
            Drop(socket);
            return;
        }
        const std::string_view bytes(look.data(), static_cast<std::size_t>(size));
        const std::size_t end = BlockEnd(bytes, entry.Searched);
        if (end == 0 && bytes.size() <= limits.MaxHeaderBytes) {
            if (hungUp || stopping) {
                Drop(socket);
                return;
            }
            entry.Seen = bytes.size();
            entry.Searched = bytes.size() >= 2 ? bytes.size() - 2 : 0;
            if (!WaitOn(socket))
                Drop(socket);
            return;
        }
        const std::vector<std::string_view> lines = Lines(bytes.substr(0, end == 0 ? bytes.size() : end));
        const bool asSuccess = AsSuccess(lines);
        // The answer to a HEAD says what a GET would be answered, without the body.
        const bool head = !lines.empty() && lines.front().starts_with("HEAD ");
        std::optional<Refusal> refusal =
            end == 0 || end > limits.MaxHeaderBytes
                ? Refusal(HEADERS_TOO_LARGE, "The header block is too large")
                : Check(lines, limits.MaxFields, HasLineFeedAlone(bytes.substr(0, end)));
        if (refusal) {
            Refuse(socket, entry, *refusal, asSuccess, head);
            return;
        }
        PeerAddress client{.Storage = entry.Address, .Size = entry.AddressSize};
        if (entry.Proxied) {
            client = limits.Proxies.Client(client, std::span(lines).subspan(1));
            std::string key = AddressShares::Key(client.Get());
            if (!shares.Take(key)) {
                Refuse(
                    socket, entry,
                    Refusal(Errors::SERVICE_UNAVAILABLE, "This address holds as many connections as it may"),
                    asSuccess, head);
                return;
            }
            entry.Share = std::move(key);
        }
        if (!admit(socket, client.Get(), client.Size)) {
            Refuse(socket, entry,
                   Refusal(Errors::SERVICE_UNAVAILABLE, "The backend has no room for another connection"),
                   asSuccess, head);
            return;
        }
        // The socket and its share are the library's now, and the socket may already be closed.
        ::epoll_ctl(epoll, EPOLL_CTL_DEL, socket, nullptr);
        Forget(socket);
    }

    void Refuse(int socket, Pending& entry, const Refusal& refusal, bool asSuccess, bool head)
    {
        const int status = asSuccess ? 200 : refusal.Code.HttpStatus;
        const std::string body = ErrorEnvelope(refusal);
        const std::string answer =
            fmt::format("HTTP/1.1 {} {}\r\nContent-Type: application/json; charset=utf-8\r\nContent-Length: "
                        "{}\r\nConnection: close\r\n\r\n{}",
                        status, Reason(status), body.size(), head ? std::string_view() : body);
        // Far less than a socket's buffer, so it is taken whole or the client is gone.
        if (::send(socket, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT) !=
            static_cast<ssize_t>(answer.size())) {
            Drop(socket);
            return;
        }
        ::shutdown(socket, SHUT_WR);
        entry.Lingering = true;
        entry.NextLook.reset();
        entry.Deadline = SteadyClock::now() + LINGER;
        if (!WaitOn(socket))
            Drop(socket);
    }

    void Drain(int socket, Pending& entry)
    {
        while (entry.Drained < LINGER_BYTES) {
            const ssize_t size = ::recv(socket, look.data(), look.size(), MSG_DONTWAIT);
            if (size < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                if (!WaitOn(socket))
                    Drop(socket);
                return;
            }
            if (size <= 0)
                break;
            entry.Drained += static_cast<std::size_t>(size);
        }
        Drop(socket);
    }

    void Forget(int socket)
    {
        const auto found = pending.find(socket);
        if (const auto peer = byPeer.find(found->second.Peer); peer != byPeer.end()) {
            peer->second.erase({found->second.Order, socket});
            if (peer->second.empty())
                byPeer.erase(peer);
        }
        pending.erase(found);
        ResumeAccepting();
    }

    void Drop(int socket)
    {
        if (const auto& share = pending.at(socket).Share)
            shares.Give(*share);
        Forget(socket);
        ::close(socket);
    }

    int listening;
    const GateLimits limits;
    AddressShares& shares;
    const Admit admit;
    int epoll;
    int stop;
    std::vector<char> look;
    std::unordered_map<int, Pending> pending;
    /// The sockets in `pending` of each address, in the order they were accepted.
    std::unordered_map<std::string, std::set<std::pair<std::uint64_t, int>>> byPeer;
    std::uint64_t accepts = 0;
    /// Whether the listening socket is waited on.
    bool accepting = true;
    /// Held while a connection is accepted.
    std::mutex acceptMutex;
    std::optional<SteadyClock::time_point> acceptRest;
    bool stopping = false;
    std::thread thread;
};

std::string AddressShares::Key(const sockaddr* address)
{
    if (address && address->sa_family == AF_INET) {
        const auto& bytes = reinterpret_cast<const sockaddr_in*>(address)->sin_addr;
        return {reinterpret_cast<const char*>(&bytes), sizeof bytes};
    }
    if (address && address->sa_family == AF_INET6) {
        const auto& bytes = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
        if (IN6_IS_ADDR_V4MAPPED(&bytes))
            return {reinterpret_cast<const char*>(&bytes) + 12, 4};
        return std::string(reinterpret_cast<const char*>(&bytes), 8) + '6';
    }
    return {};
}

bool AddressShares::Take(const std::string& key)
{
    const std::scoped_lock lock(mutex);
    std::size_t& count = held[key];
    if (count >= perAddress) {
        if (count == 0)
            held.erase(key);
        return false;
    }
    ++count;
    return true;
}

void AddressShares::Give(const std::string& key)
{
    const std::scoped_lock lock(mutex);
    if (const auto found = held.find(key); found != held.end() && --found->second == 0)
        held.erase(found);
}

Gate::Gate(int listening, GateLimits limits, AddressShares& shares, Admit admit)
    : loop(std::make_unique<Loop>(listening, limits, shares, std::move(admit)))
{}

Gate::~Gate() = default;

void Gate::Stop()
{
    loop->Stop();
}

void Gate::WithoutAccepting(const std::function<void()>& work)
{
    loop->WithoutAccepting(work);
}

} // namespace Tovrik::Backend
