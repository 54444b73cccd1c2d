/*
 * Turns HTTP requests into answers. The edge hands a request to Respond on a thread of its own;
 * Route picks a handler by method and path, and what the handler throws becomes an answer as well.
 * The order of the start matters: options are checked, secrets made, the port taken and the
 * database opened before the edge is started. Requests share one database, one set of limits and
 * one map of open downloads, all held by the Listener, to which Server forwards.
 */
#include "backend/Server.h"

#include "backend/Admission.h"
#include "backend/Api.h"
#include "backend/Database.h"
#include "backend/Edge.h"
#include "backend/Secrets.h"
#include "backend/Telemetry.h"
#include "backend/Title.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <mutex>
#include <regex>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

namespace Tovrik::Backend {
namespace {

/// Threads that make the answers, so that a call waiting for the database holds no connection but its own.
constexpr unsigned ANSWERING_THREADS = 16;
/// Longer than any route takes.
constexpr std::size_t MAX_PATH_BYTES = 2048;

const std::regex DOWNLOAD_ROUTE(std::string(Title::DOWNLOAD_PATH) + "(.{1,1024})");
const std::regex LOGS_ROUTE("/bulk/([^/]{1,256})/tag/.{0,1024}");
const std::regex ANALYTICS_ROUTE("/[^/]{1,256}/messages");
// Matches most log and analytics paths too, such as "/hub/messages", so it must be tried after
// their routes.
const std::regex CALL_ROUTE("/.{1,256}");

/// Refuses options that cannot be held, before anything is opened, and gives a deadline of zero as none.
ServerOptions Checked(ServerOptions options)
{
    // Built and dropped at once, so that whatever its constructor throws for a bad entry comes
    // before anything is opened. The edge gets another, made from the same list.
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
        // The rest of the server then needs no case for "no deadline": 0 ms becomes
        // 3,153,600,000,000 ms, a hundred years of 365 days.
        if (deadline->count() <= 0)
            *deadline = LONGEST_DEADLINE;
    }
    return options;
}

} // namespace

// An OpenFile owns its descriptor. Downloads share it through shared_ptr, so this runs when the
// last answer that holds the file lets go.
OpenFile::~OpenFile()
{
    ::close(Descriptor);
}

// Gives the refusal that can be decided from the path and the tokens alone, or nothing when the
// body has to be read first. The method is not looked at here; Route does that.
std::optional<Refusal> RefusalBeforeTheBody(const Exchange& request)
{
    if (request.Path.size() > MAX_PATH_BYTES)
        return Refusal(Errors::UNKNOWN_ENDPOINT, "There is nothing at this address");
    // These two prove themselves by a log token in the path or a hub token in the Authorization
    // header, not by a ticket. ReceiveLogs and ReceiveAnalytics check those.
    if (std::regex_match(request.Path, LOGS_ROUTE) || std::regex_match(request.Path, ANALYTICS_ROUTE))
        return std::nullopt;
    return RefusalOfAnyBody(
        ApiRequest{.Path = request.Path, .Ticket = request.Ticket, .EntityToken = request.EntityToken});
}

/// The server: its routes, over the edge that reads the requests and writes the answers.
class Server::Listener {
public:
    // Members are initialised in the order of their declaration, not of this list. Options comes
    // first in both, so refused options throw before the title is read.
    explicit Listener(ServerOptions serverOptions)
        : Options(Checked(std::move(serverOptions))), title(Options.ShareDir), places(SizePlaces())
    {
        // Made before the edge starts, so that no request is ever compared with an empty secret.
        for (std::string* secret : {&Options.HubKey, &Options.LogToken}) {
            if (secret->empty())
                *secret = NewSecret();
        }
        // The callback uses the database, which does not exist yet at this point. That holds
        // because requests are let in only by Start, the last step below.
        edge = std::make_unique<Edge>(Options.Host, Options.Port,
                                      Edge::Settings{.HeaderDeadline = Options.HeaderDeadline,
                                                     .BodyDeadline = Options.BodyDeadline,
                                                     .MaxBufferedBytes = Options.MaxBufferedBytes,
                                                     .Proxies = TrustedProxies(Options.TrustedProxies),
                                                     .Places = places},
                                      Options.MaxConnectionsPerAddress,
                                      Answering::Limits{.Threads = ANSWERING_THREADS,
                                                        .PerAddress = Options.MaxAnsweringPerAddress,
                                                        .UnsentPerAddress = Options.MaxUnsentBytesPerAddress,
                                                        .BufferedInAll = Options.MaxBufferedBytes},
                                      [this](const Exchange& exchange) { return Respond(exchange); });
        // Port zero asked for a free one; from here on Port() and Url() tell the one really taken.
        Options.Port = edge->Port();
        // Opened once the port is taken, so that a start that cannot serve leaves the file as it was.
        db.emplace(Options.DataDir, Options.CheckEveryPage, Options.MaxDatabaseBytes);
        edge->Start();
    }

