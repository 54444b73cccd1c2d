#include "backend/Server.h"

#include "backend/Api.h"
#include "backend/Database.h"
#include "backend/Gate.h"
#include "backend/Secrets.h"
#include "backend/Telemetry.h"
#include "backend/Title.h"

#include <array>
#include <atomic>
#include <charconv>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <fmt/format.h>
#include <microhttpd.h>
#include <mutex>
#include <netdb.h>
#include <regex>
#include <strings.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <unordered_map>
#include <vector>

// The answer to a client that shuts its side relies on the order in which the library serves a
// connection: HostileClients pins it.
static_assert(MHD_VERSION == 0x00097500, "The backend is tested with libmicrohttpd 0.9.75 only");

namespace Tovrik::Backend {
namespace {

/// The library found at run time, which must be the one built against.
constexpr std::string_view MHD_TESTED_VERSION = "0.9.75";

using SteadyClock = std::chrono::steady_clock;

constexpr std::size_t MAX_BODY_BYTES = std::size_t{2} * 1024 * 1024;
/// A body that is too large but not by much is read and dropped, so that its client hears why.
constexpr std::size_t MAX_DROPPED_BYTES = std::size_t{16} * 1024 * 1024;
/// Each connection's memory, which holds its header block.
constexpr std::size_t CONNECTION_MEMORY = std::size_t{64} * 1024;
/// What the gate lets through to the library, well within that memory: a longer block is answered 431.
constexpr std::size_t MAX_HEADER_BYTES = std::size_t{40} * 1024;
constexpr std::size_t MAX_HEADER_FIELDS = 100;
/// Connections that the gate holds until their header block has come.
constexpr std::size_t MAX_PENDING = 512;
/// Threads that make the answers, so that a call waiting for the database holds no connection but its own.
constexpr unsigned ANSWERING_THREADS = 16;
constexpr unsigned MAX_CONNECTIONS = 768;
/// A connection that neither sends nor takes anything for this long is closed, while it waits for an answer
/// too.
constexpr unsigned IDLE_SECONDS = 30;
/// The same for a connection whose request is read, a little shorter so that it differs. The library
/// closes a connection whose client has shut its side (after a whole request, say) if it reads that end
/// before an answer is queued. It reads a resumed connection before it asks for the answer, unless that
/// connection has a time-out of its own or is the one idle longest on its thread: those it asks first.
constexpr unsigned ANSWERING_IDLE_SECONDS = IDLE_SECONDS - 1;
constexpr int LISTEN_BACKLOG = 512;
/// How long a stop waits for the answers being made.
constexpr auto STOP_GRACE = std::chrono::seconds(5);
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
    /// Set when the request is refused before its body is read, or dropped because of its size.
    std::optional<Refusal> Refused;
    bool Answering = false;
    /// Made on an answering thread while the connection is suspended.
    Answer Made;
    std::atomic<bool> Ready = false;
};

std::string HeaderValue(MHD_Connection* connection, const char* name)
{
    const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
    return value ? value : "";
}

Answer Refuse(const Exchange& exchange, const Refusal& refusal)
{
    return {exchange.AsSuccess ? 200 : refusal.Code.HttpStatus, ErrorEnvelope(refusal)};
}

/// Refuses any request body but a plain POST body of announced length. The header block was checked by
/// the gate as it came, before the library read it.
std::optional<Refusal> CheckFraming(MHD_Connection* connection, const char* method)
{
    const std::string_view name = method;
    if (name == "GET" || name == "HEAD")
        return std::nullopt;
    const bool bounded = name == "POST" &&
                         MHD_lookup_connection_value(connection, MHD_HEADER_KIND, "Content-Length") &&
                         !MHD_lookup_connection_value(connection, MHD_HEADER_KIND, "Transfer-Encoding") &&
                         !MHD_lookup_connection_value(connection, MHD_HEADER_KIND, "Content-Encoding") &&
                         !HeaderValue(connection, "Content-Type").starts_with("multipart/form-data");
    if (!bounded)
        return Refusal(Errors::INVALID_REQUEST, "Send a POST with a plain body and its length");
    return std::nullopt;
}

std::size_t AnnouncedLength(MHD_Connection* connection)
{
    const std::string text = HeaderValue(connection, "Content-Length");
    std::size_t length = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    return error == std::errc() && end == text.data() + text.size() ? length : SIZE_MAX;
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

} // namespace

/// The HTTP side of the server: limits, deadlines, routes and the threads that answer.
class Server::Listener {
public:
    explicit Listener(ServerOptions serverOptions)
        : Options(std::move(serverOptions)), title(Options.ShareDir), db(Options.DataDir)
    {
        for (std::string* secret : {&Options.HubKey, &Options.LogToken}) {
            if (secret->empty())
                *secret = NewSecret();
        }
        auto [listening, port] = OpenListeningSocket(Options.Host, Options.Port);
        Options.Port = port;
        Start(listening);
        try {
            gate = std::make_unique<Gate>(listening,
                                          GateLimits{.MaxHeaderBytes = MAX_HEADER_BYTES,
                                                     .MaxFields = MAX_HEADER_FIELDS,
                                                     .MaxPending = MAX_PENDING,
                                                     .MaxPerAddress = Options.MaxConnectionsPerAddress,
                                                     .HeaderDeadline = Options.HeaderDeadline},
                                          [this](int socket, const sockaddr* address, socklen_t size) {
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
            changed.wait_for(lock, STOP_GRACE, [this] { return answering == 0 && unread <= 0; });
            stopping = true;
        }
        changed.notify_all();
        watchdog.join();
        // Each call waiting is still made, so that no connection stays suspended, which the library forbids
        // at a stop.
        for (std::thread& answerer : answerers)
            answerer.join();
        MHD_stop_daemon(daemon);
    }

    const std::optional<std::filesystem::path>& SetAside() const { return db.SetAside(); }

    std::string Url() const
    {
        const bool isIpv6 = Options.Host.find(':') != std::string::npos;
        return fmt::format("http://{}:{}", isIpv6 ? "[" + Options.Host + "]" : Options.Host, Options.Port);
    }

    ServerOptions Options;

private:
    /// Each thread waits on its connections without blocking on any, so slow clients hold no thread.
    void Start(int listening)
    {
        if (const char* found = MHD_get_version(); !found || found != MHD_TESTED_VERSION) {
            ::close(listening);
            throw std::runtime_error(fmt::format("The backend is tested with libmicrohttpd {}, not {}",
                                                 MHD_TESTED_VERSION, found ? found : "unknown"));
        }
        // The gate accepts the connections and hands the library those whose header block is sound.
        const unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_ALLOW_SUSPEND_RESUME |
                               MHD_USE_NO_LISTEN_SOCKET;
        daemon = MHD_start_daemon(flags, 0, nullptr, nullptr, &Listener::OnRequest, this,
                                  MHD_OPTION_CONNECTION_MEMORY_LIMIT, CONNECTION_MEMORY,
                                  MHD_OPTION_CONNECTION_LIMIT, MAX_CONNECTIONS, MHD_OPTION_CONNECTION_TIMEOUT,
                                  IDLE_SECONDS, MHD_OPTION_NOTIFY_CONNECTION, &Listener::OnConnection, this,
                                  MHD_OPTION_NOTIFY_COMPLETED, &Listener::OnCompleted, this,
                                  MHD_OPTION_UNESCAPE_CALLBACK, UnescapePath, nullptr, MHD_OPTION_END);
        if (!daemon) {
            ::close(listening);
            throw std::runtime_error(fmt::format("Cannot serve on {}:{}", Options.Host, Options.Port));
        }
    }

    /// A connection's socket and when it must have sent what it is sending.
    struct Watched {
        MHD_socket Socket = MHD_INVALID_SOCKET;
        SteadyClock::time_point Deadline = SteadyClock::time_point::max();
        bool Closing = false;
        /// Whether its request has begun to be answered; until then a stop waits for it.
        bool Begun = false;
    };

    /// Called on the gate's thread. The library closes a connection that it has no room for unanswered, so
    /// the gate refuses it instead.
    bool Admit(int socket, const sockaddr* address, socklen_t size)
    {
        {
            const std::scoped_lock lock(mutex);
            if (watched.size() + static_cast<std::size_t>(std::max(unread, 0)) >= MAX_CONNECTIONS)
                return false;
            ++unread;
        }
        if (MHD_add_connection(daemon, socket, address, size) != MHD_YES) {
            const std::scoped_lock lock(mutex);
            --unread;
        }
        return true;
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
            try {
                listener.watched[connection] = {.Socket = info ? info->connect_fd : MHD_INVALID_SOCKET,
                                                .Deadline =
                                                    SteadyClock::now() + listener.Options.HeaderDeadline};
            } catch (const std::bad_alloc&) {
                // Out of memory: the connection is closed rather than left without its deadlines.
                if (info)
                    ::shutdown(info->connect_fd, SHUT_RDWR);
            }
        } else {
            // The library closes the socket only after this returns, so it is never shut down once reused.
            if (const auto found = listener.watched.find(connection);
                found != listener.watched.end() && !found->second.Begun)
                --listener.unread;
            listener.watched.erase(connection);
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
            for (auto& [connection, entry] : watched) {
                if (entry.Deadline < now && !entry.Closing && entry.Socket != MHD_INVALID_SOCKET) {
                    ::shutdown(entry.Socket, SHUT_RDWR);
                    entry.Closing = true;
                }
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
                if (!exchange->Refused)
                    exchange->Body.append(upload, *uploadSize);
                *uploadSize = 0;
                return MHD_YES;
            }
            if (exchange->Ready.load(std::memory_order_acquire))
                return Send(connection, exchange->Made);
            listener.Answering(connection, *exchange);
            if (exchange->Refused)
                return Send(connection, Refuse(*exchange, *exchange->Refused));
            MHD_suspend_connection(connection);
            try {
                listener.Enqueue(connection, *exchange);
            } catch (...) {
                MHD_resume_connection(connection);
                throw;
            }
            return MHD_YES;
        } catch (const std::exception& error) {
            fmt::print(stderr, "backend: a request could not be handled: {}\n", error.what());
            return MHD_NO;
        }
    }

    void Enqueue(MHD_Connection* connection, Exchange& exchange)
    {
        {
            const std::scoped_lock lock(mutex);
            waiting.emplace_back(connection, &exchange);
        }
        changed.notify_all();
    }

    /// Makes the answer of each call in turn, and hands its connection back to the library to send it.
    void MakeAnswers()
    {
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [this] { return stopping || !waiting.empty(); });
            if (waiting.empty())
                return;
            const auto [connection, exchange] = waiting.front();
            waiting.pop_front();
            lock.unlock();
            exchange->Made = Respond(*exchange);
            exchange->Ready.store(true, std::memory_order_release);
            MHD_resume_connection(connection);
            lock.lock();
        }
    }

