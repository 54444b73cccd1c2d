#include "backend/Operator.h"
#include "backend/Server.h"
#include "core/extensions/Text.h"
#include "core/logging/LogPublishers.h"
#include "core/logging/LoggerBootstrap.h"
#include "core/logging/LogglyLogPublisher.h"
#include "core/logging/QelLogger.h"
#include "engine/EngineLog.h"
#include "engine/Files.h"
#include "engine/Folders.h"
#include "engine/TemporaryFolder.h"
#include "runtime/Errors.h"
#include "support/EngineFixture.h"
#include "support/FakeHttp.h"
#include "support/FullDisk.h"
#include "support/Pipes.h"

#include <csignal>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

namespace Tovrik {
namespace {

using namespace testing;

struct Recorder final : ILogPublisher {
    void Publish(const LogEntry& log) override { Entries.push_back(log); }

    std::vector<LogEntry> Entries;
};

MATCHER_P(Says, text, "")
{
    *result_listener << arg.ToString();
    return ExplainMatchResult(text, arg.GetFormattedMessage(), result_listener);
}

class LoggerTest : public EngineFixture {
protected:
    ~LoggerTest() override { QelLogger::Reset(); }

    void Configure(std::string_view text)
    {
        Files::Write(Folders::Cache() / "logger-config.txt", text);
        QelLogger::AddPublisher(recorder);
        QelLogger::Initialize();
    }

    static LogLevel LevelOf(std::string_view name) { return QelLogger::GetLogger(name).CurrentLevel(); }

    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    std::vector<LogEntry>& entries = recorder->Entries;
    QelLogger& logger = QelLogger::GetLogger<LoggerTest>();
};

TEST_F(LoggerTest, ALoggerTakesTheLevelOfTheLongestNameThatCoversIt)
{
    EXPECT_EQ(&logger, &QelLogger::GetLogger("Tovrik.LoggerTest"));
    EXPECT_EQ(logger.CurrentLevel(), LogLevel::None);

    Configure("* = Warning\nTovrik = Info\nTovrik.Gen = 2");
    EXPECT_EQ(logger.CurrentLevel(), LogLevel::Info);
    EXPECT_EQ(LevelOf("Tovrik.Gen.X"), LogLevel::Debug);
    EXPECT_EQ(LevelOf("Tovrik.Generators"), LogLevel::Info);
    EXPECT_EQ(LevelOf("tovrik.Gen"), LogLevel::Warning);
}

TEST_F(LoggerTest, ABadLevelCostsOnlyItsOwnLine)
{
    Configure("A = debug\nB\nTovrik = Error");
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("[debug] for [A]"), HasSubstr("[] for [B]")));
    EXPECT_EQ(LevelOf("A"), LogLevel::None);

    logger.Warning("quiet");
    logger.Error("loud");
    EXPECT_THAT(entries, ElementsAre(Says("loud")));
}

TEST_F(LoggerTest, ArgumentsBecomeTextOnlyWhenTheEntryPasses)
{
    struct Costly {
        std::string ToString() const { throw std::logic_error("rendered"); }
    };
    Configure("* = Info");
    logger.Debug("{0} {name}", Costly(), Named("name", Costly()));
    logger.Info("{0} {1} {2} {3} {4}", 1.5, "text", std::shared_ptr<int>(), std::optional(4),
                static_cast<const char*>(nullptr));
    logger.Info("{who} {a}", Named("who", "me"), LogPairs{{"a", "b"}});
    EXPECT_THAT(entries, ElementsAre(Says("1.5 text <null> 4 <null>"), Says("me b")));
}

TEST_F(LoggerTest, AnExceptionIsLoggedWithItsTypeItsCausesAndTheStack)
{
    Configure("* = Error");
    logger.Exception(std::make_exception_ptr(std::range_error("far")));
    try {
        throw std::range_error("inner");
    } catch (...) {
        try {
            std::throw_with_nested(std::runtime_error("outer"));
        } catch (const std::exception& error) {
            logger.Exception("Step [{0}]", error, 3);
        }
    }
    logger.Exception(KeyNotFoundError("gone"));
    ASSERT_THAT(entries,
                ElementsAre(Says("std::range_error"), Says("Step [3]"), Says("Tovrik::KeyNotFoundError")));
    EXPECT_THAT(entries[1].Exception, Optional(EndsWith("outer ---> std::range_error: inner")));
    EXPECT_THAT(entries[1].StackLines(), Contains(StartsWith("core_tests+0x")));
    EXPECT_EQ(entries[2].Exception, "Tovrik::KeyNotFoundError: gone");
}

