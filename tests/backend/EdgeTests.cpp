#include "backend/Framing.h"
#include "backend/ServerFixture.h"
#include "backend/Wire.h"

#include <arpa/inet.h>
#include <array>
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
    // and not yet read is soon read; and one that reads 32 KiB a second through the window that the kernel
    // gives, above the least rate, beside it.
    struct Reader {
        int Window;
        std::size_t Piece;
        std::chrono::seconds For;
        bool Cut = false;
        std::size_t Taken = 0;
        Clock::duration Took{};
    };
    std::array<Reader, 2> readers = {Reader{.Window = 4096, .Piece = 512, .For = 40s},
                                     Reader{.Window = 0, .Piece = 16 * 1024, .For = 24s}};
    std::vector<std::jthread> reading;
    for (Reader& reader : readers) {
        reading.emplace_back([&reader, port = server->Port()] {
            const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (reader.Window > 0)
                ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &reader.Window, sizeof reader.Window);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(static_cast<std::uint16_t>(port));
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            EXPECT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
            const std::string request = "GET /content/bundles/theme HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
            EXPECT_EQ(::send(fd, request.data(), request.size(), MSG_NOSIGNAL),
                      static_cast<ssize_t>(request.size()));
            const auto start = Clock::now();
            std::vector<char> bytes(reader.Piece);
            while (!reader.Cut && Clock::now() - start < reader.For) {
                std::this_thread::sleep_for(500ms);
                const ssize_t got = ::recv(fd, bytes.data(), bytes.size(), MSG_DONTWAIT);
                reader.Cut = got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR);
                reader.Taken += got > 0 ? static_cast<std::size_t>(got) : 0;
            }
            ::close(fd);
            reader.Took = Clock::now() - start;
        });
    }
    reading.clear();
    for (const Reader& reader : readers) {
        fmt::print("an answer read at {} KiB a second was {} after {} ms and {} bytes\n",
                   reader.Piece * 2 / 1024, reader.Cut ? "cut" : "still read", reader.Took / 1ms,
                   reader.Taken);
    }
    EXPECT_TRUE(readers[0].Cut);
    EXPECT_LT(readers[0].Took, 30s);
    EXPECT_FALSE(readers[1].Cut);
    EXPECT_EQ(Player("anna").Call("GetTime").Status, 200);
}

/// What a client reads on a connection of its own, `pace` after each piece, until the server closes it;
/// and whether it was reset rather than closed in order.
std::pair<std::string, bool> ReadPaced(int fd, std::chrono::milliseconds pace, std::chrono::seconds patience)
{
    std::string read;
    bool reset = false;
    std::array<char, 64 * 1024> piece{};
    for (const auto end = Clock::now() + patience; Clock::now() < end;) {
        pollfd ready{.fd = fd, .events = POLLIN, .revents = 0};
        if (::poll(&ready, 1, 100) <= 0)
            continue;
        const ssize_t got = ::recv(fd, piece.data(), piece.size(), MSG_DONTWAIT);
        if (got == 0)
            break;
        if (got < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        if (got < 0) {
            reset = true;
            break;
        }
        read.append(piece.data(), static_cast<std::size_t>(got));
        std::this_thread::sleep_for(pace);
    }
    return {read, reset};
}

/// A connection whose window is small, as a slow client's is, so that the kernel holds the rest of a large
/// answer.
int Connect(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int window = 64 * 1024;
    ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    return fd;
}

TEST_F(HostileClients, AnAnswerComesWholeWhateverItsClientSentAfterItsRequest)
{
    std::string bundle(4 * 1024 * 1024, '\0');
    for (std::size_t i = 0; i < bundle.size(); ++i)
        bundle[i] = static_cast<char>(i * 7919 % 251);
    Write("share/served/bundles/theme", bundle);
    Restart();
    TestClient anna = Player("anna");
    const std::string download = "GET /content/bundles/theme HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    // The request, what follows it and when, and how fast the answer is read: an empty line, which a server
    // ignores, or another request on the same connection.
    const std::vector<std::tuple<std::string, std::string, std::chrono::milliseconds>> cases = {
        {GetTime(anna), GetTime(anna), 0ms},
        {GetTime(anna), "\r\n", 5ms},
        {download, "\r\n", 5ms},
        {download, download, 0ms},
    };
    for (const auto& [request, after, later] : cases) {
        const int fd = Connect(server->Port());
        if (later == 0ms) {
            const std::string both = request + after;
            ASSERT_EQ(::send(fd, both.data(), both.size(), MSG_NOSIGNAL), static_cast<ssize_t>(both.size()));
        } else {
            ASSERT_EQ(::send(fd, request.data(), request.size(), MSG_NOSIGNAL),
                      static_cast<ssize_t>(request.size()));
            std::this_thread::sleep_for(later);
            ::send(fd, after.data(), after.size(), MSG_NOSIGNAL);
        }
        // The answer is read a while after it is written, the download at about 3 MB a second.
        std::this_thread::sleep_for(200ms);
        const auto [answer, reset] = ReadPaced(fd, 20ms, 20s);
        ::close(fd);
        const std::string shown =
            request.substr(0, request.find(' ', 5)) + " then " + testing::PrintToString(after.substr(0, 4));
        EXPECT_FALSE(reset) << shown << ", after " << answer.size() << " bytes";
        EXPECT_EQ(StatusOf(answer), 200) << shown;
        if (request == download) {
            EXPECT_TRUE(answer.ends_with(bundle)) << shown << ": " << answer.size() << " bytes";
        } else {
            EXPECT_TRUE(answer.ends_with("}")) << shown << ": " << answer;
        }
    }
}

TEST_F(HostileClients, ADownloadWhoseEndTheKernelHoldsOutlastsSilentNewcomers)
{
    AllowManyFiles();
    std::string bundle(4 * 1024 * 1024, '\0');
    for (std::size_t i = 0; i < bundle.size(); ++i)
        bundle[i] = static_cast<char>(i * 7919 % 251);
    Write("share/served/bundles/theme", bundle);
    Restart();
    // A download read at about 3 MB a second, whose end waits in the kernel once it is all written, beside
    // more silent connections than there are places for header blocks, each opened again as it is closed.
    const int fd = Connect(server->Port());
    const std::string download = "GET /content/bundles/theme HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    ASSERT_EQ(::send(fd, download.data(), download.size(), MSG_NOSIGNAL),
              static_cast<ssize_t>(download.size()));
    auto reading = std::async(std::launch::async, [fd] { return ReadPaced(fd, 20ms, 20s); });
    std::vector<std::string> sources;
    const std::size_t many = server->Places().Waiting + 64;
    for (std::size_t i = 0; i < many; ++i)
        sources.push_back(fmt::format("127.0.{}.{}", 2 + i / 60, 1 + i % 60));
    Holders churn(server->Port(), sources, "");
    int renewed = 0;
    for (const auto end = Clock::now() + 20s;
         reading.wait_for(0ms) != std::future_status::ready && Clock::now() < end;)
        renewed += churn.Renew();
    const auto [answer, reset] = reading.get();
    ::close(fd);
    fmt::print("a download of 4 MiB beside {} silent connections, {} opened again: {} bytes{}\n", many,
               renewed, answer.size(), reset ? ", reset" : "");
    EXPECT_FALSE(reset);
    EXPECT_TRUE(answer.ends_with(bundle)) << answer.size() << " bytes";
}

