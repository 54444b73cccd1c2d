#include "data/PreferenceKeys.h"
#include "data/save/ISaveService.h"
#include "data/save/StorageNotice.h"
#include "engine/Files.h"
#include "engine/Folders.h"
#include "engine/Storage.h"
#include "engine/TemporaryFolder.h"
#include "engine/widgets/Label.h"
#include "model/GameModel.h"
#include "model/lifecycle/LifecycleCommands.h"
#include "support/FullDisk.h"
#include "support/GameFixture.h"

#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>

#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

namespace Tovrik {
namespace {

using namespace ::testing;

class FullDiskSaves : public GameFixture {
protected:
    std::optional<std::string> StoredGame() const
    {
        return disk.Stored(folder / "preferences.sqlite", PreferenceKeys::GAME_MODEL);
    }
    static ResourceOnHandQuantity& Gold() { return *Model().Resources->ById("gold"); }

    /// What the player reads in the popups and toasts on screen.
    std::string Shown(std::string_view target) const { return IsShown(target) ? TextOf(target) : ""; }

    /// Starts a game with 777 gold saved and 888 played, and quits on a full disk until the quit asks.
    void QuitUntilItAsks()
    {
        Boot();
        Gold().Set(777);
        Save(SaveLocation::Local);
        Gold().Set(888);
        disk.FillAfter(0);
        Application::Quit();
        WaitFor("\"Try again\"");
    }

    /// Once the game has quit: what the next start with room loads. The folder is new afterwards.
    double GoldAtTheNextStart()
    {
        WaitUntil(Application::HasQuit);
        Kill();
        TakeProblems();
        disk.MakeRoom();
        Boot();
        const double gold = Gold().Value();
        Kill();
        std::filesystem::remove_all(folder.Path());
        return gold;
    }

