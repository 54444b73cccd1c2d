#include "backend/Admission.h"
#include "backend/Allowance.h"
#include "backend/Forwarded.h"
#include "backend/ServerFixture.h"
#include "backend/Wire.h"
#include "support/BackendProgram.h"

#include <arpa/inet.h>
#include <atomic>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <fmt/ranges.h>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace Tovrik::Backend {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// The proxy that the in-process server trusts, and a peer that it does not.
constexpr const char* PROXY = "127.0.0.3";
constexpr const char* UNTRUSTED = "127.0.0.2";

/// A request of `path` with `body`, naming in `X-Forwarded-For` each list of `forwarded`, one field each,
/// on a connection that closes after it.
std::string Request(const std::string& path, const std::string& body,
                    const std::vector<std::string>& forwarded = {})
{
    std::string fields;
    for (const std::string& list : forwarded)
        fields += "X-Forwarded-For: " + list + "\r\n";
    return fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n{}Content-Length: "
                       "{}\r\n\r\n{}",
                       path, fields, body.size(), body);
}

/// A login that makes the account of a device of its own.
std::string NewAccount(int device, const std::vector<std::string>& forwarded = {})
{
    const Json body = {{"AndroidDeviceId", fmt::format("a-device-behind-a-proxy-{}", device)},
                       {"CreateAccount", true}};
    return Request("/Client/LoginWithAndroidDeviceID", body.dump(), forwarded);
}

int StatusFrom(int port, const char* source, const std::string& request)
{
    Wire wire(port, source);
    wire.Send(request);
    return StatusOf(wire.Read());
}

/// How many of twelve new accounts the logins from `source` make, the i-th naming `forwarded(i)`.
int AccountsMade(int port, const char* source, const std::function<std::vector<std::string>(int)>& forwarded)
{
    static int devices = 0;
    int made = 0;
    for (int i = 0; i < 12; ++i)
        made += StatusFrom(port, source, NewAccount(++devices, forwarded(i))) == 200 ? 1 : 0;
    return made;
}

std::string Text(const PeerAddress& address)
{
    char text[INET6_ADDRSTRLEN] = "";
    const void* bytes =
        address.Get()->sa_family == AF_INET
            ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in*>(address.Get())->sin_addr)
            : static_cast<const void*>(&reinterpret_cast<const sockaddr_in6*>(address.Get())->sin6_addr);
    return inet_ntop(address.Get()->sa_family, bytes, text, sizeof text) ? text : "";
}

PeerAddress Address(const std::string& text)
{
    PeerAddress address;
    auto& v4 = reinterpret_cast<sockaddr_in&>(address.Storage);
    auto& v6 = reinterpret_cast<sockaddr_in6&>(address.Storage);
    if (inet_pton(AF_INET, text.c_str(), &v4.sin_addr) == 1) {
        v4.sin_family = AF_INET;
        address.Size = sizeof v4;
    } else {
        EXPECT_EQ(inet_pton(AF_INET6, text.c_str(), &v6.sin6_addr), 1) << text;
        v6.sin6_family = AF_INET6;
        address.Size = sizeof v6;
    }
    return address;
}

TEST(TrustedProxies, NameTheClientThatTheirRequestsCountUnder)
{
    const TrustedProxies proxies({"10.0.0.1", "192.168.0.0/16", "fd00::/8", "::ffff:172.16.0.0/108"});
    const struct {
        const char* Peer;
        std::vector<std::string_view> Fields;
        const char* Client;
    } cases[] = {
        // From any other peer the field changes nothing.
        {"203.0.113.5", {"X-Forwarded-For: 198.51.100.1"}, "203.0.113.5"},
        {"10.0.0.2", {"X-Forwarded-For: 198.51.100.1"}, "10.0.0.2"},
        // The right-most address that no trusted proxy is; what stands left of it is the client's own word.
        {"10.0.0.1", {"X-Forwarded-For: 198.51.100.1"}, "198.51.100.1"},
        {"10.0.0.1", {"x-forwarded-for:1.2.3.4 ,\t198.51.100.1 "}, "198.51.100.1"},
        {"10.0.0.1", {"X-Forwarded-For: 1.2.3.4, 198.51.100.1, 192.168.7.7, fd12::1"}, "198.51.100.1"},
        // Several fields are one list, in their order; other fields are not read.
        {"10.0.0.1",
         {"X-Forwarded-For: 1.2.3.4", "Host: a", "X-Forwarded-For: 198.51.100.1, 192.168.0.9"},
         "198.51.100.1"},
        {"10.0.0.1", {"X-Forwarded-Fore: 1.2.3.4", "X-Real-IP: 1.2.3.5"}, "10.0.0.1"},
        // Missing or empty: the proxy itself. Every address trusted: the left-most.
        {"10.0.0.1", {}, "10.0.0.1"},
        {"10.0.0.1", {"X-Forwarded-For: , ,"}, "10.0.0.1"},
        {"10.0.0.1", {"X-Forwarded-For: 192.168.1.1, 192.168.2.2"}, "192.168.1.1"},
        // An entry that is not an address stops the walk at the last trusted one, or at the proxy.
        {"10.0.0.1", {"X-Forwarded-For: 198.51.100.1, unknown"}, "10.0.0.1"},
        {"10.0.0.1", {"X-Forwarded-For: 198.51.100.1, 198.51.100.2:80"}, "10.0.0.1"},
        {"10.0.0.1", {"X-Forwarded-For: 198.51.100.1, [2001:db8::1]"}, "10.0.0.1"},
        {"10.0.0.1", {"X-Forwarded-For: 198.51.100.1, unknown, 192.168.3.3"}, "192.168.3.3"},
        // IPv6, and IPv4 mapped into it, which is IPv4 whichever side writes it.
        {"fd00::7", {"X-Forwarded-For: 2001:db8::1"}, "2001:db8::1"},
        {"::ffff:10.0.0.1", {"X-Forwarded-For: ::ffff:198.51.100.1"}, "198.51.100.1"},
        {"172.16.3.4", {"X-Forwarded-For: 198.51.100.1"}, "198.51.100.1"},
        {"172.32.0.1", {"X-Forwarded-For: 198.51.100.1"}, "172.32.0.1"},
    };
    for (const auto& [peer, fields, client] : cases)
        EXPECT_EQ(Text(proxies.Client(Address(peer), fields)), client) << peer << " " << fields.size();

    // A range's host bits do not matter, its prefix does.
    const TrustedProxies range({"10.1.2.3/15"});
    EXPECT_TRUE(range.Trusts(Address("10.0.255.1").Get()));
    EXPECT_FALSE(range.Trusts(Address("10.2.0.1").Get()));
    EXPECT_TRUE(TrustedProxies({"::/0"}).Trusts(Address("2001:db8::1").Get()));
    EXPECT_FALSE(TrustedProxies({"::/0"}).Trusts(Address("198.51.100.1").Get()));
    EXPECT_TRUE(TrustedProxies({"0.0.0.0/0"}).Trusts(Address("::ffff:198.51.100.1").Get()));

    for (const std::string wrong :
         {"", "x", "10.0.0.0/33", "10.0.0.0/", "/8", "10.0.0.0/8/8", "10.0.0.0/-1", "10.0.0.0/ 8", "::1/129",
          "10.0.0", "10.0.0.0:80", "[::1]", "::ffff:10.0.0.0/95", "fe80::1%lo"})
        EXPECT_THROW(TrustedProxies({wrong}), std::invalid_argument) << wrong;
}

