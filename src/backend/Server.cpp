#include "backend/Server.h"

#include "backend/Api.h"
#include "backend/Database.h"
#include "backend/Gate.h"
#include "backend/Secrets.h"
#include "backend/Telemetry.h"
#include "backend/Title.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <condition_variable>
#include <csignal>
#include <ctime>
#include <deque>
#include <fcntl.h>
#include <fmt/format.h>
#include <malloc.h>
#include <microhttpd.h>
#include <mutex>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <regex>
#include <stdexcept>
#include <strings.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <unordered_map>
#include <vector>

// Any later library serves: the backend leans on nothing that it does not document.
static_assert(MHD_VERSION >= 0x00097500, "The backend needs libmicrohttpd 0.9.75 or later");

namespace Tovrik::Backend {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::size_t MAX_BODY_BYTES = std::size_t{2} * 1024 * 1024;
/// A body that is too large but not by much is read and dropped, so that its client hears why.
constexpr std::size_t MAX_DROPPED_BYTES = std::size_t{16} * 1024 * 1024;
/// What the gate lets through to the library: a longer block is answered 431.
constexpr std::size_t MAX_HEADER_BYTES = std::size_t{40} * 1024;
constexpr std::size_t MAX_HEADER_FIELDS = 100;
/// Each connection's memory, which holds its header block. The library reads and writes in about half of
/// it, and keeps beside the block a copy of its cookies and, for each field, query argument and cookie, an
/// entry of a few pointers and sizes: the memory has room for the largest block that the gate lets
/// through, twice over, with 64 bytes an entry, however the library lays them out.
constexpr std::size_t CONNECTION_MEMORY = std::size_t{128} * 1024;
static_assert(CONNECTION_MEMORY >= 2 * (MAX_HEADER_BYTES + MAX_COOKIE_BYTES +
                                        (MAX_HEADER_FIELDS + MAX_QUERY_ARGUMENTS + MAX_COOKIES) * 64));
/// Connections that the gate holds until their header block has come, when the process may open enough
/// descriptors.
constexpr std::size_t MAX_PENDING = 512;
/// Threads that make the answers, so that a call waiting for the database holds no connection but its own.
constexpr unsigned ANSWERING_THREADS = 16;
constexpr unsigned MAX_CONNECTIONS = 768;
/// Past them the library takes a few more, while as many that wait for their clients are being closed to make
/// room.
constexpr unsigned GIVING_WAY = 64;
/// The library's own bound, far past the server's, which is the one that holds: the library may go on
/// counting a connection for a while after it says that it closed, and would close one past its bound
/// unanswered.
constexpr unsigned LIBRARY_CONNECTION_LIMIT = 4 * (MAX_CONNECTIONS + GIVING_WAY);
/// The descriptors that the server may need beside its connections: the database's, the downloads sent at
/// once, the threads' own, and those that the rest of the process opens meanwhile.
constexpr std::size_t SPARE_DESCRIPTORS = 64;
/// The fewest places of each kind, however few descriptors the process may open.
constexpr std::size_t FEWEST_PLACES = 16;
/// A connection that neither sends nor takes anything for this long is closed, while it waits for an answer
/// too.
constexpr unsigned IDLE_SECONDS = 30;
constexpr int LISTEN_BACKLOG = 512;
/// How long a stop waits for the answers being made.
constexpr auto STOP_GRACE = std::chrono::seconds(5);
/// Then it refuses each request that it reads, until none has been read for this long or the connections
/// are all closed, and for this long at most.
constexpr auto STOP_QUIET = std::chrono::milliseconds(200);
constexpr auto STOP_REFUSING = std::chrono::seconds(2);
/// Bodies of this many bytes in all, once their answers are sent, have the memory they took handed back to
/// the system; the allocator would keep most of it.
constexpr std::size_t TRIM_AFTER_BYTES = std::size_t{8} * 1024 * 1024;
/// Longer than any route takes.
constexpr std::size_t MAX_PATH_BYTES = 2048;
constexpr const char* JSON_TYPE = "application/json; charset=utf-8";

const std::regex DOWNLOAD_ROUTE(std::string(Title::DOWNLOAD_PATH) + "(.{1,1024})");
const std::regex LOGS_ROUTE("/bulk/([^/]{1,256})/tag/.{0,1024}");
const std::regex ANALYTICS_ROUTE("/[^/]{1,256}/messages");
const std::regex CALL_ROUTE("/.{1,256}");

struct Answer {
    int Status = 200;
    std::string Body;
    const char* Type = JSON_TYPE;
    /// A download, sent from its file in place of the body: the answer, which holds the file's descriptor
    /// open, and that descriptor and the file's size.
    std::shared_ptr<MHD_Response> File;
    int FileDescriptor = -1;
    off_t FileSize = 0;
};

/// One request, from its header block to its answer.
struct Exchange {
    std::string Method;
    std::string Path;
    std::string Body;
    /// The headers that the answer needs, read before the connection is handed to an answering thread.
    bool AsSuccess = false;
    std::string Ticket;
    std::string EntityToken;
    std::string Authorization;
    /// Its connection's share, under AddressShares::Key of its client (the peer, or the client that a trusted
    /// proxy names), which bounds the threads that answer for it and what it may make the server keep.
    std::string Address;
    /// Set when the request is refused before its body is read, or dropped because of its size.
    std::optional<Refusal> Refused;
    bool Answering = false;
    /// Made on an answering thread while the connection is suspended.
    Answer Made;
    /// Whether the server sends `Made` itself, rather than the library.
    bool Replied = false;
    /// The bytes of its body, counted among its address's answers not yet sent until the request ends.
    std::size_t Unsent = 0;
    std::atomic<bool> Ready = false;
};

/// A file sent to a client that is gone, or on a socket shut to make room, raises SIGPIPE, which would end
/// the process: sendfile takes no flag against it. Blocked on each thread that sends files, it is left
/// pending on that thread alone, and the send fails as any other.
void BlockBrokenPipes()
{
    sigset_t pipe{};
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
}

/// Suspended calls whose answers are made, to be handed to the library once the mutex is let go.
using Resumed = std::vector<std::pair<MHD_Connection*, Exchange*>>;

/// Answers that the server sends itself, each on the socket of a connection that the library keeps
/// suspended meanwhile, and so leaves alone. The connection is resumed, for the library to close it, once its
/// answer is sent, or its client is gone, or it has taken nothing for a while. What a socket takes at once is
/// sent as the answer is added; one thread sends the rest of them all, without blocking on any.
class Replies {
public:
    explicit Replies(std::chrono::seconds idle) : idle(idle), wake(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
    {
        if (wake < 0)
            throw std::runtime_error("Cannot start the thread that sends answers");
        thread = std::thread([this] { Run(); });
    }

    ~Replies()
    {
        Stop();
        ::close(wake);
    }

    Replies(const Replies&) = delete;
    Replies& operator=(const Replies&) = delete;

    /// Sends `answer` on `socket`, the connection's, as the library would send it, without its body for a
    /// HEAD; the body is taken from `answer`. Never blocks. A file is sent only on a thread that has called
    /// BlockBrokenPipes.
    void Add(MHD_Connection* connection, int socket, bool head, Answer& answer)
    {
        Reply reply{.Connection = connection, .Socket = socket, .Deadline = SteadyClock::now() + idle};
        const bool file = answer.File != nullptr;
        const std::size_t length = file ? static_cast<std::size_t>(answer.FileSize) : answer.Body.size();
        const char* reason = MHD_get_reason_phrase_for(static_cast<unsigned>(answer.Status));
        reply.Head = fmt::format("HTTP/1.1 {} {}\r\nConnection: close\r\nDate: {}\r\nContent-Length: {}\r\n",
                                 answer.Status, reason ? reason : "", HttpDate(std::time(nullptr)), length);
        if (length > 0)
            reply.Head +=
                fmt::format("Content-Type: {}\r\n", file ? "application/octet-stream" : answer.Type);
        reply.Head += "\r\n";
        if (!head && file) {
            reply.File = answer.File;
            reply.FileDescriptor = answer.FileDescriptor;
            reply.FileLeft = answer.FileSize;
        } else if (!head) {
            reply.Body = std::move(answer.Body);
        }
        std::string().swap(answer.Body);
        // What the socket takes at once is sent here, which is all of most answers, so that only the rest
        // waits for the thread.
        if (Send(reply)) {
            MHD_resume_connection(reply.Connection);
            return;
        }
        {
            const std::scoped_lock lock(mutex);
            if (!stopped) {
                added.push_back(std::move(reply));
                reply.Connection = nullptr;
            }
        }
        if (reply.Connection)
            MHD_resume_connection(reply.Connection);
        else
            Wake();
    }

    /// Ends the answers not yet sent and resumes their connections; returns once the thread has ended.
    void Stop()
    {
        {
            const std::scoped_lock lock(mutex);
            stopping = true;
        }
        Wake();
        if (thread.joinable())
            thread.join();
    }

private:
    /// The time as HTTP says it, in English whatever the locale: the game takes its locale from the
    /// environment, and strftime would name the day and the month in its language.
    static std::string HttpDate(std::time_t time)
    {
        static constexpr std::array<const char*, 7> DAYS = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
        static constexpr std::array<const char*, 12> MONTHS = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        std::tm utc{};
        ::gmtime_r(&time, &utc);
        return fmt::format("{}, {:02} {} {:04} {:02}:{:02}:{:02} GMT",
                           DAYS.at(static_cast<std::size_t>(utc.tm_wday)), utc.tm_mday,
                           MONTHS.at(static_cast<std::size_t>(utc.tm_mon)), utc.tm_year + 1900, utc.tm_hour,
                           utc.tm_min, utc.tm_sec);
    }

    struct Reply {
        MHD_Connection* Connection = nullptr;
        int Socket = -1;
        /// The status line and the header block, then the body or the file; what of them is sent.
        std::string Head;
        std::string Body;
        std::size_t Sent = 0;
        std::shared_ptr<MHD_Response> File;
        int FileDescriptor = -1;
        off_t FileOffset = 0;
        off_t FileLeft = 0;
        SteadyClock::time_point Deadline;
        bool Writable = true;
    };

    void Wake() const
    {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(wake, &one, sizeof one);
    }

    void Run()
    {
        BlockBrokenPipes();
        std::vector<Reply> sending;
        std::vector<pollfd> polled;
        while (true) {
            {
                const std::scoped_lock lock(mutex);
                std::ranges::move(added, std::back_inserter(sending));
                added.clear();
                if (stopping)
                    stopped = true;
            }
            const auto now = SteadyClock::now();
            auto next = now + std::chrono::seconds(1);
            for (std::size_t i = 0; i < sending.size();) {
                Reply& reply = sending[i];
                if (stopped || (reply.Writable && Send(reply)) || reply.Deadline <= now) {
                    MHD_resume_connection(reply.Connection);
                    sending[i] = std::move(sending.back());
                    sending.pop_back();
                    continue;
                }
                next = std::min(next, reply.Deadline);
                ++i;
            }
            if (stopped)
                return;
            polled.assign(1, pollfd{.fd = wake, .events = POLLIN, .revents = 0});
            for (const Reply& reply : sending)
                polled.push_back({.fd = reply.Socket, .events = POLLOUT, .revents = 0});
            const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next - SteadyClock::now()).count();
            if (::poll(polled.data(), polled.size(), static_cast<int>(std::max<std::int64_t>(wait, 0))) < 0 &&
                errno != EINTR)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            std::uint64_t count = 0;
            [[maybe_unused]] const auto read = ::read(wake, &count, sizeof count);
            for (std::size_t i = 0; i < sending.size(); ++i)
                sending[i].Writable = polled[i + 1].revents != 0;
        }
    }