    FullDisk disk; // Before the game, which opens its files at launch.
};

TEST_F(FullDiskSaves, AFailedSaveIsAnErrorKeepsTheOldOneAndTheNextWithRoomStores)
{
    Boot();
    Gold().Set(777);
    Save(SaveLocation::Local);
    const auto before = StoredGame();
    ASSERT_TRUE(before);

    Gold().Set(888);
    disk.FillAfter(0);
    Save(SaveLocation::Local);
    EXPECT_THAT(TakeProblems(), Contains(HasSubstr("The local save failed")));
    EXPECT_EQ(StoredGame(), before);
    Advance(61);
    EXPECT_THAT(TakeProblems(), Contains(HasSubstr("The local save failed"))) << "the minute's save";
    EXPECT_EQ(StoredGame(), before);

    disk.MakeRoom();
    Advance(61);
    EXPECT_NE(StoredGame(), before);
    Kill();
    Boot();
    EXPECT_EQ(Gold().Value(), 888);
}

sqlite3* reader = nullptr;

// A folder that refuses the write is played by a folder where the save's journal has to go.
struct Refusal {
    const char* Name;
    void (*Refuse)(FullDisk& disk, const std::filesystem::path& folder);
    void (*Allow)(FullDisk& disk, const std::filesystem::path& folder);
    const char* Cause;
};

const Refusal REFUSALS[] = {
    {"a full disk", [](FullDisk& disk, const std::filesystem::path&) { disk.FillAfter(0); },
     [](FullDisk& disk, const std::filesystem::path&) { disk.MakeRoom(); },
     "The disk that holds the game's folder"},
    {"a folder that cannot be written",
     [](FullDisk&, const std::filesystem::path& folder) {
         std::filesystem::create_directory(folder / "preferences.sqlite-journal");
     },
     [](FullDisk&, const std::filesystem::path& folder) {
         std::filesystem::remove(folder / "preferences.sqlite-journal");
     },
     "The game cannot write to its folder"},
    // As a program that shows the player's files keeps the file open in a read of its own.
    {"another program reading the file",
     [](FullDisk&, const std::filesystem::path& folder) {
         ASSERT_EQ(sqlite3_open((folder / "preferences.sqlite").c_str(), &reader), SQLITE_OK);
         ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM preferences", nullptr, nullptr, nullptr),
                   SQLITE_OK);
     },
     [](FullDisk&, const std::filesystem::path&) { sqlite3_close(std::exchange(reader, nullptr)); },
     "Another program has the file of your progress in the game's folder"},
    // A cause that the game does not know is not told as a want of rights, which no right would mend.
    {"a disk that fails for a cause that it does not name",
     [](FullDisk& disk, const std::filesystem::path&) { disk.Fail(); },
     [](FullDisk& disk, const std::filesystem::path&) { disk.MakeRoom(); }, "the system did not say why"},
};

TEST_F(FullDiskSaves, TheFirstFailedSaveIsToldAtOnceWithItsCauseAndTheFirstThatStoresAgainToo)
{
    for (const Refusal& refusal : REFUSALS) {
        SCOPED_TRACE(refusal.Name);
        Boot();
        refusal.Refuse(disk, folder.Path());
        Advance(61);
        EXPECT_THAT(TakeProblems(), Contains(HasSubstr("The local save failed")));
        EXPECT_THAT(Shown("PopupModal/txt_Header"), HasSubstr("Progress not saved"));
        EXPECT_THAT(Shown("PopupModal/txt_Message"),
                    AllOf(HasSubstr(refusal.Cause), HasSubstr(folder.Path().string())));
        Tap("PopupModal/btn_Action");
        WaitUntil([this] { return !IsShown("PopupModal"); });

        Advance(61);
        EXPECT_THAT(TakeProblems(), Contains(HasSubstr("The local save failed"))) << "it keeps trying";
        EXPECT_FALSE(IsShown("PopupModal")) << "and says it once";

        refusal.Allow(disk, folder.Path());
        WaitFor("\"Progress saved\"");
        EXPECT_THAT(Shown("txt_ToastDescription"), HasSubstr("your progress is safe"));
        EXPECT_THAT(TakeProblems(), IsEmpty());
        Kill();
        std::filesystem::remove_all(folder.Path());
    }
}

TEST_F(FullDiskSaves, AQuitWhoseSaveFailsAsksWhetherToTryAgainOrToLoseThePlaySinceTheLastSave)
{
    for (const bool triesAgain : {true, false}) {
        SCOPED_TRACE(triesAgain ? "tries again" : "quits anyway");
        QuitUntilItAsks();
        EXPECT_THAT(Shown("QuestionModal/txt_Message"), HasSubstr("since the last save"));
        EXPECT_FALSE(IsShown("LoadingModal"));
        Application::Quit();
        Step();
        EXPECT_FALSE(Application::HasQuit()) << "a second request waits for the answer";

        if (triesAgain) {
            Tap("\"Try again\"");
            WaitFor("\"Try again\"");
            EXPECT_FALSE(Application::HasQuit()) << "the disk is still full";
            disk.MakeRoom();
            Tap("\"Try again\"");
        } else {
            Tap("\"Quit anyway\"");
        }
        EXPECT_EQ(GoldAtTheNextStart(), triesAgain ? 888 : 777);
    }
}

// A failure whose cause the system does not name may pass, as a disk's error may: trying again is all that
// the player can do, and making the folder writable would not help.
TEST_F(FullDiskSaves, AQuitWhoseSaveFailsForACauseThatIsNotNamedAsksWithoutARemedyOfRights)
{
    Boot();
    Gold().Set(777);
    Save(SaveLocation::Local);
    Gold().Set(888);
    disk.Fail();
    Application::Quit();
    WaitFor("\"Try again\"");
    TakeProblems();
    EXPECT_THAT(Shown("QuestionModal/txt_Message"),
                AllOf(HasSubstr("the system did not say why"), HasSubstr(folder.Path().string()),
                      Not(HasSubstr("writable")), Not(HasSubstr("yours"))));
    disk.MakeRoom();
    Tap("\"Try again\"");
    EXPECT_EQ(GoldAtTheNextStart(), 888);
}

// What the game's own cache takes of the full disk may be won back by deleting it; a cache of less than a
// megabyte is not worth mentioning.
// With what it takes to the nearest megabyte, as the player would free it.
TEST_F(FullDiskSaves, AFullDiskNamesTheGamesCacheWhenItTakesAMegabyteOrMore)
{
    for (const auto& [kilobytes, says] :
         {std::pair<int, const char*>{0, nullptr}, {1300, "takes 1\u00A0MB"}, {3600, "takes 4\u00A0MB"}}) {
        SCOPED_TRACE(kilobytes);
        Boot();
        std::filesystem::remove_all(folder / "cache");
        if (kilobytes > 0)
            Files::Write(folder / "cache" / "pictures" / "drawn.argb", std::string(kilobytes << 10, 'p'));
        disk.FillAfter(0);
        Advance(61);
        TakeProblems();
        const std::string cache = "The game's own cache, " + (folder / "cache").string() + ", ";
        EXPECT_EQ(Shown("PopupModal/txt_Message").find(cache + (says ? says : "")) != std::string::npos,
                  says != nullptr);
        EXPECT_THAT(probe->OverflowingTexts(), IsEmpty());
        disk.MakeRoom();
        Kill();
        std::filesystem::remove_all(folder.Path());
    }
}

// What the saves need comes before what the caches would keep: on a disk with a megabyte left, none of the
// caches that a first start fills is kept, and every save of the half hour after stores, in the preferences
// and in the embedded backend, whose log of changes keeps no more room than a few saves take.
TEST_F(FullDiskSaves, ANearlyFullDiskKeepsItsRoomForTheSavesRatherThanTheCaches)
{
    SmallDisk small(folder.Path());
    if (!small.IsMounted())
        GTEST_SKIP() << "a disk of its own needs the right to mount one";
    small.Leave(1 << 20);
    Boot();
    for (int minute = 0; minute < 30; ++minute) {
        Gold().Set(700 + minute);
        Save();
        Advance(61);
    }
    EXPECT_THAT(TakeProblems(), Not(Contains(HasSubstr("save failed"))));
    EXPECT_FALSE(IsShown("\"Progress not saved\""));
    std::uintmax_t cached = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder / "cache"))
        if (entry.is_regular_file())
            cached += entry.file_size();
    EXPECT_EQ(cached, 0u) << "the caches do not grow";
    EXPECT_GE(small.Room(), 512u << 10) << "nor does anything else take the room";
    Quit();
    Boot();
    EXPECT_EQ(Gold().Value(), 729);
    Kill();
}