TEST(TrustedProxies, TellWhenTogetherTheyHoldEveryAddressOfAFamily)
{
    const struct {
        std::vector<std::string> Ranges;
        bool Whole;
    } cases[] = {
        {{"0.0.0.0/0"}, true},
        {{"::/0"}, true},
        {{"::ffff:0:0/96"}, true},
        {{"0.0.0.0/1", "128.0.0.0/1"}, true},
        {{"0.0.0.0/1", "::ffff:128.0.0.0/97"}, true},
        {{"::/1", "8000::/1", "127.0.0.1"}, true},
        {{"0.0.0.0/2", "64.0.0.0/2", "128.0.0.0/1", "10.0.0.0/8"}, true},
        {{"0.0.0.0/1", "192.0.0.0/2"}, false},
        {{"0.0.0.0/1", "::/1"}, false},
        {{"::/1", "8000::/2", "c000::/3", "e000::/4", "f000::/5"}, false},
        {{"127.0.0.1", "10.0.0.0/8", "fd00::/8"}, false},
        {{}, false},
    };
    for (const auto& [ranges, whole] : cases)
        EXPECT_EQ(TrustedProxies(ranges).TrustsAWholeFamily(), whole)
            << fmt::format("{}", fmt::join(ranges, " "));
}

TEST(Allowance, ABudgetOfZeroOrOfALongIntervalIsCountedExactly)
{
    // Zero bounds nothing, whichever of the two it is.
    for (const Rate rate : {Rate{.Burst = 0, .Interval = 1h}, Rate{.Burst = 10, .Interval = 0ms}}) {
        Allowance allowance(rate);
        for (int i = 0; i < 100; ++i)
            ASSERT_TRUE(allowance.Take("address", 0)) << i;
    }
    // The longest intervals that the times can hold are counted as any other.
    const auto now = std::int64_t{1'893'553'445'678};
    for (const Rate rate :
         {Rate{.Burst = 10, .Interval = std::chrono::seconds(100'000'000'000'000)},
          Rate{.Burst = 4, .Interval = std::chrono::milliseconds(Rate::LONGEST_MILLISECONDS / 4)},
          Rate{.Burst = 1'000'000, .Interval = 1h}}) {
        Allowance allowance(rate);
        for (std::size_t i = 0; i < std::min<std::size_t>(rate.Burst, 1000); ++i)
            ASSERT_TRUE(allowance.Take("address", now)) << i;
        if (rate.Burst <= 1000) {
            EXPECT_FALSE(allowance.Take("address", now));
            EXPECT_FALSE(allowance.Take("address", now + rate.Interval.count() - 1));
            EXPECT_TRUE(allowance.Take("address", now + rate.Interval.count()));
        }
    }
    // What cannot be held is refused at once, rather than counted wrong.
    for (const Rate rate :
         {Rate{.Burst = 10, .Interval = std::chrono::seconds(1'000'000'000'000'000)},
          Rate{.Burst = 2, .Interval = std::chrono::milliseconds(Rate::LONGEST_MILLISECONDS)},
          Rate{.Burst = SIZE_MAX, .Interval = 1ms}, Rate{.Burst = 1, .Interval = -1ms}})
        EXPECT_THROW(Allowance{rate}, std::invalid_argument) << rate.Burst << " " << rate.Interval.count();
}

/// The in-process server, trusting PROXY.
class BehindAProxy : public ServerFixture {
protected:
    ServerOptions Trusting()
    {
        ServerOptions options = Options();
        options.TrustedProxies = {PROXY, "10.9.0.0/16"};
        return options;
    }

    /// A clock that holds each call that reads it, as each does once as it is answered, until let go; it
    /// counts those that it holds, which is the answering threads at work.
    struct HeldClock {
        std::mutex Mutex;
        std::condition_variable Changed;
        int Holding = 0;
        bool Held = true;

        void Install(ServerOptions& options, const std::shared_ptr<HeldClock>& self)
        {
            options.Clock = [self, clock = options.Clock] {
                std::unique_lock lock(self->Mutex);
                ++self->Holding;
                self->Changed.notify_all();
                self->Changed.wait_for(lock, 20s, [&] { return !self->Held; });
                --self->Holding;
                return clock();
            };
        }

        bool HoldsWithin(int count, std::chrono::milliseconds patience)
        {
            std::unique_lock lock(Mutex);
            return Changed.wait_for(lock, patience, [&] { return Holding >= count; });
        }

        void LetGo()
        {
            {
                const std::scoped_lock lock(Mutex);
                Held = false;
            }
            Changed.notify_all();
        }
    };
};

TEST_F(BehindAProxy, EachClientOfATrustedProxyHasABudgetOfItsOwn)
{
    Restart(Trusting());
    const int port = server->Port();
    const auto one = [](const std::string& list) { return std::vector<std::string>{list}; };
    // Twelve clients of the proxy make an account each.
    EXPECT_EQ(AccountsMade(port, PROXY, [&](int i) { return one(fmt::format("192.0.2.{}", i)); }), 12);
    // Another peer that names twelve clients is one address, and so is a client that names others before it,
    // itself behind two trusted proxies, in one field or several.
    EXPECT_EQ(AccountsMade(port, UNTRUSTED, [&](int i) { return one(fmt::format("192.0.2.{}", 100 + i)); }),
              10);
    EXPECT_EQ(
        AccountsMade(port, PROXY, [&](int i) { return one(fmt::format("198.51.100.{}, 203.0.113.7", i)); }),
        10);
    EXPECT_EQ(
        AccountsMade(port, PROXY,
                     [&](int i) { return one(fmt::format("198.51.100.{}, 203.0.113.8, 10.9.0.{}", i, i)); }),
        10);
    EXPECT_EQ(
        AccountsMade(port, PROXY,
                     [&](int i) {
                         return std::vector<std::string>{fmt::format("198.51.100.{}", i), "203.0.113.9"};
                     }),
        10);
    // An IPv6 client counts with the rest of its /64.
    EXPECT_EQ(AccountsMade(port, PROXY, [&](int i) { return one(fmt::format("2001:db8:0:1::{}", i + 1)); }),
              10);
    EXPECT_EQ(AccountsMade(port, PROXY, [&](int i) { return one(fmt::format("2001:db8:{}::1", i + 1)); }),
              12);
    // Without a client named, or with one that is no address, a request counts under the proxy itself.
    EXPECT_EQ(AccountsMade(port, PROXY, [](int) { return std::vector<std::string>{}; }), 10);
    EXPECT_EQ(
        AccountsMade(port, PROXY, [&](int i) { return one(fmt::format("192.0.2.{}, unknown", 200 + i)); }),
        0);
    EXPECT_EQ(Admin().Players().size(), 12u + 10 * 6 + 12);
}

TEST_F(BehindAProxy, ATrustedProxysConnectionsCountUnderTheirClients)
{
    ServerOptions options = Trusting();
    options.MaxConnectionsPerAddress = 4;
    Restart(std::move(options));
    const int port = server->Port();

    // Until their blocks name a client, the proxy's connections hold no share of its own.
    std::vector<std::unique_ptr<Wire>> wires;
    for (int i = 0; i < 8; ++i)
        wires.push_back(std::make_unique<Wire>(port, PROXY));
    std::this_thread::sleep_for(200ms);
    for (const auto& wire : wires)
        EXPECT_FALSE(wire->ClosedWithin(0ms));

    // Then each counts under its client: four whose bodies have yet to come hold all of one client's.
    const auto start = [](const char* client) {
        return fmt::format("POST /Client/GetTime HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Forwarded-For: {}\r\n"
                           "Content-Length: 2\r\n\r\n",
                           client);
    };
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(wires[i]->Send(start("192.0.2.1")));
    std::this_thread::sleep_for(200ms);
    ASSERT_TRUE(wires[4]->Send(start("192.0.2.1")));
    const std::string refused = wires[4]->Read();
    EXPECT_EQ(StatusOf(refused), 503) << refused;
    EXPECT_NE(refused.find("ServiceUnavailable"), std::string::npos) << refused;
    // Another client of the proxy is answered beside it, as is the first once it closes one.
    ASSERT_TRUE(wires[5]->Send(start("192.0.2.2") + "{}"));
    EXPECT_EQ(StatusOf(wires[5]->Read()), 401);
    wires[0].reset();
    std::this_thread::sleep_for(200ms);
    ASSERT_TRUE(wires[6]->Send(start("192.0.2.1") + "{}"));
    EXPECT_EQ(StatusOf(wires[6]->Read()), 401);
    for (int i = 1; i < 4; ++i) {
        ASSERT_TRUE(wires[i]->Send("{}"));
        EXPECT_EQ(StatusOf(wires[i]->Read()), 401) << i;
    }
}

TEST_F(BehindAProxy, EachClientOfATrustedProxyHasItsOwnShareOfTheThreads)
{
    const auto clock = std::make_shared<HeldClock>();
    ServerOptions options = Trusting();
    const auto share = static_cast<int>(options.MaxAnsweringPerAddress);
    clock->Install(options, clock);
    Restart(std::move(options));

    std::vector<std::unique_ptr<Wire>> wires;
    const auto call = [&](const char* client) {
        wires.push_back(std::make_unique<Wire>(server->Port(), PROXY));
        ASSERT_TRUE(wires.back()->Send(Request("/Client/GetTime", "{}", {client})));
    };
    for (int i = 0; i < 12; ++i)
        call("192.0.2.1");
    EXPECT_TRUE(clock->HoldsWithin(share, 5s));
    EXPECT_FALSE(clock->HoldsWithin(share + 1, 500ms)) << "one client took more than its share";
    call("192.0.2.2");
    EXPECT_TRUE(clock->HoldsWithin(share + 1, 5s)) << "another client of the proxy found no thread";
    clock->LetGo();
    for (const auto& wire : wires)
        EXPECT_EQ(StatusOf(wire->Read(10s)), 401);
}

TEST_F(BehindAProxy, AConnectionCarriesOneRequestSoItsClientIsNamedByItsOwnBlock)
{
    // A proxy that sends the requests of two clients on one connection has only the first answered, under
    // the client that its block names, and the connection closed.
    Restart(Trusting());
    Wire wire(server->Port(), PROXY);
    ASSERT_TRUE(wire.Send(NewAccount(1, {"192.0.2.1"}) + NewAccount(2, {"192.0.2.2"})));
    const std::string answer = wire.Read();
    EXPECT_EQ(StatusOf(answer), 200);
    EXPECT_EQ(answer.find("HTTP/1.1", 1), std::string::npos) << answer;
    EXPECT_EQ(Admin().Players().size(), 1u);
}

TEST_F(BehindAProxy, ABoundOfZeroBoundsNothing)
{
    const auto clock = std::make_shared<HeldClock>();
    ServerOptions options = Options();
    options.NewAccountsPerAddress.Burst = 0;
    options.MaxConnectionsPerAddress = 0;
    options.MaxAnsweringPerAddress = 0;
    options.HeaderDeadline = 0ms;
    Restart(options);
    const int port = server->Port();
    EXPECT_EQ(AccountsMade(port, UNTRUSTED, [](int) { return std::vector<std::string>{}; }), 12);
    std::vector<std::unique_ptr<Wire>> wires;
    for (int i = 0; i < 80; ++i)
        wires.push_back(std::make_unique<Wire>(port, UNTRUSTED));
    std::this_thread::sleep_for(300ms);
    for (const auto& wire : wires)
        EXPECT_FALSE(wire->ClosedWithin(0ms));
    wires.clear();

    clock->Install(options, clock);
    Restart(options);
    for (int i = 0; i < 8; ++i) {
        wires.push_back(std::make_unique<Wire>(server->Port(), UNTRUSTED));
        ASSERT_TRUE(wires.back()->Send(Request("/Client/GetTime", "{}")));
    }
    EXPECT_TRUE(clock->HoldsWithin(8, 5s)) << "an address was held to a share of the threads";
    clock->LetGo();
}

/// Where nginx is, on the PATH or where Debian puts it; empty when it is missing.
std::filesystem::path FindNginx()
{
    const char* path = std::getenv("PATH");
    std::istringstream folders(std::string(path ? path : "") + ":/usr/sbin:/usr/local/sbin");
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (!folder.empty() && ::access((std::filesystem::path(folder) / "nginx").c_str(), X_OK) == 0)
            return std::filesystem::path(folder) / "nginx";
    }
    return {};
}

bool Connects(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return connected;
}

/// A port that was free a moment ago.
int FreePort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(fd);
    return ntohs(address.sin_port);
}