    /// Sends what the socket takes; true once all is sent, or the client is gone. A socket that took less
    /// than it was given is full, and is not asked again until it is writable.
    bool Send(Reply& reply) const
    {
        const std::size_t bytes = reply.Head.size() + reply.Body.size();
        while (reply.Sent < bytes) {
            const bool inHead = reply.Sent < reply.Head.size();
            const std::string& part = inHead ? reply.Head : reply.Body;
            const std::size_t from = inHead ? reply.Sent : reply.Sent - reply.Head.size();
            const bool more = inHead && (!reply.Body.empty() || reply.FileLeft > 0);
            const ssize_t sent = ::send(reply.Socket, part.data() + from, part.size() - from,
                                        MSG_NOSIGNAL | MSG_DONTWAIT | (more ? MSG_MORE : 0));
            if (sent < 0)
                return errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR;
            reply.Sent += static_cast<std::size_t>(sent);
            reply.Deadline = SteadyClock::now() + idle;
            if (static_cast<std::size_t>(sent) < part.size() - from)
                return false;
        }
        while (reply.FileLeft > 0) {
            const auto asked = static_cast<std::size_t>(std::min<off_t>(reply.FileLeft, off_t{1} << 30));
            const ssize_t sent = ::sendfile(reply.Socket, reply.FileDescriptor, &reply.FileOffset, asked);
            if (sent < 0)
                return errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR;
            // A file that became shorter ends the answer early, as the connection then closes.
            if (sent == 0)
                return true;
            reply.FileLeft -= sent;
            reply.Deadline = SteadyClock::now() + idle;
            if (static_cast<std::size_t>(sent) < asked && reply.FileLeft > 0)
                return false;
        }
        return true;
    }

    const std::chrono::seconds idle;
    const int wake;
    std::mutex mutex;
    std::vector<Reply> added;
    bool stopping = false;
    /// Set on the thread once it ends the answers; any added later is not sent.
    bool stopped = false;
    std::thread thread;
};

/// A field's value without the whitespace around it, which is no part of it, however the library keeps it.
std::string Trimmed(std::string_view value)
{
    const std::size_t first = value.find_first_not_of(" \t");
    return first == std::string_view::npos
               ? std::string()
               : std::string(value.substr(first, value.find_last_not_of(" \t") + 1 - first));
}

std::string HeaderValue(MHD_Connection* connection, const char* name)
{
    const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
    return value ? Trimmed(value) : "";
}

Answer Refuse(const Exchange& exchange, const Refusal& refusal)
{
    return {exchange.AsSuccess ? 200 : refusal.Code.HttpStatus, ErrorEnvelope(refusal)};
}

/// The body's length, when one is announced. The gate lets through only one `Content-Length`, of digits
/// with no whitespace after them and within any size, and no `Transfer-Encoding`, so every body that the
/// library reads has one.
std::optional<std::size_t> AnnouncedLength(MHD_Connection* connection)
{
    const char* text = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, "Content-Length");
    if (!text)
        return std::nullopt;
    std::size_t length = 0;
    const std::string digits = Trimmed(text);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), length);
    return error == std::errc() && end == digits.data() + digits.size() ? length : SIZE_MAX;
}

/// Refuses any request body but a plain POST body: nothing that is fetched needs one, so a GET or HEAD that
/// announces one is refused before it is read. The header block was checked by the gate as it came.
std::optional<Refusal> CheckFraming(MHD_Connection* connection, const char* method)
{
    const std::string_view name = method;
    if (name == "GET" || name == "HEAD") {
        if (AnnouncedLength(connection).value_or(0) != 0)
            return Refusal(Errors::INVALID_REQUEST, "A GET or HEAD carries no body");
        return std::nullopt;
    }
    const bool plain = name == "POST" && AnnouncedLength(connection) &&
                       !MHD_lookup_connection_value(connection, MHD_HEADER_KIND, "Content-Encoding") &&
                       !HeaderValue(connection, "Content-Type").starts_with("multipart/form-data");
    if (!plain)
        return Refusal(Errors::INVALID_REQUEST, "Send a POST with a plain body and its length");
    return std::nullopt;
}

