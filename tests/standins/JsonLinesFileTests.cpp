#include "engine/Files.h"
#include "engine/Folders.h"
#include "engine/TemporaryFolder.h"
#include "standins/JsonLinesFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <future>
#include <tuple>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Tovrik {
namespace {

namespace fs = std::filesystem;

/// A disk with room for this many more bytes of every file, while it lasts.
class ShortOfRoom {
public:
    explicit ShortOfRoom(std::uintmax_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        rlimit tight = before;
        tight.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~ShortOfRoom()
    {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, SIG_DFL);
    }
    ShortOfRoom(const ShortOfRoom&) = delete;
    ShortOfRoom& operator=(const ShortOfRoom&) = delete;

private:
    rlimit before{};
};

TEST(JsonLinesFile, AppendsWholeLinesOrNoneAndKeepsALineThatACrashCutOnALineOfItsOwn)
{
    const TemporaryFolder folder;
    Folders::UseDataDir(folder.Path());
    const JsonLinesFile log("support-log");
    const fs::path file = Folders::State() / "support-log.jsonl";
    log.Append(R"({"a":1})");
    Files::Write(file, Files::Read(file).value() + R"({"b":)");
    log.Append(R"({"c":3})");
    const std::string readable = "{\"a\":1}\n{\"b\":\n{\"c\":3}\n";
    EXPECT_EQ(Files::Read(file), readable);

    {
        const ShortOfRoom disk(fs::file_size(file) + 4);
        log.Append(R"({"d":4})");
    }
    EXPECT_EQ(Files::Read(file), readable) << "nothing of the line that did not fit";
    log.Append(R"({"e":5})");
    EXPECT_EQ(Files::Read(file), readable + "{\"e\":5}\n");
    Folders::UseDataDir({});
}

// The records are the game's own, appended to at every turn: a folder in the place of the file, or of the
// one it is moved to once full, is kept aside rather than lose each record from then on.
TEST(JsonLinesFile, AFolderInTheRecordsPlaceIsKeptAsideAndTheRecordAppended)
{
    const TemporaryFolder folder;
    Folders::UseDataDir(folder.Path());
    const JsonLinesFile log("social");
    const fs::path file = Folders::State() / "social.jsonl";
    Files::Write(file / "mine.txt", "mine");
    log.Append(R"({"a":1})");
    EXPECT_EQ(Files::Read(file), "{\"a\":1}\n");
    EXPECT_EQ(Files::Read(file.string() + ".damaged-1/mine.txt"), "mine");

    const fs::path older = Folders::State() / "social.1.jsonl";
    Files::Write(older / "mine.txt", "older");
    Files::Write(file, std::string(JsonLinesFile::MAX_BYTES - 4, 'x') + "\n");
    log.Append(R"({"b":2})");
    EXPECT_EQ(Files::Read(file), "{\"b\":2}\n");
    EXPECT_EQ(fs::file_size(older), JsonLinesFile::MAX_BYTES - 3);
    EXPECT_EQ(Files::Read(older.string() + ".damaged-1/mine.txt"), "older");
    Folders::UseDataDir({});
}

// The game plays without its records: neither a pipe that nobody reads in the place of one, nor something
// that is no folder in the place of the folder that holds them, holds it up or stops it.
TEST(JsonLinesFile, ARecordThatCannotBeKeptIsLostWithoutHoldingTheGameUp)
{
    const TemporaryFolder folder;
    Folders::UseDataDir(folder.Path());
    const fs::path file = Folders::State() / "social.jsonl";
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    // A program holds it open and reads nothing, so that it keeps what is written until it is full.
    const int end = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(end, 0);
    // More than a pipe holds.
    auto appended = std::async(std::launch::async, [] {
        const JsonLinesFile log("social");
        for (int i = 0; i < 100; ++i)
            log.Append(R"({"a":")" + std::string(2000, 'x') + "\"}");
    });
    const bool inTime = appended.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    // Lets it go.
    char bytes[4096];
    while (appended.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
        std::ignore = ::read(end, bytes, sizeof bytes);
    ::close(end);
    EXPECT_TRUE(inTime) << "the records waited on the pipe";

    fs::remove_all(Folders::State());
    Files::Write(Folders::StatePlace(), "mine");
    EXPECT_NO_THROW(JsonLinesFile("social").Append(R"({"a":1})"));
    EXPECT_EQ(Files::Read(Folders::StatePlace()), "mine");
    Folders::UseDataDir({});
}

} // namespace
} // namespace Tovrik