/// The address that the proxy sends on from, which the backend trusts.
constexpr const char* NGINX = "127.0.0.250";

/// nginx in front of a backend on loopback, with the configuration that docs/backend.md shows, but without
/// TLS unless a test asks for it, and with keep-alive connections to the backend, which each answer closes.
/// It runs as one process of whoever runs the test, with its configuration, logs and temporary files in
/// `folder`.
class Nginx {
public:
    /// With `tls`, it listens with TLS, under a certificate made for the test.
    Nginx(const std::filesystem::path& folder, int backend, bool tls = false)
    {
        const std::filesystem::path program = FindNginx();
        if (program.empty()) {
            ADD_FAILURE() << "nginx is missing: packages.txt installs nginx-light";
            return;
        }
        std::filesystem::create_directories(folder);
        if (tls &&
            std::system(fmt::format("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 "
                                    "-nodes -days 1 -subj /CN=127.0.0.1 -keyout '{0}/key.pem' -out "
                                    "'{0}/certificate.pem' 2>/dev/null",
                                    folder.string())
                            .c_str()) != 0) {
            ADD_FAILURE() << "openssl made no certificate: packages.txt installs openssl";
            return;
        }
        // The port may be taken between the look and nginx's start, so a few are tried.
        for (int attempt = 0; attempt < 5 && port == 0; ++attempt) {
            const int tried = FreePort();
            const std::string configured = Configuration(folder.string(), tried, backend, tls);
            std::ofstream(folder / "nginx.conf") << configured;
            const std::string prefix = folder.string() + "/";
            const std::string log = (folder / "error.log").string();
            const std::string configuration = (folder / "nginx.conf").string();
            std::vector<std::string> arguments = {program.string(), "-p", prefix, "-e", log, "-c",
                                                  configuration};
            std::vector<char*> argv;
            for (std::string& argument : arguments)
                argv.push_back(argument.data());
            argv.push_back(nullptr);
            // nginx applies worker_rlimit_nofile only in its worker processes, and runs here as one process:
            // it is started with that limit, as its worker would have.
            rlimit files{};
            ::getrlimit(RLIMIT_NOFILE, &files);
            const rlimit before = files;
            if (const std::size_t at = configured.find("worker_rlimit_nofile "); at != std::string::npos)
                files.rlim_cur = std::min<rlim_t>(
                    files.rlim_max, std::stoul(configured.substr(at + std::strlen("worker_rlimit_nofile "))));
            ::setrlimit(RLIMIT_NOFILE, &files);
            const int spawned = posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
            ::setrlimit(RLIMIT_NOFILE, &before);
            if (spawned != 0) {
                ADD_FAILURE() << "nginx did not start";
                return;
            }
            for (const auto end = Clock::now() + 10s; Clock::now() < end; std::this_thread::sleep_for(20ms)) {
                if (::waitpid(pid, nullptr, WNOHANG) == pid) {
                    pid = -1;
                    break;
                }
                if (Connects(tried)) {
                    port = tried;
                    break;
                }
            }
        }
        if (port == 0) {
            std::ifstream said(folder / "error.log");
            ADD_FAILURE() << "nginx does not listen: " << said.rdbuf();
        }
    }