/// The refusal that the request gets whatever its body holds, as Route() would make it; none when its body
/// must be read to tell.
std::optional<Refusal> RefusalOfAnyBody(const Exchange& exchange)
{
    if (exchange.Path.size() > MAX_PATH_BYTES)
        return Refusal(Errors::UNKNOWN_ENDPOINT, "There is nothing at this address");
    if (std::regex_match(exchange.Path, LOGS_ROUTE) || std::regex_match(exchange.Path, ANALYTICS_ROUTE))
        return std::nullopt;
    return RefusalOfAnyBody(
        ApiRequest{.Path = exchange.Path, .Ticket = exchange.Ticket, .EntityToken = exchange.EntityToken});
}

/// Decodes %XX in the path, except a NUL byte, which would end it early.
std::size_t UnescapePath(void* /*unused*/, MHD_Connection* /*connection*/, char* text)
{
    const auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    char* out = text;
    for (const char* in = text; *in != '\0'; ++in) {
        const int high = in[0] == '%' ? hex(in[1]) : -1;
        const int low = high >= 0 ? hex(in[2]) : -1;
        if (low >= 0 && (high | low) != 0) {
            *out++ = static_cast<char>(high * 16 + low);
            in += 2;
        } else {
            *out++ = *in;
        }
    }
    *out = '\0';
    return static_cast<std::size_t>(out - text);
}

/// The places that the descriptors the process may open leave room for: those usual, or as many as fit, in
/// the same proportions, beside the descriptors already open and a few to spare.
Places SizePlaces()
{
    std::error_code error;
    std::size_t open = 0;
    for (auto file = std::filesystem::directory_iterator("/proc/self/fd", error);
         !error && file != std::filesystem::directory_iterator(); file.increment(error))
        ++open;
    const std::size_t usual = MAX_PENDING + 1 + MAX_CONNECTIONS + GIVING_WAY;
    Places places{.Waiting = MAX_PENDING,
                  .Answered = MAX_CONNECTIONS,
                  .GivingWay = GIVING_WAY,
                  .Needed = open + SPARE_DESCRIPTORS + usual};
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
        limit.rlim_cur >= places.Needed) {
        places.Limit = limit.rlim_cur == RLIM_INFINITY ? SIZE_MAX : static_cast<std::size_t>(limit.rlim_cur);
        return places;
    }
    places.Limit = static_cast<std::size_t>(limit.rlim_cur);
    places.Reduced = true;
    const std::size_t room =
        places.Limit > open + SPARE_DESCRIPTORS + 1 ? places.Limit - open - SPARE_DESCRIPTORS - 1 : 0;
    places.Waiting = std::max(FEWEST_PLACES, room * MAX_PENDING / usual);
    const std::size_t rest = room > places.Waiting ? room - places.Waiting : 0;
    places.GivingWay = std::max<std::size_t>(1, rest * GIVING_WAY / (MAX_CONNECTIONS + GIVING_WAY));
    places.Answered = std::max(FEWEST_PLACES, rest > places.GivingWay ? rest - places.GivingWay : 0);
    return places;
}

/// Listens on the first address that the host name gives, without SO_REUSEPORT, which would let two
/// backends share a port and split its players. Returns the socket and the port it got.
std::pair<int, int> OpenListeningSocket(const std::string& host, int port)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    const auto fail = [&] { return std::runtime_error(fmt::format("Cannot listen on {}:{}", host, port)); };
    if (getaddrinfo(host.c_str(), service.c_str(), &hints, &found) != 0)
        throw fail();
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, freeaddrinfo);

    const int listening = ::socket(found->ai_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const int on = 1;
    if (listening < 0)
        throw fail();
    setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_storage bound{};
    socklen_t boundSize = sizeof bound;
    if (::bind(listening, found->ai_addr, found->ai_addrlen) != 0 ||
        ::listen(listening, LISTEN_BACKLOG) != 0 ||
        getsockname(listening, reinterpret_cast<sockaddr*>(&bound), &boundSize) != 0) {
        ::close(listening);
        throw fail();
    }
    const auto* address = reinterpret_cast<const sockaddr*>(&bound);
    const in_port_t got = address->sa_family == AF_INET6
                              ? reinterpret_cast<const sockaddr_in6*>(address)->sin6_port
                              : reinterpret_cast<const sockaddr_in*>(address)->sin_port;
    return {listening, ntohs(got)};
}

/// A bound of zero is none.
std::size_t Bound(std::size_t most)
{
    return most == 0 ? SIZE_MAX : most;
}

/// Refuses options that cannot be held, before anything is opened, and gives a deadline of zero as none.
ServerOptions Checked(ServerOptions options)
{
    [[maybe_unused]] const TrustedProxies proxies(options.TrustedProxies);
    for (const auto& [rate, what] : {std::pair{&options.NewAccountsPerAddress, "new accounts"},
                                     {&options.AuthCodesPerAddress, "authorisation codes"},
                                     {&options.NewLeaderboardsPerAddress, "new leaderboards"}}) {
        if (!rate->Holdable())
            throw std::invalid_argument(fmt::format(
                "{} {} at once, and one more each {} ms, take longer than {} ms to be whole again",
                rate->Burst, what, rate->Interval.count(), Rate::LONGEST_MILLISECONDS));
    }
    for (auto* deadline : {&options.HeaderDeadline, &options.BodyDeadline}) {
        if (*deadline > LONGEST_DEADLINE)
            throw std::invalid_argument(fmt::format("A deadline of {} ms is longer than the longest, {} ms",
                                                    deadline->count(), LONGEST_DEADLINE.count()));
        if (deadline->count() <= 0)
            *deadline = LONGEST_DEADLINE;
    }
    return options;
}

} // namespace

/// The HTTP side of the server: limits, deadlines, routes and the threads that answer.
class Server::Listener {
public:
    explicit Listener(ServerOptions serverOptions)
        : Options(Checked(std::move(serverOptions))), title(Options.ShareDir), places(SizePlaces())
    {
        for (std::string* secret : {&Options.HubKey, &Options.LogToken}) {
            if (secret->empty())
                *secret = NewSecret();
        }
        auto [listening, port] = OpenListeningSocket(Options.Host, Options.Port);
        Options.Port = port;
        Start(listening);
        try {
            // Opened once the library serves, so that a start that cannot serve leaves the file as it was.
            db.emplace(Options.DataDir, Options.CheckEveryPage, Options.MaxDatabaseBytes);
        } catch (...) {
            ::close(listening);
            MHD_stop_daemon(daemon);
            throw;
        }
        try {
            gate =
                std::make_unique<Gate>(listening,
                                       GateLimits{.MaxHeaderBytes = MAX_HEADER_BYTES,
                                                  .MaxFields = MAX_HEADER_FIELDS,
                                                  .MaxPending = places.Waiting,
                                                  .HeaderDeadline = Options.HeaderDeadline,
                                                  .Proxies = TrustedProxies(Options.TrustedProxies)},
                                       shares, [this](int socket, const sockaddr* address, socklen_t size) {
                                           return Admit(socket, address, size);
                                       });
        } catch (...) {
            MHD_stop_daemon(daemon);
            throw;
        }
        watchdog = std::thread([this] { CloseLateConnections(); });
        for (unsigned i = 0; i < ANSWERING_THREADS; ++i)
            answerers.emplace_back([this] { MakeAnswers(); });
    }