TEST(BlockScan, TellsTheLineEndsOfABlockHoweverItComes)
{
    // Each block, whether a line of it ends in an LF alone, whether it has ended, read leniently, and the
    // lines that have ended before its empty line.
    const std::vector<std::tuple<std::string, bool, bool, std::size_t>> cases = {
        {"GET / HTTP/1.1\r\nHost: a\r\n\r\n", false, true, 2},
        {"GET / HTTP/1.1\r\nHost: a\r\n", false, false, 2},
        {"GET / HTTP/1.1\nHost: a\n\n", true, true, 2},
        {"GET / HTTP/1.1\nHost: a\n\r\n", true, true, 2},
        {"GET / HTTP/1.1\r\nHost: a\n\r", true, false, 2},
        {"GET / HTTP/1.1\r\nHost: a\r\n\r", false, false, 2},
        {"\n", true, false, 1},
        {"GET / HTTP/1.1\r\n\r\nbody\n\n\n", true, true, 1},
    };
    for (const auto& [block, alone, ends, lines] : cases) {
        // Whole, a byte at a time, and in two pieces split at each byte.
        std::vector<std::vector<std::size_t>> splits = {{block.size()}, {}};
        for (std::size_t size = 1; size <= block.size(); ++size)
            splits[1].push_back(size);
        for (std::size_t at = 1; at < block.size(); ++at)
            splits.push_back({at, block.size()});
        for (const auto& sizes : splits) {
            BlockScan scan;
            for (const std::size_t size : sizes)
                scan.Take(std::string_view(block).substr(0, size));
            EXPECT_EQ(scan.LineFeedAlone(), alone) << testing::PrintToString(block) << " in " << sizes.size();
            EXPECT_EQ(scan.EndsLeniently(), ends) << testing::PrintToString(block) << " in " << sizes.size();
            EXPECT_EQ(scan.Lines(), lines) << testing::PrintToString(block) << " in " << sizes.size();
        }
    }
}

TEST_F(HostileClients, AHeaderBlockOfMoreLinesThanItMayHaveFieldsIsRefusedAtOnce)
{
    // Its end has not come: it is refused before the parser takes its lines one by one, as it did for 2 us
    // each in the unoptimised build, so that a few hundred such blocks held the edge's thread for seconds.
    for (const std::string end : {"\r\n", "\n"}) {
        std::string block = "POST /Client/GetTime HTTP/1.1" + end + "Host: 127.0.0.1" + end;
        while (block.size() < 39 * 1024)
            block += "a:" + end;
        Wire wire(server->Port());
        ASSERT_TRUE(wire.Send(block));
        EXPECT_EQ(StatusOf(wire.Read(1s)), 431) << (end.size() == 1 ? "LF" : "CRLF");
    }
}

TEST_F(HostileClients, AHeaderBlockOfOneByteTooManyIsRefused)
{
    // A block of exactly the bound is read; one of a byte more is answered 431, whichever line end it has.
    for (const std::string end : {"\r\n", "\n"}) {
        for (const std::size_t size : {std::size_t{40} * 1024, std::size_t{40} * 1024 + 1}) {
            std::string block = "GET /content/none HTTP/1.1" + end + "Host: 127.0.0.1" + end + "X-Filler: ";
            block += std::string(size - block.size() - 2 * end.size(), 'f') + end + end;
            ASSERT_EQ(block.size(), size);
            Wire wire(server->Port());
            ASSERT_TRUE(wire.Send(block));
            const int status = StatusOf(wire.Read());
            if (size > 40 * 1024) {
                EXPECT_EQ(status, 431) << size << (end.size() == 1 ? " LF" : " CRLF");
            } else {
                EXPECT_EQ(status, end.size() == 1 ? 400 : 404) << size << (end.size() == 1 ? " LF" : " CRLF");
            }
        }
    }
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