    ~Nginx()
    {
        if (pid <= 0)
            return;
        ::kill(pid, SIGTERM);
        for (const auto end = Clock::now() + 5s; Clock::now() < end; std::this_thread::sleep_for(10ms)) {
            if (::waitpid(pid, nullptr, WNOHANG) == pid)
                return;
        }
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }

    Nginx(const Nginx&) = delete;
    Nginx& operator=(const Nginx&) = delete;

    /// Zero when it did not start.
    int Port() const { return port; }
    pid_t Pid() const { return pid; }

private:
    /// The configuration that docs/backend.md shows, on loopback, with its files in `folder`.
    static std::string Configuration(const std::string& folder, int port, int backend, bool tls)
    {
        std::ifstream doc(TOVRIK_BACKEND_DOC);
        std::string line;
        while (std::getline(doc, line) && line != "```nginx") {
        }
        std::string made =
            fmt::format("daemon off;\nmaster_process off;\nerror_log {}/error.log warn;\n", folder);
        bool whole = false;
        while (std::getline(doc, line) && !(whole = line == "```")) {
            const auto has = [&line](std::string_view text) { return line.find(text) != std::string::npos; };
            const std::string indent = line.substr(0, line.find_first_not_of(' '));
            if (has("user ") || has("listen [::]") || (has("ssl_certificate") && !tls))
                continue;
            if (has("pid "))
                line = fmt::format("pid {}/nginx.pid;", folder);
            else if (has("listen 443"))
                line = fmt::format("{}listen 127.0.0.1:{}{};", indent, port, tls ? " ssl" : "");
            else if (has("ssl_certificate_key"))
                line = fmt::format("{}ssl_certificate_key {}/key.pem;", indent, folder);
            else if (has("ssl_certificate"))
                line = fmt::format("{}ssl_certificate {}/certificate.pem;", indent, folder);
            else if (has("server 127.0.0.1:"))
                line = fmt::format("{0}server 127.0.0.1:{1};\n{0}keepalive 8;", indent, backend);
            made += line + "\n";
            if (line == "http {")
                made += fmt::format("    access_log off;\n    client_body_temp_path {0}/body;\n"
                                    "    proxy_temp_path {0}/proxy;\n    fastcgi_temp_path {0}/fastcgi;\n"
                                    "    uwsgi_temp_path {0}/uwsgi;\n    scgi_temp_path {0}/scgi;\n",
                                    folder);
            if (has("proxy_pass http://tovrik;"))
                made += fmt::format("{0}proxy_http_version 1.1;\n{0}proxy_set_header Connection \"\";\n"
                                    "{0}proxy_bind {1};\n",
                                    indent, NGINX);
        }
        EXPECT_TRUE(whole) << "docs/backend.md shows no configuration of nginx";
        return made;
    }