    ~Listener()
    {
        // New connections wait unaccepted; the requests whose header block has come are read, and their
        // answers made and sent.
        gate->Stop();
        {
            std::unique_lock lock(mutex);
            // The quiet is counted from the stop as well: a request that came whole with it may not have been
            // read yet, and would otherwise be closed unanswered when nothing was read for a while before.
            lastRead = SteadyClock::now();
            // Those handed on are waited for until their request is begun, as the gate has taken them.
            changed.wait_for(lock, STOP_GRACE, [this] { return answering == 0 && unread <= 0; });
            // From here on a request that is read is refused at once, and no connection is suspended.
            stopping = true;
        }
        changed.notify_all();
        callsChanged.notify_all();
        watchdog.join();
        // Each call waiting is still made, so that no connection stays suspended, which the library forbids
        // at a stop.
        for (std::thread& answerer : answerers)
            answerer.join();
        // The library drops what is not yet sent when it stops, so the answers and refusals are sent first,
        // and requests whose bytes have come are read and refused until the connections fall quiet.
        {
            std::unique_lock lock(mutex);
            const auto end = SteadyClock::now() + STOP_REFUSING;
            const auto quiet = [this] {
                return answering == 0 && (watched.empty() || SteadyClock::now() - lastRead >= STOP_QUIET);
            };
            // Each answer sent and each connection closed wakes it.
            while (!quiet() && SteadyClock::now() < end)
                changed.wait_until(lock, answering > 0 ? end : std::min(end, lastRead + STOP_QUIET));
        }
        // What is still open is cut here, whatever the library's stop would send of it or wait for.
        {
            const std::scoped_lock lock(mutex);
            for (auto& [connection, entry] : watched)
                Cut(entry);
        }
        // The answers still being sent end, and their connections are resumed, as a stop needs.
        replies.Stop();
        MHD_stop_daemon(daemon);
    }

    const std::optional<std::filesystem::path>& SetAside() const { return db->SetAside(); }

    std::string Url() const
    {
        const bool isIpv6 = Options.Host.find(':') != std::string::npos;
        return fmt::format("http://{}:{}", isIpv6 ? "[" + Options.Host + "]" : Options.Host, Options.Port);
    }

    ServerOptions Options;

private:
    /// One thread waits on all the connections without blocking on any, so slow clients hold no thread. A
    /// daemon without a listening socket takes no thread pool.
    void Start(int listening)
    {
        // The gate accepts the connections and hands the library those whose header block is sound.
        const unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_ALLOW_SUSPEND_RESUME |
                               MHD_USE_NO_LISTEN_SOCKET;
        daemon = MHD_start_daemon(
            flags, 0, nullptr, nullptr, &Listener::OnRequest, this, MHD_OPTION_CONNECTION_MEMORY_LIMIT,
            CONNECTION_MEMORY, MHD_OPTION_CONNECTION_LIMIT, LIBRARY_CONNECTION_LIMIT,
            MHD_OPTION_CONNECTION_TIMEOUT, IDLE_SECONDS, MHD_OPTION_NOTIFY_CONNECTION,
            &Listener::OnConnection, this, MHD_OPTION_NOTIFY_COMPLETED, &Listener::OnCompleted, this,
            MHD_OPTION_UNESCAPE_CALLBACK, UnescapePath, nullptr, MHD_OPTION_END);
        if (!daemon) {
            ::close(listening);
            throw std::runtime_error(fmt::format("Cannot serve on {}:{}", Options.Host, Options.Port));
        }
    }

    /// A connection's socket and when it must have sent what it is sending.
    struct Watched {
        MHD_socket Socket = MHD_INVALID_SOCKET;
        /// What the socket was when the library took it, to tell it from one that later takes its number.
        dev_t Device = 0;
        ino_t Inode = 0;
        SteadyClock::time_point Deadline = SteadyClock::time_point::max();
        bool Closing = false;
        /// Its share, under AddressShares::Key, given back when it closes.
        std::string Address;
        /// Whether its request has begun to be answered; until then a stop waits for it.
        bool Begun = false;
        /// When it was handed to the library, counted in connections.
        std::uint64_t Order = 0;
        /// Whether its call waits, read whole and suspended, for an answering thread, or is being answered.
        bool Queued = false;
        bool Making = false;
        /// The bytes of its body kept and of its answer not yet sent, counted among its address's until it is
        /// closing.
        std::size_t Buffered = 0;
    };

    /// Counts `bytes` more, or fewer, among what the connection holds. Called with the mutex held.
    void Buffer(Watched& entry, std::size_t bytes, bool more = true)
    {
        bytes = more ? bytes : std::min(bytes, entry.Buffered);
        entry.Buffered = more ? entry.Buffered + bytes : entry.Buffered - bytes;
        if (entry.Closing || bytes == 0)
            return;
        std::size_t& address = buffered[entry.Address];
        address = more ? address + bytes : address - std::min(address, bytes);
        bufferedInAll = more ? bufferedInAll + bytes : bufferedInAll - std::min(bufferedInAll, bytes);
        if (address == 0)
            buffered.erase(entry.Address);
    }

    /// From here on what it holds is not counted, as it is about to be freed. Called with the mutex held.
    void MarkClosing(Watched& entry)
    {
        if (entry.Closing)
            return;
        Buffer(entry, entry.Buffered, false);
        entry.Buffered = 0;
        entry.Closing = true;
    }

    /// While the bodies and unsent answers hold more than they may in all, the address that holds the most
    /// gives way: its connection that holds the most, the oldest of those that hold as many, is closed.
    /// Called with the mutex held, off the gate's thread; the connections in `resumed` are to be resumed once
    /// it is let go.
    void MakeRoom(Resumed& resumed)
    {
        if (bufferedInAll > Bound(Options.MaxBufferedBytes))
            gate->WithoutAccepting([&] { GiveWayForBytes(resumed); });
    }

    /// MakeRoom's closing, while the gate accepts none.
    void GiveWayForBytes(Resumed& resumed)
    {
        while (bufferedInAll > Bound(Options.MaxBufferedBytes)) {
            const auto most =
                std::ranges::max_element(buffered, {}, [](const auto& entry) { return entry.second; });
            if (most == buffered.end())
                return;
            MHD_Connection* cut = nullptr;
            Watched* largest = nullptr;
            for (auto& [connection, entry] : watched) {
                if (entry.Closing || entry.Address != most->first || entry.Buffered == 0 ||
                    (!entry.Queued && entry.Socket == MHD_INVALID_SOCKET))
                    continue;
                if (!largest ||
                    std::pair(entry.Buffered, largest->Order) > std::pair(largest->Buffered, entry.Order)) {
                    cut = connection;
                    largest = &entry;
                }
            }
            if (!largest)
                return;
            Close(cut, *largest, resumed);
        }
    }

    /// Called on the gate's thread. The library closes a connection that it has no room for unanswered, so
    /// the gate refuses it instead. When the connections are all taken, the address that holds the most gives
    /// way, whatever its connections are doing: one of another is closed, or this one is refused.
    bool Admit(int socket, const sockaddr* address, socklen_t size)
    {
        Resumed resumed;
        bool room = true;
        struct stat handed {};
        const bool known = ::fstat(socket, &handed) == 0;
        {
            const std::scoped_lock lock(mutex);
            std::size_t held = watched.size() + static_cast<std::size_t>(std::max(unread, 0));
            // Those that the library has taken but not begun to read are counted in both.
            if (held >= places.Answered)
                held -= std::min(held - watched.size(),
                                 static_cast<std::size_t>(std::ranges::count_if(
                                     watched, [](const auto& entry) { return !entry.second.Begun; })));
            if (held >= places.Answered)
                room = held < places.Answered + places.GivingWay &&
                       GiveWay(AddressShares::Key(address), resumed);
            if (room) {
                ++unread;
                if (known)
                    adding = Adding{.Device = handed.st_dev, .Inode = handed.st_ino};
            }
        }
        Resume(resumed);
        if (!room)
            return false;
        const bool added = MHD_add_connection(daemon, socket, address, size) == MHD_YES;
        const std::scoped_lock lock(mutex);
        // The library closes a connection that it cannot take. Unless it said that it had taken it, and so
        // says that it closed it, as of any other, it is counted no more here.
        if (!added && !(adding && adding->Started)) {
            shares.Give(AddressShares::Key(address));
            --unread;
        }
        adding.reset();
        return true;
    }

