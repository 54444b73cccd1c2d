#include "backend/Allowance.h"
#include "backend/Database.h"
#include "backend/ServerFixture.h"
#include "backend/Wire.h"
#include "support/BackendProgram.h"
#include "support/FullDisk.h"

#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <atomic>
#include <condition_variable>
#include <csignal>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <netinet/in.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace Tovrik::Backend {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using HostileClients = ServerFixture;

constexpr std::size_t MiB = std::size_t{1} << 20;
/// Other peers than the tests' own clients, which talk from 127.0.0.1.
constexpr const char* ANOTHER_PEER = "127.0.0.2";

/// A figure of a process from /proc, in bytes: "VmRSS" for its resident memory, "VmHWM" for its peak.
std::size_t Memory(pid_t pid, const std::string& field)
{
    std::ifstream status(fmt::format("/proc/{}/status", pid));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ":"))
            return std::stoull(line.substr(field.size() + 1)) * 1024;
    }
    ADD_FAILURE() << "No " << field << " for " << pid;
    return 0;
}

/// The processor time that a process has taken, its own and the system's for it.
std::chrono::microseconds ProcessorTime(pid_t pid)
{
    std::ifstream stat(fmt::format("/proc/{}/stat", pid));
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long long ticks = 0;
    // The state is the first field after the name; its own time is the twelfth, the system's the thirteenth.
    for (int i = 1; i <= 13 && fields >> field; ++i) {
        if (i >= 12)
            ticks += std::stoll(field);
    }
    return std::chrono::microseconds(ticks * 1'000'000 / sysconf(_SC_CLK_TCK));
}

/// How many times the threads of a process have slept and been woken, all of them together.
long long WakeUps(pid_t pid)
{
    long long total = 0;
    for (const auto& task : std::filesystem::directory_iterator(fmt::format("/proc/{}/task", pid))) {
        std::ifstream status(task.path() / "status");
        for (std::string line; std::getline(status, line);)
            if (line.starts_with("voluntary_ctxt_switches:"))
                total += std::stoll(line.substr(line.find(':') + 1));
    }
    return total;
}

std::size_t OpenFiles(pid_t pid)
{
    const auto files = std::filesystem::directory_iterator(fmt::format("/proc/{}/fd", pid));
    return static_cast<std::size_t>(std::distance(begin(files), end(files)));
}

/// Enough descriptors for hundreds of connections, each end of which may be in this process.
void AllowManyFiles()
{
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, 8192);
    setrlimit(RLIMIT_NOFILE, &limit);
}

std::string Post(const std::string& path, const std::string& ticket, const std::string& body)
{
    return fmt::format(
        "POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Authorization: {}\r\nContent-Length: {}\r\n\r\n{}", path,
        ticket, body.size(), body);
}

/// One call over a connection of its own from `source`; the envelope's error name, or "" after a success.
struct Answered {
    int Status = 0;
    Json Envelope;
};

Answered CallFrom(int port, const char* source, const std::string& path, const Json& body,
                  const std::string& ticket = "")
{
    Wire wire(port, source);
    wire.Send(Post(path, ticket, body.dump()));
    const std::string answer = wire.Read();
    const auto start = answer.find("\r\n\r\n");
    return {StatusOf(answer),
            start == std::string::npos ? Json() : Json::parse(answer.substr(start + 4), nullptr, false)};
}

Json NewDevice(int number)
{
    return {{"AndroidDeviceId", fmt::format("a-device-of-a-stranger-{}", number)}, {"CreateAccount", true}};
}

/// The ticket of a player that another peer makes for itself, with the device of NewDevice(0).
std::string StrangersTicket(int port)
{
    const Answered login = CallFrom(port, ANOTHER_PEER, "/Client/LoginWithAndroidDeviceID", NewDevice(0));
    EXPECT_EQ(login.Status, 200);
    return login.Envelope["data"].value("SessionTicket", "");
}

/// `tovrik-backend serve` over the fixture's folders, as players meet it.
class HostilePeers : public ServerFixture {
protected:
    HostilePeers() { server.reset(); }

    /// The address sanitizer holds freed memory back, so what the allocator hands back cannot be seen.
    static bool MemoryIsMeasured()
    {
#if defined(__SANITIZE_ADDRESS__)
        return false;
#else
        return true;
#endif
    }

    BackendProgram Serve(const std::string& rest = "") const
    {
        return BackendProgram(TOVRIK_BACKEND_PROGRAM,
                              fmt::format("serve --data-dir '{}' --share-dir '{}' {}",
                                          (root / "data").string(), (root / "share").string(), rest));
    }
};

TEST_F(HostileClients, ABodyIsReadOnlyForAPost)
{
    const std::string head = " /content/index.json HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    for (const std::string method : {"GET", "HEAD", "PUT", "DELETE", "OPTIONS", "PATCH", "BREW"}) {
        for (const std::string framing : {"Content-Length: 67108864\r\n", "Transfer-Encoding: chunked\r\n"}) {
            // Answered without the body, which never comes.
            Wire wire(server->Port());
            ASSERT_TRUE(wire.Send(method + head + framing + "\r\n"));
            EXPECT_EQ(StatusOf(wire.Read(2s)), 400) << method << ' ' << framing;
        }
    }
    Wire empty(server->Port());
    ASSERT_TRUE(empty.Send("GET" + head + "Content-Length: 0\r\n\r\n"));
    EXPECT_EQ(StatusOf(empty.Read()), 200);

    // However the body comes, no more than 2 MiB of it is kept, and a body too large for that is refused.
    TestClient anna = Player("anna");
    Wire post(server->Port());
    ASSERT_TRUE(post.Send(Post("/Client/UpdateUserData", anna.Ticket, std::string(3 * MiB, ' '))));
    EXPECT_EQ(StatusOf(post.Read()), 413);
}