    pid_t pid = -1;
    int port = 0;
};

/// `tovrik-backend serve` over the fixture's folders.
class ServeFlags : public ServerFixture {
protected:
    ServeFlags() { server.reset(); }

    BackendProgram Serve(const std::string& rest) const
    {
        return BackendProgram(TOVRIK_BACKEND_PROGRAM,
                              fmt::format("serve --data-dir '{}' --share-dir '{}' {}",
                                          (root / "data").string(), (root / "share").string(), rest));
    }
};

TEST_F(ServeFlags, AValueThatCannotBeHeldIsRefusedByName)
{
    const struct {
        const char* Flags;
        const char* Named;
    } refused[] = {
        // Not a count of milliseconds, or a budget that would take too long to be whole again.
        {"--new-account-interval 10000000000000000", "--new-account-interval"},
        {"--new-account-interval 1000000000000000", "--new-account-interval 1000000000000000"},
        {"--auth-codes 4000000000000000000 --auth-code-interval 2", "--auth-codes"},
        {"--new-leaderboard-interval -1", "--new-leaderboard-interval"},
        // Counts that the parser would have taken as the largest.
        {"--new-accounts -1", "--new-accounts"},
        {"--connections-per-address 18446744073709551616", "--connections-per-address"},
        {"--header-deadline 4000000000", "--header-deadline"},
        {"--trusted-proxy 10.0.0.0/33", "--trusted-proxy"},
        {"--database-bytes -1", "--database-bytes"},
    };
    for (const auto& [flags, named] : refused) {
        BackendProgram program = Serve(flags);
        const std::string said = program.ReadLine();
        EXPECT_NE(said.find(named), std::string::npos) << flags << ": " << said;
        EXPECT_NE(program.Wait(), 0) << flags;
    }
    // The longest that can be held is held.
    BackendProgram longest =
        Serve("--new-account-interval 100000000000000 --connections-per-address 18446744073709551615 "
              "--trusted-proxy 127.0.0.3 --trusted-proxy ::1 --trusted-proxy 10.0.0.0/8 "
              "--database-bytes 18446744073709551615");
    const int port = longest.ReadPort();
    EXPECT_EQ(AccountsMade(port, UNTRUSTED, [](int) { return std::vector<std::string>{}; }), 10);
    EXPECT_EQ(longest.Stop(SIGTERM), 0);
}