    /// Makes room for a connection of `newcomer`: of the address that holds the most connections, whatever
    /// they are doing, the oldest gives way, one whose call is being answered last, since its place is free
    /// only once the answer is made. Of addresses that hold as many, the one whose connection is oldest.
    /// False, closing nothing, when `newcomer` would then hold as many as any other, or when nothing can be
    /// closed.
    /// Called with the mutex held; the connections in `resumed` are to be resumed once it is let go.
    bool GiveWay(const std::string& newcomer, Resumed& resumed)
    {
        const auto before = [](const Watched& one, const Watched& other) {
            return std::pair(one.Making, one.Order) < std::pair(other.Making, other.Order);
        };
        struct Holding {
            std::size_t Count = 0;
            MHD_Connection* Connection = nullptr;
            Watched* Entry = nullptr;
        };
        std::unordered_map<std::string_view, Holding> byAddress;
        for (auto& [connection, entry] : watched) {
            if (entry.Closing || (!entry.Queued && entry.Socket == MHD_INVALID_SOCKET))
                continue;
            Holding& holding = byAddress[entry.Address];
            ++holding.Count;
            if (!holding.Entry || before(entry, *holding.Entry))
                holding = {holding.Count, connection, &entry};
        }
        const Holding* most = nullptr;
        for (const auto& [key, holding] : byAddress) {
            if (!most || holding.Count > most->Count ||
                (holding.Count == most->Count && before(*holding.Entry, *most->Entry)))
                most = &holding;
        }
        // Addresses that hold as many, once this one is let in, do not make each other give way.
        const auto own = byAddress.find(newcomer);
        if (!most || (own != byAddress.end() && own->second.Count + 1 >= most->Count))
            return false;
        Close(most->Connection, *most->Entry, resumed);
        return true;
    }

    /// Closes a connection to make room. A call that waits for an answering thread is refused with 503 at
    /// once, and its body dropped; any other connection is cut. Called with the mutex held, as Cut is;
    /// `connection` is added to `resumed` if it is to be resumed once it is let go.
    void Close(MHD_Connection* connection, Watched& entry, Resumed& resumed)
    {
        if (entry.Queued) {
            const auto call =
                std::ranges::find(waiting, connection, [](const auto& queued) { return queued.first; });
            if (call != waiting.end()) {
                Exchange& exchange = *call->second;
                waiting.erase(call);
                entry.Queued = false;
                MarkClosing(entry);
                std::string().swap(exchange.Body);
                exchange.Made =
                    Refuse(exchange, {Errors::SERVICE_UNAVAILABLE, "The backend has no room for this call"});
                resumed.emplace_back(connection, &exchange);
                return;
            }
        }
        Cut(entry);
    }

    void Resume(const Resumed& calls)
    {
        for (const auto& [connection, exchange] : calls)
            Deliver(connection, *exchange);
    }

    /// Sends the answer made for a suspended call, and has the library close its connection once it is sent.
    /// The library closes a connection unanswered if it reads its client's end before an answer is queued,
    /// and it reads a resumed connection before it asks for the answer, whether that was queued while the
    /// connection was suspended or not; a client may shut its side as soon as its request is whole, with the
    /// header block, with the body, or while the answer is made, and no look at the socket before the resume
    /// can tell whether it shuts just after. So the server sends the answer itself, while the connection
    /// stays suspended: the library leaves its socket alone and counts it as ever, and it is resumed, to be
    /// closed, once its answer is sent, its client is gone, or it has taken nothing for as long as the
    /// library allows. One whose socket is not known is resumed at once, and its answer queued as it asks.
    void Deliver(MHD_Connection* connection, Exchange& exchange)
    {
        const MHD_socket socket = SocketOf(connection);
        if (socket != MHD_INVALID_SOCKET) {
            exchange.Replied = true;
            exchange.Ready.store(true, std::memory_order_release);
            replies.Add(connection, socket, exchange.Method == "HEAD", exchange.Made);
            return;
        }
        exchange.Ready.store(true, std::memory_order_release);
        MHD_resume_connection(connection);
    }

    /// The socket of a suspended connection, which the library closes only once it is resumed; a socket that
    /// was cut takes nothing, and its connection is resumed at once.
    MHD_socket SocketOf(MHD_Connection* connection)
    {
        const std::scoped_lock lock(mutex);
        const auto found = watched.find(connection);
        return found == watched.end() ? MHD_INVALID_SOCKET : found->second.Socket;
    }

    /// Shuts the connection's socket, on which the library then closes it. The library may close the
    /// descriptor before it says that the connection is closed, and the gate may accept another socket under
    /// the same number meanwhile, so the descriptor is shut only while it is still the same socket, and
    /// while the gate accepts none: on the gate's thread, or within Gate::WithoutAccepting. (Inside the game,
    /// a socket of the game's own could still take the number between the look and the shutdown.) Called
    /// with the mutex held.
    void Cut(Watched& entry)
    {
        struct stat now {};
        if (!entry.Closing && entry.Socket != MHD_INVALID_SOCKET && ::fstat(entry.Socket, &now) == 0 &&
            now.st_dev == entry.Device && now.st_ino == entry.Inode)
            ::shutdown(entry.Socket, SHUT_RDWR);
        MarkClosing(entry);
    }

    void SetDeadline(MHD_Connection* connection, SteadyClock::time_point deadline)
    {
        const std::scoped_lock lock(mutex);
        if (const auto found = watched.find(connection); found != watched.end())
            found->second.Deadline = deadline;
    }

    static void OnConnection(void* self, MHD_Connection* connection, void** /*context*/,
                             MHD_ConnectionNotificationCode event)
    {
        auto& listener = *static_cast<Listener*>(self);
        const std::scoped_lock lock(listener.mutex);
        if (event == MHD_CONNECTION_NOTIFY_STARTED) {
            const MHD_ConnectionInfo* info =
                MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
            const MHD_ConnectionInfo* from =
                MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
            // Its share was taken by the gate; the key is short enough to need no memory of its own.
            std::string address = AddressShares::Key(from ? from->client_addr : nullptr);
            struct stat socket {};
            if (!info || ::fstat(info->connect_fd, &socket) != 0)
                info = nullptr;
            if (info && listener.adding && listener.adding->Device == socket.st_dev &&
                listener.adding->Inode == socket.st_ino)
                listener.adding->Started = true;
            try {
                listener.watched[connection] = {.Socket = info ? info->connect_fd : MHD_INVALID_SOCKET,
                                                .Device = socket.st_dev,
                                                .Inode = socket.st_ino,
                                                .Deadline =
                                                    SteadyClock::now() + listener.Options.HeaderDeadline,
                                                .Address = address,
                                                .Order = ++listener.handedOn};
            } catch (const std::bad_alloc&) {
                // Out of memory: the connection is closed rather than left without its deadlines, and it is
                // counted no more.
                listener.shares.Give(address);
                --listener.unread;
                if (info)
                    ::shutdown(info->connect_fd, SHUT_RDWR);
            }
        } else if (const auto found = listener.watched.find(connection); found != listener.watched.end()) {
            listener.shares.Give(found->second.Address);
            listener.MarkClosing(found->second);
            if (!found->second.Begun)
                --listener.unread;
            listener.watched.erase(found);
            listener.changed.notify_all();
        }
    }