// No right that the player can give lets the game write to a disk that may only be read, as a disk is often
// made after an error; each notice says so rather than ask for the rights.
TEST_F(FullDiskSaves, ADiskThatMayOnlyBeReadIsToldAsOneRatherThanAsTheRights)
{
    const TemporaryFolder elsewhere;
    SmallDisk small(elsewhere.Path());
    if (!small.IsMounted())
        GTEST_SKIP() << "a disk of its own needs the right to mount one";
    for (const bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "read-only" : "writable");
        ASSERT_TRUE(small.MakeReadOnly(readOnly));
        Boot();
        const StorageProblem problem{StorageFault::Unwritable, elsewhere.Path()};
        const std::string rights = readOnly ? "can only be read" : "yours to write to";
        EXPECT_THAT(StorageNotice::ForSave(problem).Message, HasSubstr(rights));
        EXPECT_THAT(StorageNotice::ForQuit(problem).Message,
                    HasSubstr(readOnly ? "can only be read" : "Make the folder writable"));
        EXPECT_THAT(StorageNotice::ForStart(problem).Message, HasSubstr(rights));
        EXPECT_EQ(StorageNotice::ForStart(problem).Header, readOnly ? "Disk read-only" : "Folder locked");
        Kill();
    }
}

// A disk that fails is made read-only by the system while the game holds its files open, though it may still
// be mounted for writing and its rights still allow it: the start that it stops, the save and the quit that
// it refuses, and the next start each say that the disk can only be read, rather than ask for rights, or say
// that the server let nobody in.
TEST_F(FullDiskSaves, ADiskThatTheSystemMakesReadOnlyAfterAnErrorIsToldAsOneWhereverItStopsTheGame)
{
    const auto readOnly = AllOf(HasSubstr("can only be read"), Not(HasSubstr("yours to write to")),
                                Not(HasSubstr("Make the folder writable")));
    {
        SCOPED_TRACE("a first start");
        FaultyDisk faulty(folder.Path());
        if (!faulty.IsMounted())
            GTEST_SKIP() << FaultyDisk::NEEDS;
        ASSERT_TRUE(faulty.MakeAnError());
        Launch();
        WaitUntil([this] { return IsShown("UnusableFileWindow") || IsShown("MainScreen"); });
        EXPECT_THAT(Shown("UnusableFileWindow"), readOnly);
        TakeProblems();
        Kill();
    }
    for (const bool duringTheStart : {true, false}) {
        SCOPED_TRACE(duringTheStart ? "during the start" : "during play");
        FaultyDisk faulty(folder.Path());
        if (!faulty.IsMounted())
            GTEST_SKIP() << FaultyDisk::NEEDS;
        Boot();
        Gold().Set(777);
        Quit();

        if (duringTheStart) {
            Launch();
            ASSERT_TRUE(faulty.MakeAnError());
            WaitUntil([this] { return IsShown("DefaultPopupModal") || IsShown("MainScreen"); });
            EXPECT_EQ(Shown("DefaultPopupModal/txt_Header"), "Disk read-only");
            EXPECT_THAT(Shown("DefaultPopupModal/txt_Message"),
                        AllOf(readOnly, HasSubstr(folder.Path().string())));
        } else {
            Boot();
            Gold().Set(888);
            ASSERT_TRUE(faulty.MakeAnError());
            Advance(61);
            EXPECT_THAT(Shown("PopupModal/txt_Header"), HasSubstr("Progress not saved"));
            EXPECT_THAT(Shown("PopupModal/txt_Message"), AllOf(readOnly, HasSubstr(folder.Path().string())));
            Tap("PopupModal/btn_Action");
            WaitUntil([this] { return !IsShown("PopupModal"); });
            Application::Quit();
            WaitFor("\"Try again\"");
            EXPECT_THAT(Shown("QuestionModal/txt_Message"), readOnly);
            Tap("\"Quit anyway\"");
            WaitUntil(Application::HasQuit);
        }
        TakeProblems();
        Kill();

        Launch();
        WaitUntil([this] { return IsShown("UnusableFileWindow") || IsShown("MainScreen"); });
        EXPECT_THAT(Shown("UnusableFileWindow"), readOnly) << "the next start";
        TakeProblems();
        Kill();
    }
}