TEST_F(ServeFlags, AProxyTrustedAtEveryAddressIsWarnedOf)
{
    // Such ranges let any client name itself any address, so that no bound of one address holds.
    const struct {
        const char* Flags;
        const char* Said;
    } cases[] = {
        {"--trusted-proxy 0.0.0.0/0", "--trusted-proxy 0.0.0.0/0 trusts every peer"},
        {"--trusted-proxy ::/0", "--trusted-proxy ::/0 trusts every peer"},
        {"--trusted-proxy ::ffff:0.0.0.0/96", "--trusted-proxy ::ffff:0.0.0.0/96 trusts every peer"},
        {"--trusted-proxy 0.0.0.0/1 --trusted-proxy ::1 --trusted-proxy 128.0.0.0/1",
         "--trusted-proxy 0.0.0.0/1 --trusted-proxy 128.0.0.0/1 together trust every peer"},
        {"--trusted-proxy 127.0.0.1", nullptr},
        {"--trusted-proxy 10.0.0.0/8", nullptr},
        {"--trusted-proxy fd00::/8", nullptr},
        {"--trusted-proxy 0.0.0.0/1 --trusted-proxy 192.0.0.0/2", nullptr},
    };
    for (const auto& [flags, expected] : cases) {
        BackendProgram program = Serve(flags);
        program.ReadPort();
        // What it says as it starts, up to its stop.
        std::this_thread::sleep_for(200ms);
        ::kill(program.Pid(), SIGTERM);
        std::string said;
        for (std::string line = program.ReadLine(); !line.empty(); line = program.ReadLine())
            said += line;
        EXPECT_EQ(program.Wait(), 0) << flags;
        EXPECT_EQ(said.find(expected ? expected : "every peer") != std::string::npos, expected != nullptr)
            << flags << ": " << said;
    }
}

using BehindNginx = ServeFlags;

/// What the files that `pid` holds open in `folder` take, those already unlinked among them.
std::uintmax_t HeldInFiles(pid_t pid, const std::filesystem::path& folder)
{
    std::uintmax_t held = 0;
    std::error_code error;
    for (const auto& file : std::filesystem::directory_iterator(fmt::format("/proc/{}/fd", pid), error)) {
        const std::string target = std::filesystem::read_symlink(file.path(), error).string();
        struct stat found {};
        if (target.starts_with(folder.string()) && ::stat(file.path().c_str(), &found) == 0)
            held += static_cast<std::uintmax_t>(found.st_size);
    }
    return held;
}

TEST_F(BehindNginx, PlayersBodiesTakeNoRoomOnTheProxysDisk)
{
    BackendProgram running = Serve(fmt::format("--trusted-proxy {}", NGINX));
    const Nginx nginx(root / "nginx", running.ReadPort());
    ASSERT_NE(nginx.Port(), 0);

    // Three players, each on all the connections that nginx lets it hold, send all but the last byte of a
    // body of nearly 2 MiB: 384 MiB, which nginx would keep in files of its own until each body was whole.
    constexpr std::size_t SIZE = (std::size_t{2} << 20) - 200;
    const std::string body = fmt::format("POST /Client/LoginWithAndroidDeviceID HTTP/1.1\r\nHost: "
                                         "127.0.0.1\r\nContent-Length: {}\r\n\r\n{}",
                                         SIZE, std::string(SIZE - 1, ' '));
    std::vector<std::unique_ptr<Wire>> held;
    for (int player = 0; player < 3; ++player) {
        for (int i = 0; i < 64; ++i) {
            held.push_back(
                std::make_unique<Wire>(nginx.Port(), fmt::format("127.0.0.{}", 60 + player).c_str()));
            held.back()->Send(body);
        }
    }
    std::this_thread::sleep_for(1s);
    const std::uintmax_t kept = HeldInFiles(nginx.Pid(), root / "nginx" / "body");
    fmt::print("beside three players' 192 bodies of 2 MiB, nginx held {} KiB in files\n", kept / 1024);
    // It sends each body on as it comes, so that the backend bounds what they hold in all.
    EXPECT_LT(kept, std::uintmax_t{8} << 20);
    EXPECT_EQ(StatusFrom(nginx.Port(), "127.0.0.70", NewAccount(1)), 200);
    held.clear();
    EXPECT_EQ(running.Stop(SIGTERM), 0);
}

TEST_F(BehindNginx, UnreadAnswersTakeNoRoomOnTheProxysDisk)
{
    BackendProgram running = Serve(fmt::format("--trusted-proxy {}", NGINX));
    const Nginx nginx(root / "nginx", running.ReadPort());
    ASSERT_NE(nginx.Port(), 0);

    // Two players, each with an account of its own that keeps 8 MiB, log in again on all the connections
    // that nginx lets each hold, asking for that data and reading nothing: 1 GiB of answers, which nginx
    // would read from the backend into files of its own as fast as they were made.
    std::vector<std::unique_ptr<Wire>> held;
    for (int player = 0; player < 2; ++player) {
        const std::string source = fmt::format("127.0.0.{}", 60 + player);
        Wire login(nginx.Port(), source.c_str());
        login.Send(NewAccount(100 + player));
        const std::string answer = login.Read();
        const std::string ticket =
            Json::parse(answer.substr(answer.find("\r\n\r\n") + 4))["data"].value("SessionTicket", "");
        ASSERT_FALSE(ticket.empty()) << answer;
        for (int key = 0; key < 4; ++key) {
            const Json save = {{"Data", {{fmt::format("k{}", key), std::string((2 << 20) - 1024, 'd')}}}};
            ASSERT_EQ(
                StatusFrom(
                    nginx.Port(), source.c_str(),
                    fmt::format(
                        "POST /Client/UpdateUserData HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
                        "X-Authorization: {}\r\nContent-Length: {}\r\n\r\n{}",
                        ticket, save.dump().size(), save.dump())),
                200);
        }
        const Json again = {{"AndroidDeviceId", fmt::format("a-device-behind-a-proxy-{}", 100 + player)},
                            {"InfoRequestParameters", {{"GetUserData", true}}}};
        for (int i = 0; i < 64; ++i) {
            held.push_back(std::make_unique<Wire>(nginx.Port(), source.c_str()));
            held.back()->Send(Request("/Client/LoginWithAndroidDeviceID", again.dump()));
        }
    }
    std::uintmax_t kept = 0;
    for (const auto end = Clock::now() + 3s; Clock::now() < end; std::this_thread::sleep_for(100ms))
        kept = std::max(kept, HeldInFiles(nginx.Pid(), root / "nginx"));
    fmt::print("beside two players' 128 unread answers of 8 MiB, nginx held {} KiB in files\n", kept / 1024);
    // It sends each answer on as it comes, so that the backend bounds what they hold, and makes no more of
    // them while they are not read.
    EXPECT_LT(kept, std::uintmax_t{8} << 20);
    EXPECT_EQ(StatusFrom(nginx.Port(), "127.0.0.70", NewAccount(2)), 200);
    held.clear();
    EXPECT_EQ(running.Stop(SIGTERM), 0);
}