TEST_F(LoggerTest, TheHistoryKeepsTheLastHundredEntriesAsTheyWereMade)
{
    Configure("* = Debug");
    EXPECT_THAT(QelLogger::GetLogHistory(), ElementsAre(Says("Added log publisher [Tovrik.Recorder]")));
    for (int i = 1; i <= 100; ++i) {
        QelLogger::SetCommonProperty("Round", std::to_string(i));
        logger.Info("{0}", i);
    }
    const std::vector<LogEntry> history = QelLogger::GetLogHistory();
    ASSERT_THAT(history, SizeIs(100));
    EXPECT_THAT(history.front(), Says("1"));
    EXPECT_THAT(history.front().CommonProperties, Contains(Pair("Round", "1")));
    EXPECT_THAT(history.back().CommonProperties, Contains(Key("Round")).Times(1));
}

TEST_F(LoggerTest, ReplacedPublishersHearNothingMore)
{
    Configure("* = Info");
    const auto successor = std::make_shared<Recorder>();
    QelLogger::SetPublishers({successor});
    logger.Info("news");
    EXPECT_THAT(entries, IsEmpty());
    EXPECT_THAT(successor->Entries, ElementsAre(Says("news")));
}

TEST_F(LoggerTest, RemovingAPublisherIsAnnouncedEvenWhenItWasNeverRegistered)
{
    Configure("* = Debug");
    const auto stranger = std::make_shared<Recorder>();
    QelLogger::RemovePublisher(stranger);
    QelLogger::RemovePublisher(recorder);
    EXPECT_THAT(QelLogger::GetLogHistory(), ElementsAre(Says("Added log publisher [Tovrik.Recorder]"),
                                                        Says("Removed log publisher [Tovrik.Recorder]"),
                                                        Says("Removed log publisher [Tovrik.Recorder]")));
    EXPECT_THAT(entries, ElementsAre(Says("Added log publisher [Tovrik.Recorder]"),
                                     Says("Removed log publisher [Tovrik.Recorder]")));
}

TEST_F(LoggerTest, UncaughtExceptionsBypassLevelsHistoryAndTheConsole)
{
    Configure("* = None");
    QelLogger::AddPublisher(std::make_shared<ConsoleLogPublisher>());
    QelLogger::CaptureUnhandledExceptions();
    QelLogger::CaptureUnhandledExceptions();
    EngineLog::Error("only an error");
    EngineLog::Guard("Row::Update", [] { throw std::runtime_error("boom"); });

    ASSERT_THAT(entries, ElementsAre(Says(HasSubstr("boom"))));
    EXPECT_EQ(entries[0].LoggerName, "Engine");
    EXPECT_EQ(entries[0].EngineStackTrace, "Row::Update");
    EXPECT_THAT(QelLogger::GetLogHistory(), IsEmpty());
    EXPECT_THAT(TakeProblems(), SizeIs(2));
}

TEST_F(LoggerTest, ThePlatformLogGetsStacksOnlyForErrorsAndLongMessagesByLine)
{
    std::vector<std::string> lines;
    NativeLogPublisher native(
        [&](LogLevel, std::string_view, std::string_view line) { lines.emplace_back(line); });
    const std::string half(NativeLogPublisher::MAX_MESSAGE_LENGTH / 2, 'x');

    native.Publish({.Message = "a\nb", .Exception = "why", .EngineStackTrace = "hidden"});
    native.Publish({.LogLevel = LogLevel::Error, .Message = half + '\n' + half, .EngineStackTrace = "f\ng"});
    EngineLog::Write({EngineLogKind::Info, "from the engine"});
    EXPECT_THAT(lines, ElementsAre("a\nb", " -- why", half, half, " -- f", " -- g", "from the engine"));
}

TEST_F(LoggerTest, StartUpLogsToAFileThatStaysBounded)
{
    const std::filesystem::path file = Folders::State() / "tovrik.log";
    Files::Write(file, std::string(1 << 20, 'x'));
    LoggerBootstrap::EngineInitialize();
    LoggerBootstrap::EngineInitialize();
    logger.Info("Hello [{0}]", 7);

    EXPECT_THAT(Files::Read(file), Optional(MatchesRegex("[^\n]* Tovrik.LoggerTest: Hello .7.\n")));
    EXPECT_THAT(QelLogger::GetLogHistory().at(0).CommonProperties, Contains(Pair("LogSession", SizeIs(36))));
}