// Nobody may be there to answer the question: the system ending the game saves once more and quits, and a
// reboot does not bring the game back instead.
TEST_F(FullDiskSaves, AShutdownOrARebootWhileTheQuitAsksStillQuits)
{
    for (const bool shutdown : {true, false}) {
        SCOPED_TRACE(shutdown ? "a shutdown" : "a reboot");
        QuitUntilItAsks();
        if (shutdown) {
            disk.MakeRoom();
            std::raise(SIGTERM);
            Step();
        } else {
            Send(RebootCommand{});
        }
        EXPECT_EQ(GoldAtTheNextStart(), shutdown ? 888 : 777);
    }
}

// Whichever write of the start finds the disk full, the start ends in the game or in a popup that says so.
TEST_F(FullDiskSaves, AStartThatTheDiskStopsSaysThatTheDiskIsFull)
{
    Boot();
    Quit();
    // Enough for the notices to say that it may be deleted.
    Files::Write(folder / "cache" / "pictures" / "drawn.argb", std::string(3 << 20, 'p'));
    int popups = 0;
    int windows = 0;
    for (int room = 0;; ++room) {
        SCOPED_TRACE(room);
        disk.FillAfter(room);
        Launch();
        WaitUntil([this] {
            return IsShown("DefaultPopupModal") || IsShown("MainScreen") || IsShown("UnusableFileWindow");
        });
        // With no room for the embedded backend's shared memory, the game cannot open its window at all.
        if (IsShown("UnusableFileWindow")) {
            ++windows;
            std::string text = TextOf("UnusableFileWindow");
            for (std::size_t space; (space = text.find("\u200B")) != text.npos;)
                text.erase(space, std::strlen("\u200B"));
            EXPECT_THAT(text, AllOf(HasSubstr("no room left on the disk"), HasSubstr(folder.Path().string()),
                                    HasSubstr("Free some room on the disk"),
                                    HasSubstr("The game's own cache, " + (folder / "cache").string())));
            EXPECT_EQ(Shown("UnusableFileWindow/txt_Header"), "Disk full")
                << "the files themselves are whole";
            EXPECT_THAT(probe->OverflowingTexts(), IsEmpty());
            Tap("btn_Quit");
            WaitUntil(Application::HasQuit);
        }
        if (IsShown("DefaultPopupModal")) {
            ++popups;
            EXPECT_EQ(Shown("DefaultPopupModal/txt_Header"), "Disk full");
            EXPECT_THAT(Shown("DefaultPopupModal/txt_Message"),
                        AllOf(HasSubstr("Free some room on the disk"), HasSubstr(folder.Path().string())));
            if (room == 0) {
                Advance(15);
                EXPECT_FALSE(IsShown("\"Connection lost\"")) << "the lost sign-in is no news";
            }
        }
        const bool filled = disk.Written() > room;
        TakeProblems();
        disk.MakeRoom();
        Kill();
        if (!filled)
            break;
    }
    EXPECT_GT(windows, 0);
    EXPECT_GT(popups, 0);
}