/// The answer's envelope, where it has the type of one; an empty object otherwise.
Json EnvelopeOf(const std::string& answer)
{
    const std::size_t end = answer.find("\r\n\r\n");
    if (end == std::string::npos ||
        answer.substr(0, end).find("Content-Type: application/json") == std::string::npos)
        return Json::object();
    const Json envelope = Json::parse(answer.substr(end + 4), nullptr, false);
    return envelope.is_object() ? envelope : Json::object();
}

TEST_F(BehindNginx, ItsOwnRefusalsComeInTheEnvelopeThatTheGameReads)
{
    BackendProgram running = Serve(fmt::format("--trusted-proxy {}", NGINX));
    const Nginx nginx(root / "nginx", running.ReadPort());
    ASSERT_NE(nginx.Port(), 0);
    const auto expect = [](const std::string& answer, int status, const char* error, int number) {
        EXPECT_EQ(StatusOf(answer), status) << answer;
        const Json envelope = EnvelopeOf(answer);
        EXPECT_EQ(envelope.value("code", 0), status) << answer;
        EXPECT_EQ(envelope.value("error", ""), error) << answer;
        EXPECT_EQ(envelope.value("errorCode", 0), number) << answer;
        EXPECT_FALSE(envelope.value("errorMessage", "").empty()) << answer;
    };

    // A body past the 2 MiB that nginx lets through.
    Wire large(nginx.Port(), "127.0.0.60");
    large.Send("POST /Client/UpdateUserData HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 3000000\r\n\r\n");
    expect(large.Read(), 413, "BodyTooLarge", 1068);

    // A connection past the 64 of one address, while those wait for their bodies.
    std::vector<std::unique_ptr<Wire>> held;
    for (int i = 0; i < 64; ++i) {
        held.push_back(std::make_unique<Wire>(nginx.Port(), "127.0.0.61"));
        held.back()->Send("POST /Client/GetTime HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100\r\n\r\n");
    }
    std::this_thread::sleep_for(300ms);
    Wire past(nginx.Port(), "127.0.0.61");
    past.Send(NewAccount(1));
    expect(past.Read(), 503, "ServiceUnavailable", 1123);
    held.clear();

    // What nginx refuses itself before sending anything on: a body sent in chunks, which the configuration
    // refuses, a header field or a request line past its buffers, a request line that it cannot read.
    const std::string host = "Host: 127.0.0.1\r\n";
    const std::vector<std::pair<std::string, int>> refused = {
        {"POST /Client/GetTime HTTP/1.1\r\n" + host +
             "Transfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n",
         400},
        {"POST /Client/GetTime HTTP/1.1\r\n" + host + "X-Filler: " + std::string(40000, 'f') +
             "\r\nContent-Length: 2\r\n\r\n{}",
         400},
        {"GET /content/" + std::string(40000, 'a') + " HTTP/1.1\r\n" + host + "\r\n", 414},
        {"GET /content/index.json HTTP/1.1 x\r\n" + host + "\r\n", 400},
    };
    for (const auto& [request, status] : refused) {
        SCOPED_TRACE(request.substr(0, 60));
        Wire wire(nginx.Port(), "127.0.0.64");
        wire.Send(request);
        expect(wire.Read(), status, "InvalidRequest", 1071);
    }

    // The backend's own refusals come as they were.
    Wire stranger(nginx.Port(), "127.0.0.62");
    stranger.Send(Request("/Client/GetTime", "{}"));
    expect(stranger.Read(), 401, "NotAuthenticated", 1074);

    // A backend that has stopped.
    EXPECT_EQ(running.Stop(SIGTERM), 0);
    Wire gone(nginx.Port(), "127.0.0.63");
    gone.Send(NewAccount(2));
    expect(gone.Read(), 502, "ServiceUnavailable", 1123);
}

/// Connections from `source` that each send `bytes` and nothing more, opened without waiting for any, and
/// given up when they have not been taken within `patience`.
class Held {
public:
    Held(int port, const char* source, int count, std::string_view bytes, std::chrono::milliseconds patience)
    {
        sockaddr_in from{};
        from.sin_family = AF_INET;
        ::inet_pton(AF_INET, source, &from.sin_addr);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(static_cast<std::uint16_t>(port));
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        for (int i = 0; i < count; ++i) {
            const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            if (::bind(fd, reinterpret_cast<const sockaddr*>(&from), sizeof from) == 0 &&
                (::connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0 ||
                 errno == EINPROGRESS))
                waiting.push_back({.fd = fd, .events = POLLOUT, .revents = 0});
            else
                ::close(fd);
        }
        for (const auto end = Clock::now() + patience; !waiting.empty() && Clock::now() < end;) {
            if (::poll(waiting.data(), waiting.size(), 100) < 0)
                break;
            std::erase_if(waiting, [&](const pollfd& ready) {
                if ((ready.revents & POLLOUT) == 0)
                    return false;
                if (::send(ready.fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
                    static_cast<ssize_t>(bytes.size()))
                    sent.push_back(ready.fd);
                else
                    ::close(ready.fd);
                return true;
            });
        }
    }

    ~Held()
    {
        for (const int fd : sent)
            ::close(fd);
        for (const pollfd& ready : waiting)
            ::close(ready.fd);
    }

    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

    /// How many sent their bytes.
    std::size_t Sent() const { return sent.size(); }

private:
    std::vector<pollfd> waiting;
    std::vector<int> sent;
};

TEST_F(BehindNginx, OneAddressDoesNotTakeAllTheProxysConnections)
{
    BackendProgram running = Serve(fmt::format("--trusted-proxy {}", NGINX));
    const Nginx nginx(root / "nginx", running.ReadPort(), true);
    ASSERT_NE(nginx.Port(), 0);
    // The attacker's own descriptors, which nginx, started before, does not share.
    rlimit files{};
    ::getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &files);

