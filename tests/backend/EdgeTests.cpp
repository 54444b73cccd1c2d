#include "backend/ServerFixture.h"
#include "backend/Wire.h"

#include <arpa/inet.h>
#include <atomic>
#include <cstdlib>
#include <fmt/format.h>
#include <future>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace Tovrik::Backend {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using HostileClients = ServerFixture;

std::string GetTime(const TestClient& player)
{
    return "POST /Client/GetTime HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Authorization: " + player.Ticket +
           "\r\nContent-Length: 2\r\n\r\n{}";
}

/// Options whose clock takes `delay` for each call made while it is set, counting them.
ServerOptions SlowCalls(ServerOptions options, std::atomic<bool>& slow, std::atomic<int>& made,
                        std::chrono::milliseconds delay)
{
    options.Clock = [&slow, &made, delay, clock = options.Clock] {
        if (slow) {
            ++made;
            std::this_thread::sleep_for(delay);
        }
        return clock();
    };
    return options;
}

constexpr std::size_t MiB = std::size_t{1} << 20;

std::string Post(const std::string& path, const std::string& ticket, const std::string& body)
{
    return fmt::format(
        "POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Authorization: {}\r\nContent-Length: {}\r\n\r\n{}", path,
        ticket, body.size(), body);
}

/// Connections from `sources` that each begin a request and send no more of it, opened again as they are
/// closed.
class Holders {
public:
    Holders(int port, std::vector<std::string> sources, std::string begun)
        : port(port), sources(std::move(sources)), begun(std::move(begun))
    {
        wires.resize(this->sources.size());
        Renew();
    }

    /// Opens again those that were closed; how many were.
    int Renew()
    {
        int renewed = 0;
        for (std::size_t i = 0; i < wires.size(); ++i) {
            if (wires[i] && !wires[i]->ClosedWithin(std::chrono::milliseconds(0)))
                continue;
            ++renewed;
            wires[i] = std::make_unique<Wire>(port, sources[i].c_str());
            wires[i]->Send(begun);
        }
        return renewed;
    }

private:
    const int port;
    const std::vector<std::string> sources;
    const std::string begun;
    std::vector<std::unique_ptr<Wire>> wires;
};

/// Enough descriptors for both ends of a few hundred connections.
void AllowManyFiles()
{
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, 8192);
    setrlimit(RLIMIT_NOFILE, &limit);
}

TEST_F(HostileClients, AStopRefusesTheCallsStillWaitingRatherThanMakingThem)
{
    AllowManyFiles();
    std::atomic<bool> slow = false;
    std::atomic<int> made = 0;
    Restart(SlowCalls(Options(), slow, made, 1s));
    TestClient anna = Player("anna");
    slow = true;
    // Eight addresses whose 192 calls take a second each, far more than the 16 threads make in the 5 s that a
    // stop waits for them.
    constexpr int CALLS = 192;
    std::vector<std::unique_ptr<Wire>> wires;
    for (int i = 0; i < CALLS; ++i) {
        wires.push_back(std::make_unique<Wire>(server->Port(), fmt::format("127.0.0.{}", 2 + i % 8).c_str()));
        ASSERT_TRUE(wires.back()->Send(GetTime(anna)));
    }
    std::this_thread::sleep_for(300ms);
    const auto start = Clock::now();
    server.reset();
    const auto took = Clock::now() - start;
    int answered = 0;
    int refused = 0;
    for (const auto& wire : wires) {
        const std::string answer = wire->Read(1s);
        answered += StatusOf(answer) == 200 ? 1 : 0;
        if (StatusOf(answer) == 503) {
            ++refused;
            EXPECT_NE(answer.find(R"("error":"ServiceUnavailable")"), std::string::npos) << answer;
        }
    }
    fmt::print("a stop beside {} slow calls took {} ms: {} made, {} answered, {} refused\n", CALLS,
               took / 1ms, made.load(), answered, refused);
    // The answers being made are finished within the 5 s, and the calls still waiting then refused.
    EXPECT_LT(took, 7s);
    EXPECT_EQ(answered + refused, CALLS);
    EXPECT_GT(refused, 0);
    EXPECT_LT(made.load(), CALLS);
}

