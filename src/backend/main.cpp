#include "backend/Forwarded.h"
#include "backend/Operator.h"
#include "backend/Server.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <limits>
#include <malloc.h>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/resource.h>

namespace {

using namespace Tovrik::Backend;

template <typename Duration>
std::int64_t Seconds(Duration span)
{
    return std::chrono::duration_cast<std::chrono::seconds>(span).count();
}

/// The most seconds that a flag of a rate's interval takes: more are not a count of milliseconds.
constexpr std::int64_t LONGEST_INTERVAL_SECONDS = std::numeric_limits<std::int64_t>::max() / 1000;

struct Arguments {
    std::string DataDir;
    std::string ShareDir;
    ServerOptions Server;
    std::string Player;
    std::string Name;
    std::string Value;
    int Amount = 1;
    /// The intervals of the server's rates and its deadlines, in seconds.
    std::int64_t NewAccountSeconds = Seconds(ServerOptions{}.NewAccountsPerAddress.Interval);
    std::int64_t AuthCodeSeconds = Seconds(ServerOptions{}.AuthCodesPerAddress.Interval);
    std::int64_t LeaderboardSeconds = Seconds(ServerOptions{}.NewLeaderboardsPerAddress.Interval);
    std::int64_t HeaderSeconds = Seconds(ServerOptions{}.HeaderDeadline);
    std::int64_t BodySeconds = Seconds(ServerOptions{}.BodyDeadline);
};

/// Lets the process open as many descriptors as it may: each connection held is one, and the usual soft
/// limit of 1,024 is short of the server's places.
void AllowAllFiles()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

/// A count that a size holds, written in digits: the parser would take "-1" as the largest.
const CLI::Validator COUNT(
    [](const std::string& text) {
        std::size_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || error != std::errc() || end != text.data() + text.size())
            return fmt::format("{} is not a count from 0 to {}", text,
                               std::numeric_limits<std::size_t>::max());
        return std::string();
    },
    "", "COUNT");

/// A rate of `burst` at once and one more each `seconds`, refused, naming its flags, when it cannot be held.
Rate RateOf(const std::string& name, std::size_t burst, std::int64_t seconds)
{
    const Rate rate{.Burst = burst, .Interval = std::chrono::seconds(seconds)};
    if (!rate.Holdable())
        throw std::invalid_argument(fmt::format(
            "--{}s {} and --{}-interval {} would take more than {} years to be whole again, which cannot be "
            "counted; 0 bounds nothing",
            name, burst, name, seconds, Rate::LONGEST_MILLISECONDS / 1000 / 3600 / 24 / 365));
    return rate;
}

std::string FromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// Runs until SIGINT or SIGTERM.
void Serve(const Arguments& arguments)
{
    // Bodies of up to 2 MiB come and go. At a fixed threshold each has a mapping of its own, handed back
    // whole when freed; the allocator's own threshold would grow to put them in heaps that seldom shrink.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    AllowAllFiles();
    // Blocked before the server's threads exist, so that only the wait below sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    ServerOptions options = arguments.Server;
    options.DataDir = arguments.DataDir;
    options.NewAccountsPerAddress =
        RateOf("new-account", options.NewAccountsPerAddress.Burst, arguments.NewAccountSeconds);
    options.AuthCodesPerAddress =
        RateOf("auth-code", options.AuthCodesPerAddress.Burst, arguments.AuthCodeSeconds);
    options.NewLeaderboardsPerAddress =
        RateOf("new-leaderboard", options.NewLeaderboardsPerAddress.Burst, arguments.LeaderboardSeconds);
    options.HeaderDeadline = std::chrono::seconds(arguments.HeaderSeconds);
    options.BodyDeadline = std::chrono::seconds(arguments.BodySeconds);
    options.ShareDir = arguments.ShareDir;
    if (options.ShareDir.empty())
        options.ShareDir = std::filesystem::canonical("/proc/self/exe").parent_path() / "../share/tovrik";
    while (options.PublicUrl.ends_with('/'))
        options.PublicUrl.pop_back();
    // Not options: a command line is visible to every user of the machine.
    options.HubKey = FromEnvironment("TOVRIK_HUB_KEY");
    options.LogToken = FromEnvironment("TOVRIK_LOG_TOKEN");

    const bool wildcard = options.Host == "0.0.0.0" || options.Host == "::";
    // Those that together hold every address of a family, as two halves do.
    std::vector<std::vector<std::string>> trustingAll;
    for (const int family : {AF_INET, AF_INET6}) {
        if (!TrustedProxies(options.TrustedProxies).TrustsEvery(family))
            continue;
        std::vector<std::string>& named = trustingAll.emplace_back();
        for (const std::string& range : options.TrustedProxies)
            if (TrustedProxies({range}).Holds(family))
                named.push_back(range);
    }
    const bool named = !options.PublicUrl.empty();
    const Server server(std::move(options));
    fmt::print("listening on {}\n", server.Url());
    std::fflush(stdout);
    if (const Places& places = server.Places(); places.Reduced)
        fmt::print(
            stderr,
            "tovrik-backend: the process may open {} descriptors, too few for all its places: it holds "
            "{} connections while their header block comes and {} while they are read and answered, "
            "where {} would hold 512 and 768; raise its hard limit of open files (ulimit -Hn)\n",
            places.Limit, places.Waiting, places.Answered, places.Needed);
    // Download addresses are made from the address listened on, never from what a client says it asked for.
    if (wildcard && !named)
        fmt::print(stderr,
                   "tovrik-backend: games are told to download from {}; name the address that "
                   "they use with --public-url\n",
                   server.Url());
    // Taken as it is, for a proxy may stand anywhere; but the operator hears what it costs.
    for (const std::vector<std::string>& ranges : trustingAll)
        fmt::print(stderr,
                   "tovrik-backend: --trusted-proxy {} {} every peer of {} family, so that any client "
                   "may name itself any address in X-Forwarded-For and no bound of one address holds: "
                   "name only the proxy's own address\n",
                   fmt::join(ranges, " --trusted-proxy "), ranges.size() == 1 ? "trusts" : "together trust",
                   ranges.size() == 1 ? "its" : "their");

    int received = 0;
    sigwait(&stopSignals, &received);
}