    /// Cuts the connections whose header block or body is late; the library then closes them.
    void CloseLateConnections()
    {
        const auto period = std::clamp(std::min(Options.HeaderDeadline, Options.BodyDeadline) / 10,
                                       std::chrono::milliseconds(20), std::chrono::milliseconds(250));
        std::unique_lock lock(mutex);
        while (!changed.wait_for(lock, period, [this] { return stopping; })) {
            const auto now = SteadyClock::now();
            gate->WithoutAccepting([&] {
                for (auto& [connection, entry] : watched) {
                    if (entry.Deadline < now)
                        Cut(entry);
                }
            });
            if (answering == 0 && receivedSinceTrim.load() >= TRIM_AFTER_BYTES) {
                receivedSinceTrim = 0;
                lock.unlock();
                malloc_trim(0);
                lock.lock();
            }
        }
    }

    static MHD_Result OnRequest(void* self, MHD_Connection* connection, const char* url, const char* method,
                                const char* /*version*/, const char* upload, std::size_t* uploadSize,
                                void** context)
    {
        auto& listener = *static_cast<Listener*>(self);
        auto* exchange = static_cast<Exchange*>(*context);
        // Nothing may be thrown into the library: a request that cannot be handled loses its connection.
        try {
            if (!exchange)
                return listener.Begin(connection, url, method, context);
            if (*uploadSize > 0) {
                // Only a POST of a length no more than a call's body is not refused by then, so that is all
                // that is ever kept.
                if (!exchange->Refused && !listener.Receive(connection, *exchange, upload, *uploadSize))
                    return MHD_NO;
                *uploadSize = 0;
                return MHD_YES;
            }
            if (exchange->Ready.load(std::memory_order_acquire)) {
                // Its answer is sent: the connection is closed.
                if (exchange->Replied)
                    return MHD_NO;
                const MHD_Result sent = Send(connection, exchange->Made);
                // The library keeps a copy of its own until it is sent.
                std::string().swap(exchange->Made.Body);
                return sent;
            }
            listener.Answering(connection, *exchange);
            if (exchange->Refused)
                return Send(connection, Refuse(*exchange, *exchange->Refused));
            if (!listener.Enqueue(connection, *exchange))
                return Send(connection,
                            Refuse(*exchange, {Errors::SERVICE_UNAVAILABLE, "The backend is stopping"}));
            return MHD_YES;
        } catch (const std::exception& error) {
            fmt::print(stderr, "backend: a request could not be handled: {}\n", error.what());
            return MHD_NO;
        }
    }

    /// Keeps what has come of a body, unless it is to give way; false when it has. The first bytes make room
    /// for all that is announced, so that the body is never copied as it grows.
    bool Receive(MHD_Connection* connection, Exchange& exchange, const char* upload, std::size_t size)
    {
        Resumed resumed;
        bool kept = true;
        {
            const std::scoped_lock lock(mutex);
            const auto found = watched.find(connection);
            if (found == watched.end() || found->second.Closing) {
                kept = false;
            } else {
                if (exchange.Body.empty())
                    exchange.Body.reserve(std::min(AnnouncedLength(connection).value_or(0), MAX_BODY_BYTES));
                exchange.Body.append(upload, size);
                Buffer(found->second, size);
                MakeRoom(resumed);
                kept = !found->second.Closing;
            }
        }
        receivedSinceTrim += size;
        Resume(resumed);
        return kept;
    }

    /// Suspends the connection and hands its call to an answering thread; false once the server is stopping,
    /// when those threads may have ended and nothing would resume it.
    bool Enqueue(MHD_Connection* connection, Exchange& exchange)
    {
        {
            const std::scoped_lock lock(mutex);
            if (stopping)
                return false;
            ++suspending;
        }
        MHD_suspend_connection(connection);
        std::unique_lock lock(mutex);
        --suspending;
        try {
            waiting.emplace_back(connection, &exchange);
            if (const auto found = watched.find(connection); found != watched.end())
                found->second.Queued = true;
        } catch (...) {
            lock.unlock();
            changed.notify_all();
            callsChanged.notify_all();
            MHD_resume_connection(connection);
            throw;
        }
        lock.unlock();
        changed.notify_all();
        // One call more is waiting, so one thread at most can take it.
        callsChanged.notify_one();
        return true;
    }

    /// The next call to answer: the first of those from the address with the fewest answers being made, and
    /// of addresses with as many, from the one that a thread last took a call of longest ago, of the
    /// addresses that have fewer than their share at work and fewer answers than they may not yet sent; any
    /// once the server is stopping. Otherwise, beside more addresses with calls waiting than there are
    /// threads, another address's call would wait behind all theirs that came before it.
    std::deque<std::pair<MHD_Connection*, Exchange*>>::iterator NextCall()
    {
        const std::size_t share = Bound(Options.MaxAnsweringPerAddress);
        auto next = waiting.end();
        std::pair<std::size_t, std::uint64_t> first{SIZE_MAX, 0};
        for (auto call = waiting.begin();
             call != waiting.end() && first != std::pair<std::size_t, std::uint64_t>(); ++call) {
            const std::string& address = call->second->Address;
            const auto found = working.find(address);
            const auto taken = lastTaken.find(address);
            const std::pair<std::size_t, std::uint64_t> order{found == working.end() ? 0 : found->second,
                                                              taken == lastTaken.end() ? 0 : taken->second};
            if (order < first &&
                ((order.first < share && HasRoom(address) && !Yields(address)) || stopping)) {
                next = call;
                first = order;
            }
        }
        return next;
    }

    /// Notes that a thread takes a call of `address`. The addresses with no call waiting nor being answered
    /// are forgotten once those noted are many, as if no call of theirs had been taken. Called with the mutex
    /// held.
    void NoteTaken(const std::string& address)
    {
        if (lastTaken.size() >= 2 * (waiting.size() + working.size()) + 256) {
            std::unordered_map<std::string, std::uint64_t> kept;
            for (const auto& [connection, exchange] : waiting) {
                if (const auto found = lastTaken.find(exchange->Address); found != lastTaken.end())
                    kept.insert(*found);
            }
            for (const auto& [busy, count] : working) {
                if (const auto found = lastTaken.find(busy); found != lastTaken.end())
                    kept.insert(*found);
            }
            lastTaken.swap(kept);
        }
        lastTaken[address] = ++takes;
    }

    /// Makes the answer of each call in turn, and sends it, or has it sent.
    void MakeAnswers()
    {
        // What the socket takes of a download at once is sent here.
        BlockBrokenPipes();
        std::unique_lock lock(mutex);
        while (true) {
            auto next = waiting.end();
            callsChanged.wait(lock, [&] {
                next = NextCall();
                return next != waiting.end() || (stopping && suspending == 0 && waiting.empty());
            });
            if (next == waiting.end()) {
                // The others may be waiting for the same end.
                callsChanged.notify_all();
                return;
            }
            const auto [connection, exchange] = *next;
            waiting.erase(next);
            if (const auto taken = watched.find(connection); taken != watched.end()) {
                taken->second.Queued = false;
                taken->second.Making = true;
            }
            const std::string address = exchange->Address;
            ++working[address];
            NoteTaken(address);
            // A stop does not wait for the answers not yet sent, which its clients may never read.
            const bool refused = !HasRoom(address);
            lock.unlock();
            exchange->Made = refused
                                 ? Refuse(*exchange, {Errors::SERVICE_UNAVAILABLE, "The backend is stopping"})
                                 : Respond(*exchange);
            // The answer may wait long for a client that does not read it; the body is not kept for it.
            const std::size_t received = exchange->Body.size();
            std::string().swap(exchange->Body);
            Resumed resumed;
            {
                // Before the connection is resumed, after which the exchange may end at any time.
                const std::scoped_lock counting(mutex);
                const std::size_t size = exchange->Made.Body.size();
                if (size > 0) {
                    exchange->Unsent = size;
                    unsent[address] += size;
                }
                if (const auto made = watched.find(connection); made != watched.end()) {
                    made->second.Making = false;
                    Buffer(made->second, received, false);
                    Buffer(made->second, size);
                    MakeRoom(resumed);
                }
            }
            Deliver(connection, *exchange);
            Resume(resumed);
            lock.lock();
            if (const auto found = working.find(address); found != working.end() && --found->second == 0)
                working.erase(found);
            // A call of the same address may be waiting for this one, and this thread takes it next; while
            // the server is stopping, any thread may.
            changed.notify_all();
            if (stopping)
                callsChanged.notify_all();
        }
    }