    /// The request is read: its answer has no deadline, and a stop waits for it.
    void Answering(MHD_Connection* connection, Exchange& exchange)
    {
        MHD_set_connection_option(connection, MHD_CONNECTION_OPTION_TIMEOUT, ANSWERING_IDLE_SECONDS);
        const std::scoped_lock lock(mutex);
        if (const auto found = watched.find(connection); found != watched.end())
            found->second.Deadline = SteadyClock::time_point::max();
        exchange.Answering = true;
        ++answering;
    }

    /// The header block has come: the body now has a deadline of its own.
    MHD_Result Begin(MHD_Connection* connection, const char* url, const char* method, void** context)
    {
        auto* exchange =
            new Exchange{.Method = method,
                         .Path = url,
                         .AsSuccess = HeaderValue(connection, "X-ReportErrorAsSuccess") == "true",
                         .Ticket = HeaderValue(connection, "X-Authorization"),
                         .EntityToken = HeaderValue(connection, "X-EntityToken"),
                         .Authorization = HeaderValue(connection, "Authorization")};
        *context = exchange;
        SetDeadline(connection, SteadyClock::now() + Options.BodyDeadline);

        {
            const std::scoped_lock lock(mutex);
            if (const auto found = watched.find(connection); found != watched.end() && !found->second.Begun) {
                found->second.Begun = true;
                --unread;
            }
        }
        if (auto refusal = CheckFraming(connection, method)) {
            Answering(connection, *exchange);
            return Send(connection, Refuse(*exchange, *refusal));
        }
        if (const std::size_t length = AnnouncedLength(connection);
            exchange->Method == "POST" && length > MAX_BODY_BYTES) {
            exchange->Refused = Refusal(Errors::BODY_TOO_LARGE, "The body is too large");
            if (length > MAX_DROPPED_BYTES) {
                Answering(connection, *exchange);
                return Send(connection, Refuse(*exchange, *exchange->Refused));
            }
        }
        return MHD_YES;
    }