    // Stops the edge while all other members are still alive, since Respond uses them from the
    // edge's threads.
    ~Listener() { edge->Stop(); }

    const std::optional<std::filesystem::path>& SetAside() const { return db->SetAside(); }
    const std::vector<std::filesystem::path>& LogsSetAside() const { return db->LogsSetAside(); }

    std::string Url() const
    {
        const bool isIpv6 = Options.Host.find(':') != std::string::npos;
        return fmt::format("http://{}:{}", isIpv6 ? "[" + Options.Host + "]" : Options.Host, Options.Port);
    }

    ServerOptions Options;

private:
    Answer Respond(const Exchange& exchange)
    {
        try {
            return Route(exchange);
        } catch (const Refusal& refusal) {
            // A refusal keeps its own error for the caller. Other exceptions are answered with a
            // general error below, and their text goes to stderr alone.
            return Refuse(exchange.AsSuccess, refusal);
        } catch (const std::exception& error) {
            // The path is left out: a log post carries its token there.
            fmt::print(stderr, "backend: a request failed: {}\n", error.what());
            return Refuse(exchange.AsSuccess, {Errors::INTERNAL, "The backend could not complete the call"});
        }
    }

    Answer Route(const Exchange& exchange)
    {
        std::smatch match;
        // Checked before the patterns, so that they never run over a path longer than 2048 bytes.
        if (exchange.Path.size() > MAX_PATH_BYTES)
            throw Refusal(Errors::UNKNOWN_ENDPOINT, "There is nothing at this address");
        // GET and HEAD reach downloads and nothing else: one that does not match falls through to
        // the refusal at the end. Every other method is treated alike.
        if (exchange.Method == "GET" || exchange.Method == "HEAD") {
            if (std::regex_match(exchange.Path, match, DOWNLOAD_ROUTE))
                return Download(match[1].str());
        } else if (std::regex_match(exchange.Path, match, LOGS_ROUTE)) {
            return ReceiveLogs(match[1].str(), exchange.Body);
        } else if (std::regex_match(exchange.Path, ANALYTICS_ROUTE)) {
            return ReceiveAnalytics(exchange.Authorization, exchange.Body);
        } else if (std::regex_match(exchange.Path, CALL_ROUTE)) {
            // The time is read once, so that the whole call works with a single moment. The limits
            // go by pointer, because what one call uses up must count for the next.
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
        // A path the title does not know and a file that cannot be opened get the same refusal.
        const auto file = title.FindDownload(path);
        auto open = file ? OpenDownload(*file) : nullptr;
        if (!open)
            throw Refusal(Errors::UNKNOWN_ENDPOINT, "There is no such file");
        return {.File = std::move(open)};
    }

    /// A served file, open for its answer. The answers that send one file while it is unchanged share one
    /// descriptor, which is closed when the last of them is done.
    std::shared_ptr<const OpenFile> OpenDownload(const std::filesystem::path& file)
    {
        struct stat found {};
        if (::stat(file.c_str(), &found) != 0)
            return nullptr;
        // A file put in place of another has a different inode, and one rewritten where it lies
        // has a new modification time, so either is opened afresh. Answers already under way keep
        // the old descriptor.
        const auto same = [](const struct stat& a, const struct stat& b) {
            return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
                   a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
        };
        // Held until the new entry is in the map, so that two requests for one file at the same
        // time do not each open it.
        const std::scoped_lock lock(downloadsMutex);
        if (const auto open = downloads.find(file.native()); open != downloads.end()) {
            // The map holds weak pointers, so lock() gives nothing once the last answer has
            // finished, and the file is opened again.
            if (auto shared = open->second.File.lock(); shared && same(open->second.Found, found))
                return shared;
        }
        // O_NOFOLLOW refuses a symbolic link as the last part of the path, though the stat above
        // follows it; such a file counts as missing. O_CLOEXEC keeps the descriptor out of
        // programs that the process starts.
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        struct stat opened {};
        if (fd < 0)
            return nullptr;
        // Asks the descriptor rather than the path, which may have come to name another file since
        // the stat. A directory opens without error too, and is turned away here.
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            ::close(fd);
            return nullptr;
        }
        // From here the OpenFile closes the descriptor; before this, each way out has to do so
        // itself.
        auto shared = std::make_shared<const OpenFile>(fd, opened.st_size);
        // Those no answer sends any more are forgotten, so that the map holds no more than the files.
        std::erase_if(downloads, [](const auto& entry) { return entry.second.File.expired(); });
        // Stores what was found on the descriptor, not on the path, so that later comparisons are
        // with the file really being sent. It replaces the entry of an older version.
        downloads[file.native()] = {.Found = opened, .File = shared};
        return shared;
    }