// Nobody reads a pipe that the player left in the log's place: the game goes on without its log.
TEST_F(LoggerTest, APipeInTheLogsPlaceHoldsNothingUp)
{
    const std::filesystem::path file = Folders::State() / "tovrik.log";
    Pipes pipes({file});
    NativeLogPublisher::WriterTo(file)(LogLevel::Info, "LoggerTest", "into the pipe");
    EXPECT_FALSE(pipes.WasStuck());
}

/// The log on a disk of its own, which the test fills.
class LoggerOnASmallDisk : public LoggerTest {
protected:
    void SetUp() override
    {
        LoggerTest::SetUp();
        if (!disk.IsMounted())
            GTEST_SKIP() << "a disk of its own needs the right to mount one";
    }

    const TemporaryFolder folder;
    SmallDisk disk{folder.Path()};
    const std::filesystem::path file = folder / "tovrik.log";
    const NativeLogPublisher::LineWriter write = NativeLogPublisher::WriterTo(file);
};

// A disk with room for part of a line keeps none of it, and the lines after it begin on lines of their own; a
// log that cannot be kept is said once on the standard error, where its lines still go, until it can again.
TEST_F(LoggerOnASmallDisk, TheLogKeepsWholeLinesOnAFullDiskAndSaysOnceThatItCannotBeKept)
{
    write(LogLevel::Info, "LoggerTest", "before");
    disk.Leave(0);
    testing::internal::CaptureStderr();
    // Until the last block of the file is full too.
    for (int line = 0; line < 100; ++line)
        write(LogLevel::Info, "LoggerTest", "a line that fills the disk");
    std::filesystem::remove(folder / ".filler");
    write(LogLevel::Info, "LoggerTest", "after");
    const std::string said = testing::internal::GetCapturedStderr();

    const std::vector<std::string> lines = Split(Files::Read(file).value_or(""), '\n');
    ASSERT_GT(lines.size(), 3u);
    EXPECT_THAT(lines.front(), MatchesRegex("[-0-9T:.Z]+ Info +LoggerTest: before"));
    EXPECT_THAT(std::vector(lines.begin() + 1, lines.end() - 2),
                Each(MatchesRegex("[-0-9T:.Z]+ Info +LoggerTest: a line that fills the disk")));
    EXPECT_THAT(lines.end()[-2], MatchesRegex("[-0-9T:.Z]+ Info +LoggerTest: after"));
    EXPECT_EQ(lines.back(), "");
    EXPECT_THAT(said, HasSubstr("The log cannot be kept in [" + file.string() +
                                "]: [No space left on device]. Its lines go here alone until it can\n"));
}

// The saves come first: on a nearly full disk the log keeps a short tail, giving back what it took beyond it.
TEST_F(LoggerOnASmallDisk, OnANearlyFullDiskTheLogKeepsLittleOfTheRoomThatTheSavesNeed)
{
    const std::string line(200, 'l');
    for (int written = 0; written < 4000; ++written)
        write(LogLevel::Info, "LoggerTest", line);
    disk.Leave(1 << 20);
    const std::uintmax_t before = disk.Room();

    testing::internal::CaptureStderr();
    for (int written = 0; written < 15'000; ++written)
        write(LogLevel::Info, "LoggerTest", line);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.find("The log cannot be kept"), said.npos);
    EXPECT_GE(disk.Room() + (256 << 10), before) << "the log took the last room";
    EXPECT_THAT(Files::Read(file), Optional(EndsWith(line + "\n")));
}

TEST_F(LoggerTest, ALogThatCannotBeWrittenIsSaidOnceOnTheStandardError)
{
    const std::filesystem::path file = Folders::State() / "tovrik.log";
    std::filesystem::create_directories(file);
    const auto write = NativeLogPublisher::WriterTo(file);
    testing::internal::CaptureStderr();
    write(LogLevel::Info, "LoggerTest", "lost");
    write(LogLevel::Info, "LoggerTest", "lost too");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_THAT(Split(said, '\n'),
                ElementsAre(HasSubstr("LoggerTest: lost"),
                            HasSubstr("The log cannot be kept in [" + file.string() + "]: [Is a directory]"),
                            HasSubstr("LoggerTest: lost too"), ""));
}