// Whichever write of the start finds the disk full, the game's folder is named, not the folder of that write.
// A refused write of the cache, which the game goes on without, is told only for a full disk that also holds
// the game's folder.
TEST_F(FullDiskSaves, AStartsNoticeNamesTheGamesFolderAndNoRefusedCacheWriteElse)
{
    Boot();
    namespace fs = std::filesystem;
    const fs::path cache = Folders::Cache();
    const auto shortOfRoom = [](const std::function<void()>& write) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit before{};
        getrlimit(RLIMIT_FSIZE, &before);
        rlimit tight = before;
        tight.rlim_cur = 1 << 10;
        setrlimit(RLIMIT_FSIZE, &tight);
        EXPECT_THROW(write(), fs::filesystem_error);
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, SIG_DFL);
    };
    const std::string big(4 << 10, 'b');
    struct Case {
        const char* Write;
        std::function<void()> Fail;
        std::optional<std::string> Says;
    };
    std::vector<Case> cases{
        {"a full disk under the cache",
         [&] { shortOfRoom([&] { Files::WriteCached(cache / "qel" / "bundle", big); }); },
         "the disk that holds the game's folder, " + folder.Path().string() + ". Your"},
        {"a full disk under the game's folder",
         [&] { shortOfRoom([&] { Files::Write(folder / "saves" / "big", big); }); },
         "the disk that holds the game's folder, " + folder.Path().string() + ". Your"},
        {"a refusal in the cache",
         [&] {
             Files::Write(cache / ("plain.part" + std::to_string(getpid())) / "mine", "a folder in the way");
             EXPECT_THROW(Files::WriteCached(cache / "plain", "none"), fs::filesystem_error);
         },
         std::nullopt},
    };
    // Only where this machine has another disk at hand.
    const fs::path elsewhere = "/dev/shm";
    if (fs::is_directory(elsewhere) && !Storage::OnOneDisk(elsewhere, folder.Path()))
        cases.push_back({"a full disk under a cache on another disk",
                         [&] {
                             const fs::path away = elsewhere / folder.Path().filename();
                             fs::create_directories(away);
                             fs::create_directory_symlink(away, cache / "away");
                             shortOfRoom([&] { Files::WriteCached(cache / "away" / "bundle", big); });
                             fs::remove_all(away);
                         },
                         std::nullopt});
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Write);
        const std::uint64_t reports = Storage::Reports();
        test.Fail();
        const std::optional<StorageProblem> problem = Storage::ReportedSince(reports);
        ASSERT_EQ(problem.has_value(), test.Says.has_value());
        if (!problem)
            continue;
        std::string message = StorageNotice::ForStart(*problem).Message;
        for (std::size_t joiner; (joiner = message.find("\u2060")) != message.npos;)
            message.erase(joiner, std::string_view("\u2060").size());
        EXPECT_THAT(message, HasSubstr(*test.Says));
    }
}

// A path in a notice breaks only after its separators, never at a hyphen in a name.
// A name such as tovrik-qW6gUB or device-id.damaged-1 stays whole; one too long for a line breaks after its
// hyphens, which would otherwise shrink the whole notice to fit it on one line, or let it run out of its box.
TEST_F(FullDiskSaves, APathInANoticeBreaksOnlyAfterItsSeparatorsAndALongNameAfterItsHyphensToo)
{
    Boot();
    disk.FillAfter(0);
    Advance(61);
    TakeProblems();
    const Handle<Label> label = probe->Find("PopupModal/txt_Message")->GetAllInChildren<Label>().front();
    // The narrowest that the notice of a folder with this name can be, against that of the name unhyphenated.
    const auto narrowest = [&](const std::string& half) {
        const auto width = [&](const std::string& name) {
            label->SetText(StorageNotice::ForSave({StorageFault::Unwritable, "/games/" + name}).Message);
            return label->PreferredSize(1).X;
        };
        return width(half + '-' + half) / width(half + 'n' + half);
    };
    EXPECT_GT(narrowest(std::string(8, 'n')), 0.9f) << "its narrowest is the name whole";
    EXPECT_LT(narrowest(std::string(24, 'n')), 0.6f) << "its narrowest is half the name";
    disk.MakeRoom();
}

} // namespace
} // namespace Tovrik