    /// Whether the calls of `address` wait while the bodies and answers hold nearly all they may in all:
    /// those of an address with answers not yet sent, so that the threads do not make answers only for them
    /// to give way, while an address with none is answered as ever. Its answers are sent, or their
    /// connections close or give way to another's, so it waits no longer than they do. Called with the mutex
    /// held.
    bool Yields(const std::string& address)
    {
        const std::size_t bound = Bound(Options.MaxBufferedBytes);
        if (bufferedInAll < bound - bound / 8 || !unsent.contains(address))
            return false;
        yielding = true;
        return true;
    }

    /// Whether the answers not yet sent for `address` leave room for another. Called with the mutex held.
    bool HasRoom(const std::string& address) const
    {
        const auto held = unsent.find(address);
        return held == unsent.end() || held->second < Bound(Options.MaxUnsentBytesPerAddress);
    }

    /// Gives back the bytes that the exchange's answer counted among its address's unsent ones; true when the
    /// address has room again for its waiting calls.
    bool GiveBackUnsent(const Exchange& exchange)
    {
        const std::scoped_lock lock(mutex);
        const std::size_t size = exchange.Unsent;
        const auto found = size == 0 ? unsent.end() : unsent.find(exchange.Address);
        if (found == unsent.end())
            return false;
        const std::size_t most = Bound(Options.MaxUnsentBytesPerAddress);
        const bool full = found->second >= most;
        found->second -= std::min(found->second, size);
        const bool room = found->second < most;
        if (found->second == 0)
            unsent.erase(found);
        return full && room;
    }

    /// The request is read: its answer has no deadline, and a stop waits for it.
    void Answering(MHD_Connection* connection, Exchange& exchange)
    {
        const std::scoped_lock lock(mutex);
        if (const auto found = watched.find(connection); found != watched.end())
            found->second.Deadline = SteadyClock::time_point::max();
        exchange.Answering = true;
        ++answering;
        lastRead = SteadyClock::now();
    }

    /// The header block has come: the body now has a deadline of its own.
    MHD_Result Begin(MHD_Connection* connection, const char* url, const char* method, void** context)
    {
        const MHD_ConnectionInfo* from =
            MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
        auto* exchange =
            new Exchange{.Method = method,
                         .Path = url,
                         .AsSuccess = HeaderValue(connection, "X-ReportErrorAsSuccess") == "true",
                         .Ticket = HeaderValue(connection, "X-Authorization"),
                         .EntityToken = HeaderValue(connection, "X-EntityToken"),
                         .Authorization = HeaderValue(connection, "Authorization"),
                         .Address = AddressShares::Key(from ? from->client_addr : nullptr)};
        *context = exchange;
        SetDeadline(connection, SteadyClock::now() + Options.BodyDeadline);

        {
            const std::scoped_lock lock(mutex);
            if (const auto found = watched.find(connection); found != watched.end()) {
                exchange->Address = found->second.Address;
                if (!found->second.Begun) {
                    found->second.Begun = true;
                    --unread;
                }
            }
        }
        if (auto refusal = CheckFraming(connection, method)) {
            exchange->Refused = std::move(refusal);
            Answering(connection, *exchange);
            return Send(connection, Refuse(*exchange, *exchange->Refused));
        }
        const std::size_t length = AnnouncedLength(connection).value_or(0);
        // A client that waits to be told to send its body is answered at once, before it sends any, when
        // the body would be refused whatever it holds. The answer comes before the body is asked for.
        const bool waits =
            length > 0 && strcasecmp(Trimmed(HeaderValue(connection, "Expect")).c_str(), "100-continue") == 0;
        if (length > MAX_BODY_BYTES)
            exchange->Refused = Refusal(Errors::BODY_TOO_LARGE, "The body is too large");
        else if (waits)
            exchange->Refused = RefusalOfAnyBody(*exchange);
        if (exchange->Refused && (waits || length > MAX_DROPPED_BYTES)) {
            Answering(connection, *exchange);
            return Send(connection, Refuse(*exchange, *exchange->Refused));
        }
        return MHD_YES;
    }

    static void OnCompleted(void* self, MHD_Connection* connection, void** context,
                            MHD_RequestTerminationCode /*reason*/)
    {
        auto& listener = *static_cast<Listener*>(self);
        const std::unique_ptr<Exchange> exchange(static_cast<Exchange*>(std::exchange(*context, nullptr)));
        listener.SetDeadline(connection, SteadyClock::now() + listener.Options.HeaderDeadline);
        {
            const std::scoped_lock lock(listener.mutex);
            if (exchange && exchange->Answering)
                --listener.answering;
            if (const auto found = listener.watched.find(connection); found != listener.watched.end())
                listener.Buffer(found->second, found->second.Buffered, false);
        }
        bool wake = exchange && listener.GiveBackUnsent(*exchange);
        {
            // Calls that yielded may be made now.
            const std::scoped_lock lock(listener.mutex);
            wake = std::exchange(listener.yielding, false) || wake;
        }
        if (wake)
            listener.callsChanged.notify_all();
        listener.changed.notify_all();
    }