TEST_F(HostileClients, TheCallsOfClientsThatResetTheirConnectionsAreNotMade)
{
    std::atomic<bool> slow = false;
    std::atomic<int> made = 0;
    Restart(SlowCalls(Options(), slow, made, 500ms));
    TestClient anna = Player("anna");
    slow = true;
    // Four addresses' 64 calls, of which the 16 threads take 16 at a time; then their clients go.
    constexpr int CALLS = 64;
    std::vector<std::unique_ptr<Wire>> wires;
    for (int i = 0; i < CALLS; ++i) {
        wires.push_back(std::make_unique<Wire>(server->Port(), fmt::format("127.0.0.{}", 2 + i % 4).c_str()));
        ASSERT_TRUE(wires.back()->Send(GetTime(anna)));
    }
    std::this_thread::sleep_for(200ms);
    for (const auto& wire : wires)
        wire->Reset();
    // Long enough for all of them to be made, 16 at a time, were they still made.
    std::this_thread::sleep_for(2500ms);
    fmt::print("{} of {} calls made after their clients went\n", made.load(), CALLS);
    EXPECT_LE(made.load(), 24);
    slow = false;
    EXPECT_EQ(anna.Call("GetTime").Status, 200);
}

TEST_F(HostileClients, AnAnswerReadTooSlowlyIsCut)
{
    Write("share/served/bundles/theme", std::string(32 * 1000 * 1000, 't'));
    Restart();
    // A client that takes 1 KiB a second of a download, through a small window, so that what it has taken
    // and not yet read is soon read.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int window = 4096;
    ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(server->Port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const std::string request = "GET /content/bundles/theme HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    ASSERT_EQ(::send(fd, request.data(), request.size(), MSG_NOSIGNAL), static_cast<ssize_t>(request.size()));
    const auto start = Clock::now();
    bool cut = false;
    std::size_t taken = 0;
    while (!cut && Clock::now() - start < 40s) {
        std::this_thread::sleep_for(500ms);
        char bytes[512];
        const ssize_t got = ::recv(fd, bytes, sizeof bytes, MSG_DONTWAIT);
        cut = got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR);
        taken += got > 0 ? static_cast<std::size_t>(got) : 0;
    }
    ::close(fd);
    const auto took = Clock::now() - start;
    fmt::print("an answer read at 1 KiB a second was cut after {} ms and {} bytes\n", took / 1ms, taken);
    EXPECT_TRUE(cut);
    EXPECT_LT(took, 30s);
    EXPECT_EQ(Player("anna").Call("GetTime").Status, 200);
}

TEST_F(HostileClients, AnswersTakenAndCallsMadeOutlastBodiesThatDoNotCome)
{
    AllowManyFiles();
    std::atomic<bool> slow = false;
    std::atomic<int> made = 0;
    ServerOptions options = SlowCalls(Options(), slow, made, 200ms);
    options.MaxBufferedBytes = 12 * MiB;
    Restart(options);
    TestClient anna = Player("anna");
    const std::string value(1900 * 1024, 'd');
    for (int key = 0; key < 3; ++key)
        ASSERT_EQ(anna.Call("UpdateUserData", {{"Data", {{fmt::format("k{}", key), value}}}}).Status, 200);
    // Four other addresses each begin a body of 1.9 MiB and send no more of it: within all that may be held,
    // until anna's answers or bodies come beside them, which hold more than any of those addresses.
    const std::string body = Post("/Client/UpdateUserData", "stolen", std::string(1900 * 1024, ' '));
    std::vector<std::string> sources;
    for (int address = 0; address < 4; ++address)
        sources.push_back(fmt::format("127.0.0.{}", 10 + address));
    Holders stalled(server->Port(), sources, body.substr(0, body.size() - 1));

    // Her logins, each answering the 5.7 MiB that she keeps, read as it comes.
    const Json again = {{"AndroidDeviceId", "secret-device-of-anna"},
                        {"InfoRequestParameters", {{"GetUserData", true}}}};
    int logins = 0;
    for (int i = 0; i < 3; ++i) {
        stalled.Renew();
        std::this_thread::sleep_for(2500ms);
        const Reply login = anna.Post("/Client/LoginWithAndroidDeviceID", again.dump());
        logins += login.Status == 200 && login.Body.size() > 5 * MiB ? 1 : 0;
    }
    // Her three saves of 1.9 MiB at once, which take a while to make: the first are being made when the last
    // of their bodies come.
    stalled.Renew();
    std::this_thread::sleep_for(2500ms);
    slow = true;
    std::vector<std::future<int>> saves;
    for (int key = 0; key < 3; ++key)
        saves.push_back(std::async(std::launch::async, [&, key] {
            return anna.Call("UpdateUserData", {{"Data", {{fmt::format("k{}", key), value}}}}).Status;
        }));
    int saved = 0;
    for (auto& save : saves)
        saved += save.get() == 200 ? 1 : 0;
    slow = false;
    fmt::print("beside four addresses' bodies that do not come: {} of 3 logins of 5.7 MiB answered, {} of 3 "
               "saves of 1.9 MiB\n",
               logins, saved);
    EXPECT_EQ(logins, 3);
    EXPECT_EQ(saved, 3);
}

