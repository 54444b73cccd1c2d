#include "backend/ServerFixture.h"
#include "backend/Wire.h"
#include "support/BackendProgram.h"

#include <csignal>
#include <fstream>
#include <sys/wait.h>
#include <thread>

namespace Tovrik::Backend {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// The program that the build made beside these tests.
class Program : public Tovrik::BackendProgram {
public:
    explicit Program(const std::string& arguments) : BackendProgram(TOVRIK_BACKEND_PROGRAM, arguments) {}
};

class BackendProgram : public ServerFixture {
protected:
    BackendProgram() { server.reset(); }

    std::string Command(const std::string& name, const std::string& rest = "") const
    {
        return fmt::format("{} --data-dir '{}' {}", name, (root / "data").string(), rest);
    }

    std::string Serve(const std::string& rest = "") const
    {
        return Command("serve", fmt::format("--share-dir '{}' {}", (root / "share").string(), rest));
    }
};

TEST_F(BackendProgram, AnAcknowledgedSaveSurvivesAKill)
{
    Program first(Serve());
    TestClient anna{first.ReadPort()};
    anna.LogIn("anna");

    std::atomic<int> acknowledged = 0;
    std::jthread saver([&] {
        const auto save = [&](const std::string& text) {
            return anna.Call("UpdateUserData", {{"Data", {{"a", text}, {"b", text}}}}).Status == 200;
        };
        while (save(std::to_string(acknowledged + 1)))
            ++acknowledged;
    });
    for (const auto limit = Clock::now() + 30s; acknowledged < 20 && Clock::now() < limit;)
        std::this_thread::sleep_for(1ms);
    first.Stop(SIGKILL);
    saver.join();
    ASSERT_GE(acknowledged, 20);

    Program second(Serve());
    anna.Port = second.ReadPort();
    Json data = anna.LogIn("anna")["UserData"];
    EXPECT_GE(std::stoi(data["a"]["Value"].get<std::string>()), acknowledged);
    EXPECT_EQ(data["a"], data["b"]);
    EXPECT_EQ(second.Stop(SIGTERM), 0);
}

TEST_F(BackendProgram, OperatorCommandsReachARunningServer)
{
    Program running(Serve());
    TestClient anna{running.ReadPort()};
    anna.LogIn("anna");

    for (const auto& [name, rest] : {std::pair{"set", " hacks true"},
                                     {"set", " hardReset true"},
                                     {"unset", " hardReset"},
                                     {"grant-item", " crate 2"},
                                     {"grant-currency", " CG 50"}})
        EXPECT_EQ(Program(Command(name, anna.Id + rest)).Wait(), 0) << name;

    Json info = anna.LogIn("anna");
    EXPECT_EQ(info["UserReadOnlyData"].size(), 1u);
    EXPECT_EQ(info["UserReadOnlyData"]["hacks"]["Value"], "true");
    EXPECT_EQ(info["UserInventory"][0]["RemainingUses"], 2);
    EXPECT_EQ(info["UserVirtualCurrency"]["CG"], 50);

    Program list(Command("players"));
    list.ReadLine();
    EXPECT_TRUE(list.ReadLine().starts_with(anna.Id));

    Program mistyped(Command("set", "NOBODY hacks true"));
    EXPECT_EQ(mistyped.ReadLine(), "tovrik-backend: There is no player NOBODY\n");
    EXPECT_NE(mistyped.Wait(), 0);
}

/// The resident memory of a process, in bytes.
std::size_t ResidentBytes(pid_t pid)
{
    std::ifstream status(fmt::format("/proc/{}/status", pid));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:"))
            return std::stoull(line.substr(6)) * 1024;
    }
    ADD_FAILURE() << "No resident size for " << pid;
    return 0;
}

TEST_F(BackendProgram, HeaderFloodsLeaveItsMemoryWhereItRested)
{
    constexpr std::size_t MiB = std::size_t{1} << 20;
    Program running(Serve());
    TestClient anna{running.ReadPort()};
    anna.LogIn("anna");
    const std::size_t rested = ResidentBytes(running.Pid());

    const std::string line = "X-Filler: " + std::string(8000, 'f') + "\r\n";
    for (int flood = 0; flood < 6; ++flood) {
        Wire wire(anna.Port);
        wire.Send("POST /Client/GetTime HTTP/1.1\r\nHost: 127.0.0.1\r\n");
        std::size_t sent = 0;
        for (const auto end = Clock::now() + 20s; sent < 48 * MiB && Clock::now() < end && wire.Send(line);)
            sent += line.size();
    }
    EXPECT_EQ(anna.Call("GetTime").Status, 200);
    const std::size_t flooded = ResidentBytes(running.Pid());
    fmt::print("resident memory {} MiB at rest, {} MiB after six floods of 48 MiB\n", rested / MiB,
               flooded / MiB);
    EXPECT_LT(flooded, rested + 64 * MiB);
}

/// Also the load measurement: TOVRIK_LOAD_SECONDS lengthens it.
TEST_F(BackendProgram, ThirtyTwoClientsSavingAtOnceLoseNothing)
{
    constexpr int CLIENTS = 32;
    const char* setting = std::getenv("TOVRIK_LOAD_SECONDS");
    const std::chrono::seconds duration(setting ? std::stoi(setting) : 1);
    const auto saveText = [](std::size_t number) {
        return std::to_string(number) + std::string(std::size_t{16} * 1024, 'x');
    };

    Program running(Serve("--new-account-interval 0"));
    std::vector<TestClient> clients(CLIENTS, {running.ReadPort()});
    for (int i = 0; i < CLIENTS; ++i)
        clients[i].LogIn(std::to_string(i));

    std::vector<std::vector<Clock::duration>> latencies(CLIENTS);
    const auto start = Clock::now();
    {
        std::vector<std::jthread> threads;
        threads.reserve(CLIENTS);
        for (int i = 0; i < CLIENTS; ++i) {
            threads.emplace_back([&client = clients[i], &times = latencies[i], &saveText,
                                  end = start + duration] {
                do {
                    const auto sent = Clock::now();
                    const Reply reply = client.Call("UpdateUserData",
                                                    {{"Data", {{"gameModel", saveText(times.size() + 1)}}}});
                    times.push_back(Clock::now() - sent);
                    ASSERT_EQ(reply.Status, 200);
                    ASSERT_EQ(reply.Data()["DataVersion"], times.size());
                } while (Clock::now() < end);
            });
        }
    }
    const std::chrono::duration<double> elapsed = Clock::now() - start;

    std::vector<Clock::duration> all;
    for (int i = 0; i < CLIENTS; ++i) {
        EXPECT_TRUE(Admin().UserData(clients[i].Id, "gameModel") == saveText(latencies[i].size()));
        all.insert(all.end(), latencies[i].begin(), latencies[i].end());
    }
    std::ranges::sort(all);
    fmt::print("{} saves, {:.0f} a second; median {} ms, 99th percentile {} ms\n", all.size(),
               all.size() / elapsed.count(), all[all.size() / 2] / 1ms, all[all.size() * 99 / 100] / 1ms);
}

} // namespace
} // namespace Tovrik::Backend