    static MHD_Result Send(MHD_Connection* connection, const Answer& answer)
    {
        if (answer.File)
            return MHD_queue_response(connection, static_cast<unsigned>(answer.Status), answer.File.get());
        MHD_Response* response = MHD_create_response_from_buffer(
            answer.Body.size(), const_cast<char*>(answer.Body.data()), MHD_RESPMEM_MUST_COPY);
        if (!response)
            return MHD_NO;
        if (!answer.Body.empty())
            MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, answer.Type);
        // One request a connection: an idle connection would hold a place, and delay the game's exit.
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
        const MHD_Result queued =
            MHD_queue_response(connection, static_cast<unsigned>(answer.Status), response);
        MHD_destroy_response(response);
        return queued;
    }

    Answer Respond(const Exchange& exchange)
    {
        try {
            return Route(exchange);
        } catch (const Refusal& refusal) {
            return Refuse(exchange, refusal);
        } catch (const std::exception& error) {
            // The path is left out: a log post carries its token there.
            fmt::print(stderr, "backend: a request failed: {}\n", error.what());
            return Refuse(exchange, {Errors::INTERNAL, "The backend could not complete the call"});
        }
    }

    Answer Route(const Exchange& exchange)
    {
        std::smatch match;
        if (exchange.Path.size() > MAX_PATH_BYTES)
            throw Refusal(Errors::UNKNOWN_ENDPOINT, "There is nothing at this address");
        if (exchange.Method == "GET" || exchange.Method == "HEAD") {
            if (std::regex_match(exchange.Path, match, DOWNLOAD_ROUTE))
                return Download(match[1].str());
        } else if (std::regex_match(exchange.Path, match, LOGS_ROUTE)) {
            return ReceiveLogs(match[1].str(), exchange.Body);
        } else if (std::regex_match(exchange.Path, ANALYTICS_ROUTE)) {
            return ReceiveAnalytics(exchange.Authorization, exchange.Body);
        } else if (std::regex_match(exchange.Path, CALL_ROUTE)) {
            const ApiRequest call{.Path = exchange.Path,
                                  .Body = exchange.Body,
                                  .Ticket = exchange.Ticket,
                                  .EntityToken = exchange.EntityToken,
                                  .BaseUrl = Options.PublicUrl.empty() ? Url() : Options.PublicUrl,
                                  .Now = Now(),
                                  .Peer = exchange.Address,
                                  .Limits = &limits};
            return {200, AnswerCall(*db, title, call)};
        }
        throw Refusal(Errors::UNKNOWN_ENDPOINT, "There is nothing at this address");
    }

    Timestamp Now() const { return ToTimestamp(Options.Clock()); }

    Answer Download(const std::string& path)
    {
        const auto file = title.FindDownload(path);
        Answer answer = file ? OpenDownload(*file) : Answer();
        if (!answer.File)
            throw Refusal(Errors::UNKNOWN_ENDPOINT, "There is no such file");
        return answer;
    }

    /// The answer that sends a served file from the disk. The connections that take one file while it is
    /// unchanged share one answer and one descriptor, which are closed when the last of them is done.
    Answer OpenDownload(const std::filesystem::path& file)
    {
        struct stat found {};
        if (::stat(file.c_str(), &found) != 0)
            return {};
        const auto same = [](const struct stat& a, const struct stat& b) {
            return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
                   a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
        };
        const std::scoped_lock lock(downloadsMutex);
        if (const auto open = downloads.find(file.native()); open != downloads.end()) {
            if (auto shared = open->second.Response.lock(); shared && same(open->second.Found, found))
                return {.File = std::move(shared),
                        .FileDescriptor = open->second.Descriptor,
                        .FileSize = open->second.Found.st_size};
        }
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        struct stat opened {};
        if (fd < 0)
            return {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            ::close(fd);
            return {};
        }
        // The library closes the descriptor with the answer, and on failure.
        MHD_Response* made = MHD_create_response_from_fd64(static_cast<std::uint64_t>(opened.st_size), fd);
        if (!made)
            return {};
        std::shared_ptr<MHD_Response> response(made, MHD_destroy_response);
        if (opened.st_size > 0)
            MHD_add_response_header(made, MHD_HTTP_HEADER_CONTENT_TYPE, "application/octet-stream");
        MHD_add_response_header(made, MHD_HTTP_HEADER_CONNECTION, "close");
        // Those no connection takes any more are forgotten, so that the map holds no more than the files.
        std::erase_if(downloads, [](const auto& entry) { return entry.second.Response.expired(); });
        downloads[file.native()] = {.Found = opened, .Response = response, .Descriptor = fd};
        return {.File = std::move(response), .FileDescriptor = fd, .FileSize = opened.st_size};
    }

    Answer ReceiveLogs(const std::string& token, const std::string& body)
    {
        if (!SecretsMatch(token, Options.LogToken))
            throw Refusal(Errors::NOT_AUTHENTICATED, "The log token is wrong");
        Transaction transaction(*db);
        Telemetry::ReceiveLogs(*db, body);
        transaction.Commit();
        return {200, R"({"response":"ok"})"};
    }

    Answer ReceiveAnalytics(const std::string& authorization, const std::string& body)
    {
        if (!Telemetry::IsValidHubToken(authorization, Options.HubKey, Now()))
            throw Refusal(Errors::NOT_AUTHENTICATED, "The hub token is wrong or has expired");
        Transaction transaction(*db);
        Telemetry::ReceiveAnalytics(*db, body);
        transaction.Commit();
        return {201, ""};
    }

    Title title;
    std::optional<Database> db;

public:
    /// Sized before the listening socket is opened, from the descriptors open then.
    const Backend::Places places;

private:
    Bounds limits{.NewAccounts = Allowance(Options.NewAccountsPerAddress),
                  .AuthCodes = Allowance(Options.AuthCodesPerAddress),
                  .NewLeaderboards = Allowance(Options.NewLeaderboardsPerAddress),
                  .MaxSessionsPerAccount = Options.MaxSessionsPerAccount,
                  .MaxDevicesPerAccount = Options.MaxDevicesPerAccount,
                  .MaxReceiptsPerAccount = Options.MaxReceiptsPerAccount,
                  .MaxDataBytesPerAccount = Options.MaxDataBytesPerAccount};
    MHD_Daemon* daemon = nullptr;
    /// The connections of each address, in the gate and in the library.
    AddressShares shares{Options.MaxConnectionsPerAddress};
    std::unique_ptr<Gate> gate;
    /// The answers to clients that have shut their side.
    Replies replies{std::chrono::seconds(IDLE_SECONDS)};

    std::mutex mutex;
    std::condition_variable changed;
    /// Wakes the answering threads, apart from the others, which are woken by every connection that closes.
    std::condition_variable callsChanged;
    std::unordered_map<MHD_Connection*, Watched> watched;
    std::uint64_t handedOn = 0;
    /// The socket that the gate's thread is handing to the library, while it does, and whether the library
    /// has said that it took it.
    struct Adding {
        dev_t Device = 0;
        ino_t Inode = 0;
        bool Started = false;
    };
    std::optional<Adding> adding;
    /// Requests whose header block has come and whose answer is not yet sent.
    int answering = 0;
    /// Connections handed to the library whose request it has not yet begun to read.
    int unread = 0;
    bool stopping = false;
    std::thread watchdog;
    /// Calls whose connection is suspended until their answer is made.
    std::deque<std::pair<MHD_Connection*, Exchange*>> waiting;
    /// The answers being made for each address that has any.
    std::unordered_map<std::string, std::size_t> working;
    /// When a thread last took a call of each address, counted in calls taken.
    std::unordered_map<std::string, std::uint64_t> lastTaken;
    std::uint64_t takes = 0;
    /// The bytes of the answers made for each address and not yet sent whole, for those that have any.
    std::unordered_map<std::string, std::size_t> unsent;
    /// The bytes of the bodies kept and the answers not yet sent of each address that has any, and of all,
    /// but those of the connections that are closing.
    std::unordered_map<std::string, std::size_t> buffered;
    std::size_t bufferedInAll = 0;
    /// Set when a call has waited because its address yields, until a connection closes.
    bool yielding = false;
    /// Calls between their check of `stopping` and their place in `waiting`.
    int suspending = 0;
    std::vector<std::thread> answerers;
    /// When a request was last read whole.
    SteadyClock::time_point lastRead;
    std::atomic<std::size_t> receivedSinceTrim = 0;

    /// The served files being sent, by path, with what they were when opened.
    std::mutex downloadsMutex;
    struct OpenFile {
        struct stat Found {};
        std::weak_ptr<MHD_Response> Response;
        /// The answer's, open while it is.
        int Descriptor = -1;
    };
    std::unordered_map<std::string, OpenFile> downloads;
};

Server::Server(ServerOptions options) : listener(std::make_unique<Listener>(std::move(options))) {}

Server::~Server() = default;

int Server::Port() const
{
    return listener->Options.Port;
}

std::string Server::Url() const
{
    return listener->Url();
}

const std::string& Server::HubKey() const
{
    return listener->Options.HubKey;
}

std::optional<std::filesystem::path> Server::SetAside() const
{
    return listener->SetAside();
}

const Places& Server::Places() const
{
    return listener->places;
}

const std::string& Server::LogToken() const
{
    return listener->Options.LogToken;
}

} // namespace Tovrik::Backend