TEST_F(HostileClients, ANewcomerWithNoPlaceLeavesASaveThatComes)
{
    AllowManyFiles();
    Restart();
    TestClient anna = Player("anna");
    // More addresses than there are places, each holding one connection that begins a body and sends no
    // more of it, opened again as it is closed; and meanwhile a save of 200 KB sent over 2 s.
    std::vector<std::string> sources;
    const std::size_t many = server->Places().Answered + server->Places().GivingWay + 64;
    for (std::size_t i = 0; i < many; ++i)
        sources.push_back(fmt::format("127.0.{}.{}", 2 + i / 250, 1 + i % 250));
    Holders churn(anna.Port, sources,
                  Post("/Client/UpdateUserData", "stolen", std::string(1000, ' ')).substr(0, 200));
    const std::string save = Post("/Client/UpdateUserData", anna.Ticket,
                                  Json({{"Data", {{"slow", std::string(200 * 1000, 's')}}}}).dump());
    Wire slow(anna.Port);
    auto sending = std::async(std::launch::async, [&] {
        bool sent = true;
        for (std::size_t at = 0; sent && at < save.size(); at += 10 * 1000) {
            sent = slow.Send(std::string_view(save).substr(at, 10 * 1000));
            std::this_thread::sleep_for(100ms);
        }
        return sent;
    });
    int renewed = 0;
    for (const auto end = Clock::now() + 5s;
         sending.wait_for(0ms) != std::future_status::ready && Clock::now() < end;)
        renewed += churn.Renew();
    const bool sent = sending.get();
    const int status = StatusOf(slow.Read(5s));
    fmt::print(
        "a save sent over 2 s beside {} addresses holding a place each, {} of their connections opened "
        "again: {}\n",
        many, renewed, status);
    EXPECT_TRUE(sent);
    EXPECT_EQ(status, 200);
    // Another address that holds none still takes the place of a body that does not come.
    Wire another(anna.Port, "127.0.1.1");
    ASSERT_TRUE(
        another.Send("POST /Client/GetTime HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2\r\n\r\n{}"));
    EXPECT_EQ(StatusOf(another.Read(5s)), 401);
}

TEST_F(HostileClients, TheSlash64sOfOneSlash48HoldThePlacesOfOneNetwork)
{
    AllowManyFiles();
    server.reset();
    // The addresses of a /48 need a network of the test's own, where they can be the host's.
    std::promise<std::string> skipped;
    auto why = skipped.get_future();
    std::thread inside([&] {
        if (::unshare(CLONE_NEWNET) != 0 ||
            std::system("ip link set lo up && sysctl -qw net.ipv6.ip_nonlocal_bind=1 && "
                        "ip -6 route add local 2001:db8::/32 dev lo table local") != 0) {
            skipped.set_value("This test needs a network namespace of its own (root, and ip from iproute2)");
            return;
        }
        skipped.set_value("");
        ServerOptions options = Options();
        options.Host = "::";
        Server own(options);
        TestClient anna{own.Port()};
        anna.LogIn("anna");
        // Another network's call, whose header block comes a byte every 10 ms, beside more /64s of one /48
        // than there are places for header blocks, each holding a silent connection, opened again as it is
        // closed.
        const std::string call =
            "POST /Client/GetTime HTTP/1.1\r\nHost: games\r\nX-Authorization: " + anna.Ticket +
            "\r\nContent-Length: 2\r\n\r\n{}";
        Wire slow(anna.Port, "2001:db8:2::1");
        std::vector<std::string> sources;
        const std::size_t many = own.Places().Waiting + 64;
        for (std::size_t i = 0; i < many; ++i)
            sources.push_back(fmt::format("2001:db8:1:{:x}::1", i));
        Holders churn(anna.Port, sources, "");
        int renewed = 0;
        bool sent = true;
        for (std::size_t at = 0; sent && at < call.size(); ++at) {
            std::this_thread::sleep_for(10ms);
            renewed += churn.Renew();
            sent = slow.Send(std::string_view(call).substr(at, 1));
        }
        const int status = StatusOf(slow.Read(5s));
        fmt::print("a call sent a byte every 10 ms beside {} /64s of one /48 holding a connection each, {} "
                   "opened again: {}\n",
                   many, renewed, status);
        EXPECT_TRUE(sent);
        EXPECT_EQ(status, 200);
    });
    const std::string reason = why.get();
    inside.join();
    if (!reason.empty())
        GTEST_SKIP() << reason;
}

} // namespace
} // namespace Tovrik::Backend