    // One address opens 1,500 connections, fifty at a time, each sending the start of a TLS
    // handshake and nothing more, and holds them until the other player is done: twice Debian's 768 worker
    // connections. No limit_conn counts them, and nginx does not close them to make room.
    std::atomic<std::size_t> sent = 0;
    std::atomic<bool> done = false;
    std::jthread attacker([&] {
        std::vector<std::unique_ptr<Held>> held;
        for (int batch = 0; batch < 30; ++batch) {
            held.push_back(std::make_unique<Held>(nginx.Port(), "127.0.0.64", 50,
                                                  std::string_view("\x16\x03\x01\x02\x00\x01\x00\x01", 8),
                                                  100ms));
            sent += held.back()->Sent();
        }
        for (const auto end = Clock::now() + 15s; !done && Clock::now() < end;)
            std::this_thread::sleep_for(10ms);
    });
    for (const auto end = Clock::now() + 10s; sent < 900 && Clock::now() < end;)
        std::this_thread::sleep_for(10ms);
    // Another player signs in meanwhile, over TLS as a game would, giving up after 3 s as a game does
    // after 4.
    int made = 0;
    for (int i = 0; i < 3; ++i) {
        const Json login = {{"AndroidDeviceId", fmt::format("a-device-behind-a-proxy-{}", 10 + i)},
                            {"CreateAccount", true}};
        std::FILE* curl =
            ::popen(fmt::format("curl --silent --insecure --max-time 3 --output /dev/null --write-out "
                                "'%{{http_code}}' --data '{}' https://127.0.0.1:{}/Client/"
                                "LoginWithAndroidDeviceID",
                                login.dump(), nginx.Port())
                        .c_str(),
                    "r");
        char status[8] = "";
        made += std::fgets(status, sizeof status, curl) && std::string_view(status) == "200" ? 1 : 0;
        ::pclose(curl);
    }
    done = true;
    attacker.join();
    EXPECT_GT(sent, 1200u);
    EXPECT_EQ(made, 3);
    EXPECT_EQ(running.Stop(SIGTERM), 0);
}

TEST_F(BehindNginx, TwelveFriendsSignInAndForgedAddressesChangeNothing)
{
    BackendProgram running = Serve(fmt::format("--trusted-proxy {}", NGINX));
    const int backend = running.ReadPort();
    const Nginx nginx(root / "nginx", backend);
    ASSERT_NE(nginx.Port(), 0);

    // Twelve players from twelve addresses, each signing in for the first time.
    for (int i = 0; i < 12; ++i) {
        const std::string source = fmt::format("127.0.0.{}", 11 + i);
        EXPECT_EQ(StatusFrom(nginx.Port(), source.c_str(), NewAccount(1000 + i)), 200) << source;
    }
    // A peer that claims twelve forwarded addresses, straight to the backend, is one address.
    EXPECT_EQ(
        AccountsMade(backend, UNTRUSTED, [](int i) { return std::vector{fmt::format("192.0.2.{}", i)}; }),
        10);
    // So is a player that forges them through the proxy, the proxy's own address among them.
    EXPECT_EQ(
        AccountsMade(nginx.Port(), "127.0.0.40",
                     [](int i) {
                         return std::vector<std::string>{fmt::format("198.51.100.{}, {}", i, NGINX), NGINX};
                     }),
        10);
    EXPECT_EQ(Admin().Players().size(), 32u);
    EXPECT_EQ(running.Stop(SIGTERM), 0);
}

/// The in-process server, for its clock, behind nginx.
using NginxInFront = ServerFixture;

TEST_F(NginxInFront, TheCallsOfPlayersWhoLeaveAreNotMade)
{
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, 8192);
    setrlimit(RLIMIT_NOFILE, &limit);
    // Each call made while `slow` is set takes half a second, counted in `made`.
    std::atomic<bool> slow = false;
    std::atomic<int> made = 0;
    ServerOptions options = Options();
    options.TrustedProxies = {NGINX};
    options.Clock = [&slow, &made, clock = options.Clock] {
        if (slow) {
            ++made;
            std::this_thread::sleep_for(500ms);
        }
        return clock();
    };
    Restart(std::move(options));
    const TestClient anna = Player("anna");
    const Nginx nginx(root / "nginx", server->Port());
    ASSERT_NE(nginx.Port(), 0);
    slow = true;

    // Four players' 64 calls through nginx, of which the 16 threads take 16 at a time; then the players
    // close their connections, as a game that is quit does, and nginx closes its own to the backend.
    constexpr int CALLS = 64;
    const std::string call =
        "POST /Client/GetTime HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Authorization: " + anna.Ticket +
        "\r\nContent-Length: 2\r\n\r\n{}";
    std::vector<std::unique_ptr<Wire>> wires;
    for (int i = 0; i < CALLS; ++i) {
        wires.push_back(std::make_unique<Wire>(nginx.Port(), fmt::format("127.0.0.{}", 80 + i % 4).c_str()));
        ASSERT_TRUE(wires.back()->Send(call));
    }
    std::this_thread::sleep_for(200ms);
    wires.clear();
    // Long enough for all of them to be made, 16 at a time, were they still made.
    std::this_thread::sleep_for(2500ms);
    fmt::print("{} of {} calls made after their players left nginx\n", made.load(), CALLS);
    EXPECT_LE(made.load(), 24);
    slow = false;
    EXPECT_EQ(StatusFrom(nginx.Port(), "127.0.0.90", NewAccount(3)), 200);
}

} // namespace
} // namespace Tovrik::Backend