// The older copy is the game's own, made again at each turn: a folder in its place is kept aside, rather than
// leave the log growing without its bound.
TEST_F(LoggerTest, AFolderInThePlaceOfTheOlderCopyIsKeptAsideAndTheLogStaysBounded)
{
    const std::filesystem::path file = Folders::State() / "tovrik.log";
    Files::Write(file.string() + ".1/mine.txt", "mine");
    const auto write = NativeLogPublisher::WriterTo(file, 4 << 10);
    for (int line = 0; line < 200; ++line)
        write(LogLevel::Info, "LoggerTest", std::string(100, 'x'));
    EXPECT_LT(std::filesystem::file_size(file), 5u << 10);
    EXPECT_TRUE(std::filesystem::is_regular_file(file.string() + ".1"));
    EXPECT_EQ(Files::Read(file.string() + ".1.damaged-1/mine.txt"), "mine");
}

TEST_F(LoggerTest, RemoteBatchesWaitForThePreviousAnswerAndAFailedOneIsDropped)
{
    FakeHttp http;
    Configure("* = Info");
    const auto remote = std::make_shared<LogglyLogPublisher>(
        "https://logs.test", "se/cr et", std::vector<std::string>{"Android", "Two Words!"}, LogLevel::Error);
    QelLogger::AddPublisher(remote);

    logger.Warning("too mild");
    Advance(5.1);
    ASSERT_THAT(http.Requests, IsEmpty());

    logger.Error("first");
    logger.Error("second");
    Advance(5.1);
    ASSERT_THAT(http.Requests, SizeIs(1));
    EXPECT_EQ(http.Requests[0].Url, "https://logs.test/bulk/se%2Fcr%20et/tag/android,two words");
    EXPECT_THAT(http.Requests[0].Headers, Contains(Pair("X-Forwarded-For", "0.0.0.0")));
    EXPECT_EQ(std::ranges::count(http.Requests[0].Body, '\n'), 2);

    logger.Error("third");
    Advance(11);
    http.Answer(0, {.Code = 403, .Body = "Bad token se/cr et", .Error = "Error at /bulk/se%2Fcr et/tag"});
    Advance(4.9);
    EXPECT_THAT(entries.back(), Says(AllOf(HasSubstr("403"), Not(HasSubstr("cr et")))));
    ASSERT_THAT(http.Requests, SizeIs(1));
    Advance(0.3);
    ASSERT_THAT(http.Requests, SizeIs(2));
    EXPECT_THAT(http.Requests[1].Body, AllOf(HasSubstr("third"), Not(HasSubstr("first"))));

    http.Answer(1, FakeHttp::Ok(""));
    Step();
    logger.Error("unsent");
    remote->Dispose();
    Advance(11);
    EXPECT_THAT(http.Requests, SizeIs(2));
}

TEST_F(LoggerTest, NothingIsSentWithoutAToken)
{
    FakeHttp http;
    Configure("* = Info");
    LoggerBootstrap::StartRemoteLogging("https://logs.test", "");
    logger.Error("private");
    Advance(11);
    EXPECT_THAT(http.Requests, IsEmpty());
}

TEST_F(LoggerTest, ErrorsReachTheBackendAsValidJson)
{
    const Backend::Server server({.DataDir = dataDir / "backend", .ShareDir = Folders::Share()});
    Configure("* = Info");
    LoggerBootstrap::StartRemoteLogging(server.Url(), server.LogToken());
    logger.Error("Odd \"text\"\t[{0}]\n", "\\\x02");
    logger.Exception(std::runtime_error("broken"));
    Advance(5.1);
    ASSERT_TRUE(Http::WaitForRequests());

    const auto records = Backend::Operator(dataDir / "backend").Records(Backend::RecordKind::Log);
    ASSERT_THAT(records, SizeIs(2));
    const auto first = nlohmann::json::parse(records[0]);
    EXPECT_EQ(first["Message"], "Odd \"text\"\t[{0}]");
    EXPECT_EQ(first["Args"][0], "0=\\\x02");
    EXPECT_EQ(nlohmann::json::parse(records[1])["Exception"], "std::runtime_error: broken");
}

} // namespace
} // namespace Tovrik