TEST_F(HostileClients, AStrangersBodyIsNeverParsed)
{
    // The session is checked first, so a stranger hears only that; and no body holds more values than parsing
    // it may cost.
    const std::string values = R"([")" + std::string(200'000, '0') + R"("])";
    std::string many = "[0";
    for (int i = 0; i < 70'000; ++i)
        many += ",0";
    many += "]";
    TestClient anna = Player("anna");
    TestClient stranger = Stranger();
    stranger.Ticket = "not-a-ticket";
    EXPECT_EQ(stranger.Post("/Client/UpdateUserData", "{not json").Error(), "NotAuthenticated");
    EXPECT_EQ(stranger.Post("/Client/UpdateUserData", many).Error(), "NotAuthenticated");
    EXPECT_EQ(anna.Post("/Client/UpdateUserData", many).Error(), "InvalidRequest");
    EXPECT_EQ(anna.Post("/Client/LoginWithAndroidDeviceID", many).Error(), "InvalidRequest");
    EXPECT_EQ(anna.Post("/Client/UpdateUserData", R"({"Data": {"a": ")" + many + R"("}})").Status, 200);
    EXPECT_EQ(anna.Post("/Client/GetTime", values).Error(), "InvalidParams");
}

TEST_F(HostileClients, DownloadsAreSentFromTheirFiles)
{
    std::string bundle(5 * MiB + 7, '\0');
    for (std::size_t i = 0; i < bundle.size(); ++i)
        bundle[i] = static_cast<char>(i * 7919 % 251);
    Write("share/served/bundles/theme", bundle);
    Write("share/served/empty", "");

    // Several at once, while one client reads nothing.
    Wire idle(server->Port());
    ASSERT_TRUE(idle.Send("GET /content/bundles/theme HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
    std::vector<std::jthread> readers;
    std::vector<Reply> replies(4);
    for (Reply& reply : replies)
        readers.emplace_back([&] { reply = Stranger().Get("/content/bundles/theme"); });
    readers.clear();
    for (const Reply& reply : replies) {
        EXPECT_EQ(reply.Status, 200);
        EXPECT_TRUE(reply.Body == bundle);
    }

    Wire head(server->Port());
    ASSERT_TRUE(head.Send("HEAD /content/bundles/theme HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
    const std::string answer = head.Read();
    EXPECT_EQ(StatusOf(answer), 200);
    EXPECT_NE(answer.find(fmt::format("Content-Length: {}\r\n", bundle.size())), std::string::npos) << answer;
    EXPECT_NE(answer.find("Content-Type: application/octet-stream\r\n"), std::string::npos) << answer;
    EXPECT_TRUE(answer.ends_with("\r\n\r\n")) << answer;
    EXPECT_EQ(Stranger().Get("/content/empty").Status, 200);

    // A file that the packer replaces is sent as it is now.
    Write("share/served/bundles/theme", "new");
    EXPECT_EQ(Stranger().Get("/content/bundles/theme").Body, "new");
    std::filesystem::remove(root / "share/served/bundles/theme");
    EXPECT_EQ(Stranger().Get("/content/bundles/theme").Status, 404);
}

TEST_F(HostileClients, WhatAnAddressClosesIsGivenBackToItsShare)
{
    AllowManyFiles();
    ServerOptions options = Options();
    options.MaxConnectionsPerAddress = 16;
    Restart(std::move(options));

    std::vector<std::unique_ptr<Wire>> held;
    const auto open = [&] {
        return std::ranges::count_if(held, [](const auto& wire) { return !wire->ClosedWithin(0ms); });
    };
    for (int i = 0; i < 40; ++i)
        held.push_back(std::make_unique<Wire>(server->Port(), ANOTHER_PEER));
    for (const auto end = Clock::now() + 5s; open() > 16 && Clock::now() < end;)
        std::this_thread::sleep_for(50ms);
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(open(), 16);
    EXPECT_EQ(Player("anna").Call("GetTime").Status, 200);

    // What closes is given back, once the server has seen it close.
    held.clear();
    for (const auto end = Clock::now() + 5s; Clock::now() < end;) {
        held.resize(16);
        for (auto& wire : held) {
            if (!wire || wire->ClosedWithin(0ms))
                wire = std::make_unique<Wire>(server->Port(), ANOTHER_PEER);
        }
        std::this_thread::sleep_for(100ms);
        if (open() == 16)
            break;
    }
    EXPECT_EQ(open(), 16);
}

TEST_F(HostileClients, OneAddressIsAnsweredByNoMoreThanItsShareOfTheThreads)
{
    // Each call reads the clock once as it is answered: here the clock holds every call until it is let go,
    // and counts those it holds, which is the answering threads at work.
    struct Held {
        std::mutex Mutex;
        std::condition_variable Changed;
        int Now = 0;
        bool Holding = true;
    };
    const auto held = std::make_shared<Held>();
    ServerOptions options = Options();
    const auto share = static_cast<int>(options.MaxAnsweringPerAddress);
    options.Clock = [held, clock = options.Clock] {
        std::unique_lock lock(held->Mutex);
        ++held->Now;
        held->Changed.notify_all();
        held->Changed.wait_for(lock, 20s, [&] { return !held->Holding; });
        --held->Now;
        return clock();
    };
    Restart(std::move(options));
    const auto holdsWithin = [&](int count, std::chrono::milliseconds patience) {
        std::unique_lock lock(held->Mutex);
        return held->Changed.wait_for(lock, patience, [&] { return held->Now >= count; });
    };

    // More calls from one address than there are threads, all read whole.
    const std::string call =
        "POST /Client/GetTime HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2\r\n\r\n{}";
    std::vector<std::unique_ptr<Wire>> wires;
    for (int i = 0; i < 24; ++i) {
        wires.push_back(std::make_unique<Wire>(server->Port(), ANOTHER_PEER));
        ASSERT_TRUE(wires.back()->Send(call));
    }
    EXPECT_TRUE(holdsWithin(share, 5s));
    EXPECT_FALSE(holdsWithin(share + 1, 1s)) << "one address took more than its share of the threads";
    // Another address is answered beside it.
    wires.push_back(std::make_unique<Wire>(server->Port(), "127.0.0.3"));
    ASSERT_TRUE(wires.back()->Send(call));
    EXPECT_TRUE(holdsWithin(share + 1, 5s)) << "another address found no thread";

    {
        const std::scoped_lock lock(held->Mutex);
        held->Holding = false;
    }
    held->Changed.notify_all();
    // The calls that waited are answered as ever, here refused for want of a ticket.
    int answered = 0;
    for (const auto& wire : wires)
        answered += StatusOf(wire->Read(10s)) == 401 ? 1 : 0;
    EXPECT_EQ(answered, 25);
}

TEST_F(HostileClients, AnAddressNotAnsweredLatelyGoesBeforeThoseThatWere)
{
    // As above, the clock holds each call that reads it, here until it is let go one at a time; a download
    // reads no clock, so another address's download is answered as soon as a thread takes it.
    struct Held {
        std::mutex Mutex;
        std::condition_variable Changed;
        int Now = 0;
        int Let = 0;
        bool Holding = false;
    };
    const auto held = std::make_shared<Held>();
    ServerOptions options = Options();
    options.Clock = [held, clock = options.Clock] {
        std::unique_lock lock(held->Mutex);
        ++held->Now;
        held->Changed.notify_all();
        held->Changed.wait_for(lock, 20s, [&] { return !held->Holding || held->Let > 0; });
        if (held->Holding && held->Let > 0)
            --held->Let;
        --held->Now;
        return clock();
    };
    Write("share/served/small", "small");
    Restart(std::move(options));
    const auto let = [&](bool holding, int calls) {
        const std::scoped_lock lock(held->Mutex);
        held->Holding = holding;
        held->Let += calls;
        held->Changed.notify_all();
    };
    const auto holdsWithin = [&](int count, std::chrono::milliseconds patience) {
        std::unique_lock lock(held->Mutex);
        return held->Changed.wait_for(lock, patience, [&] { return held->Now >= count; });
    };
    const std::string call =
        "POST /Client/GetTime HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2\r\n\r\n{}";
    const auto source = [](int address) { return fmt::format("127.0.0.{}", 10 + address); };

    // More addresses than there are threads have each been answered, and then send four calls each, all
    // read whole: sixteen are held, and of the addresses with none at work, each has calls waiting.
    constexpr int ADDRESSES = 20;
    for (int address = 0; address < ADDRESSES; ++address)
        ASSERT_EQ(CallFrom(server->Port(), source(address).c_str(), "/Client/GetTime", Json::object()).Status,
                  401);
    let(true, 0);
    std::vector<std::unique_ptr<Wire>> wires;
    for (int address = 0; address < ADDRESSES; ++address) {
        for (int i = 0; i < 4; ++i) {
            wires.push_back(std::make_unique<Wire>(server->Port(), source(address).c_str()));
            ASSERT_TRUE(wires.back()->Send(call));
        }
    }
    ASSERT_TRUE(holdsWithin(16, 5s));
    std::this_thread::sleep_for(300ms);
    // Another address, answered by no thread yet, comes after all of them, and one thread comes free.
    Wire another(server->Port(), "127.0.0.3");
    ASSERT_TRUE(another.Send("GET /content/small HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
    std::this_thread::sleep_for(300ms);
    let(true, 1);
    EXPECT_EQ(StatusOf(another.Read(3s)), 200)
        << "the thread that came free took a call of an address answered before, not the other's";

    let(false, 0);
    int answered = 0;
    for (const auto& wire : wires)
        answered += StatusOf(wire->Read(10s)) == 401 ? 1 : 0;
    EXPECT_EQ(answered, 4 * ADDRESSES);
}

TEST_F(HostileClients, AFewAddressesThatHoldAllTheyMayLeaveAnotherAnswered)
{
    AllowManyFiles();
    // Silent, eight addresses that hold their whole share of connections are as many as may wait for their
    // header block; sending a body slowly or reading nothing of a download, twelve are as many as the server
    // serves.
    struct Case {
        const char* Name;
        int Addresses;
        const char* Sent;
        /// Whether the connections are seen to close, which reads what they are sent.
        bool Watched = true;
    };
    const std::array<Case, 3> cases = {{
        {"silent", 8, ""},
        {"sending a body", 12,
         "POST /Client/GetTime HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100\r\n\r\n{"},
        {"reading nothing", 12, "GET /content/bundles/large HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", false},
    }};
    Write("share/served/bundles/large", std::string(8 * MiB, 'x'));
    for (const Case& attack : cases) {
        Restart();
        std::vector<std::unique_ptr<Wire>> held;
        for (int address = 0; address < attack.Addresses; ++address) {
            for (int i = 0; i < 64; ++i) {
                held.push_back(
                    std::make_unique<Wire>(server->Port(), fmt::format("127.0.0.{}", 10 + address).c_str()));
                ASSERT_TRUE(held.back()->Send(attack.Sent));
            }
        }
        // Until the server has taken them all.
        std::this_thread::sleep_for(500ms);
        const auto closed = [&] {
            return attack.Watched
                       ? std::ranges::count_if(held, [](const auto& wire) { return wire->ClosedWithin(0ms); })
                       : 0;
        };
        const auto before = closed();
        for (int call = 0; call < 4; ++call) {
            Wire another(server->Port(), "127.0.0.3");
            const auto start = Clock::now();
            ASSERT_TRUE(another.Send(
                "POST /Client/GetTime HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2\r\n\r\n{}"));
            EXPECT_EQ(StatusOf(another.Read(5s)), 401) << attack.Name;
            EXPECT_LT(Clock::now() - start, 2s) << attack.Name;
        }
        // Those that gave way were their addresses' longest waiting, one for each call at most.
        if (attack.Watched) {
            std::this_thread::sleep_for(200ms);
            EXPECT_GE(closed() - before, 1) << attack.Name;
            EXPECT_LE(closed() - before, 4) << attack.Name;
        }
    }
}

TEST_F(HostileClients, CallsWaitingForAThreadGiveWayToAnotherAddress)
{
    AllowManyFiles();
    // Each call takes a while, so that the calls of thirteen addresses, sent again as each is answered,
    // always fill the server's places while they wait, read whole, for an answering thread.
    ServerOptions options = Options();
    options.Clock = [clock = options.Clock] {
        std::this_thread::sleep_for(20ms);
        return clock();
    };
    Restart(std::move(options));
    TestClient anna = Player("anna");
    const std::string call =
        "POST /Client/GetTime HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2\r\n\r\n{}";
    std::atomic<bool> done = false;
    std::atomic<int> refused = 0;
    std::jthread peers([&] {
        std::vector<std::unique_ptr<Wire>> wires(13 * 64);
        for (const auto end = Clock::now() + 30s; !done && Clock::now() < end;) {
            for (std::size_t i = 0; i < wires.size(); ++i) {
                if (wires[i] && !wires[i]->ClosedWithin(0ms))
                    continue;
                wires[i] =
                    std::make_unique<Wire>(server->Port(), fmt::format("127.0.0.{}", 10 + i / 64).c_str());
                wires[i]->Send(call, 0ms);
            }
            std::this_thread::sleep_for(5ms);
        }
    });
    std::this_thread::sleep_for(2s);
    Clock::duration slowest{};
    for (int save = 0; save < 20; ++save) {
        const auto start = Clock::now();
        const Reply saved = anna.Call("UpdateUserData", {{"Data", {{"n", std::to_string(save)}}}});
        slowest = std::max(slowest, Clock::now() - start);
        refused += saved.Status == 200 ? 0 : 1;
        EXPECT_EQ(saved.Status, 200) << saved.Body;
    }
    done = true;
    fmt::print(
        "beside thirteen addresses' calls waiting for a thread, {} of 20 saves failed, the slowest took {} "
        "ms\n",
        refused.load(), slowest / 1ms);
    EXPECT_LT(slowest, 2s);
}

TEST_F(HostileClients, OneAddressMakesAsManyAccountsAndCodesAsItMay)
{
    const int port = server->Port();
    // As many as one address may make at once, then nothing until its budget grows again.
    std::vector<std::string> made;
    for (int i = 0; i < 30; ++i) {
        const Answered login = CallFrom(port, ANOTHER_PEER, "/Client/LoginWithAndroidDeviceID", NewDevice(i));
        if (i < 10) {
            EXPECT_EQ(login.Status, 200) << i;
            made.push_back(login.Envelope["data"].value("PlayFabId", ""));
        } else {
            EXPECT_EQ(login.Status, 429) << i;
            EXPECT_EQ(login.Envelope.value("code", 0), 429) << i;
            EXPECT_EQ(login.Envelope.value("error", ""), "TooManyRequests") << i;
        }
    }
    EXPECT_EQ(Admin().Players().size(), 10);
    // Neither the accounts it made nor another address are refused anything.
    EXPECT_EQ(CallFrom(port, ANOTHER_PEER, "/Client/LoginWithAndroidDeviceID", NewDevice(3))
                  .Envelope["data"]
                  .value("PlayFabId", ""),
              made[3]);
    EXPECT_EQ(Player("anna").Call("GetTime").Status, 200);
    for (int i = 0; i < 30; ++i) {
        const Answered code = CallFrom(port, ANOTHER_PEER, "/SignIn/GetAuthCode",
                                       {{"RecoveryCode", fmt::format("a-recovery-code-{}", i)}});
        EXPECT_EQ(code.Status, i < 10 ? 200 : 429) << i;
    }
    EXPECT_FALSE(Stranger().AuthCode("a-recovery-code-of-anna").empty());
    // A code spent on a new account counts as an account too.
    Advance(1min);
    const Json code =
        CallFrom(port, ANOTHER_PEER, "/SignIn/GetAuthCode", {{"RecoveryCode", "a-recovery-code-x"}})
            .Envelope["data"]["ServerAuthCode"];
    EXPECT_EQ(CallFrom(port, ANOTHER_PEER, "/Client/LoginWithGoogleAccount",
                       {{"ServerAuthCode", code}, {"CreateAccount", true}})
                  .Status,
              429);

    Advance(1h);
    EXPECT_EQ(CallFrom(port, ANOTHER_PEER, "/Client/LoginWithAndroidDeviceID", NewDevice(30)).Status, 200);
    EXPECT_EQ(CallFrom(port, ANOTHER_PEER, "/Client/LoginWithAndroidDeviceID", NewDevice(31)).Status, 429);
}

TEST_F(HostileClients, LoginsKeepAsManySessionsOfAnAccountAsItMay)
{
    const auto sessions = [this] {
        Database db(root / "data");
        Transaction transaction(db);
        return db.First("SELECT count(*) FROM sessions")->Int(0);
    };
    // A session in use is renewed, so the one that a running game holds is kept.
    TestClient kept = Player("anna");
    const TestClient unused = Player("anna");
    Advance(2h);
    EXPECT_EQ(kept.Call("GetTime").Status, 200);
    std::vector<TestClient> logins;
    for (int i = 0; i < 7; ++i)
        logins.push_back(Player("anna"));
    EXPECT_EQ(kept.Call("GetTime").Status, 200);
    EXPECT_EQ(unused.Call("GetTime").Error(), "NotAuthenticated");
    EXPECT_EQ(sessions(), 8);

    for (int i = 0; i < 40; ++i)
        logins.push_back(Player("anna"));
    EXPECT_EQ(sessions(), 8);
    EXPECT_EQ(logins.front().Call("GetTime").Error(), "NotAuthenticated");
    EXPECT_EQ(logins.back().Call("GetTime").Status, 200);
}

TEST_F(HostileClients, OneAddressOpensAsManyLeaderboardsAsItMay)
{
    ServerOptions options = Options();
    options.NewLeaderboardsPerAddress = {.Burst = 3, .Interval = 1min};
    Restart(std::move(options));
    const TestClient anna = Player("anna");
    const auto look = [&](const std::string& name) {
        return anna.Function("GetPlayerLeaderboardScoreNew", {{"LeaderboardId", name}});
    };
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(look(fmt::format("board-{}", i)).Status, 200) << i;
    const Reply refused = anna.Function("UpdatePlayersLeaderboardScore",
                                        {{"StatisticName", "board-3"}, {"UpdatedScoreValue", 5}});
    EXPECT_EQ(refused.Status, 429);
    EXPECT_EQ(refused.Error(), "TooManyRequests");
    // What is open stays open to it, and another address opens its own.
    EXPECT_EQ(anna.Function("UpdatePlayersLeaderboardScore",
                            {{"StatisticName", "board-1"}, {"UpdatedScoreValue", 5}})
                  .Status,
              200);
    const Answered bo =
        CallFrom(server->Port(), ANOTHER_PEER, "/Client/LoginWithAndroidDeviceID", NewDevice(0));
    const std::string ticket = bo.Envelope["data"].value("SessionTicket", "");
    EXPECT_EQ(CallFrom(server->Port(), ANOTHER_PEER, "/Client/ExecuteCloudScript",
                       {{"FunctionName", "GetPlayerLeaderboardScoreNew"},
                        {"FunctionParameter", {{"LeaderboardId", "board-3"}}}},
                       ticket)
                  .Status,
              200);
    EXPECT_EQ(look("board-4").Status, 429);
    Advance(1min);
    EXPECT_EQ(look("board-4").Status, 200);
    EXPECT_EQ(look("board-5").Status, 429);
}

TEST_F(HostileClients, ACallThatMakesNothingSpendsNothingOfItsAddresssBudget)
{
    ServerOptions options = Options();
    options.NewAccountsPerAddress = {.Burst = 1, .Interval = 1h};
    options.NewLeaderboardsPerAddress = {.Burst = 1, .Interval = 1h};
    Restart(std::move(options));
    const int port = server->Port();
    // Each is refused after it has taken from the budget, so its account or leaderboard is undone.
    Json login = NewDevice(0);
    login["InfoRequestParameters"] = {{"GetTitleData", true}, {"TitleDataKeys", 5}};
    EXPECT_EQ(CallFrom(port, ANOTHER_PEER, "/Client/LoginWithAndroidDeviceID", login).Status, 400);
    EXPECT_TRUE(Admin().Players().empty());
    const Answered made = CallFrom(port, ANOTHER_PEER, "/Client/LoginWithAndroidDeviceID", NewDevice(1));
    ASSERT_EQ(made.Status, 200);
    EXPECT_EQ(CallFrom(port, ANOTHER_PEER, "/Client/LoginWithAndroidDeviceID", NewDevice(2)).Status, 429);

    const std::string ticket = made.Envelope["data"].value("SessionTicket", "");
    const auto score = [&](const Json& value) {
        return CallFrom(port, ANOTHER_PEER, "/Client/ExecuteCloudScript",
                        {{"FunctionName", "UpdatePlayersLeaderboardScore"},
                         {"FunctionParameter", {{"StatisticName", "a-board"}, {"UpdatedScoreValue", value}}}},
                        ticket)
            .Status;
    };
    EXPECT_EQ(score("high"), 400);
    EXPECT_EQ(score(5), 200);
    EXPECT_EQ(CallFrom(port, ANOTHER_PEER, "/Client/ExecuteCloudScript",
                       {{"FunctionName", "GetPlayerLeaderboardScoreNew"},
                        {"FunctionParameter", {{"LeaderboardId", "another-board"}}}},
                       ticket)
                  .Status,
              429);
}

TEST_F(HostileClients, ManyAddressesCostEachTakeOfABudgetLittle)
{
    // As a peer holding many IPv6 /64s could have: every budget still spent, so nothing can be forgotten.
    Allowance allowance({.Burst = 10, .Interval = 1h});
    constexpr int ADDRESSES = 40'000;
    const auto start = Clock::now();
    for (int i = 0; i < ADDRESSES; ++i)
        ASSERT_TRUE(allowance.Take(fmt::format("address-{}", i), 0));
    EXPECT_LT(Clock::now() - start, 2s);
    EXPECT_TRUE(allowance.Take("address-0", 0));
}

TEST_F(HostileClients, AnAccountKeepsItsNewestReceipts)
{
    ServerOptions options = Options();
    options.MaxReceiptsPerAccount = 5;
    Restart(std::move(options));
    const TestClient anna = Player("anna");
    Admin().GrantCurrency(anna.Id, "CG", 250);
    const auto consume = [&](int id) {
        return anna.Function("ConsumeCompensationGold", {{"RequestId", fmt::format("request-{}", id)}})
            .Data()["FunctionResult"]["GO"];
    };
    EXPECT_EQ(consume(0), 250);
    for (int id = 1; id < 20; ++id) {
        Advance(1s);
        EXPECT_EQ(consume(id), 0);
    }
    Database db(root / "data");
    Transaction transaction(db);
    EXPECT_EQ(db.First("SELECT count(*) FROM receipts")->Int(0), 5);
    EXPECT_FALSE(db.First("SELECT 1 FROM receipts WHERE request_id = 'request-0'"));
    EXPECT_TRUE(db.First("SELECT 1 FROM receipts WHERE request_id = 'request-19'"));
}

TEST_F(HostileClients, AnAccountsDataTakesNoMoreRoomThanItMay)
{
    ServerOptions options = Options();
    options.MaxDataBytesPerAccount = 100;
    Restart(std::move(options));
    TestClient anna = Player("anna");
    const auto save = [&](const char* key, std::size_t bytes) {
        return anna.Call("UpdateUserData", {{"Data", {{key, std::string(bytes, 's')}}}});
    };
    EXPECT_EQ(save("gameModel", 60).Status, 200);
    EXPECT_EQ(save("gameModelLte", 60).Error(), "InvalidParams");
    // A save that replaces another counts once, and a refused one changes nothing.
    EXPECT_EQ(save("gameModel", 90).Status, 200);
    EXPECT_EQ(anna.LogIn("anna")["UserData"].size(), 1);
    EXPECT_EQ(save("gameModel", 101).Error(), "InvalidParams");
    EXPECT_EQ(anna.LogIn("anna")["UserData"]["gameModel"]["Value"], std::string(90, 's'));
    // A value counts as it is answered: a control character as six bytes, a quote as two.
    const auto saveText = [&](const std::string& text) {
        return anna.Call("UpdateUserData", {{"Data", {{"gameModel", text}}}});
    };
    EXPECT_EQ(saveText(std::string(17, '\x01')).Error(), "InvalidParams");
    EXPECT_EQ(saveText(std::string(51, '"')).Error(), "InvalidParams");
    EXPECT_EQ(saveText(std::string(16, '\x01')).Status, 200);

    // What a database of the version before holds counts too.
    server.reset();
    {
        Database db(root / "data");
        Transaction transaction(db);
        db.Execute("DROP INDEX player_data_bytes");
        db.Execute("ALTER TABLE player_data DROP COLUMN bytes");
        db.Execute("DROP INDEX sessions_by_use");
        db.Execute("ALTER TABLE sessions DROP COLUMN used");
        db.Execute("PRAGMA user_version = 4");
        transaction.Commit();
    }
    options = Options();
    options.MaxDataBytesPerAccount = 100;
    Restart(std::move(options));
    anna.Port = server->Port();
    EXPECT_EQ(save("gameModelLte", 5).Error(), "InvalidParams");
    EXPECT_EQ(save("gameModelLte", 4).Status, 200);
}

TEST_F(HostileClients, AllTheAccountsTogetherTakeNoMoreRoomThanTheDatabaseMay)
{
    ServerOptions options = Options();
    options.MaxDatabaseBytes = 2 * MiB;
    Restart(std::move(options));
    TestClient anna = Player("anna");
    TestClient bo = Player("bo");
    const auto save = [](const TestClient& player, const std::string& key, char fill) {
        return player.Call("UpdateUserData", {{"Data", {{key, std::string(300 * 1024, fill)}}}});
    };

    // Each account is well within its own bound; together they reach the database's.
    int kept = 0;
    Reply refused;
    for (int key = 0; key < 8 && refused.Status == 0; ++key) {
        for (const TestClient* player : {&anna, &bo}) {
            if (const Reply reply = save(*player, fmt::format("k{}", key), 'a'); reply.Status == 200)
                ++kept;
            else if (refused.Status == 0)
                refused = reply;
        }
    }
    EXPECT_GE(kept, 4);
    EXPECT_LT(kept, 16);
    ASSERT_EQ(refused.Status, 507) << refused.Body;
    const Json envelope = Json::parse(refused.Body);
    EXPECT_EQ(envelope["error"], "StorageFull");
    EXPECT_EQ(envelope["errorCode"], 1500);
    EXPECT_EQ(envelope["status"], "InsufficientStorage");
    // Honouring the game's header, as every refusal does.
    const Reply asSuccess =
        anna.Post("/Client/UpdateUserData", Json{{"Data", {{"k9", std::string(300 * 1024, 'a')}}}}.dump(),
                  {{"X-ReportErrorAsSuccess", "true"}});
    EXPECT_EQ(asSuccess.Status, 200);
    EXPECT_EQ(Json::parse(asSuccess.Body)["code"], 507);

    // A refused save changes nothing; one that replaces as much as it adds is kept, and so is one made room
    // for by a removal.
    const Json before = anna.LogIn("anna")["UserData"];
    EXPECT_EQ(save(anna, "k0", 'b').Status, 200);
    Json after = anna.LogIn("anna")["UserData"];
    EXPECT_EQ(after.size(), before.size());
    EXPECT_EQ(after["k0"]["Value"], std::string(300 * 1024, 'b'));
    EXPECT_EQ(anna.Call("UpdateUserData", {{"Data", {{"k0", nullptr}}}}).Status, 200);
    EXPECT_EQ(save(bo, "another", 'c').Status, 200);

    server.reset();
    EXPECT_LE(std::filesystem::file_size(root / "data" / Database::FILE_NAME), 2 * MiB);
}

TEST_F(HostileClients, AtTheDatabasesBoundPlayersStillSignInBuyAndPostScores)
{
    ServerOptions options = Options();
    options.MaxDatabaseBytes = 2 * MiB;
    options.NewAccountsPerAddress = {};
    Restart(std::move(options));
    std::vector<TestClient> players;
    for (int i = 0; i < 24; ++i) {
        players.push_back(Player(fmt::format("returning-{}", i)));
        Admin().GrantCurrency(players.back().Id, "GO", 100);
    }

    // One player stores all that the database takes, down to its last small value.
    TestClient filler = Player("filler");
    int key = 0;
    for (const std::size_t size : {std::size_t{256} << 10, std::size_t{16} << 10, std::size_t{1} << 10})
        for (int tries = 0; tries < 200; ++tries)
            if (filler
                    .Call("UpdateUserData", {{"Data", {{fmt::format("k{}", key++), std::string(size, 'f')}}}})
                    .Status != 200)
                break;
    EXPECT_EQ(filler.Call("UpdateUserData", {{"Data", {{"one-more", std::string(1024, 'f')}}}}).Error(),
              "StorageFull");

    // What keeps a game going takes little and is not a store: the others still sign in again, buy and
    // post their scores, and save at the size they saved before.
    for (TestClient& player : players) {
        const std::string device = fmt::format("returning-{}", &player - players.data());
        for (int login = 0; login < 3; ++login)
            EXPECT_NO_THROW(player.LogIn(device)) << device;
        EXPECT_EQ(player.Call("PurchaseItem", {{"ItemId", "lamp"}, {"VirtualCurrency", "GO"}, {"Price", 60}})
                      .Status,
                  200)
            << device;
        EXPECT_EQ(player
                      .Function("UpdatePlayersLeaderboardScore",
                                {{"StatisticName", "race"}, {"UpdatedScoreValue", 5}})
                      .Status,
                  200)
            << device;
    }
    EXPECT_EQ(filler.Call("UpdateUserData", {{"Data", {{"k0", std::string(256 << 10, 'g')}}}}).Status, 200);

    server.reset();
    EXPECT_LE(std::filesystem::file_size(root / "data" / Database::FILE_NAME), 2 * MiB);
}

TEST_F(HostileClients, ADiskWithLessRoomThanTheDatabasesBoundBoundsItToo)
{
    server.reset();
    std::filesystem::create_directories(root / "data");
    const SmallDisk disk(root / "data", 24 * MiB);
    if (!disk.IsMounted())
        GTEST_SKIP() << "a disk of its own needs the right to mount one";
    ServerOptions options = Options();
    options.NewAccountsPerAddress = {};
    Restart(std::move(options));
    std::vector<TestClient> players;
    for (int i = 0; i < 8; ++i)
        players.push_back(Player(fmt::format("returning-{}", i)));
    const auto save = [](const TestClient& player, const std::string& key, std::size_t size) {
        return player.Call("UpdateUserData", {{"Data", {{key, std::string(size, 'f')}}}});
    };
    ASSERT_EQ(save(players[0], "game", 4 << 10).Status, 200);

    // Accounts of one address store all that they may, which together is more than the disk holds.
    Reply refused;
    for (int filler = 0; filler < 6 && refused.Status == 0; ++filler) {
        const TestClient account = Player(fmt::format("filler-{}", filler));
        for (int key = 0; key < 30 && refused.Status == 0; ++key)
            if (const Reply reply = save(account, fmt::format("k{}", key), 256 << 10); reply.Status != 200)
                refused = reply;
    }
    EXPECT_EQ(refused.Error(), "StorageFull") << refused.Body;

    // What is left on the disk is left to the others, as at the bound.
    for (TestClient& player : players)
        for (int login = 0; login < 3; ++login)
            EXPECT_NO_THROW(player.LogIn(fmt::format("returning-{}", &player - players.data())));
    EXPECT_EQ(save(players[0], "game", 4 << 10).Status, 200);
    server.reset();
}

TEST_F(HostileClients, TheDatabaseGoesFirstToTheCallerThatHasHeldItLeast)
{
    Database db(root / "data");
    // Twelve addresses keep fifteen threads taking the database for 50 ms each, as long saves would, while
    // another address takes it for a moment now and then.
    constexpr auto TURN = 50ms;
    std::atomic<bool> done = false;
    std::vector<std::jthread> holders;
    for (int thread = 0; thread < 15; ++thread) {
        holders.emplace_back([&, address = fmt::format("127.0.0.{}", 10 + thread % 12)] {
            for (const auto end = Clock::now() + 20s; !done && Clock::now() < end;) {
                const Transaction transaction(db, address);
                std::this_thread::sleep_for(TURN);
            }
        });
    }
    std::this_thread::sleep_for(1s);
    std::vector<Clock::duration> waited;
    for (int turn = 0; turn < 20; ++turn) {
        const auto start = Clock::now();
        {
            const Transaction transaction(db, ANOTHER_PEER);
            waited.push_back(Clock::now() - start);
        }
        std::this_thread::sleep_for(100ms);
    }
    done = true;
    holders.clear();
    std::ranges::sort(waited);
    fmt::print(
        "beside fifteen threads of twelve addresses holding the database, 20 turns waited {} ms at the "
        "median, {} ms at most\n",
        waited[10] / 1ms, waited.back() / 1ms);
    // It waits for the turn being held when it comes and a few more at most, not for the turns of every
    // thread waiting, nor for whichever of them takes it first again and again (seconds).
    EXPECT_LT(waited[10], 2 * TURN);
    EXPECT_LT(waited.back(), 15 * TURN);
}

TEST_F(HostileClients, ASmallSaveCostsLittleWhateverTheAccountKeeps)
{
    ServerOptions options = Options();
    options.MaxDataBytesPerAccount = 64 * MiB;
    Restart(std::move(options));
    const TestClient anna = Player("anna");
    const TestClient bo = Player("bo");
    for (int i = 0; i < 12; ++i)
        ASSERT_EQ(anna.Call("UpdateUserData",
                            {{"Data", {{fmt::format("key-{}", i), std::string(MiB * 3 / 2, 's')}}}})
                      .Status,
                  200);
    // The median of a few saves of a few bytes, of an account keeping 18 MiB and of one keeping nothing.
    const auto median = [](const TestClient& player) {
        std::vector<Clock::duration> took;
        for (int i = 0; i < 21; ++i) {
            const auto start = Clock::now();
            EXPECT_EQ(player.Call("UpdateUserData", {{"Data", {{"small", std::to_string(i)}}}}).Status, 200);
            took.push_back(Clock::now() - start);
        }
        std::ranges::nth_element(took, took.begin() + 10);
        return std::chrono::duration<double, std::milli>(took[10]).count();
    };
    const double small = median(bo);
    const double large = median(anna);
    EXPECT_LT(large, small * 2 + 4) << large << " ms against " << small << " ms";
}

TEST_F(HostileClients, AnAccountLinksAsManyDevicesAsItMay)
{
    TestClient anna = Player("anna");
    for (int i = 1; i < 16; ++i)
        EXPECT_EQ(anna.Call("LinkAndroidDeviceID", {{"AndroidDeviceId", fmt::format("another-device-{}", i)}})
                      .Status,
                  200);
    const Reply refused = anna.Call("LinkAndroidDeviceID", {{"AndroidDeviceId", "one-device-too-many"}});
    EXPECT_EQ(refused.Error(), "InvalidParams");
    // One already linked is linked again.
    EXPECT_EQ(anna.Call("LinkAndroidDeviceID", {{"AndroidDeviceId", "another-device-3"}}).Status, 200);
    EXPECT_EQ(Stranger()
                  .Call("LoginWithAndroidDeviceID", {{"AndroidDeviceId", "another-device-15"}})
                  .Data()
                  .value("PlayFabId", ""),
              anna.Id);
}

TEST_F(HostilePeers, BodiesOnAGetLeaveItsMemoryWhereItRested)
{
    if (!MemoryIsMeasured())
        GTEST_SKIP() << "The sanitizer's allocator keeps what is freed";
    BackendProgram running = Serve();
    TestClient anna{running.ReadPort()};
    anna.LogIn("anna");
    const std::size_t rested = Memory(running.Pid(), "VmRSS");
    const std::size_t peakBefore = Memory(running.Pid(), "VmHWM");

    const std::string chunk(MiB, 'x');
    const std::string chunked = fmt::format("{:x}\r\n{}\r\n", chunk.size(), chunk);
    for (const bool sized : {true, false, true, false}) {
        Wire wire(anna.Port);
        wire.Send(
            sized ? "GET /content/index.json HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 134217728\r\n\r\n"
                  : "GET /content/index.json HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: "
                    "chunked\r\n\r\n");
        std::size_t sent = 0;
        for (const auto end = Clock::now() + 10s; sent < 128 * MiB && Clock::now() < end;) {
            if (!wire.Send(sized ? chunk : chunked))
                break;
            sent += MiB;
        }
    }
    EXPECT_EQ(anna.Call("GetTime").Status, 200);
    const std::size_t peak = Memory(running.Pid(), "VmHWM");
    const std::size_t after = Memory(running.Pid(), "VmRSS");
    fmt::print(
        "resident memory {} MiB at rest, at most {} MiB under four GETs of 128 MiB bodies, {} MiB after\n",
        rested / MiB, std::max(peak, peakBefore) / MiB, after / MiB);
    EXPECT_LT(peak, std::max(peakBefore, rested) + 16 * MiB);
    EXPECT_LT(after, rested + 16 * MiB);
}

TEST_F(HostilePeers, UnreadDownloadsLeaveItsMemoryWhereItRested)
{
    if (!MemoryIsMeasured())
        GTEST_SKIP() << "The sanitizer's allocator keeps what is freed";
    Write("share/served/bundles/theme", std::string(17 * 1000 * 1000, 't'));
    BackendProgram running = Serve();
    TestClient anna{running.ReadPort()};
    anna.LogIn("anna");
    const std::size_t rested = Memory(running.Pid(), "VmRSS");
    const std::size_t files = OpenFiles(running.Pid());

    std::vector<std::unique_ptr<Wire>> unread;
    for (int i = 0; i < 32; ++i) {
        unread.push_back(std::make_unique<Wire>(anna.Port, ANOTHER_PEER));
        unread.back()->Send("GET /content/bundles/theme HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    }
    std::this_thread::sleep_for(1s);
    const std::size_t held = Memory(running.Pid(), "VmRSS");
    const std::size_t heldFiles = OpenFiles(running.Pid());
    EXPECT_EQ(anna.Call("GetTime").Status, 200);
    unread.clear();
    std::this_thread::sleep_for(500ms);
    const std::size_t after = Memory(running.Pid(), "VmRSS");
    fmt::print("resident memory {} MiB at rest, {} MiB beside 32 unread downloads of 17 MB, {} MiB after; "
               "{} descriptors open at rest, {} beside them\n",
               rested / MiB, held / MiB, after / MiB, files, heldFiles);
    EXPECT_LT(held, rested + 16 * MiB);
    EXPECT_LT(after, rested + 16 * MiB);
    // A socket for each, and the file once.
    EXPECT_LE(heldFiles, files + 32 + 1);
}

TEST_F(HostilePeers, ClientsThatGoWhileTheirDownloadsAreSentLeaveItServing)
{
    Write("share/served/bundles/theme", std::string(17 * 1000 * 1000, 't'));
    BackendProgram running = Serve();
    const int port = running.ReadPort();
    // Twelve addresses fill the places with downloads that they read nothing of, and leave the oldest, which
    // resets them, as they open more; the places being full, others are closed to make room, at any moment
    // of their answers.
    std::vector<std::string> sources;
    for (int i = 0; i < 12; ++i)
        sources.push_back(fmt::format("127.0.0.{}", 10 + i));
    std::deque<std::unique_ptr<Wire>> open;
    const auto end = Clock::now() + 15s;
    for (int i = 0; i < 6000 && Clock::now() < end; ++i) {
        open.push_back(std::make_unique<Wire>(port, sources[i % sources.size()].c_str()));
        open.back()->Send("GET /content/bundles/theme HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", 100ms);
        if (open.size() > 900)
            open.erase(open.begin(), open.begin() + 100);
    }
    open.clear();
    // Answered, if without a session.
    EXPECT_EQ(TestClient{port}.Call("GetTime").Status, 401);
    const int status = running.Stop(SIGTERM);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST_F(HostilePeers, UnreadAnswersOfTheLargestDataLeaveItsMemoryWhereItRested)
{
    if (!MemoryIsMeasured())
        GTEST_SKIP() << "The sanitizer's allocator keeps what is freed";
    BackendProgram running = Serve();
    TestClient anna{running.ReadPort()};
    anna.LogIn("anna");
    // A player of its own making keeps all the data it may, and logs in again on each connection that its
    // address may hold, asking for that data and reading nothing of the answers.
    const std::string ticket = StrangersTicket(anna.Port);
    for (int key = 0; key < 4; ++key) {
        const Json save = {{"Data", {{fmt::format("k{}", key), std::string(2 * MiB - 1024, 'd')}}}};
        ASSERT_EQ(CallFrom(anna.Port, ANOTHER_PEER, "/Client/UpdateUserData", save, ticket).Status, 200);
    }
    const std::size_t rested = Memory(running.Pid(), "VmRSS");
    Json again = NewDevice(0);
    again["InfoRequestParameters"] = {{"GetUserData", true}};
    std::vector<std::unique_ptr<Wire>> unread;
    for (int i = 0; i < 64; ++i) {
        unread.push_back(std::make_unique<Wire>(anna.Port, ANOTHER_PEER));
        ASSERT_TRUE(unread.back()->Send(Post("/Client/LoginWithAndroidDeviceID", "", again.dump())));
    }
    std::size_t held = 0;
    for (const auto end = Clock::now() + 3s; Clock::now() < end; std::this_thread::sleep_for(50ms))
        held = std::max(held, Memory(running.Pid(), "VmRSS"));
    EXPECT_EQ(anna.Call("GetTime").Status, 200);

    // A stop refuses the calls that wait for those answers rather than making them all at once.
    std::atomic<bool> stopped = false;
    std::size_t stopping = 0;
    std::jthread watch([&] {
        for (const auto end = Clock::now() + 20s; !stopped && Clock::now() < end;
             std::this_thread::sleep_for(20ms)) {
            // Read leniently: the process ends meanwhile.
            std::ifstream status(fmt::format("/proc/{}/status", running.Pid()));
            for (std::string line; std::getline(status, line);) {
                if (line.starts_with("VmRSS:"))
                    stopping = std::max<std::size_t>(stopping, std::stoull(line.substr(6)) * 1024);
            }
        }
    });
    EXPECT_EQ(running.Stop(SIGTERM), 0);
    stopped = true;
    watch.join();
    fmt::print("resident memory {} MiB at rest, at most {} MiB beside 64 unread answers of 8 MiB, at most {} "
               "MiB while stopping\n",
               rested / MiB, held / MiB, stopping / MiB);
    // What the address may hold unsent, and the few answers being made for it.
    EXPECT_LT(held, rested + 256 * MiB);
    EXPECT_LT(stopping, rested + 256 * MiB);
}

TEST_F(HostilePeers, DownloadsAtOnceLeaveOtherCallsAnswered)
{
    constexpr std::size_t BUNDLE = std::size_t{17} * 1000 * 1000;
    Write("share/served/bundles/theme", std::string(BUNDLE, 't'));
    BackendProgram running = Serve();
    TestClient anna{running.ReadPort()};
    anna.LogIn("anna");
    const std::string get = "GET /content/bundles/theme HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

    // One client that takes nothing until the others are done, beside 32 that take all they can.
    Wire stalled(anna.Port, ANOTHER_PEER);
    ASSERT_TRUE(stalled.Send(get));
    const auto start = Clock::now();
    std::vector<std::size_t> received(32, 0);
    std::vector<Clock::duration> took(32);
    Clock::duration slowest{};
    {
        std::vector<std::jthread> readers;
        for (std::size_t i = 0; i < received.size(); ++i) {
            readers.emplace_back([&, i] {
                // Four times over, so that they last while the calls are made.
                for (int round = 0; round < 4; ++round) {
                    Wire wire(anna.Port, ANOTHER_PEER);
                    received[i] = wire.Send(get) ? wire.Read(30s).size() : 0;
                }
                took[i] = Clock::now() - start;
            });
        }
        for (int i = 0; i < 20; ++i) {
            const auto called = Clock::now();
            EXPECT_EQ(anna.Call("GetTime").Status, 200);
            slowest = std::max(slowest, Clock::now() - called);
            std::this_thread::sleep_for(20ms);
        }
    }
    for (const std::size_t size : received)
        EXPECT_GT(size, BUNDLE);
    EXPECT_GT(stalled.Read(10s).size(), BUNDLE);
    const auto ms = [](Clock::duration span) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(span).count();
    };
    fmt::print("32 clients each downloading 17 MB four times beside one that reads nothing: the last done in "
               "{} ms, the slowest of 20 calls beside them took {} ms\n",
               ms(*std::ranges::max_element(took)), ms(slowest));
    EXPECT_LT(slowest, 2s);
}

TEST_F(HostilePeers, StrangersBodiesLeaveItsMemoryWhereItRested)
{
    if (!MemoryIsMeasured())
        GTEST_SKIP() << "The sanitizer's allocator keeps what is freed";
    BackendProgram running = Serve();
    TestClient anna{running.ReadPort()};
    anna.LogIn("anna");
    const std::size_t rested = Memory(running.Pid(), "VmRSS");

    // Objects, each of which costs parsing far more than its two bytes, to calls that need a ticket and to
    // the logins, which need none.
    std::string objects = "[{}";
    while (objects.size() < 2 * MiB - 100)
        objects += ",{}";
    objects += "]";
    const std::string login = R"({"AndroidDeviceId": "a-device-of-sixteen", "CreateAccount": true, "x": )";
    std::vector<std::unique_ptr<Wire>> strangers;
    std::vector<std::string> requests;
    for (int i = 0; i < 64; ++i) {
        requests.push_back(i % 2 == 0 ? Post("/Client/UpdateUserData", "stolen", objects)
                                      : Post("/Client/LoginWithAndroidDeviceID", "", login + objects + "}"));
        strangers.push_back(std::make_unique<Wire>(anna.Port, ANOTHER_PEER));
        ASSERT_TRUE(
            strangers.back()->Send(std::string_view(requests.back()).substr(0, requests.back().size() - 1)));
    }
    for (int i = 0; i < 64; ++i)
        strangers[i]->Send(std::string_view(requests[i]).substr(requests[i].size() - 1));
    int answered = 0;
    for (const auto& wire : strangers)
        answered += StatusOf(wire->Read(20s)) != 0 ? 1 : 0;
    EXPECT_EQ(answered, 64);
    const std::size_t peak = Memory(running.Pid(), "VmHWM");
    std::this_thread::sleep_for(500ms);
    const std::size_t after = Memory(running.Pid(), "VmRSS");
    fmt::print(
        "resident memory {} MiB at rest, at most {} MiB under 64 strangers' bodies of 2 MiB, {} MiB after\n",
        rested / MiB, peak / MiB, after / MiB);
    // The bodies themselves are kept until they are whole, but no more than that.
    EXPECT_LT(peak, rested + 64 * 2 * MiB + 64 * MiB);
    EXPECT_LT(after, rested + 16 * MiB);
}

TEST_F(HostilePeers, BodiesOfManyAddressesHoldNoMoreThanTheyMayInAll)
{
    if (!MemoryIsMeasured())
        GTEST_SKIP() << "The sanitizer's allocator keeps what is freed";
    AllowManyFiles();
    BackendProgram running = Serve(fmt::format("--buffered-bytes {}", 64 * MiB));
    TestClient anna{running.ReadPort()};
    anna.LogIn("anna");
    const std::size_t rested = Memory(running.Pid(), "VmRSS");

    // Four addresses, each holding all the connections it may, send all but the last byte of a body of 2 MiB
    // on each: 512 MiB, each address within its share.
    const std::string body = Post("/Client/UpdateUserData", "stolen", std::string(2 * MiB - 200, ' '));
    std::vector<std::unique_ptr<Wire>> held;
    for (int address = 0; address < 4; ++address) {
        for (int i = 0; i < 64; ++i) {
            held.push_back(
                std::make_unique<Wire>(anna.Port, fmt::format("127.0.0.{}", 10 + address).c_str()));
            held.back()->Send(std::string_view(body).substr(0, body.size() - 1));
        }
    }
    std::this_thread::sleep_for(500ms);
    const std::size_t peak = Memory(running.Pid(), "VmHWM");
    const auto open = std::ranges::count_if(held, [](const auto& wire) { return !wire->ClosedWithin(0ms); });
    EXPECT_EQ(anna.Call("UpdateUserData", {{"Data", {{"n", "1"}}}}).Status, 200);
    fmt::print(
        "resident memory {} MiB at rest, at most {} MiB beside four addresses' 256 bodies of 2 MiB, {} of "
        "them still open\n",
        rested / MiB, peak / MiB, open);
    EXPECT_LT(peak, rested + 64 * MiB + 32 * MiB);
}

TEST_F(HostilePeers, UnreadAnswersOfManyAddressesHoldNoMoreThanTheyMayInAll)
{
    if (!MemoryIsMeasured())
        GTEST_SKIP() << "The sanitizer's allocator keeps what is freed";
    AllowManyFiles();
    BackendProgram running = Serve(fmt::format("--buffered-bytes {}", 64 * MiB));
    TestClient anna{running.ReadPort()};
    anna.LogIn("anna");
    // Four addresses, each with a player of its own that keeps 8 MiB of data, log in again on 16
    // connections each, asking for that data and reading nothing: each address within its 64 MiB unsent.
    std::vector<std::string> addresses;
    for (int address = 0; address < 4; ++address) {
        addresses.push_back(fmt::format("127.0.0.{}", 10 + address));
        const Answered login = CallFrom(anna.Port, addresses.back().c_str(),
                                        "/Client/LoginWithAndroidDeviceID", NewDevice(address));
        const std::string ticket = login.Envelope["data"].value("SessionTicket", "");
        for (int key = 0; key < 4; ++key) {
            const Json save = {{"Data", {{fmt::format("k{}", key), std::string(2 * MiB - 1024, 'd')}}}};
            ASSERT_EQ(
                CallFrom(anna.Port, addresses.back().c_str(), "/Client/UpdateUserData", save, ticket).Status,
                200);
        }
    }
    const std::size_t rested = Memory(running.Pid(), "VmRSS");
    std::vector<std::unique_ptr<Wire>> unread;
    for (int address = 0; address < 4; ++address) {
        Json again = NewDevice(address);
        again["InfoRequestParameters"] = {{"GetUserData", true}};
        for (int i = 0; i < 16; ++i) {
            unread.push_back(std::make_unique<Wire>(anna.Port, addresses[address].c_str()));
            ASSERT_TRUE(unread.back()->Send(Post("/Client/LoginWithAndroidDeviceID", "", again.dump())));
        }
    }
    // Once all the answers that are to be made are made, which is when the server rests, what they hold while
    // they wait for their clients.
    std::this_thread::sleep_for(1s);
    for (auto [end, before] = std::pair(Clock::now() + 20s, ProcessorTime(running.Pid()));
         Clock::now() < end;) {
        std::this_thread::sleep_for(500ms);
        if (const auto now = ProcessorTime(running.Pid()); now - std::exchange(before, now) < 20ms)
            break;
    }
    const std::size_t held = Memory(running.Pid(), "VmRSS");
    // The threads make no answers for them only to close them, so another address's saves are answered at
    // once.
    Clock::duration slowest{};
    for (int save = 0; save < 10; ++save) {
        const auto start = Clock::now();
        EXPECT_EQ(anna.Call("UpdateUserData", {{"Data", {{"n", std::to_string(save)}}}}).Status, 200);
        slowest = std::max(slowest, Clock::now() - start);
    }
    fmt::print(
        "resident memory {} MiB at rest, {} MiB beside four addresses' 64 unread answers of 8 MiB; the "
        "slowest of 10 saves beside them took {} ms\n",
        rested / MiB, held / MiB, slowest / 1ms);
    EXPECT_LT(held, rested + 64 * MiB + 32 * MiB);
    EXPECT_LT(slowest, 500ms);
}

TEST_F(HostilePeers, StrangersLoginsLeaveOtherCallsAnswered)
{
    BackendProgram running = Serve();
    TestClient anna{running.ReadPort()};
    anna.LogIn("anna");

    // Logins need no ticket, so their bodies are parsed: half an address's share at once, of as many values
    // as a body may hold, which an unoptimised build parses in a third of a second each.
    std::string values = R"(["a value of twenty-eight bytes")";
    while (values.size() < 2 * MiB - 1024)
        values += R"(,"a value of twenty-eight bytes")";
    values += "]";
    const std::string request =
        Post("/Client/LoginWithAndroidDeviceID", "",
             R"({"AndroidDeviceId": "a-device-of-sixteen", "CreateAccount": true, "x": )" + values + "}");
    std::vector<std::unique_ptr<Wire>> strangers;
    for (int i = 0; i < 32; ++i) {
        strangers.push_back(std::make_unique<Wire>(anna.Port, ANOTHER_PEER));
        ASSERT_TRUE(strangers.back()->Send(std::string_view(request).substr(0, request.size() - 1)));
    }
    for (const auto& wire : strangers)
        wire->Send(std::string_view(request).substr(request.size() - 1));
    // Until their bodies are read and their calls wait for the answering threads.
    std::this_thread::sleep_for(500ms);
    Clock::duration slowest{};
    for (int call = 0; call < 10; ++call) {
        const auto start = Clock::now();
        EXPECT_EQ(anna.Call("UpdateUserData", {{"Data", {{"n", std::to_string(call)}}}}).Status, 200);
        slowest = std::max(slowest, Clock::now() - start);
    }
    int answered = 0;
    for (const auto& wire : strangers)
        answered += StatusOf(wire->Read(30s)) == 200 ? 1 : 0;
    EXPECT_EQ(answered, 32);
    fmt::print("beside 32 strangers' logins of 2 MiB, the slowest of 10 saves took {} ms\n", slowest / 1ms);
    EXPECT_LT(slowest, 2s);
}

TEST_F(HostilePeers, SavesOfTheLargestBodiesLeaveOtherCallsAnswered)
{
    BackendProgram running = Serve();
    TestClient anna{running.ReadPort()};
    anna.LogIn("anna");
    const std::string ticket = StrangersTicket(anna.Port);

    // A player of its own making saves one value of nearly the largest body again and again, on more
    // connections than its share of the answering threads, while another player saves as the game does.
    const std::string save = Post("/Client/UpdateUserData", ticket,
                                  Json{{"Data", {{"big", std::string(2 * MiB - 1024, 's')}}}}.dump());
    std::atomic<bool> done = false;
    std::atomic<int> saved = 0;
    std::vector<std::jthread> peer;
    for (int i = 0; i < 16; ++i) {
        peer.emplace_back([&] {
            for (const auto end = Clock::now() + 30s; !done && Clock::now() < end;) {
                Wire wire(anna.Port, ANOTHER_PEER);
                if (wire.Send(save, 5s) && StatusOf(wire.Read(10s)) == 200)
                    ++saved;
            }
        });
    }
    std::this_thread::sleep_for(2s);
    std::vector<Clock::duration> took;
    for (int call = 0; call < 21; ++call) {
        const auto start = Clock::now();
        EXPECT_EQ(anna.Call("UpdateUserData", {{"Data", {{"n", std::to_string(call)}}}}).Status, 200);
        took.push_back(Clock::now() - start);
        std::this_thread::sleep_for(50ms);
    }
    done = true;
    peer.clear();
    std::ranges::sort(took);
    fmt::print("beside one player's {} saves of 2 MiB, 21 saves took {} ms at the median, {} ms at most\n",
               saved.load(), took[10] / 1ms, took.back() / 1ms);
    EXPECT_GT(saved, 0);
    // Each waits at most for the few of those being written when it comes, not for their bodies to be read.
    EXPECT_LT(took[10], 150ms);
}

TEST_F(HostilePeers, ACallWithoutATicketWakesFewOfTheServersThreads)
{
    BackendProgram running = Serve();
    const int port = running.ReadPort();
    // A download, a call refused for its ticket, and one whose header block is refused, one after another as
    // a peer that sends them without pause would.
    const std::array<std::string, 3> requests = {
        "GET /content/index.json HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n",
        Post("/Client/GetTime", "", "{}"),
        "POST /Client/GetTime HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length : 2\r\n\r\n{}",
    };
    constexpr int CALLS = 300;
    for (const std::string& request : requests) {
        const auto before = ProcessorTime(running.Pid());
        const long long wokenBefore = WakeUps(running.Pid());
        for (int call = 0; call < CALLS; ++call) {
            Wire wire(port, ANOTHER_PEER);
            ASSERT_TRUE(wire.Send(request));
            ASSERT_NE(StatusOf(wire.Read()), 0);
        }
        const auto each = (ProcessorTime(running.Pid()) - before) / CALLS;
        const double woken = static_cast<double>(WakeUps(running.Pid()) - wokenBefore) / CALLS;
        fmt::print("{} took {} us of processor time and {} wake-ups each\n",
                   request.substr(0, request.find(" HTTP")), each.count(), woken);
        // Each call woke every answering thread when a call came and its connection closed. The wake-ups
        // are counted rather than the time, which other programs on a busy machine make dearer.
        EXPECT_LT(woken, 20.0);
    }
}

TEST_F(HostilePeers, AnotherAddressIsAnsweredBesideOneThatHoldsAllItMay)
{
    AllowManyFiles();
    BackendProgram running = Serve();
    TestClient anna{running.ReadPort()};
    anna.LogIn("anna");

    for (const bool trickling : {false, true}) {
        // 800 connections, each opened again as soon as it is closed, silent or sending a body byte by byte.
        std::atomic<bool> done = false;
        std::jthread peer([&] {
            const std::string start = Post("/Client/UpdateUserData", "stolen", std::string(100'000, ' '));
            std::vector<std::unique_ptr<Wire>> wires(800);
            for (const auto end = Clock::now() + 20s; !done && Clock::now() < end;) {
                for (auto& wire : wires) {
                    if (!wire || wire->ClosedWithin(0ms)) {
                        wire = std::make_unique<Wire>(anna.Port, ANOTHER_PEER);
                        if (trickling)
                            wire->Send(std::string_view(start).substr(0, start.find("\r\n\r\n") + 4), 0ms);
                    } else if (trickling) {
                        wire->Send(" ", 0ms);
                    }
                }
                std::this_thread::sleep_for(10ms);
            }
        });
        std::this_thread::sleep_for(2s);
        Clock::duration slowest{};
        for (int call = 0; call < 20; ++call) {
            const auto start = Clock::now();
            EXPECT_EQ(anna.Call("UpdateUserData", {{"Data", {{"n", std::to_string(call)}}}}).Status, 200);
            slowest = std::max(slowest, Clock::now() - start);
        }
        done = true;
        fmt::print("beside one address that holds all it may ({}), the slowest of 20 saves took {} ms\n",
                   trickling ? "trickling bodies" : "silent", slowest / 1ms);
        EXPECT_LT(slowest, 2s);
    }
}

TEST_F(HostilePeers, AnotherAddressIsAnsweredWhenTheDescriptorsAreFewerThanThePlaces)
{
    AllowManyFiles();
    // Under the usual soft limit, twelve addresses sending bodies slowly and eight silent ones hold more
    // connections than the server may open descriptors: with a hard limit that holds them all, it raises the
    // soft one; with one that does not, it holds fewer, and says so.
    struct Case {
        const char* Limit;
        const char* Said;
    };
    for (const Case limit : {Case{"1024:4096", ""}, Case{"1024:1024", "may open 1024 descriptors"}}) {
        BackendProgram running("prlimit",
                               fmt::format("--nofile={} '{}' serve --data-dir '{}' --share-dir '{}'",
                                           limit.Limit, TOVRIK_BACKEND_PROGRAM, (root / "data").string(),
                                           (root / "share").string()));
        TestClient anna{running.ReadPort()};
        anna.LogIn("anna");

        std::atomic<bool> done = false;
        std::jthread peers([&] {
            const std::string body = Post("/Client/UpdateUserData", "stolen", std::string(100'000, ' '));
            const std::string_view head = std::string_view(body).substr(0, body.find("\r\n\r\n") + 4);
            std::vector<std::unique_ptr<Wire>> wires(20 * 64);
            for (const auto end = Clock::now() + 30s; !done && Clock::now() < end;) {
                for (std::size_t i = 0; i < wires.size(); ++i) {
                    const bool trickling = i < 12 * 64;
                    if (!wires[i] || wires[i]->ClosedWithin(0ms)) {
                        wires[i] =
                            std::make_unique<Wire>(anna.Port, fmt::format("127.0.0.{}", 10 + i / 64).c_str());
                        if (trickling)
                            wires[i]->Send(head, 0ms);
                    } else if (trickling) {
                        wires[i]->Send(" ", 0ms);
                    }
                }
                std::this_thread::sleep_for(10ms);
            }
        });
        std::this_thread::sleep_for(3s);
        Clock::duration slowest{};
        int failed = 0;
        for (int save = 0; save < 15; ++save) {
            const auto start = Clock::now();
            const Reply saved = anna.Call("UpdateUserData", {{"Data", {{"n", std::to_string(save)}}}});
            slowest = std::max(slowest, Clock::now() - start);
            failed += saved.Status == 200 ? 0 : 1;
        }
        done = true;
        peers.join();
        fmt::print("under a limit of descriptors of {}, beside 20 addresses that hold all they may, {} of 15 "
                   "saves failed, the slowest took {} ms\n",
                   limit.Limit, failed, slowest / 1ms);
        EXPECT_EQ(failed, 0) << limit.Limit;
        EXPECT_LT(slowest, 2s) << limit.Limit;
        // What it said as it started, once it has stopped.
        kill(running.Pid(), SIGTERM);
        const std::string said = running.ReadLine();
        if (*limit.Said == '\0')
            EXPECT_EQ(said, "") << limit.Limit;
        else
            EXPECT_NE(said.find(limit.Said), std::string::npos) << said;
        EXPECT_EQ(running.Wait(), 0);
    }
}

TEST_F(HostilePeers, AReadOfAHeaderBlockCostsWhatItBroughtWhateverCameBefore)
{
    AllowManyFiles();
    BackendProgram running = Serve();
    const int port = running.ReadPort();
    constexpr int CONNECTIONS = 32;
    constexpr int ROUNDS = 150;
    // Blocks of as many fields as a block may have, with either line end, then a byte on each connection at
    // a time: the processor time of each read.
    const auto costOfARead = [&](std::size_t before, const std::string& end) {
        std::string block = "POST /Client/GetTime HTTP/1.1" + end + "Host: 127.0.0.1" + end;
        const std::string line = "a: " + std::string(before / 100, 'a') + end;
        for (int field = 0; field < 97 && block.size() + line.size() < before; ++field)
            block += line;
        block += "b: " + std::string(before - std::min(before, block.size() + 4), 'b');
        std::vector<std::unique_ptr<Wire>> wires;
        for (int i = 0; i < CONNECTIONS; ++i) {
            wires.push_back(std::make_unique<Wire>(port, fmt::format("127.0.0.{}", 2 + i % 8).c_str()));
            EXPECT_TRUE(wires.back()->Send(block));
        }
        // Once the blocks are read.
        auto start = ProcessorTime(running.Pid());
        for (const auto until = Clock::now() + 10s; Clock::now() < until;) {
            std::this_thread::sleep_for(200ms);
            const auto now = ProcessorTime(running.Pid());
            if (std::exchange(start, now) + 10ms >= now)
                break;
        }
        for (int round = 0; round < ROUNDS; ++round) {
            for (const auto& wire : wires)
                EXPECT_TRUE(wire->Send("x", 100ms));
            std::this_thread::sleep_for(5ms);
        }
        std::this_thread::sleep_for(100ms);
        return (ProcessorTime(running.Pid()) - start) / (CONNECTIONS * ROUNDS);
    };
    for (const std::string end : {"\r\n", "\n"}) {
        const auto small = costOfARead(1024, end);
        const auto large = costOfARead(39 * 1024, end);
        const auto atTheBound = costOfARead(40 * 1024 - ROUNDS - 10, end);
        fmt::print(
            "a read of a byte after 1 KiB of 100 lines ending in {}: {} us, after 39 KiB {} us, at the "
            "bound {} us\n",
            end.size() == 1 ? "LF" : "CRLF", small.count(), large.count(), atTheBound.count());
        EXPECT_LT(large, 2 * small + 10us);
        EXPECT_LT(atTheBound, 2 * small + 10us);
    }
}

TEST_F(HostilePeers, AStopAnswersOrRefusesEveryRequestItHasRead)
{
    AllowManyFiles();
    constexpr int PLAYERS = 16;
    constexpr int CONNECTIONS = 400;
    constexpr int SENDERS = 4;
    for (int trial = 0; trial < 12; ++trial) {
        BackendProgram running = Serve("--new-account-interval 0");
        const int port = running.ReadPort();
        std::vector<TestClient> players(PLAYERS, TestClient{port});
        for (int i = 0; i < PLAYERS; ++i)
            players[i].LogIn(std::to_string(i));

        const std::size_t files = OpenFiles(running.Pid());
        // From eight addresses, each held back by its last byte: a save for every fourth, the time for the
        // rest.
        std::vector<std::unique_ptr<Wire>> wires;
        std::vector<std::string> requests;
        for (int i = 0; i < CONNECTIONS; ++i) {
            const std::string address = fmt::format("127.0.0.{}", 2 + i % 8);
            requests.push_back(i % 4 == 0 ? Post("/Client/UpdateUserData", players[i % PLAYERS].Ticket,
                                                 Json{{"Data", {{fmt::format("k{}", i), "v"}}}}.dump())
                                          : Post("/Client/GetTime", players[i % PLAYERS].Ticket, "{}"));
            wires.push_back(std::make_unique<Wire>(port, address.c_str()));
            ASSERT_TRUE(wires.back()->Send(std::string_view(requests[i]).substr(0, requests[i].size() - 1)));
        }
        // Accepted, as the connections of players are long before a stop.
        for (const auto end = Clock::now() + 5s;
             OpenFiles(running.Pid()) < files + CONNECTIONS && Clock::now() < end;)
            std::this_thread::sleep_for(10ms);

        // The last bytes come from several clients over a second or so, and the stop among them.
        const int stopAt = trial * CONNECTIONS / 12 / SENDERS * SENDERS;
        std::atomic<bool> stopped = false;
        std::vector<char> beforeStop(CONNECTIONS, 0);
        {
            std::vector<std::jthread> senders;
            for (int sender = 0; sender < SENDERS; ++sender) {
                senders.emplace_back([&, sender] {
                    for (int i = sender; i < CONNECTIONS; i += SENDERS) {
                        if (i == stopAt && sender == 0) {
                            kill(running.Pid(), SIGTERM);
                            stopped = true;
                        }
                        wires[i]->Send(std::string_view(requests[i]).substr(requests[i].size() - 1));
                        beforeStop[i] = !stopped;
                        // Spread, so that requests come while the stop waits and after it has done waiting.
                        std::this_thread::sleep_for(2ms);
                    }
                });
            }
        }
        std::vector<std::string> answers;
        for (const auto& wire : wires)
            answers.push_back(wire->Read(10s));
        const int status = running.Wait();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "trial " << trial << ": " << status;

        int answered = 0;
        int refused = 0;
        for (int i = 0; i < CONNECTIONS; ++i) {
            const int answer = StatusOf(answers[i]);
            // Whatever had come whole before the stop is answered; later ones may find the connection closed.
            if (beforeStop[i]) {
                EXPECT_NE(answer, 0) << "trial " << trial << ", request " << i;
            }
            if (answer == 200) {
                ++answered;
                if (i % 4 == 0) {
                    EXPECT_EQ(Admin().UserData(players[i % PLAYERS].Id, fmt::format("k{}", i)), "v") << i;
                }
            } else if (answer != 0) {
                ++refused;
                EXPECT_EQ(answer, 503) << answers[i];
                EXPECT_NE(answers[i].find(R"("error":"ServiceUnavailable")"), std::string::npos)
                    << answers[i];
            } else {
                EXPECT_EQ(answers[i], "");
            }
        }
        fmt::print("a stop after {} of {} requests: {} answered, {} refused, {} closed unanswered\n", stopAt,
                   CONNECTIONS, answered, refused, CONNECTIONS - answered - refused);
    }
}

TEST_F(HostilePeers, AStopBesideReadersThatReadNothingEndsWithinItsBound)
{
    AllowManyFiles();
    Write("share/served/bundles/theme", std::string(17 * 1000 * 1000, 't'));
    BackendProgram running = Serve();
    const int port = running.ReadPort();
    // Four addresses' downloads, none of them read, so that none is done.
    std::vector<std::unique_ptr<Wire>> readers;
    for (int i = 0; i < 256; ++i) {
        readers.push_back(std::make_unique<Wire>(port, fmt::format("127.0.0.{}", 2 + i / 64).c_str()));
        ASSERT_TRUE(readers.back()->Send("GET /content/bundles/theme HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
    }
    std::this_thread::sleep_for(1s);
    const auto start = Clock::now();
    kill(running.Pid(), SIGTERM);
    const int status = running.Wait();
    const auto took = Clock::now() - start;
    fmt::print("a stop beside 256 readers that read nothing took {} ms\n", took / 1ms);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    // The answers are written for 5 s, then what is read is refused for 2 s at most, and all is closed.
    EXPECT_LT(took, 7s);
}

TEST_F(HostilePeers, UnfinishedHeaderBlocksLeaveItsMemoryWhereItRested)
{
    if (!MemoryIsMeasured())
        GTEST_SKIP() << "the sanitizer keeps freed memory";
    AllowManyFiles();
    BackendProgram running = Serve();
    const int port = running.ReadPort();
    EXPECT_EQ(TestClient{port}.Get("/content/index.json").Status, 200);
    const std::size_t rest = Memory(running.Pid(), "VmRSS");
    // Twelve addresses, each with 64 header blocks of nearly 40 KiB that never end, then gone.
    {
        std::string block = "POST /Client/GetTime HTTP/1.1\r\nHost: 127.0.0.1\r\n";
        while (block.size() < 40 * 1000)
            block += "X-Filler: " + std::string(990, 'f') + "\r\n";
        std::vector<std::unique_ptr<Wire>> wires;
        for (int i = 0; i < 12 * 64; ++i) {
            wires.push_back(std::make_unique<Wire>(port, fmt::format("127.0.0.{}", 2 + i / 64).c_str()));
            wires.back()->Send(block.substr(0, block.size() / 2), 100ms);
        }
        std::this_thread::sleep_for(100ms);
        for (const auto& wire : wires)
            wire->Send(std::string_view(block).substr(block.size() / 2), 100ms);
        std::this_thread::sleep_for(500ms);
        fmt::print("{} unfinished header blocks took it from {} MiB to {} MiB\n", wires.size(), rest / MiB,
                   Memory(running.Pid(), "VmRSS") / MiB);
        for (const auto& wire : wires)
            wire->Reset();
    }
    std::size_t after = 0;
    for (const auto end = Clock::now() + 3s; Clock::now() < end;) {
        std::this_thread::sleep_for(250ms);
        after = Memory(running.Pid(), "VmRSS");
        if (after < rest + 8 * MiB)
            break;
    }
    fmt::print("and {} MiB once they were closed\n", after / MiB);
    EXPECT_LT(after, rest + 8 * MiB);
    EXPECT_EQ(TestClient{port}.Get("/content/index.json").Status, 200);
}

TEST_F(HostilePeers, AStartThatCannotServeLeavesTheFilesAsTheyWere)
{
    // The port is another's, listened on without SO_REUSEPORT, as the server listens.
    const int taken = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(taken, 0);
    sockaddr_in address{
        .sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    ASSERT_EQ(::bind(taken, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(taken, 1), 0);
    ASSERT_EQ(::getsockname(taken, reinterpret_cast<sockaddr*>(&address), &size), 0);
    const int port = ntohs(address.sin_port);

    const std::filesystem::path data = root / "fresh";
    BackendProgram running(TOVRIK_BACKEND_PROGRAM,
                           fmt::format("serve --port {} --data-dir '{}' --share-dir '{}'", port,
                                       data.string(), (root / "share").string()));
    const std::string said = running.ReadLine();
    EXPECT_EQ(said, fmt::format("tovrik-backend: Cannot listen on 127.0.0.1:{}\n", port));
    const int status = running.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << status;
    EXPECT_FALSE(std::filesystem::exists(data / "backend.sqlite"));
    ::close(taken);
}

TEST_F(HostilePeers, AStopReadsTheRequestsThatComeWithIt)
{
    AllowManyFiles();
    constexpr int CONNECTIONS = 200;
    // The last bytes all at once just before the stop, and a moment after it: those the library has not yet
    // read when the stop begins are read and answered or refused all the same. They are the body's last byte,
    // or the end of the header block and the body, which may come as late as the quiet that a stop waits.
    const std::vector<std::pair<bool, std::chrono::milliseconds>> cases = {
        {false, 0ms}, {false, 20ms}, {true, 20ms}, {true, 150ms}};
    for (const auto& [inTheBlock, lateBy] : cases) {
        for (int trial = 0; trial < 3; ++trial) {
            BackendProgram running = Serve();
            const int port = running.ReadPort();
            TestClient player{port};
            player.LogIn("player");
            const std::size_t files = OpenFiles(running.Pid());
            const std::string request = Post("/Client/GetTime", player.Ticket, "{}");
            const std::size_t held = inTheBlock ? request.size() - request.find("\r\n\r\n") - 2 : 1;
            std::vector<std::unique_ptr<Wire>> wires;
            for (int i = 0; i < CONNECTIONS; ++i) {
                wires.push_back(std::make_unique<Wire>(port, fmt::format("127.0.0.{}", 2 + i % 4).c_str()));
                ASSERT_TRUE(wires.back()->Send(std::string_view(request).substr(0, request.size() - held)));
            }
            for (const auto end = Clock::now() + 5s;
                 OpenFiles(running.Pid()) < files + CONNECTIONS && Clock::now() < end;)
                std::this_thread::sleep_for(10ms);
            // Long after the last request read, as in a quiet hour.
            std::this_thread::sleep_for(300ms);

            if (lateBy > 0ms) {
                kill(running.Pid(), SIGTERM);
                std::this_thread::sleep_for(lateBy);
            }
            for (const auto& wire : wires)
                wire->Send(std::string_view(request).substr(request.size() - held));
            if (lateBy == 0ms)
                kill(running.Pid(), SIGTERM);

            int unanswered = 0;
            for (const auto& wire : wires) {
                const int answer = StatusOf(wire->Read(10s));
                EXPECT_TRUE(answer == 200 || answer == 503) << answer;
                unanswered += answer == 0 ? 1 : 0;
            }
            const int status = running.Wait();
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
            EXPECT_EQ(unanswered, 0) << "a stop " << lateBy / 1ms << " ms before the last bytes"
                                     << (inTheBlock ? " of the header block" : "") << ", trial " << trial;
        }
    }
}

} // namespace
} // namespace Tovrik::Backend
