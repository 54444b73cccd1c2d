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

std::string ReadWhole(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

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

// A tool that restores the server's files from different folders or moments may leave beside its file the log
// of changes of another server's, or a journal, which SQLite would read into the file: every account would be
// gone. The server keeps it aside as it was, goes on from its file, and says so at its start.
TEST_F(BackendProgram, ALogOrJournalOfAnotherServersFileIsKeptAsideAndToldAtTheStart)
{
    const std::filesystem::path file = root / "data" / "backend.sqlite";
    std::string anna;
    {
        Program first(Serve());
        TestClient client{first.ReadPort()};
        client.LogIn("anna");
        anna = client.Id;
        EXPECT_EQ(first.Stop(SIGTERM), 0);
    }
    // Another server's, killed with its accounts still in its log.
    std::string foreignLog;
    {
        Program other(fmt::format("serve --data-dir '{}' --share-dir '{}'", (root / "other").string(),
                                  (root / "share").string()));
        TestClient bob{other.ReadPort()};
        bob.LogIn("bob");
        other.Stop(SIGKILL);
        foreignLog = ReadWhole(root / "other" / "backend.sqlite-wal");
    }
    ASSERT_FALSE(foreignLog.empty());
    const std::string foreignJournal =
        std::string("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8) + std::string(4096, 'j');

    for (const auto& [side, foreign] : {std::pair{"-wal", foreignLog}, {"-journal", foreignJournal}}) {
        SCOPED_TRACE(side);
        ASSERT_FALSE(std::filesystem::exists(file.string() + "-wal"));
        std::ofstream(file.string() + side, std::ios::binary) << foreign;
        Program again(Serve());
        const std::string keptAs = fmt::format("{}{}.damaged-1", file.string(), side);
        std::string told;
        std::string line;
        for (int lines = 0; lines < 10 && !(line = again.ReadLine()).starts_with("listening on"); ++lines)
            told += line;
        EXPECT_THAT(told, testing::HasSubstr("not its own. It is kept as [" + keptAs + "]"));
        ASSERT_TRUE(line.starts_with("listening on http://127.0.0.1:")) << line;
        TestClient client{std::stoi(line.substr(line.rfind(':') + 1))};
        client.LogIn("anna");
        EXPECT_EQ(client.Id, anna) << "the account is gone";
        EXPECT_TRUE(ReadWhole(keptAs) == foreign) << "the log kept aside was written";
        EXPECT_EQ(again.Stop(SIGTERM), 0);
    }
}

// The log of an earlier moment of the server's own file, as a tool that restores the file and its log from
// different moments leaves it, holds every account, but their saves as they were then: it is kept aside too,
// and the saves since go on.
TEST_F(BackendProgram, ALogOfAnEarlierMomentOfTheFileIsKeptAsideAndTheLaterSavesGoOn)
{
    const std::filesystem::path file = root / "data" / "backend.sqlite";
    const auto save = [](TestClient& client, const std::string& text) {
        return client.Call("UpdateUserData", {{"Data", {{"a", text}}}}).Status;
    };
    std::string earlier;
    {
        Program first(Serve());
        TestClient anna{first.ReadPort()};
        anna.LogIn("anna");
        ASSERT_EQ(save(anna, "earlier"), 200);
        first.Stop(SIGKILL);
        earlier = ReadWhole(file.string() + "-wal");
    }
    ASSERT_FALSE(earlier.empty());
    {
        Program second(Serve());
        TestClient anna{second.ReadPort()};
        anna.LogIn("anna");
        ASSERT_EQ(save(anna, "later"), 200);
        EXPECT_EQ(second.Stop(SIGTERM), 0);
    }
    ASSERT_FALSE(std::filesystem::exists(file.string() + "-wal"));
    std::ofstream(file.string() + "-wal", std::ios::binary) << earlier;

    Program again(Serve());
    std::string told;
    std::string line;
    for (int lines = 0; lines < 10 && !(line = again.ReadLine()).starts_with("listening on"); ++lines)
        told += line;
    EXPECT_THAT(told, testing::HasSubstr("not its own. It is kept as [" + file.string() + "-wal.damaged-1]"));
    ASSERT_TRUE(line.starts_with("listening on http://127.0.0.1:")) << line;
    TestClient anna{std::stoi(line.substr(line.rfind(':') + 1))};
    EXPECT_EQ(anna.LogIn("anna")["UserData"]["a"]["Value"], "later");
    EXPECT_EQ(again.Stop(SIGTERM), 0);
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
