#pragma once

#include "backend/Allowance.h"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tovrik::Backend {

/// The longest deadline that the server's clock can hold.
constexpr std::chrono::milliseconds LONGEST_DEADLINE = std::chrono::hours(24 * 365 * 100);

struct ServerOptions {
    /// Holds `backend.sqlite`; made when missing.
    std::filesystem::path DataDir;
    /// Reads every page of the file at the start, setting it aside as damaged where one cannot be read: for
    /// the game's own backend, whose file holds one player. A shared server's file may be too large for it.
    bool CheckEveryPage = false;
    /// The packed content (`share/tovrik`): `served/` is downloadable, `backend/` describes the title.
    std::filesystem::path ShareDir;

    std::string Host = "127.0.0.1";
    /// Zero picks a free port.
    int Port = 0;
    /// The address that players use, when a proxy stands in front or every address is listened on.
    /// Empty: the one listened on.
    std::string PublicUrl;
    /// The proxies in front, "ADDRESS" or "ADDRESS/BITS" each, whose `X-Forwarded-For` names the client that
    /// a request of theirs counts under in every bound below; from any other peer it changes nothing.
    std::vector<std::string> TrustedProxies;

    // Of each bound below, zero bounds nothing.

    /// How long a client may take to send a request's header block, from its connection or from the end
    /// of its previous request, and then its body. A connection that is late is closed. At most
    /// `LONGEST_DEADLINE`.
    std::chrono::milliseconds HeaderDeadline{10'000};
    std::chrono::milliseconds BodyDeadline{30'000};
    /// The connections that one address may hold at once, from when they are accepted, while their header
    /// block comes and while the request is read and answered, until they close; an IPv6 address counts with
    /// the rest of its /64. A connection past it is closed as soon as it is accepted.
    std::size_t MaxConnectionsPerAddress = 64;
    /// The answering threads that may make the answers of one address at once, of the 16 there are; its
    /// further requests wait, read but not yet looked at, until one of its own is answered. An address with
    /// fewer at work goes first.
    std::size_t MaxAnsweringPerAddress = 4;
    /// The bytes of the answers made for one address and not yet sent whole: past them its further calls
    /// wait to be made until some are, so that clients that read nothing cannot make the server hold an
    /// answer of the largest data on each of their connections. Room for several answers of the largest data.
    std::size_t MaxUnsentBytesPerAddress = std::size_t{64} << 20;
    /// The bytes that the bodies being read and the answers not yet sent may hold in all, whatever their
    /// address: past them the address that holds the most gives way, its connection that holds the most
    /// closed, so that a few addresses within their shares cannot take all the host's memory.
    std::size_t MaxBufferedBytes = std::size_t{256} << 20;
    /// The accounts that one address may make, in any kind of login, and the authorisation codes that it may
    /// ask for, counted by address as connections are. Neither is ever removed by its maker, and a login
    /// needs no ticket, so without these one address could fill the disk. A call past them is refused with
    /// 429. Each must be `Holdable`.
    Rate NewAccountsPerAddress{.Burst = 10, .Interval = std::chrono::hours(1)};
    Rate AuthCodesPerAddress{.Burst = 10, .Interval = std::chrono::minutes(1)};
    /// The sessions that one account keeps: a login past it ends the least recently used one.
    std::size_t MaxSessionsPerAccount = 8;
    /// The device ids that may be linked to one account.
    std::size_t MaxDevicesPerAccount = 16;
    /// The leaderboards that one address may open, by naming one that nobody has named before.
    Rate NewLeaderboardsPerAddress{.Burst = 100, .Interval = std::chrono::minutes(1)};
    /// The receipts that one account keeps of calls that took something; past it the oldest is dropped.
    std::size_t MaxReceiptsPerAccount = 1'000;
    /// The bytes of the values that one account's game may keep, its saves among them: room for three saves
    /// of the largest body and more.
    std::size_t MaxDataBytesPerAccount = std::size_t{8} << 20;
    /// The bytes that the database file may take, whoever fills it: the budgets of many addresses (each IPv6
    /// /64 has its own) could otherwise fill the disk, and then every player's saves would fail. A call that
    /// would make the file larger is refused with 507 `StorageFull` and changes nothing. Room for more than a
    /// hundred accounts that each keep all they may. A call is refused so, too, when it would leave the
    /// file's disk nearly full. The game's own backend keeps one account and no bound in all.
    std::size_t MaxDatabaseBytes = std::size_t{1} << 30;

    /// Called on the server's threads.
    std::function<std::chrono::system_clock::time_point()> Clock = [] {
        return std::chrono::system_clock::now();
    };

    /// The secrets that analytics batches and remote logs must prove. Empty: a random one is made.
    std::string HubKey;
    std::string LogToken;
};

/// The connections that the server holds at once: those whose header block is still coming, and those being
/// read and answered, with a few more while as many are being closed to make room. Fewer than usual when the
/// process may open too few descriptors for them all.
struct Places {
    std::size_t Waiting = 0;
    std::size_t Answered = 0;
    std::size_t GivingWay = 0;
    /// The descriptors that the process may open, and that it would need for the usual places.
    std::size_t Limit = 0;
    std::size_t Needed = 0;
    /// Whether there are fewer than usual.
    bool Reduced = false;
};

/// The game's backend: accounts, cloud saves, inventory, leaderboards, downloads and telemetry over
/// HTTP. It answers on threads of its own from construction to destruction, so it can live inside the
/// game's process as well as in `tovrik-backend`.
class Server {
public:
    /// Returns once requests are accepted. Throws when the database, the content or the port is unusable,
    /// and std::invalid_argument, before anything is opened, for options that cannot be held.
    explicit Server(ServerOptions options);
    /// Lets the requests in progress finish.
    ~Server();

    int Port() const;
    /// "http://HOST:PORT", without a final slash.
    std::string Url() const;
    const std::string& HubKey() const;
    const std::string& LogToken() const;
    /// Where a database that was found damaged at the start now is.
    std::optional<std::filesystem::path> SetAside() const;
    /// Where a log of changes or a journal beside it that cannot be its own was kept at the start.
    std::vector<std::filesystem::path> LogsSetAside() const;
    /// What the descriptors that the process may open left room for, at the start.
    const Backend::Places& Places() const;

private:
    class Listener;
    std::unique_ptr<Listener> listener;
};

} // namespace Tovrik::Backend