    Answer ReceiveLogs(const std::string& token, const std::string& body)
    {
        // The token is checked before a transaction is begun, so a wrong one costs the database
        // nothing.
        if (!SecretsMatch(token, Options.LogToken))
            throw Refusal(Errors::NOT_AUTHENTICATED, "The log token is wrong");
        Transaction transaction(*db);
        Telemetry::ReceiveLogs(*db, body);
        // Reached only when every line was parsed and kept; a throw from ReceiveLogs skips it.
        transaction.Commit();
        return {200, R"({"response":"ok"})"};
    }

    Answer ReceiveAnalytics(const std::string& authorization, const std::string& body)
    {
        // The key is the one made or given at the start, and the time comes from the same clock as
        // that of the calls.
        if (!Telemetry::IsValidHubToken(authorization, Options.HubKey, Now()))
            throw Refusal(Errors::NOT_AUTHENTICATED, "The hub token is wrong or has expired");
        Transaction transaction(*db);
        Telemetry::ReceiveAnalytics(*db, body);
        transaction.Commit();
        return {201, ""};
    }

    Title title;
    // Empty until the constructor has taken the port, and set for the rest of the Listener's life.
    std::optional<Database> db;

public:
    /// Sized before the listening socket is opened, from the descriptors open then.
    const Backend::Places places;

private:
    // Built from Options, which must therefore stay declared above it.
    Bounds limits{.NewAccounts = Allowance(Options.NewAccountsPerAddress),
                  .AuthCodes = Allowance(Options.AuthCodesPerAddress),
                  .NewLeaderboards = Allowance(Options.NewLeaderboardsPerAddress),
                  .MaxSessionsPerAccount = Options.MaxSessionsPerAccount,
                  .MaxDevicesPerAccount = Options.MaxDevicesPerAccount,
                  .MaxReceiptsPerAccount = Options.MaxReceiptsPerAccount,
                  .MaxDataBytesPerAccount = Options.MaxDataBytesPerAccount};

    /// The served files being sent, by path, with what they were when opened.
    std::mutex downloadsMutex;
    // Found describes the open descriptor. File does not keep it open; only the answers do.
    struct Served {
        struct stat Found {};
        std::weak_ptr<const OpenFile> File;
    };
    // Guarded by downloadsMutex, since answers are made on several threads.
    std::unordered_map<std::string, Served> downloads;

    /// Last, so that it stops first: the answers that its threads make use all the rest.
    std::unique_ptr<Edge> edge;
};

Server::Server(ServerOptions options) : listener(std::make_unique<Listener>(std::move(options))) {}

// Defined here because destroying the unique_ptr needs the whole Listener, which the header only
// declares.
Server::~Server() = default;

int Server::Port() const
{
    return listener->Options.Port;
}

std::string Server::Url() const
{
    return listener->Url();
}

// The key in use, whether given or made at the start. The reference is good for as long as the
// server lives.
const std::string& Server::HubKey() const
{
    return listener->Options.HubKey;
}

std::optional<std::filesystem::path> Server::SetAside() const
{
    return listener->SetAside();
}

std::vector<std::filesystem::path> Server::LogsSetAside() const
{
    return listener->LogsSetAside();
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