void ListPlayers(const Arguments& arguments)
{
    const auto players = Operator(arguments.DataDir).Players();
    constexpr auto ROW = "{:<16}  {:<24}  {:<24}  {:>4}  {}\n";
    fmt::print(ROW, "PLAYER", "CREATED", "LAST LOGIN", "RANK", "RECOVERY CODE");
    for (const PlayerSummary& player : players)
        fmt::print(ROW, player.Id, player.Created, player.LastLogin, player.Rank,
                   player.HasRecoveryCode ? "yes" : "no");
}

const std::map<std::string, RecordKind> RECORD_KINDS = {
    {"logs", RecordKind::Log}, {"analytics", RecordKind::Analytics}, {"events", RecordKind::PlayerEvent}};

void ListRecords(const Arguments& arguments)
{
    for (const std::string& record : Operator(arguments.DataDir).Records(RECORD_KINDS.at(arguments.Name)))
        fmt::print("{}\n", record);
}

void AddCommands(CLI::App& app, Arguments& args)
{
    const auto command = [&](const char* name, const char* description, std::function<void()> run) {
        CLI::App* added = app.add_subcommand(name, description)->callback(std::move(run));
        added->add_option("--data-dir", args.DataDir, "The folder of backend.sqlite")->required();
        return added;
    };
    const auto playerCommand = [&](const char* name, const char* description, std::function<void()> run) {
        CLI::App* added = command(name, description, std::move(run));
        added->add_option("player", args.Player, "The player's id")->required();
        return added;
    };

    CLI::App* serve = command("serve", "Answer games until interrupted", [&args] { Serve(args); });
    serve->footer("Of each bound, 0 bounds nothing.");
    serve->add_option("--host", args.Server.Host, "The address to listen on")->capture_default_str();
    serve->add_option("--port", args.Server.Port, "The port; 0 picks a free one")
        ->check(CLI::Range(0, 65535));
    serve->add_option("--public-url", args.Server.PublicUrl,
                      "The address that players use, if not the one listened on");
    serve->add_option("--share-dir", args.ShareDir,
                      "The packed content, if not the one built with this program");
    serve
        ->add_option("--trusted-proxy", args.Server.TrustedProxies,
                     "A proxy in front, ADDRESS or ADDRESS/BITS, whose X-Forwarded-For names the client that "
                     "its requests count under; repeatable")
        ->type_name("ADDRESS[/BITS]")
        ->check([](const std::string& range) {
            try {
                TrustedProxies({range});
                return std::string();
            } catch (const std::invalid_argument& error) {
                return std::string(error.what());
            }
        });
    // Every bound of the server has a flag, and of each, 0 bounds nothing.
    const auto deadline = [serve](const std::string& name, std::int64_t& seconds, const std::string& what) {
        serve
            ->add_option("--" + name + "-deadline", seconds, "Seconds that a client may take to send " + what)
            ->capture_default_str()
            ->check(CLI::Range(std::int64_t{0}, Seconds(LONGEST_DEADLINE)));
    };
    deadline("header", args.HeaderSeconds, "a request's header block");
    deadline("body", args.BodySeconds, "a request's body");
    const auto byAddress = [serve](const std::string& name, std::size_t& bound, const std::string& what) {
        serve->add_option("--" + name + "-per-address", bound, what)->capture_default_str()->check(COUNT);
    };
    byAddress("connections", args.Server.MaxConnectionsPerAddress,
              "The connections that one address may hold at once");
    byAddress("answering", args.Server.MaxAnsweringPerAddress,
              "The answering threads that may make one address's answers at once");
    byAddress("unsent-bytes", args.Server.MaxUnsentBytesPerAddress,
              "The bytes of one address's answers not yet sent, past which its further calls wait");
    // A rate is two flags: how many at once, and the seconds after which one more.
    const auto rate = [serve](const std::string& name, std::size_t& burst, std::int64_t& seconds,
                              const std::string& what) {
        serve->add_option("--" + name + "s", burst, "The " + what + " that one address may make at once")
            ->capture_default_str()
            ->check(COUNT);
        serve->add_option("--" + name + "-interval", seconds, "Seconds after which it may make one more")
            ->capture_default_str()
            ->check(CLI::Range(std::int64_t{0}, LONGEST_INTERVAL_SECONDS));
    };
    rate("new-account", args.Server.NewAccountsPerAddress.Burst, args.NewAccountSeconds, "new accounts");
    rate("auth-code", args.Server.AuthCodesPerAddress.Burst, args.AuthCodeSeconds, "authorisation codes");
    rate("new-leaderboard", args.Server.NewLeaderboardsPerAddress.Burst, args.LeaderboardSeconds,
         "new leaderboards");
    const auto most = [serve](const std::string& name, std::size_t& bound, const std::string& what) {
        serve->add_option("--" + name + "-per-account", bound, what)->capture_default_str()->check(COUNT);
    };
    most("sessions", args.Server.MaxSessionsPerAccount,
         "The sessions that one account keeps; a login past them ends the least recently used");
    most("devices", args.Server.MaxDevicesPerAccount, "The device ids that may be linked to one account");
    most("receipts", args.Server.MaxReceiptsPerAccount,
         "The receipts of taking calls that one account keeps; past them the oldest is dropped");
    most("data-bytes", args.Server.MaxDataBytesPerAccount,
         "The bytes of the values, saves among them, that one account's game may keep");
    serve
        ->add_option(
            "--buffered-bytes", args.Server.MaxBufferedBytes,
            "The bytes that bodies being read and answers not yet sent may hold in all, whatever their "
            "address; past them the address that holds the most gives way")
        ->capture_default_str()
        ->check(COUNT);
    serve
        ->add_option("--database-bytes", args.Server.MaxDatabaseBytes,
                     "The bytes that the database file may take in all, whoever fills it; a call that would "
                     "make it larger, or leave its disk nearly full, is refused")
        ->capture_default_str()
        ->check(COUNT);

    command("players", "List the players", [&args] { ListPlayers(args); });

    CLI::App* set = playerCommand("set", "Set a key of a player's read-only data", [&args] {
        Operator(args.DataDir).SetReadOnlyData(args.Player, args.Name, args.Value);
    });
    set->add_option("key", args.Name, "Such as hacks, bypassFTUE, hardReset or overrides")->required();
    set->add_option("value", args.Value)->required();

    CLI::App* unset = playerCommand("unset", "Remove a key of a player's read-only data", [&args] {
        Operator(args.DataDir).SetReadOnlyData(args.Player, args.Name, std::nullopt);
    });
    unset->add_option("key", args.Name)->required();

    CLI::App* item = playerCommand("grant-item", "Put a store item in a player's inventory", [&args] {
        Operator(args.DataDir).GrantItem(args.Player, args.Name, args.Amount);
    });
    item->add_option("item", args.Name, "The store item's id")->required();
    item->add_option("uses", args.Amount)->capture_default_str();

    CLI::App* currency = playerCommand("grant-currency", "Add to a player's balance of a currency", [&args] {
        Operator(args.DataDir).GrantCurrency(args.Player, args.Name, args.Amount);
    });
    currency->add_option("code", args.Name, "CG is paid out as gold")->required();
    currency->add_option("amount", args.Amount)->required();

    CLI::App* records =
        command("records", "Print the telemetry kept, as JSON lines", [&args] { ListRecords(args); });
    records->add_option("kind", args.Name)->required()->check(CLI::IsMember(RECORD_KINDS));
}

} // namespace

int main(int argc, char** argv)
{
    Arguments arguments;
    CLI::App app("Tovrik's backend: accounts, cloud saves, leaderboards and downloads.", "tovrik-backend");
    app.require_subcommand(1);
    AddCommands(app, arguments);

    try {
        app.parse(argc, argv);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "tovrik-backend: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