    static void OnCompleted(void* self, MHD_Connection* connection, void** context,
                            MHD_RequestTerminationCode /*reason*/)
    {
        auto& listener = *static_cast<Listener*>(self);
        const std::unique_ptr<Exchange> exchange(static_cast<Exchange*>(std::exchange(*context, nullptr)));
        listener.SetDeadline(connection, SteadyClock::now() + listener.Options.HeaderDeadline);
        if (exchange && exchange->Answering) {
            const std::scoped_lock lock(listener.mutex);
            --listener.answering;
        }
        listener.changed.notify_all();
    }

    static MHD_Result Send(MHD_Connection* connection, const Answer& answer)
    {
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
                                  .Now = Now()};
            return {200, AnswerCall(db, title, call)};
        }
        throw Refusal(Errors::UNKNOWN_ENDPOINT, "There is nothing at this address");
    }

    Timestamp Now() const { return ToTimestamp(Options.Clock()); }

    Answer Download(const std::string& path) const
    {
        auto bytes = title.ReadDownload(path);
        if (!bytes)
            throw Refusal(Errors::UNKNOWN_ENDPOINT, "There is no such file");
        return {200, std::move(*bytes), "application/octet-stream"};
    }

    Answer ReceiveLogs(const std::string& token, const std::string& body)
    {
        if (!SecretsMatch(token, Options.LogToken))
            throw Refusal(Errors::NOT_AUTHENTICATED, "The log token is wrong");
        Transaction transaction(db);
        Telemetry::ReceiveLogs(db, body);
        transaction.Commit();
        return {200, R"({"response":"ok"})"};
    }

    Answer ReceiveAnalytics(const std::string& authorization, const std::string& body)
    {
        if (!Telemetry::IsValidHubToken(authorization, Options.HubKey, Now()))
            throw Refusal(Errors::NOT_AUTHENTICATED, "The hub token is wrong or has expired");
        Transaction transaction(db);
        Telemetry::ReceiveAnalytics(db, body);
        transaction.Commit();
        return {201, ""};
    }

    Title title;
    Database db;
    MHD_Daemon* daemon = nullptr;
    std::unique_ptr<Gate> gate;

    std::mutex mutex;
    std::condition_variable changed;
    std::unordered_map<MHD_Connection*, Watched> watched;
    /// Requests whose header block has come and whose answer is not yet sent.
    int answering = 0;
    /// Connections handed to the library whose request it has not yet begun to read.
    int unread = 0;
    bool stopping = false;
    std::thread watchdog;
    /// Calls whose connection is suspended until their answer is made.
    std::deque<std::pair<MHD_Connection*, Exchange*>> waiting;
    std::vector<std::thread> answerers;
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

const std::string& Server::LogToken() const
{
    return listener->Options.LogToken;
}

} // namespace Tovrik::Backend
