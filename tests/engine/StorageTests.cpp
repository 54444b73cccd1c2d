#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <map>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sqlite3.h>

#include "engine/Bundle.h"
#include "engine/BundleFormat.h"
#include "engine/Encoding.h"
#include "engine/Files.h"
#include "engine/PackagedResources.h"
#include "engine/Preferences.h"
#include "engine/Storage.h"
#include "engine/TemporaryFolder.h"
#include "support/DamagedPage.h"
#include "support/FullDisk.h"
#include "support/HotJournal.h"

namespace Tovrik {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class PreferencesTest : public testing::Test {
protected:
    ~PreferencesTest() override { Preferences::Close(); }

    TemporaryFolder folder;
};

TEST_F(PreferencesTest, ValuesKeepTheirTypesAcrossRuns)
{
    Preferences::Open(folder.Path());
    Preferences::SetInt("count", -7);
    Preferences::SetFloat("whole", 1);
    Preferences::SetFloat("volume", 0.1f);
    Preferences::SetString("it's'); --", "12\0ä"s);
    Preferences::SetString("empty", "");
    Preferences::SetInt("gone", 1);
    Preferences::Save();
    Preferences::DeleteKey("gone");
    Preferences::Open(folder.Path());

    EXPECT_EQ(Preferences::GetInt("count"), -7);
    EXPECT_EQ(Preferences::GetFloat("whole"), 1);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Preferences::GetString("it's'); --"), "12\0ä"s);
    EXPECT_EQ(Preferences::GetString("empty", "fallback"), "");
    EXPECT_EQ(Preferences::GetInt("volume", 5), 5);
    EXPECT_FALSE(Preferences::HasKey("gone"));
    EXPECT_EQ(fs::status(folder / "preferences.sqlite").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(PreferencesTest, ASecondGameIsRefusedAndAKilledOneLeavesWholeSaves)
{
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t game = fork();
    if (game == 0) {
        Preferences::Open(folder.Path());
        for (int version = 1;; ++version) {
            Preferences::SetInt("first", version);
            Preferences::SetString("second", std::string(100'000, 'x') + std::to_string(version));
            Preferences::Save();
            if (version == 3)
                std::ignore = write(ready[1], "!", 1);
        }
    }
    close(ready[1]);
    char signal = 0;
    EXPECT_EQ(read(ready[0], &signal, 1), 1);
    close(ready[0]);
    EXPECT_THROW(Preferences::Open(folder.Path()), DataFolderInUseError);
    // Its lock file deleted while it runs, as a player clearing the folder may: the folder is still held.
    fs::remove(folder / "game.lock");
    EXPECT_THROW(Preferences::Open(folder.Path()), DataFolderInUseError);
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);

    Preferences::Open(folder.Path());
    EXPECT_GE(Preferences::GetInt("first"), 3);
    EXPECT_EQ(Preferences::GetString("second").substr(100'000), std::to_string(Preferences::GetInt("first")));
}

TEST_F(PreferencesTest, AFailedSaveIsReportedAndTriedAgain)
{
    Preferences::Open(folder.Path());
    Preferences::SetInt("rank", 4);
    const fs::path obstacle = folder / "preferences.sqlite-journal";
    fs::create_directory(obstacle);
    EXPECT_THROW(Preferences::Save(), PreferencesError);

    fs::remove(obstacle);
    Preferences::Save();
    Preferences::Open(folder.Path());
    EXPECT_EQ(Preferences::GetInt("rank"), 4);
}

TEST_F(PreferencesTest, AFullDiskAtAnyWriteLeavesTheOldSaveWholeUntilThereIsRoom)
{
    FullDisk disk;
    Preferences::Open(folder.Path());
    const fs::path file = folder / "preferences.sqlite";
    int filledAt = 0;
    for (;; ++filledAt) {
        SCOPED_TRACE(filledAt);
        Preferences::SetString("gameModel", "old");
        Preferences::SetInt("rank", 1);
        Preferences::Save();

        // Enough pages for the journal to be written and flushed more than once.
        const std::string newer = std::string(20'000, 'n') + std::to_string(filledAt);
        Preferences::SetString("gameModel", newer);
        Preferences::SetInt("rank", 2);
        disk.FillAfter(filledAt);
        bool refused = false;
        try {
            Preferences::Save();
        } catch (const PreferencesError&) {
            refused = true;
        }
        if (!refused)
            break;
        EXPECT_EQ(disk.Stored(file, "gameModel"), "old");
        EXPECT_EQ(disk.Stored(file, "rank"), "1");
        EXPECT_THROW(Preferences::Save(), PreferencesError) << "the disk is still full";

        disk.MakeRoom();
        Preferences::Save();
        EXPECT_EQ(disk.Stored(file, "gameModel"), newer);
        EXPECT_EQ(disk.Stored(file, "rank"), "2");
    }
    EXPECT_GT(filledAt, 3) << "a save takes several writes";
    Preferences::Open(folder.Path());
    EXPECT_EQ(Preferences::GetInt("rank"), 2);
}

// What refused a write is told, with the folder, to whoever later has to explain a failure.
TEST_F(PreferencesTest, AWriteThatTheDiskRefusesIsReportedWithItsCauseAndFolder)
{
    FullDisk disk;
    Preferences::Open(folder.Path());
    std::uint64_t reports = Storage::Reports();
    Preferences::SetInt("rank", 1);
    Preferences::Save();
    EXPECT_EQ(Storage::ReportedSince(reports), std::nullopt);

    Preferences::SetInt("rank", 2);
    disk.FillAfter(0);
    try {
        Preferences::Save();
        ADD_FAILURE() << "the disk is full";
    } catch (const PreferencesError& error) {
        EXPECT_EQ(error.Problem(), (StorageProblem{StorageFault::Full, folder.Path()}));
    }
    EXPECT_EQ(Storage::ReportedSince(reports), (StorageProblem{StorageFault::Full, folder.Path()}));
    disk.MakeRoom();

    reports = Storage::Reports();
    fs::create_directory(folder / "preferences.sqlite-journal");
    EXPECT_THROW(Preferences::Save(), PreferencesError);
    EXPECT_EQ(Storage::ReportedSince(reports), (StorageProblem{StorageFault::Unwritable, folder.Path()}));
    fs::remove(folder / "preferences.sqlite-journal");
    Preferences::Close(); // While the disk that it was opened on is there.

    reports = Storage::Reports();
    Files::Write(folder / "plain", "a file");
    EXPECT_THROW(Files::Write(folder / "plain" / "below", "none"), fs::filesystem_error);
    EXPECT_EQ(Storage::ReportedSince(reports), (StorageProblem{StorageFault::Unwritable, folder / "plain"}));
}

// A disk that the system made read-only after an error may still be mounted for writing, with rights that
// say it may be written, and SQLite keeps no error number for the writes of a database in write-ahead mode
// that it then refuses: they are a refusal all the same, where an unknown error of a sound disk is not.
TEST(Storage, ADiskThatTheSystemMadeReadOnlyAfterAnErrorRefusesTheWritesOfOpenDatabases)
{
    const TemporaryFolder folder;
    FaultyDisk disk(folder.Path());
    if (!disk.IsMounted())
        GTEST_SKIP() << FaultyDisk::NEEDS;
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "backend.sqlite").c_str(), &database), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(database, "PRAGMA journal_mode=WAL; CREATE TABLE t(x); INSERT INTO t VALUES (1)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    EXPECT_FALSE(Storage::IsReadOnly(folder.Path()));
    EXPECT_EQ(Storage::FaultOfSqlite(SQLITE_IOERR_WRITE, 0, folder.Path()), std::nullopt);

    ASSERT_TRUE(disk.MakeAnError());
    const int status = sqlite3_exec(database, "INSERT INTO t VALUES (2)", nullptr, nullptr, nullptr);
    EXPECT_NE(status, SQLITE_OK);
    EXPECT_TRUE(Storage::IsReadOnly(folder.Path()));
    EXPECT_TRUE(Storage::IsReadOnly(folder / "not-made" / "yet"));
    EXPECT_EQ(Storage::FaultOfSqlite(status, sqlite3_system_errno(database), folder.Path()),
              StorageFault::Unwritable);
    sqlite3_close(database);
}

/// Runs `work` in a process of its own, which ends with what it returns; returns how it ended.
int InAChild(const std::function<int()>& work)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(work());
    int status = -1;
    ::waitpid(child, &status, 0);
    return status;
}

// A disk that fails is made only where the test can have the system give it an error, as a container may
// not let it, so that its tests skip rather than fail there; and a test killed with one mounted, as a run
// that takes too long is, with all its group, leaves no mount, no loop device and no file of it behind.
TEST(FaultyDisk, IsMadeOnlyWhereItCanFailAndGoesWithATestThatIsKilled)
{
    const TemporaryFolder folder;
    {
        SCOPED_TRACE("where the system's trigger of errors may only be read");
        const int status = InAChild([&] {
            if (::unshare(CLONE_NEWNS) != 0 ||
                ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                ::mount(nullptr, "/sys", nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
                return 2;
            FaultyDisk disk(folder.Path());
            return !disk.IsMounted() || disk.MakeAnError() ? 0 : 1;
        });
        if (WIFEXITED(status) && WEXITSTATUS(status) == 2)
            GTEST_SKIP() << FaultyDisk::NEEDS;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "made, but it cannot fail";
    }

    SCOPED_TRACE("a test that is killed");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        // A group of its own, as a test run under timeout(1) is, which it ends as a whole.
        ::setpgid(0, 0);
        ::close(ready[0]);
        FaultyDisk disk(folder.Path());
        const char made = disk.IsMounted() ? 'y' : 'n';
        (void)!::write(ready[1], &made, 1);
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    char made = 'n';
    (void)!::read(ready[0], &made, 1);
    ::close(ready[0]);
    struct stat disk {};
    ::stat(folder.Path().c_str(), &disk);
    const fs::path loop = "/sys/dev/block/" + std::to_string(major(disk.st_dev)) + ":" +
                          std::to_string(minor(disk.st_dev)) + "/loop/backing_file";
    std::string image;
    std::getline(std::ifstream(loop), image);
    ::kill(-child, SIGTERM);
    ::waitpid(child, nullptr, 0);
    if (made != 'y')
        GTEST_SKIP() << FaultyDisk::NEEDS;
    ASSERT_FALSE(image.empty());

    const auto isMounted = [&] {
        struct stat here {};
        struct stat above {};
        ::stat(folder.Path().c_str(), &here);
        ::stat(folder.Path().parent_path().c_str(), &above);
        return here.st_dev != above.st_dev;
    };
    for (int tries = 0; tries < 100 && (isMounted() || fs::exists(loop)); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(isMounted());
    EXPECT_FALSE(fs::exists(loop)) << "the loop device is still held";
    std::error_code unknown;
    EXPECT_FALSE(fs::exists(image, unknown)) << image;
}

TEST_F(PreferencesTest, ADamagedFileIsSetAside)
{
    const std::string rubbish(5000, 'z');
    Files::Write(folder / "preferences.sqlite", rubbish);
    Preferences::Open(folder.Path());
    Preferences::SetInt("rank", 1);
    Preferences::Save();
    EXPECT_EQ(Files::Read(folder / "preferences.sqlite.damaged-1"), rubbish);
}

/// The first page of the index of the keys of the preferences, which reading their values passes by.
constexpr std::string_view PREFERENCES_INDEX = "sqlite_autoindex_preferences_1";

// The values are read from the table without its index, so a damaged page of the index passes the reading of
// them and fails every save. Every page is read at the start, and what the file held goes on in a new one.
TEST_F(PreferencesTest, AFileWithADamagedIndexIsSetAsideAndItsValuesGoOnInANewOne)
{
    const fs::path file = folder / "preferences.sqlite";
    Preferences::Open(folder.Path());
    Preferences::SetInt("rank", 3);
    Preferences::SetString("save", std::string(10000, 's'));
    Preferences::SetMark(1);
    Preferences::Close();
    ASSERT_TRUE(DamagePage(file, PREFERENCES_INDEX));
    const std::optional<std::string> spoilt = Files::Read(file);

    Preferences::Open(folder.Path());
    const fs::path keptAs = folder / "preferences.sqlite.damaged-1";
    EXPECT_EQ(Preferences::SetAside(), keptAs);
    EXPECT_TRUE(Files::Read(keptAs) == spoilt) << "kept as it was";
    EXPECT_EQ(Preferences::GetInt("rank"), 3);
    EXPECT_EQ(Preferences::GetString("save"), std::string(10000, 's'));
    const std::vector<Preferences::SetAsideNotice> told = {{Preferences::PREFERENCES_COPIED, keptAs}};
    EXPECT_EQ(Preferences::Untold(), told);
    Preferences::SetInt("rank", 4);
    EXPECT_NO_THROW(Preferences::Save());

    // Ended before the player heard of it, as a kill leaves it: the notice is in the new file, from its first
    // write on.
    TemporaryFolder killed;
    fs::copy_file(file, killed / "preferences.sqlite");
    Preferences::Close();
    Preferences::Open(killed.Path());
    EXPECT_EQ(Preferences::SetAside(), std::nullopt);
    EXPECT_EQ(Preferences::GetInt("rank"), 4);
    EXPECT_EQ(Preferences::Untold(), told);
    EXPECT_EQ(Preferences::Mark(), 1) << "what the header held goes on too";
    Preferences::Open(folder.Path());
    Preferences::Told(told[0]);
    Preferences::Close();
    Preferences::Open(folder.Path());
    EXPECT_THAT(Preferences::Untold(), testing::IsEmpty());
    EXPECT_EQ(Preferences::GetString("save"), std::string(10000, 's'));
}

// A journal of another moment of the file, as a tool that restores files from different moments leaves it,
// whose playback leaves the values readable and a page of their index damaged: the file is begun anew with
// what SQLite made of the two, and what is kept aside is the player's file as it was, with the journal.
TEST_F(PreferencesTest, AJournalWhosePlaybackDamagesTheIndexLeavesThePlayersFileAsItWasAside)
{
    const fs::path file = folder / "preferences.sqlite";
    Preferences::Open(folder.Path());
    Preferences::SetInt("rank", 3);
    Preferences::Close();
    const std::optional<std::string> before = Files::Read(file);
    ASSERT_TRUE(before);
    // The table's page of a moment when the rank was another, and rubbish over the index.
    const TemporaryFolder other;
    fs::copy_file(file, other / "preferences.sqlite");
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open((other / "preferences.sqlite").c_str(), &connection), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(connection, "UPDATE preferences SET value = 1 WHERE key = 'rank'", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(connection);
    const std::string otherMoment = Files::Read(other / "preferences.sqlite").value_or("");
    constexpr std::uint32_t PAGE = 4096;
    ASSERT_EQ(before->size(), 3 * PAGE) << "the header, the table and the index";
    ASSERT_EQ(otherMoment.size(), 3 * PAGE);
    // With the first page as the file has it, as the file's own journal holds it.
    const std::string journal = HotJournal(
        {{1, before->substr(0, PAGE)}, {2, otherMoment.substr(PAGE, PAGE)}, {3, std::string(PAGE, '\x5a')}},
        3, PAGE);
    Files::Write(file.string() + "-journal", journal);

    Preferences::Open(folder.Path());
    const fs::path keptAs = folder / "preferences.sqlite.damaged-1";
    EXPECT_EQ(Preferences::SetAside(), keptAs);
    EXPECT_EQ(Preferences::GetInt("rank"), 1) << "the journal was not played back";
    EXPECT_TRUE(Files::Read(keptAs) == before) << "the player's file as it was is not kept";
    EXPECT_TRUE(Files::Read(keptAs.string() + "-journal") == journal) << "its journal is not kept with it";
    for (const char* left : {".before-journal", ".before-journal-journal", "-journal"})
        EXPECT_FALSE(fs::exists(file.string() + left)) << left;
    EXPECT_NO_THROW(Preferences::Save());
    // A start killed once SQLite had played the journal back, before it settled the copy: the next start
    // keeps the copy, and what the journal made of the file too.
    Preferences::Close();
    const TemporaryFolder killed;
    const fs::path again = killed / "preferences.sqlite";
    Files::Write(again, *before);
    Files::Write(again.string() + ".before-journal", *before);
    Files::Write(again.string() + ".before-journal-journal", journal);
    Files::Write(again.string() + "-journal", journal);
    ASSERT_EQ(sqlite3_open(again.c_str(), &connection), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(connection, "PRAGMA user_version", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(connection);
    ASSERT_FALSE(fs::exists(again.string() + "-journal"));
    const std::optional<std::string> played = Files::Read(again);
    Preferences::Open(killed.Path());
    EXPECT_EQ(Preferences::SetAside(), killed / "preferences.sqlite.damaged-1");
    EXPECT_TRUE(Files::Read(killed / "preferences.sqlite.damaged-1") == before) << "the copy was not kept";
    EXPECT_TRUE(Files::Read(killed / "preferences.sqlite.damaged-1-journal") == journal);
    EXPECT_TRUE(Files::Read(killed / "preferences.sqlite.damaged-2") == played)
        << "what the journal made was deleted";
    EXPECT_FALSE(fs::exists(again.string() + ".before-journal"));
}

// A tool that restores files from different folders or moments may leave beside the player's file a journal
// of another player's, or of another moment of the file, which SQLite would play back into it: only the
// file's own journal is, as a game killed in the middle of a save leaves it, before or after the save reached
// the file. Any other is kept aside as it was, and the file opens as it is.
TEST_F(PreferencesTest, AJournalIsPlayedBackOnlyWhereTheGameCanTellThatItIsTheFilesOwn)
{
    constexpr std::uint32_t PAGE = 4096;
    const fs::path file = folder / "preferences.sqlite";
    const TemporaryFolder elsewhere;
    const auto save = [](const fs::path& in, int rank) {
        Preferences::Open(in);
        Preferences::SetInt("rank", rank);
        Preferences::Close();
        return Files::Read(in / "preferences.sqlite").value_or("");
    };
    const auto journalOf = [](const std::string& moment, std::uint32_t from = 1) {
        return HotJournalOf(moment, PAGE, from);
    };
    const std::string twoBack = save(folder.Path(), 1);
    const std::string oneBack = save(folder.Path(), 2);
    const std::string now = save(folder.Path(), 3);
    // As many writes as the player's, so that its header counts as many.
    save(elsewhere.Path(), 7);
    save(elsewhere.Path(), 8);
    const std::string anotherPlayers = save(elsewhere.Path(), 9);
    ASSERT_EQ(now.size(), anotherPlayers.size());
    ASSERT_EQ(now.substr(24, 4), anotherPlayers.substr(24, 4));

    struct Case {
        const char* what;
        std::string journal;
        bool own;
        int rank;
    };
    for (const Case& test : {
             Case{"the file's own, of a save cut short before it reached the file", journalOf(now), true, 3},
             Case{"the file's own, of a save cut short once it had reached the file", journalOf(oneBack),
                  true, 2},
             Case{"of an earlier moment of the file", journalOf(twoBack), false, 3},
             Case{"of another player's file", journalOf(anotherPlayers), false, 3},
             Case{"without the first page", journalOf(oneBack, 2), false, 3},
         }) {
        SCOPED_TRACE(test.what);
        Files::Write(file, now);
        Files::Write(file.string() + "-journal", test.journal);
        Preferences::Open(folder.Path());
        EXPECT_EQ(Preferences::GetInt("rank"), test.rank);
        EXPECT_EQ(Preferences::SetAside(), std::nullopt);
        EXPECT_FALSE(fs::exists(file.string() + "-journal"));
        const std::vector<fs::path> kept = Preferences::LogsSetAside();
        Preferences::Close();
        if (test.own) {
            EXPECT_THAT(kept, testing::IsEmpty());
            continue;
        }
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_TRUE(Files::Read(kept[0]) == test.journal) << "the journal kept aside was written";
        // The file keeps the player's values, and now the notice of what was kept aside, but nothing of the
        // journal.
        Preferences::Open(folder.Path());
        EXPECT_EQ(Preferences::GetInt("rank"), 3) << "the journal was played";
        EXPECT_THAT(Preferences::LogsSetAside(), testing::IsEmpty());
        Preferences::Close();
        fs::remove(kept[0]);
    }
}

// SQLite reads a log or plays a journal beside the file at the start of every write, and a tool may put one
// there while the game runs: a save keeps it aside as at a start, with a notice, and goes on in the file.
TEST_F(PreferencesTest, ALogOrJournalThatAppearsWhileTheGameRunsIsKeptAsideAtTheNextSave)
{
    constexpr std::uint32_t PAGE = 4096;
    const fs::path file = folder / "preferences.sqlite";
    Preferences::Open(folder.Path());
    Preferences::SetInt("rank", 1);
    Preferences::Close();
    const std::string earlier = Files::Read(file).value_or("");
    // A moment of more than one write ago: of the last, a journal may be the file's own.
    Preferences::Open(folder.Path());
    Preferences::SetInt("rank", 2);
    Preferences::Close();
    std::string foreignLog;
    {
        // A log of the file at that moment, of a tool that had put a copy of it in the mode of a log.
        const TemporaryFolder tool;
        fs::copy_file(file, tool / "preferences.sqlite");
        sqlite3* connection = nullptr;
        ASSERT_EQ(sqlite3_open((tool / "preferences.sqlite").c_str(), &connection), SQLITE_OK);
        sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        EXPECT_EQ(sqlite3_exec(connection, "PRAGMA journal_mode = WAL; DELETE FROM preferences", nullptr,
                               nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(connection);
        foreignLog = Files::Read(tool / "preferences.sqlite-wal").value_or("");
    }
    ASSERT_FALSE(foreignLog.empty());

    int rank = 3;
    for (const auto& [side, foreign] :
         {std::pair{"-journal", HotJournalOf(earlier, PAGE)}, {"-wal", foreignLog}}) {
        SCOPED_TRACE(side);
        ++rank;
        Preferences::Open(folder.Path());
        Preferences::SetInt("gold", 22222);
        Preferences::Save();
        Files::Write(file.string() + side, foreign);
        Preferences::SetInt("rank", rank);
        Preferences::Save();
        EXPECT_FALSE(fs::exists(file.string() + side));
        const fs::path keptAs = file.string() + side + ".damaged-1";
        EXPECT_EQ(Preferences::Untold(), (std::vector<Preferences::SetAsideNotice>{
                                             {Preferences::PREFERENCES_LOG_SET_ASIDE, keptAs}}));
        Preferences::Close();
        EXPECT_TRUE(Files::Read(keptAs) == foreign) << "the log kept aside was written";
        Preferences::Open(folder.Path());
        EXPECT_EQ(Preferences::GetInt("rank"), rank);
        EXPECT_EQ(Preferences::GetInt("gold"), 22222) << "the log was read into the file";
        EXPECT_THAT(Preferences::LogsSetAside(), testing::IsEmpty());
        Preferences::Told(Preferences::Untold().at(0));
        Preferences::DeleteKey("gold");
        Preferences::Close();
    }
}

// A table and an index of two moments, as a copy cut between them or a journal of another moment leaves them:
// every page reads, but the index lacks a key of the table, and a save of that key would add it twice.
TEST_F(PreferencesTest, AnIndexThatDoesNotHoldEveryKeyOfItsTableIsSetAsideAndItsValuesGoOn)
{
    constexpr std::size_t PAGE = 4096;
    const fs::path file = folder / "preferences.sqlite";
    Preferences::Open(folder.Path());
    Preferences::SetInt("rank", 3);
    Preferences::Close();
    const std::string earlier = Files::Read(file).value_or("");
    Preferences::Open(folder.Path());
    Preferences::SetInt("gold", 22222);
    Preferences::Close();
    const std::string later = Files::Read(file).value_or("");
    ASSERT_EQ(earlier.size(), 3 * PAGE);
    ASSERT_EQ(later.size(), 3 * PAGE);
    const std::string mixed = later.substr(0, 2 * PAGE) + earlier.substr(2 * PAGE);
    Files::Write(file, mixed);

    Preferences::Open(folder.Path());
    ASSERT_EQ(Preferences::SetAside(), folder / "preferences.sqlite.damaged-1");
    EXPECT_TRUE(Files::Read(folder / "preferences.sqlite.damaged-1") == mixed);
    EXPECT_EQ(Preferences::GetInt("gold"), 22222);
    Preferences::SetInt("gold", 1);
    Preferences::Close();
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &connection), SQLITE_OK);
    sqlite3_stmt* check = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(connection, "PRAGMA integrity_check", -1, &check, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
    sqlite3_finalize(check);
    sqlite3_close(connection);
}

// A file that a tool left in the mode of a write-ahead log may have another player's log beside it: SQLite
// would read it into the file whatever its mode. The game keeps its preferences with a rollback journal, and
// the file goes back to one.
TEST_F(PreferencesTest, ALogBesideAFileInTheModeOfAWriteAheadLogIsKeptAsideAndTheFileGoesBackToAJournal)
{
    const fs::path file = folder / "preferences.sqlite";
    const TemporaryFolder elsewhere;
    for (const fs::path& in : {folder.Path(), elsewhere.Path()}) {
        Preferences::Open(in);
        Preferences::SetInt("rank", in == folder.Path() ? 3 : 9);
        Preferences::Close();
    }
    const auto inWalMode = [](const fs::path& database, const char* sql) {
        sqlite3* connection = nullptr;
        ASSERT_EQ(sqlite3_open(database.c_str(), &connection), SQLITE_OK);
        sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        EXPECT_EQ(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(connection);
    };
    inWalMode(elsewhere / "preferences.sqlite",
              "PRAGMA journal_mode = WAL; UPDATE preferences SET value = 2 WHERE key = 'rank'");
    const std::string foreign = Files::Read(elsewhere / "preferences.sqlite-wal").value_or("");
    ASSERT_FALSE(foreign.empty());
    inWalMode(file, "PRAGMA journal_mode = WAL");
    const std::optional<std::string> before = Files::Read(file);
    Files::Write(file.string() + "-wal", foreign);

    Preferences::Open(folder.Path());
    EXPECT_EQ(Preferences::GetInt("rank"), 3);
    ASSERT_EQ(Preferences::LogsSetAside(), std::vector<fs::path>{file.string() + "-wal.damaged-1"});
    EXPECT_TRUE(Files::Read(file.string() + "-wal.damaged-1") == foreign);
    Preferences::SetInt("rank", 4);
    Preferences::Save();
    EXPECT_FALSE(fs::exists(file.string() + "-wal")) << "the game keeps a log of its own";
    Preferences::Close();
    EXPECT_EQ(Files::Read(file).value_or("").at(18), 1) << "the file keeps a rollback journal again";
    Preferences::Open(folder.Path());
    EXPECT_EQ(Preferences::GetInt("rank"), 4);
    EXPECT_THAT(Preferences::LogsSetAside(), testing::IsEmpty());
}

// A notice waits for the player only while the file that it tells of is there: one deleted before the next
// start, as the player may delete a copy found in the folder, is neither told nor kept.
TEST_F(PreferencesTest, TheNoticeOfAFileSetAsideGoesWithTheFile)
{
    const fs::path here = folder / "backend.sqlite.damaged-1";
    const fs::path gone = folder / "preferences.sqlite.damaged-1";
    Files::Write(here, "kept");
    Files::Write(gone, "kept");
    Preferences::Open(folder.Path());
    Preferences::AddUntold({"backend", here});
    Preferences::AddUntold({Preferences::PREFERENCES_COPIED, gone});
    Preferences::Close();
    fs::remove(gone);

    Preferences::Open(folder.Path());
    const std::vector<Preferences::SetAsideNotice> left = {{"backend", here}};
    EXPECT_EQ(Preferences::Untold(), left);
    Preferences::Close();
    Preferences::Open(folder.Path());
    EXPECT_EQ(Preferences::Untold(), left) << "and the other is forgotten on the disk too";
}

// A page damaged while the game runs, as a failing disk may do it: trying again can never mend it, and the
// game holds every value of the file.
TEST_F(PreferencesTest, ASaveThatFindsItsFileDamagedWritesEverythingToANewOne)
{
    const fs::path file = folder / "preferences.sqlite";
    Preferences::Open(folder.Path());
    Preferences::SetInt("rank", 3);
    Preferences::SetString("save", "old");
    Preferences::Save();
    ASSERT_TRUE(DamagePage(file, PREFERENCES_INDEX, true));
    const std::optional<std::string> spoilt = Files::Read(file);
    Preferences::SetString("save", "new");
    EXPECT_NO_THROW(Preferences::Save());
    const fs::path keptAs = folder / "preferences.sqlite.damaged-1";
    EXPECT_TRUE(Files::Read(keptAs) == spoilt) << "kept as it was";
    const std::vector<Preferences::SetAsideNotice> told = {{Preferences::PREFERENCES_COPIED, keptAs}};
    EXPECT_EQ(Preferences::Untold(), told);
    Preferences::SetInt("rank", 5);
    Preferences::Close();

    Preferences::Open(folder.Path());
    EXPECT_EQ(Preferences::SetAside(), std::nullopt) << "the new file is whole";
    EXPECT_EQ(Preferences::GetInt("rank"), 5);
    EXPECT_EQ(Preferences::GetString("save"), "new");
    EXPECT_EQ(Preferences::Untold(), told);
}

// The new file for the values of a damaged one is refused at each of its writes in turn, as a full disk or a
// kill leaves it, at a start and at a save: the next start still finds every value, and tells of one file
// kept.
TEST_F(PreferencesTest, ANewFileForADamagedOneThatIsNotWrittenLosesNothing)
{
    for (const bool duringPlay : {false, true}) {
        for (int filledAt = 0;; ++filledAt) {
            SCOPED_TRACE(testing::Message() << (duringPlay ? "save " : "start ") << filledAt);
            const TemporaryFolder played;
            const fs::path file = played / "preferences.sqlite";
            Preferences::Open(played.Path());
            Preferences::SetInt("rank", 3);
            Preferences::SetString("save", std::string(20'000, 's'));
            Preferences::Save();
            if (!duringPlay)
                Preferences::Close();
            ASSERT_TRUE(DamagePage(file, PREFERENCES_INDEX, duringPlay));
            bool refused = false;
            // As a kill leaves the folder at that write: what the game held in memory is gone.
            const TemporaryFolder killed;
            {
                FullDisk disk;
                disk.FillAfter(filledAt);
                try {
                    if (duringPlay) {
                        Preferences::SetInt("rank", 4);
                        Preferences::Save();
                    } else {
                        Preferences::Open(played.Path());
                    }
                } catch (const PreferencesError&) {
                    refused = true;
                }
                for (const fs::directory_entry& entry : fs::directory_iterator(played.Path()))
                    if (entry.path().filename() != "game.lock")
                        fs::copy_file(entry.path(), killed / entry.path().filename());
                disk.MakeRoom();
            }
            Preferences::Open(killed.Path());
            EXPECT_TRUE(Preferences::GetString("save") == std::string(20'000, 's'));
            EXPECT_EQ(Preferences::GetInt("rank"), duringPlay && !refused ? 4 : 3);
            std::vector<std::string> kept;
            for (const fs::directory_entry& entry : fs::directory_iterator(killed.Path()))
                if (entry.path().filename().string().starts_with("preferences.sqlite.damaged-"))
                    kept.push_back(entry.path().filename().string());
            EXPECT_THAT(kept, testing::ElementsAre("preferences.sqlite.damaged-1"));
            // Named where it was written: in the folder that the copy was taken of, or where a refused write
            // left the damaged file to this start.
            const std::vector<Preferences::SetAsideNotice> told = {
                {Preferences::PREFERENCES_COPIED,
                 (refused ? killed : played) / "preferences.sqlite.damaged-1"}};
            EXPECT_EQ(Preferences::Untold(), told);
            Preferences::Close();
            if (!refused)
                break;
        }
    }
}

// Kept in the header, where no loss of rows reaches it.
TEST_F(PreferencesTest, TheMarkOutlastsTheRowsAndANewFileHasNone)
{
    Preferences::Open(folder.Path());
    EXPECT_EQ(Preferences::Mark(), 0);
    Preferences::SetString("note", "saves");
    Preferences::SetString("save", "x");
    Preferences::SetMark(1);
    Preferences::Save();
    Preferences::Close();
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "preferences.sqlite").c_str(), &connection), SQLITE_OK);
    EXPECT_EQ(
        sqlite3_exec(connection, "DELETE FROM preferences WHERE key = 'note'", nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(connection);
    Preferences::Open(folder.Path());
    EXPECT_FALSE(Preferences::HasKey("note"));
    EXPECT_EQ(Preferences::Mark(), 1);

    Preferences::Close();
    Files::Write(folder / "preferences.sqlite", std::string(5000, 'z'));
    Preferences::Open(folder.Path());
    EXPECT_EQ(Preferences::Mark(), 0);
}

// A journal beside an emptied file, as a power cut in the middle of a write may leave, restores nothing of
// it; nor does the log of a file that a tool left in the mode of a write-ahead log. SQLite would delete
// either unread beside a file that it takes for new.
TEST_F(PreferencesTest, AnEmptiedFileIsSetAsideWithItsJournal)
{
    int kept = 0;
    for (const char* side : {"-journal", "-wal"}) {
        SCOPED_TRACE(side);
        Preferences::Open(folder.Path());
        Preferences::SetInt("rank", 3);
        Preferences::Close();
        fs::resize_file(folder / "preferences.sqlite", 0);
        const std::string journal(4096, 'j');
        Files::Write(folder / ("preferences.sqlite"s + side), journal);

        Preferences::Open(folder.Path());
        const fs::path keptAs = folder / fmt::format("preferences.sqlite.damaged-{}", ++kept);
        EXPECT_EQ(Preferences::SetAside(), keptAs);
        EXPECT_EQ(Preferences::Untold(),
                  (std::vector<Preferences::SetAsideNotice>{{Preferences::PREFERENCES_LOST, keptAs}}));
        EXPECT_EQ(Files::Read(keptAs), "");
        EXPECT_EQ(Files::Read(keptAs.string() + side), journal);
        EXPECT_FALSE(fs::exists(folder / ("preferences.sqlite"s + side)));
        EXPECT_FALSE(Preferences::HasKey("rank"));
        Preferences::Close();
    }
}

// A sound database that has lost what it held is told of as an emptied file is; a file that the game made and
// never wrote to, as a first start that is closed at once leaves it, holds nothing to lose.
TEST_F(PreferencesTest, AFileThatLostItsRowsOrItsTableIsSetAsideButANewOneIsNot)
{
    const fs::path file = folder / "preferences.sqlite";
    Preferences::Open(folder.Path());
    Preferences::Close();
    Preferences::Open(folder.Path());
    EXPECT_EQ(Preferences::SetAside(), std::nullopt);
    Preferences::Close();

    // A table without the column of the values holds them no more than no table.
    for (const char* loss : {"DELETE FROM preferences", "DROP TABLE preferences",
                             "ALTER TABLE preferences RENAME COLUMN value TO was"}) {
        SCOPED_TRACE(loss);
        Preferences::Open(folder.Path());
        Preferences::SetInt("rank", 3);
        Preferences::Close();
        sqlite3* connection = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &connection), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(connection, loss, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(connection);
        const std::optional<std::string> spoilt = Files::Read(file);

        Preferences::Open(folder.Path());
        ASSERT_TRUE(Preferences::SetAside());
        EXPECT_EQ(Files::Read(*Preferences::SetAside()), spoilt);
        Preferences::SetInt("rank", 4);
        Preferences::Close();
        Preferences::Open(folder.Path());
        EXPECT_EQ(Preferences::GetInt("rank"), 4);
        EXPECT_EQ(Preferences::SetAside(), std::nullopt);
        Preferences::Close();
    }
    EXPECT_TRUE(fs::exists(folder / "preferences.sqlite.damaged-3"));
}

// A file that a tool left in the mode of a write-ahead log goes back to a rollback journal: a copy kept for a
// loss found in what it holds has the last saves without a log.
TEST_F(PreferencesTest, ACopyKeptAsideOfAFileThatWasInTheModeOfAWriteAheadLogHoldsTheLastSaves)
{
    Preferences::Open(folder.Path());
    Preferences::SetInt("rank", 3);
    Preferences::Close();
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "preferences.sqlite").c_str(), &connection), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(connection, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(connection);

    Preferences::Open(folder.Path());
    Preferences::SetInt("rank", 4);
    Preferences::Save();
    const fs::path kept = Preferences::KeepCopyAside();
    Preferences::Close();
    EXPECT_FALSE(fs::exists(kept.string() + "-wal"));
    const TemporaryFolder elsewhere;
    fs::copy_file(kept, elsewhere / "preferences.sqlite");
    Preferences::Open(elsewhere.Path());
    EXPECT_EQ(Preferences::GetInt("rank"), 4);
}

// A copy for a loss found in what the file holds, on a disk with no room for it, or for all of it: the
// refusal is told as a full disk, and no part of the copy is left under a name that nobody is told of.
TEST_F(PreferencesTest, ACopyKeptAsideOnAFullDiskIsToldAndLeavesNoPartOfIt)
{
    SmallDisk disk(folder.Path(), 4 << 20);
    if (!disk.IsMounted())
        GTEST_SKIP() << "a disk of its own needs the right to mount one";
    Preferences::Open(folder.Path());
    Preferences::SetString("gameModel", std::string(64 << 10, 'g'));
    Preferences::Save();
    for (const std::uintmax_t room : {std::uintmax_t{0}, std::uintmax_t{16} << 10}) {
        SCOPED_TRACE(fmt::format("{} KiB left", room >> 10));
        disk.Leave(room);
        try {
            std::ignore = Preferences::KeepCopyAside();
            ADD_FAILURE() << "the copy has no room";
        } catch (const PreferencesError& error) {
            ASSERT_TRUE(error.Problem());
            EXPECT_EQ(error.Problem()->Fault, StorageFault::Full);
        }
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path()))
            EXPECT_THAT(entry.path().filename().string(), testing::Not(testing::HasSubstr(".damaged")));
        fs::remove(folder / ".filler");
    }
    EXPECT_TRUE(fs::exists(Preferences::KeepCopyAside())) << "with room";
}

// A kept copy that the player deleted before hearing of it, and a file damaged again: the copy of this time
// takes the name that is free again, and is told once, not once more for the copy that is gone.
TEST_F(PreferencesTest, ADamagedFileKeptUnderTheNameOfACopyThatThePlayerDeletedIsToldOnce)
{
    const fs::path file = folder / "preferences.sqlite";
    const fs::path keptAs = folder / "preferences.sqlite.damaged-1";
    Preferences::Open(folder.Path());
    Preferences::SetInt("rank", 3);
    Preferences::Close();
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        ASSERT_TRUE(DamagePage(file, PREFERENCES_INDEX));
        Preferences::Open(folder.Path());
        const std::vector<Preferences::SetAsideNotice> told = {{Preferences::PREFERENCES_COPIED, keptAs}};
        EXPECT_EQ(Preferences::Untold(), told);
        EXPECT_EQ(Preferences::GetInt("rank"), 3);
        Preferences::Close();
        fs::remove(keptAs);
    }
}

// Another program puts a file in the place of the preferences while the game runs, a database or not, or
// deletes them, and the
// disk refuses the new file at one of its writes: the saves go on being tried, and the one that stores once
// there is room holds every value that the game holds, with what was put there kept aside and told.
TEST_F(PreferencesTest, PreferencesReplacedOrDeletedUnderAFullDiskLoseNothingOnceThereIsRoom)
{
    FullDisk disk;
    for (const std::string put : {"rubbish", "another's", "deleted"})
        for (int filledAt = 0;; ++filledAt) {
            SCOPED_TRACE(fmt::format("{}, full at write {}", put, filledAt));
            const bool replaced = put != "deleted";
            const TemporaryFolder here;
            const fs::path file = here / "preferences.sqlite";
            Preferences::Open(here.Path());
            Preferences::SetInt("rank", 1);
            Preferences::SetInt("gold", 100);
            Preferences::Save();
            fs::copy_file(file, here / "other.sqlite");
            Preferences::SetInt("rank", 2);
            Preferences::SetInt("gold", 200);
            Preferences::Save();
            if (put == "rubbish")
                Files::Write(here / "other.sqlite", std::string(5000, 'r'));
            if (replaced)
                fs::rename(here / "other.sqlite", file);
            else
                fs::remove(file);
            Preferences::SetInt("gold", 300);
            disk.FillAfter(filledAt);
            bool refused = false;
            try {
                Preferences::Save();
            } catch (const PreferencesError&) {
                refused = true;
            }
            disk.MakeRoom();
            if (refused)
                Preferences::Save();
            Preferences::Close();
            Preferences::Open(here.Path());
            EXPECT_EQ(Preferences::GetInt("rank"), 2);
            EXPECT_EQ(Preferences::GetInt("gold"), 300);
            const std::vector<Preferences::SetAsideNotice> told = Preferences::Untold();
            if (replaced) {
                ASSERT_EQ(told.size(), 1U);
                EXPECT_EQ(told[0].Of, std::string(Preferences::PREFERENCES_REPLACED));
                if (put == "rubbish")
                    EXPECT_EQ(Files::Read(told[0].KeptAs), std::string(5000, 'r'))
                        << "what was put there is kept";
                else
                    EXPECT_EQ(disk.Stored(told[0].KeptAs, "gold"), "100") << "what was put there is kept";
            } else {
                EXPECT_TRUE(told.empty());
            }
            Preferences::Close();
            if (!refused)
                break;
        }
}

// As a version that keeps more beside each value may leave the table: this one reads and writes its own two.
TEST_F(PreferencesTest, ATableWithAColumnMoreIsWrittenAsEver)
{
    Preferences::Open(folder.Path());
    Preferences::SetInt("rank", 3);
    Preferences::Close();
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "preferences.sqlite").c_str(), &connection), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(connection, "ALTER TABLE preferences ADD COLUMN saved", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(connection);

    Preferences::Open(folder.Path());
    EXPECT_EQ(Preferences::SetAside(), std::nullopt);
    EXPECT_EQ(Preferences::GetInt("rank"), 3);
    Preferences::SetInt("rank", 4);
    Preferences::SetString("new", "value");
    EXPECT_NO_THROW(Preferences::Save());
    Preferences::DeleteKey("new");
    Preferences::Close();
    Preferences::Open(folder.Path());
    EXPECT_EQ(Preferences::GetInt("rank"), 4);
    EXPECT_FALSE(Preferences::HasKey("new"));
}

// Even with a umask that lets everybody read, and over a draft that a crash left readable.
TEST(Files, AnOwnerOnlyFileIsNeverReadableByOthers)
{
    const TemporaryFolder folder;
    const fs::path secret = folder / "secret";
    const fs::path draft = folder / ("secret.part" + std::to_string(getpid()));
    const mode_t umaskBefore = ::umask(0);
    Files::Write(draft, "left over");
    Files::Write(secret, "token", Files::Flush::No, Files::Access::OwnerOnly);
    Files::Write(folder / "plain", "text", Files::Flush::No);
    ::umask(umaskBefore);

    EXPECT_EQ(fs::status(secret).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Files::Read(secret), "token");
    EXPECT_FALSE(fs::exists(draft));
    EXPECT_EQ(fs::status(folder / "plain").permissions() & fs::perms::others_read, fs::perms::others_read);
}

/// The number of a process that has ended, which no running process has.
std::string NumberOfAProcessGone()
{
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    waitpid(child, nullptr, 0);
    return std::to_string(child);
}

/// What is in the folder and below it, by its path there.
std::vector<std::string> EverythingIn(const fs::path& folder)
{
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        found.push_back(entry.path().lexically_relative(folder).string());
    return found;
}

// A process killed between writing a draft and renaming it leaves the draft. What a process that is gone left
// is removed, in the folder and below it; what a running one writes, and whatever is no such draft, stays.
TEST(Files, TheDraftsOfProcessesThatAreGoneAreCleared)
{
    const TemporaryFolder folder;
    const std::string gone = NumberOfAProcessGone();
    const std::string mine = std::to_string(getpid());
    for (const std::string& name : std::vector<std::string>{
             "glyphs.atlas.part" + gone, "pictures/drawn.argb.part" + gone, "kept.part" + mine, "kept.part1",
             "kept.partly", "kept.part", ".part" + gone})
        Files::Write(folder / name, std::string(1 << 10, 'd'), Files::Flush::No);
    fs::create_directory(folder / ("folder.part" + gone));
    fs::create_symlink(folder / ("kept.part" + mine), folder / ("link.part" + gone));

    Files::ClearDrafts(folder.Path());
    EXPECT_THAT(EverythingIn(folder.Path()),
                testing::UnorderedElementsAre(".part" + gone, "folder.part" + gone, "kept.part",
                                              "kept.part" + mine, "kept.part1", "kept.partly",
                                              "link.part" + gone, "pictures"));
}

// Where a folder may hold the player's files too, only the drafts of the files that the game names go.
TEST(Files, OnlyTheDraftsOfTheFilesNamedAreClearedBesideThePlayersOwn)
{
    const TemporaryFolder folder;
    const std::string gone = NumberOfAProcessGone();
    for (const std::string& name : std::vector<std::string>{"device-id.part" + gone, "concert.part" + gone,
                                                            "below/device-id.part" + gone})
        Files::Write(folder / name, "d", Files::Flush::No);

    Files::ClearDrafts(folder.Path(), {"device-id", "keychain.json"});
    EXPECT_THAT(EverythingIn(folder.Path()),
                testing::UnorderedElementsAre("below", "below/device-id.part" + gone, "concert.part" + gone));
}

// What was set aside before stays, whatever it is: a link to nothing too.
TEST(Files, ASetAsideTakesANameThatNothingHasNotEvenALinkToNothing)
{
    const TemporaryFolder folder;
    fs::create_symlink(folder / "gone", folder / "cache");
    EXPECT_EQ(Files::SetAside(folder / "cache"), folder / "cache.damaged-1");
    fs::create_directories(folder / "cache" / "mine");
    EXPECT_EQ(Files::SetAside(folder / "cache"), folder / "cache.damaged-2");
    EXPECT_TRUE(fs::is_symlink(folder / "cache.damaged-1"));
    EXPECT_TRUE(fs::is_directory(folder / "cache.damaged-2" / "mine"));
}

TEST(Encoding, MatchesThePublishedVectors)
{
    using namespace Encoding;
    EXPECT_EQ(ToHex(Md5("")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(ToHex(HmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(PercentEncode("a+b/c=ä ~"), "a%2Bb%2Fc%3D%C3%A4%20~");
    EXPECT_THAT(NewGuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));

    for (const auto& [bytes, text] :
         {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xFF\xFE\xFD", "//79"}}) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    EXPECT_EQ(FromBase64(" Zm\r\n8= "), "fo");
    for (const char* text : {"Zg", "Zg=", "Z===", "Zg==Zg==", "Zm8*", "Zm8ä"})
        EXPECT_EQ(FromBase64(text), std::nullopt) << text;
}

TEST(Encoding, InflatingIsBoundedAndRefusesDamage)
{
    using namespace Encoding;
    const std::string text(200'000, 'a');
    const std::string zlib = ZlibCompress(text);
    const std::string gzip = GzipCompress(text);

    EXPECT_TRUE(zlib.starts_with("\x78\xDA"));
    EXPECT_EQ(ZlibInflate(zlib, text.size()), text);
    EXPECT_EQ(GzipInflate(gzip + GzipCompress("b"), text.size() + 1), text + "b");
    EXPECT_FALSE(ZlibInflate(zlib, text.size() - 1));
    EXPECT_FALSE(GzipInflate(zlib, text.size()));
    for (std::size_t size = 0; size < gzip.size(); size += 9)
        EXPECT_FALSE(GzipInflate(gzip.substr(0, size), text.size())) << size;
}

/// A record whose text may name another as ">path".
struct Note {
    static constexpr std::string_view ASSET_KIND = "Note";

    static std::shared_ptr<Note> FromAsset(const Asset& asset)
    {
        return asset.Bytes.starts_with('>') ? asset.Resolve<Note>(asset.Bytes.substr(1))
                                            : std::make_shared<Note>(Note{std::string(asset.Bytes)});
    }

    std::string Text;
};

TEST(Bundle, FindsAssetsByKindAndNameAndFallsBackToThePackagedOnes)
{
    const TemporaryFolder folder;
    Files::Write(folder / "notes/Tide.json", "packaged tide");
    Files::Write(folder / "notes/Wind.json", "packaged wind");
    PackagedResources::UseOverlay(folder / "notes/..");

    const auto bundle = Bundle::Open(BundleFormat::Write({"sea",
                                                          {{"Note", "Tide", "json", "bundled tide"},
                                                           {"Other", "Fog", "json", "{}"},
                                                           {"Note", "A", "json", ">notes/Tide"},
                                                           {"Note", "B", "json", ">notes/Wind"}}}));
    const auto tide = bundle->Load<Note>("tIDE");
    EXPECT_EQ(bundle->Load<Note>("A"), tide);
    EXPECT_EQ(bundle->Load<Note>("B")->Text, "packaged wind");
    EXPECT_EQ(bundle->Load<Note>("Fog"), nullptr);
    EXPECT_EQ(bundle->LoadAll<Note>().size(), 3u);

    bundle->Unload();
    EXPECT_EQ(bundle->Load<Note>("Tide"), nullptr);
    EXPECT_EQ(tide->Text, "bundled tide");

    for (const std::string& path : {"notes/../notes/Tide"s, (folder / "notes/Tide").string(), ""s})
        EXPECT_EQ(PackagedResources::LoadText(path), std::nullopt) << path;
    PackagedResources::UseOverlay({});
}

TEST(Bundle, RefusesPartsOfABundleAndTemplates)
{
    const std::string bytes = BundleFormat::Write({"sea", {{"Sprite", "boat", "svg", "<svg/>"}}});
    EXPECT_TRUE(Bundle::Open(bytes));
    for (std::size_t size = 0; size < bytes.size(); ++size)
        EXPECT_FALSE(Bundle::Open(bytes.substr(0, size))) << size;
    EXPECT_FALSE(Bundle::Open(bytes + "x"));
    EXPECT_FALSE(Bundle::Open(BundleFormat::Write({"sea", {{"Template", "boat", "qml", "Item {}"}}})));
}

} // namespace
} // namespace Tovrik
