#include "backend/Database.h"
#include "engine/Files.h"
#include "engine/TextCase.h"
#include "model/lifecycle/LifecycleCommands.h"
#include "model/progression/RankModel.h"
#include "platform/account/AndroidAccountImpl.h"
#include "platform/account/GooglePlayIdentitySource.h"
#include "platform/backend/IPlayFabWrapper.h"
#include "standins/signin/RecoveryCodeSignIn.h"
#include "support/DamagedPage.h"
#include "support/FullDisk.h"
#include "support/GameFixture.h"
#include "support/HotJournal.h"

#include <cstring>
#include <fmt/format.h>
#include <fstream>
#include <sqlite3.h>

namespace Tovrik {
namespace {

namespace fs = std::filesystem;
using namespace ::testing;
using namespace PreferenceKeys;

/// A player's folder in which a copy of the progress, or the file that signs the game in, has gone bad
/// between two starts.
class DamagedStart : public GameFixture {
protected:
    void SetUp() override
    {
        Boot();
        Gold().Set(4321);
        Crew().Set(1e9);
        TimeWarps().Set(2);
        Save();
    }

    // Gold is kept in the shared save, the crew in the game's.
    static ResourceOnHandQuantity& Gold() { return *Model().Resources->ById("gold"); }
    static ResourceOnHandQuantity& Crew() { return *Model().Resources->ById("comrade"); }
    // Bought in the store, and kept in the shared save with the gold.
    static ResourceOnHandQuantity& TimeWarps() { return *Model().Resources->ById("timehack_4"); }

    /// What the cloud holds under `key`, written as the game writes it.
    void WriteToCloud(const std::string& key, const std::string& text)
    {
        bool done = false;
        Resolve<IPlayFabWrapper>()->UpdateUserData({{key, text}},
                                                   [&](const UpdateUserDataResult&) { done = true; });
        WaitUntil([&] { return done; });
    }

    /// Boots, and expects the start to tell of what it kept aside in a popup that holds each of `texts`, and
    /// names no row inside the preferences, where a player cannot look.
    void BootAndExpectPopup(const std::vector<std::string>& texts)
    {
        Boot();
        WaitFor("PopupModal");
        for (const std::string& text : texts)
            EXPECT_THAT(TextOf("PopupModal"), HasSubstr(text));
        EXPECT_THAT(TextOf("PopupModal"), Not(ContainsRegex("Model\\.damaged\\.")));
        // The embedded backend's copy goes by one name: the game's server.
        EXPECT_THAT(TextOf("PopupModal"), Not(HasSubstr("cloud")));
        EXPECT_THAT(probe->OverflowingTexts(), IsEmpty());
        Tap("PopupModal/btn_Action");
        WaitUntil([this] { return !IsShown("PopupModal"); });
    }

    /// As a tool that the player or a helper runs on one of the files might.
    static void ExecuteIn(const fs::path& file, const char* sql)
    {
        sqlite3* connection = nullptr;
        ASSERT_EQ(sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(connection);
        sqlite3_close(connection);
    }

    /// The first page of the index of the keys of the preferences, which reading their values passes by.
    static constexpr const char* PREFERENCES_INDEX = "sqlite_autoindex_preferences_1";

    /// A change of the backend's accounts that is still in the log of changes beside its file, as a game
    /// killed after that change leaves it.
    static void ChangeInTheLogOnly(const fs::path& backend)
    {
        sqlite3* connection = nullptr;
        ASSERT_EQ(sqlite3_open(backend.c_str(), &connection), SQLITE_OK);
        sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        EXPECT_EQ(sqlite3_exec(connection,
                               "PRAGMA wal_autocheckpoint = 0; UPDATE players SET language = 'fi'", nullptr,
                               nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(connection);
    }

    /// The log of changes of another database, as a program killed while it had that database open leaves it.
    std::string AnotherDatabasesLog()
    {
        const fs::path other = folder / "other.sqlite";
        sqlite3* connection = nullptr;
        EXPECT_EQ(sqlite3_open(other.c_str(), &connection), SQLITE_OK);
        sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        EXPECT_EQ(sqlite3_exec(connection,
                               "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; "
                               "CREATE TABLE notes(text); INSERT INTO notes VALUES('shopping')",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(connection);
        std::string log = Files::Read(other.string() + "-wal").value_or("");
        EXPECT_FALSE(log.empty());
        for (const char* name : {"", "-wal", "-shm"})
            fs::remove(other.string() + name);
        return log;
    }

    /// The rollback journal of another database, as a program killed in the middle of a write leaves it:
    /// SQLite plays such a journal back into any file beside which it lies, whatever mode that file keeps.
    std::string AnotherDatabasesJournal()
    {
        const fs::path other = folder / "other.sqlite";
        sqlite3* connection = nullptr;
        EXPECT_EQ(sqlite3_open(other.c_str(), &connection), SQLITE_OK);
        // A cache of one page writes the changed pages to the file, and so their journal to the disk,
        // before the write is done.
        EXPECT_EQ(
            sqlite3_exec(connection,
                         "PRAGMA journal_mode = DELETE; PRAGMA cache_size = 1; CREATE TABLE notes(text); "
                         "WITH n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40) "
                         "INSERT INTO notes SELECT randomblob(300) FROM n; BEGIN; DELETE FROM notes; "
                         "WITH n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20) "
                         "INSERT INTO notes SELECT randomblob(3000) FROM n",
                         nullptr, nullptr, nullptr),
            SQLITE_OK)
            << sqlite3_errmsg(connection);
        std::string journal = Files::Read(other.string() + "-journal").value_or("");
        EXPECT_FALSE(journal.empty());
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(connection);
        for (const char* name : {"", "-journal"})
            fs::remove(other.string() + name);
        return journal;
    }

    void LinkRecoveryCode()
    {
        Resolve<RecoveryCodeSignIn>()->ChooseIdentity(RecoveryCode::Generate());
        const auto identity = Resolve<IPlatformAccount>()->GetExtension<GooglePlayIdentitySource>();
        Resolve<IPlatformAccount>()->LinkAccountRecoveryOption(identity, false, {}, {});
        WaitUntil([identity] { return identity->IsLinked().Value(); });
    }
};

TEST_F(DamagedStart, OneDamagedCopyOfTheGameIsKeptAsideAndThePlayerHearsThatTheOtherLoads)
{
    for (const bool localIsDamaged : {true, false}) {
        SCOPED_TRACE(localIsDamaged ? "local" : "cloud");
        const std::string store = localIsDamaged ? "local" : "cloud";
        const std::string rubbish = "not Base64! " + store;
        if (localIsDamaged)
            Preferences::SetString(GAME_MODEL, rubbish);
        else
            WriteToCloud(GAME_MODEL, rubbish);
        Kill();
        BootAndExpectPopup({localIsDamaged ? "This computer's copy of your game could not be loaded"
                                           : "The server's copy of your game could not be loaded",
                            "kept aside, as it was, inside the game's settings file:\n" +
                                (folder / "preferences.sqlite").string(),
                            "goes on from its other copy, saved"});
        EXPECT_THAT(TakeProblems(), Contains(HasSubstr("is damaged")));
        EXPECT_GE(Crew().Value(), 1e9);
        EXPECT_EQ(Preferences::GetString("gameModel.damaged." + store + ".1"), rubbish);
        Save();
    }
    // Told once: the copies that replaced them are sound.
    Restart();
    EXPECT_FALSE(IsShown("PopupModal"));
}

TEST_F(DamagedStart, WhenBothCopiesAreDamagedThePlayerIsToldBeforeANewGameBegins)
{
    WriteToCloud(GAME_MODEL, "cloud rubbish");
    Preferences::SetString(GAME_MODEL, "local rubbish");
    Kill();
    BootAndExpectPopup({"This computer's copy of your game", "The server's copy of your game",
                        (folder / "preferences.sqlite").string(), "starts over from the first rank",
                        "Your gold, your Time Warps, your progress in events and your Season Pass are kept"});
    EXPECT_THAT(TakeProblems(), Contains(HasSubstr("is damaged")));
    EXPECT_LT(Crew().Value(), 1e9);
    EXPECT_EQ(Gold().Value(), 4321) << "from the shared save, which is sound";
    EXPECT_EQ(TimeWarps().Value(), 2);
    EXPECT_EQ(Preferences::GetString("gameModel.damaged.local.1"), "local rubbish");
    EXPECT_EQ(Preferences::GetString("gameModel.damaged.cloud.1"), "cloud rubbish");
}

TEST_F(DamagedStart, ADamagedDeviceIdIsKeptAsideAndThePlayerHearsOfTheNewAccount)
{
    const std::string owner = PlayerId();
    Quit();
    Files::Write(folder / "device-id", "0123 not an id");
    BootAndExpectPopup({"device-id.damaged-1", "new account"});
    EXPECT_THAT(TakeProblems(), Contains(HasSubstr("Damaged files were kept aside")));
    EXPECT_EQ(Files::Read(folder / "device-id.damaged-1"), "0123 not an id");
    EXPECT_NE(PlayerId(), owner);
    EXPECT_GE(Crew().Value(), 1e9) << "from the copy on this device";
}

// A game ended after it set a damaged device id aside, and before the player read of it: once its new id had
// signed in to a new account, so that the next start's sign-in makes none, or before the new id was written,
// so that the next start finds none. Each next start names the file kept aside, not a missing one, and the
// account that the device now signs in to.
TEST_F(DamagedStart, ADamagedDeviceIdIsToldOfAfterAStartEndedBeforeItTold)
{
    for (const bool newIdWritten : {true, false}) {
        SCOPED_TRACE(newIdWritten ? "after its new id signed in" : "before its new id was written");
        const std::string owner = PlayerId();
        Quit();
        Files::Write(folder / "device-id", "0123 not an id");
        Boot();
        WaitFor("PopupModal");
        std::ignore = TakeProblems();
        const std::string made = PlayerId();
        Kill();
        if (!newIdWritten)
            fs::remove(folder / "device-id");
        Boot();
        WaitFor("PopupModal");
        EXPECT_THAT(TextOf("PopupModal"), HasSubstr((folder / "device-id.damaged-1").string()));
        EXPECT_THAT(TextOf("PopupModal"), HasSubstr("new account"));
        EXPECT_THAT(TextOf("PopupModal"), Not(HasSubstr("was missing")));
        Tap("PopupModal/btn_Action");
        WaitUntil([this] { return !IsShown("PopupModal"); });
        EXPECT_THAT(TakeProblems(), Contains(HasSubstr("Damaged files were kept aside")));
        EXPECT_EQ(Files::Read(folder / "device-id.damaged-1"), "0123 not an id");
        EXPECT_NE(PlayerId(), owner);
        if (newIdWritten) {
            EXPECT_EQ(PlayerId(), made);
        }
        Restart();
        EXPECT_FALSE(IsShown("PopupModal")) << "told once it was read";
        fs::remove(folder / "device-id.damaged-1");
    }
}

// Another sound id in the file, as a copy from another folder leaves it: the backend knows nothing of it, but
// it has not lost the old account, which is still there for the old file.
TEST_F(DamagedStart, AChangedDeviceIdIsToldOfAsSuchAndNotAsALostAccount)
{
    const std::string owner = PlayerId();
    Quit();
    Files::Write(folder / "device-id", std::string(48, 'a') + "\n");
    BootAndExpectPopup({"Sign-in file changed", "holds another id than at the last start",
                        (folder / "device-id").string(), "new account"});
    const std::vector<std::string> problems = TakeProblems();
    EXPECT_THAT(problems, Contains(HasSubstr("device id was changed")));
    EXPECT_THAT(problems, Not(Contains(HasSubstr("backend no longer knew"))));
    EXPECT_NE(PlayerId(), owner);
    EXPECT_GE(Crew().Value(), 1e9) << "from the copy on this device";
    Restart();
    EXPECT_FALSE(IsShown("PopupModal"));
}

TEST_F(DamagedStart, ALostDeviceIdFindsTheAccountAgainThroughItsRecoveryCode)
{
    LinkRecoveryCode();
    const std::string owner = PlayerId();
    Quit();
    Files::Write(folder / "device-id", "0123 not an id");
    BootAndExpectPopup({"device-id.damaged-1", "found again"});
    EXPECT_THAT(TakeProblems(), Contains(HasSubstr("Damaged files were kept aside")));
    EXPECT_EQ(PlayerId(), owner);

    Quit();
    fs::remove(folder / "device-id");
    BootAndExpectPopup({"was missing", "found again"});
    EXPECT_THAT(TakeProblems(), Contains(HasSubstr("device id was missing")));
    EXPECT_EQ(PlayerId(), owner);
    EXPECT_GE(Crew().Value(), 1e9);
    // This device's new id now leads to the account by itself.
    Restart();
    EXPECT_EQ(PlayerId(), owner);
}

// The id is a number written in hexadecimal, which a tool or an editor may leave in capitals, with the line
// end of another system, with blanks around it or after the mark of UTF-8 that some editors begin a file
// with: it is still the id that signs in to the account.
TEST_F(DamagedStart, TheDeviceIdAsAnEditorLeavesItIsTheSameId)
{
    const std::string owner = PlayerId();
    const std::string id = Files::Read(folder / "device-id").value().substr(0, 48);
    for (const std::string& written : {ToUpper(id) + "\n", ToUpper(id.substr(0, 24)) + id.substr(24) + "\r\n",
                                       "\xEF\xBB\xBF" + id + "\r\n", "  " + id + " \n",
                                       "\t" + ToUpper(id) + "\r\n\r\n", "\xEF\xBB\xBF\n" + id}) {
        SCOPED_TRACE(written);
        Quit();
        Files::Write(folder / "device-id", written);
        Boot();
        Advance(3);
        EXPECT_FALSE(IsShown("PopupModal"));
        EXPECT_EQ(PlayerId(), owner);
        EXPECT_FALSE(fs::exists(folder / "device-id.damaged-1"));
        EXPECT_GE(Crew().Value(), 1e9);
    }
}

TEST_F(DamagedStart, ADeletedDeviceIdIsToldOfUnlessThisIsTheFirstStart)
{
    const std::string owner = PlayerId();
    Quit();
    fs::remove(folder / "device-id");
    BootAndExpectPopup({"was missing", "new account"});
    EXPECT_THAT(TakeProblems(), Contains(HasSubstr("device id was missing")));
    EXPECT_NE(PlayerId(), owner);
    EXPECT_GE(Crew().Value(), 1e9);

    // With the preferences gone too, the backend's file tells that the game had started here: the new account
    // begins a new game, and the old one is still on the server.
    const std::string second = PlayerId();
    Quit();
    for (const char* file : {"device-id", "preferences.sqlite"})
        fs::remove(folder / file);
    BootAndExpectPopup({(folder / "preferences.sqlite").string(), "signs in to your account was missing",
                        "old account is still kept by the game's server", "a new game begins"});
    EXPECT_THAT(TakeProblems(), Contains(HasSubstr("device id was missing with the preferences")));
    EXPECT_NE(PlayerId(), second);
    EXPECT_LT(Crew().Value(), 1e9);

    // A first start, in an empty folder, makes its id without a word.
    Quit();
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path()))
        fs::remove_all(entry.path());
    Boot();
    Advance(3);
    EXPECT_FALSE(IsShown("PopupModal"));
}

// With one copy of the game damaged too, the player hears which copy the game goes on from, and from when.
TEST_F(DamagedStart, WhenBothCopiesOfTheSharedSaveAreDamagedThePlayerHearsWhatStartsOverAndWhatIsKept)
{
    for (const std::string gameCopy : {"", "cloud", "local"}) {
        SCOPED_TRACE(gameCopy.empty() ? "the game's copies sound" : gameCopy);
        Save();
        WriteToCloud(SHARED_GAME_MODEL, "cloud rubbish");
        Preferences::SetString(SHARED_GAME_MODEL, "local rubbish");
        if (gameCopy == "cloud")
            WriteToCloud(GAME_MODEL, "cloud rubbish");
        if (gameCopy == "local")
            Preferences::SetString(GAME_MODEL, "local rubbish");
        Kill(TimeSpan::FromMinutes(20));
        std::vector<std::string> texts = {
            "This computer's copy of your gold and events", "The server's copy of your gold and events",
            "your gold, your Time Warps, your progress in events and your Season Pass start over",
            "Your rank, buildings, researchers and missions are kept"};
        if (gameCopy == "cloud")
            texts.emplace_back("goes on from this computer's copy of your progress, saved 20m");
        if (gameCopy == "local")
            texts.emplace_back("goes on from the copy of your progress on the game's server, saved 20m");
        BootAndExpectPopup(texts);
        EXPECT_THAT(TakeProblems(), Contains(HasSubstr("is damaged")));
        EXPECT_EQ(Gold().Value(), 0);
        EXPECT_EQ(TimeWarps().Value(), 0);
        EXPECT_GE(Crew().Value(), 1e9);
        EXPECT_EQ(Preferences::GetString("sharedGameModel.damaged.local.1"), "local rubbish");
        Preferences::DeleteKey("sharedGameModel.damaged.local.1");
        Preferences::DeleteKey("sharedGameModel.damaged.cloud.1");
        Preferences::DeleteKey("gameModel.damaged." + gameCopy + ".1");
    }
}

// A copy that another version saved at a rank that this one lacks is the player's newest progress, whether
// the other copy is older or saved by that version too: playing on from an older copy would save over it.
TEST_F(DamagedStart, WhenTheNewestCopyIsOfAVersionWithMoreRanksThePlayerHearsSoAndEveryCopyIsKept)
{
    const std::string owner = PlayerId();
    const std::string playable = Preferences::GetString(GAME_MODEL);
    for (const SaveLocation where : {SaveLocation::All, SaveLocation::Local, SaveLocation::Remote}) {
        SCOPED_TRACE(static_cast<int>(where));
        Boot();
        auto beyond = std::make_shared<RankModel>(*Model().Rank.Value());
        beyond->Rank = 4'000'000;
        Model().Rank.Set(beyond);
        Save(where);
        TakeProblems();
        const std::string local = Preferences::GetString(GAME_MODEL);
        const std::optional<std::string> cloud = Operator().UserData(owner, GAME_MODEL);
        Kill();

        Launch();
        WaitFor("DefaultPopupModal");
        EXPECT_THAT(TextOf("DefaultPopupModal"), HasSubstr("Progress from another version"));
        EXPECT_THAT(TextOf("DefaultPopupModal"), HasSubstr("It is kept as it was"));
        EXPECT_THAT(TextOf("DefaultPopupModal"), HasSubstr("Play on with the version that saved it"));
        EXPECT_THAT(TextOf("DefaultPopupModal"), Not(HasSubstr("Download")));
        EXPECT_THAT(TextOf("DefaultPopupModal"), Not(HasSubstr("Generic")));
        EXPECT_THAT(probe->OverflowingTexts(), IsEmpty());
        EXPECT_THAT(TakeProblems(), Contains(HasSubstr("but the balance ends at rank")));
        // Both main copies as they were, where the version that saved the newer will find it.
        EXPECT_EQ(Preferences::GetString(GAME_MODEL), local);
        EXPECT_EQ(Operator().UserData(owner, GAME_MODEL), cloud);
        EXPECT_FALSE(Preferences::HasKey("gameModel.damaged.local.1"));
        EXPECT_FALSE(Preferences::HasKey("gameModel.damaged.cloud.1"));
        // As this version left them, for the next case.
        Preferences::SetString(GAME_MODEL, playable);
        Operator().SetUserData(owner, GAME_MODEL, playable);
        Kill();
    }
}

TEST_F(DamagedStart, EmptiedOrDeletedPreferencesAreToldOfAndTheGameGoesOnFromTheServersCopy)
{
    const fs::path file = folder / "preferences.sqlite";
    struct Case {
        const char* Loss;
        std::function<void()> Spoil;
        /// Where it is kept aside; nothing for a file that is gone.
        const char* KeptAs;
    };
    for (const auto& [loss, spoil, keptAs] : {
             Case{"emptied", [&] { fs::resize_file(file, 0); }, "preferences.sqlite.damaged-1"},
             Case{"deleted", [&] { fs::remove(file); }, nullptr},
             // A sound database, as a tool or a broken disk may leave it.
             Case{"without its rows", [&] { ExecuteIn(file, "DELETE FROM preferences"); },
                  "preferences.sqlite.damaged-2"},
             Case{"without its table", [&] { ExecuteIn(file, "DROP TABLE preferences"); },
                  "preferences.sqlite.damaged-3"},
         }) {
        SCOPED_TRACE(loss);
        // This device's copy is newer than the server's, and is lost.
        Save();
        Crew().Set(2e9);
        Save(SaveLocation::Local);
        Kill(TimeSpan::FromHours(3));
        spoil();
        BootAndExpectPopup({keptAs ? "was empty or damaged" : "was missing",
                            (folder / (keptAs ? keptAs : "preferences.sqlite")).string(),
                            "goes on from the copy of your progress on the game's server, saved 3h"});
        EXPECT_THAT(TakeProblems(), Contains(HasSubstr(keptAs ? "Damaged files were kept aside"
                                                              : "preferences were missing")));
        EXPECT_GE(Crew().Value(), 1e9);
        EXPECT_LT(Crew().Value(), 2e9);
        EXPECT_EQ(Gold().Value(), 4321);
        EXPECT_TRUE(!keptAs || fs::exists(folder / keptAs));
    }
    Restart();
    EXPECT_FALSE(IsShown("PopupModal"));
}

// As a failing disk or a cut copy may leave it: every value can be read, and every save failed, told as a
// folder to make writable, in every session.
TEST_F(DamagedStart, PreferencesWithADamagedIndexAreSetAsideAtTheStartAndGoOnInANewFileWithNothingLost)
{
    const fs::path file = folder / "preferences.sqlite";
    const fs::path keptAs = folder / "preferences.sqlite.damaged-1";
    // This device's copy is newer than the server's.
    Crew().Set(2e9);
    Save(SaveLocation::Local);
    Kill(TimeSpan::FromHours(3));
    ASSERT_TRUE(DamagePage(file, PREFERENCES_INDEX));
    const std::optional<std::string> spoilt = Files::Read(file);

    // Ended before the player read of it: the next start tells again.
    Boot();
    WaitFor("PopupModal");
    EXPECT_THAT(TextOf("PopupModal"), Not(HasSubstr("game's server")))
        << "it goes on from this computer's copy";
    Kill();
    BootAndExpectPopup(
        {"Damaged files kept", "was damaged", keptAs.string(),
         "Your progress and settings were written to a new file in its place, so nothing is lost"});
    EXPECT_THAT(TakeProblems(), Contains(HasSubstr("Damaged files were kept aside")));
    EXPECT_TRUE(Files::Read(keptAs) == spoilt) << "kept as it was";
    EXPECT_GE(Crew().Value(), 2e9) << "from this computer's copy";
    EXPECT_EQ(Gold().Value(), 4321);
    Save();
    Advance(61);
    EXPECT_THAT(TakeProblems(), IsEmpty()) << "the saves store";
    EXPECT_FALSE(IsShown("PopupModal"));

    Restart();
    EXPECT_FALSE(IsShown("PopupModal")) << "told once";
    EXPECT_GE(Crew().Value(), 2e9);
    EXPECT_FALSE(fs::exists(folder / "preferences.sqlite.damaged-2"));
}

// As a disk that fails while the game runs may leave it. Trying again could never help; the game holds every
// value of the file, and no right of the folder is wanting.
TEST_F(DamagedStart, ASaveThatFindsThePreferencesDamagedWritesTheGameToANewFileAndSaysSo)
{
    const fs::path file = folder / "preferences.sqlite";
    int keptAside = 0;
    for (const bool atAQuit : {false, true}) {
        SCOPED_TRACE(atAQuit ? "at a quit" : "during play");
        Crew().Set(atAQuit ? 3e9 : 2e9);
        ASSERT_TRUE(DamagePage(file, PREFERENCES_INDEX, true));
        const std::string keptAs = fmt::format("{}.damaged-{}", file.string(), ++keptAside);
        const std::vector<std::string> told = {
            "Damaged files kept", keptAs,
            "Your progress and settings were written to a new file in its place, so nothing is lost"};
        if (atAQuit) {
            // It quits, as the play is saved, and the next start tells of it.
            Quit();
            BootAndExpectPopup(told);
        } else {
            Advance(61);
            WaitFor("PopupModal");
            for (const std::string& text : told)
                EXPECT_THAT(TextOf("PopupModal"), HasSubstr(text));
            EXPECT_THAT(TextOf("PopupModal"), Not(HasSubstr("Progress not saved")));
            Tap("PopupModal/btn_Action");
            WaitUntil([this] { return !IsShown("PopupModal"); });
        }
        EXPECT_THAT(TakeProblems(), Contains(HasSubstr("set aside")));
        EXPECT_TRUE(fs::exists(keptAs));
        Kill(TimeSpan::FromHours(3));
        Boot();
        Advance(3);
        EXPECT_FALSE(IsShown("PopupModal")) << "told once";
        EXPECT_GE(Crew().Value(), atAQuit ? 3e9 : 2e9);
    }
}

// A disk of its own with no room, or too little for a copy of the file, under the rewrite of damaged
// preferences: at a start the game says that the disk is full in its own window, and during play the saves
// say so and go on being tried. The damaged file stays in place until its replacement is whole, nothing
// partial is left beside it, and once room is made the rewrite stores and is told, with nothing lost.
TEST_F(DamagedStart, AFullDiskUnderTheRewriteOfDamagedPreferencesIsToldAndLosesNothing)
{
    const fs::path file = folder / "preferences.sqlite";
    const fs::path keptAs = folder / "preferences.sqlite.damaged-1";
    Kill();
    TemporaryFolder aside;
    fs::copy(folder.Path(), aside.Path(), fs::copy_options::recursive);
    SmallDisk disk(folder.Path(), 24 << 20);
    if (!disk.IsMounted())
        GTEST_SKIP() << "a disk of its own needs the right to mount one";
    fs::copy(aside.Path(), folder.Path(), fs::copy_options::recursive);
    const std::vector<std::string> told = {
        "Damaged files kept", keptAs.string(),
        "Your progress and settings were written to a new file in its place, so nothing is lost"};
    const auto nothingBeside = [&] {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path()))
            EXPECT_THAT(entry.path().filename().string(), Not(HasSubstr("preferences.sqlite.")))
                << "nothing partial is left";
    };
    int gold = 4321;
    for (const std::uintmax_t room : {std::uintmax_t{0}, std::uintmax_t{12} << 10}) {
        SCOPED_TRACE(fmt::format("{} KiB left", room >> 10));
        {
            SCOPED_TRACE("at a start");
            ASSERT_TRUE(DamagePage(file, PREFERENCES_INDEX));
            const std::optional<std::string> spoilt = Files::Read(file);
            disk.Leave(room);
            Launch();
            WaitFor("UnusableFileWindow");
            EXPECT_THAT(TextOf("UnusableFileWindow"),
                        AllOf(HasSubstr("Disk full"), HasSubstr("There is no room left on the disk")));
            Tap("btn_Quit");
            WaitUntil(Application::HasQuit);
            Kill();
            std::ignore = TakeProblems();
            EXPECT_TRUE(Files::Read(file) == spoilt) << "the damaged file stays as it was";
            nothingBeside();
            fs::remove(folder / ".filler");
            BootAndExpectPopup(told);
            EXPECT_THAT(TakeProblems(), Contains(HasSubstr("Damaged files were kept aside")));
            EXPECT_EQ(Gold().Value(), gold);
            Kill();
            fs::remove(keptAs);
        }
        {
            SCOPED_TRACE("during play");
            Boot();
            gold += 11111;
            Gold().Set(gold);
            ASSERT_TRUE(DamagePage(file, PREFERENCES_INDEX, true));
            disk.Leave(room);
            Advance(61);
            WaitFor("PopupModal");
            EXPECT_THAT(TextOf("PopupModal"), AllOf(HasSubstr("Progress not saved"), HasSubstr("is full"),
                                                    Not(HasSubstr("Damaged"))));
            Tap("PopupModal/btn_Action");
            WaitUntil([this] { return !IsShown("PopupModal"); });
            nothingBeside();
            // The saves go on being tried, and store once room is made.
            Advance(61);
            EXPECT_FALSE(IsShown("PopupModal")) << "told once for the spell";
            nothingBeside();
            fs::remove(folder / ".filler");
            Advance(61);
            WaitFor("PopupModal");
            for (const std::string& text : told)
                EXPECT_THAT(TextOf("PopupModal"), HasSubstr(text));
            Tap("PopupModal/btn_Action");
            WaitUntil([this] { return !IsShown("PopupModal"); });
            std::ignore = TakeProblems();
            Kill();
            Boot();
            EXPECT_EQ(Gold().Value(), gold) << "the play since the damage is kept";
            EXPECT_FALSE(IsShown("PopupModal")) << "told once";
            Kill();
            fs::remove(keptAs);
        }
    }
}

// A disk that fails, for a cause that it does not name, under the rewrite of damaged preferences at a start:
// told as such in the game's window, never as a want of rights, with the damaged file left as it was.
TEST_F(DamagedStart, AFailingDiskUnderTheRewriteOfDamagedPreferencesAtAStartIsToldInTheGamesWindow)
{
    const fs::path file = folder / "preferences.sqlite";
    Kill();
    ASSERT_TRUE(DamagePage(file, PREFERENCES_INDEX));
    const std::optional<std::string> spoilt = Files::Read(file);
    {
        FullDisk disk;
        disk.Fail();
        Launch();
        WaitFor("UnusableFileWindow");
        std::string text = TextOf("UnusableFileWindow");
        // The marks where a long path may break.
        for (std::size_t mark; (mark = text.find("\u200B")) != text.npos;)
            text.erase(mark, std::strlen("\u200B"));
        EXPECT_THAT(text, AllOf(HasSubstr("failed as the game wrote to it"),
                                HasSubstr(folder.Path().string()), Not(HasSubstr("the right to"))));
        Tap("btn_Quit");
        WaitUntil(Application::HasQuit);
        Kill();
    }
    std::ignore = TakeProblems();
    EXPECT_TRUE(Files::Read(file) == spoilt) << "the damaged file stays as it was";
    EXPECT_FALSE(fs::exists(folder / "preferences.sqlite.damaged-1"));
    BootAndExpectPopup({"Damaged files kept", "so nothing is lost"});
    EXPECT_THAT(TakeProblems(), Contains(HasSubstr("Damaged files were kept aside")));
    EXPECT_EQ(Gold().Value(), 4321);
}

// Another program, as one that syncs or restores files, puts a file in the place of the preferences while the
// game runs, or deletes them: nothing that the player can give is wanting, and the saves go on. What was put
// there is kept aside as it was, and the player hears of it.
TEST_F(DamagedStart, PreferencesReplacedOrDeletedWhileTheGameRunsAreToldAndTheSavesGoOn)
{
    const fs::path file = folder / "preferences.sqlite";
    const fs::path keptAs = folder / "preferences.sqlite.damaged-1";
    int gold = 4321;
    for (const bool replaced : {true, false}) {
        SCOPED_TRACE(replaced ? "replaced" : "deleted");
        const fs::path other = folder / "other.sqlite";
        fs::copy_file(file, other);
        Gold().Set(gold += 11111);
        const std::optional<std::string> put = Files::Read(other);
        if (replaced)
            fs::rename(other, file);
        else
            fs::remove(file);
        Advance(61);
        if (replaced) {
            const std::vector<std::string> told = {"another program put a file in the place", keptAs.string(),
                                                   "so nothing is lost"};
            WaitFor("PopupModal");
            for (const std::string& text : told)
                EXPECT_THAT(TextOf("PopupModal"), HasSubstr(text));
            EXPECT_THAT(TextOf("PopupModal"), Not(HasSubstr("Progress not saved")));
            EXPECT_TRUE(Files::Read(keptAs) == put) << "kept as it was";
            // Ended before the player read of it: the next start tells again.
            Kill();
            BootAndExpectPopup(told);
        } else {
            Advance(3);
            EXPECT_FALSE(IsShown("PopupModal"));
            fs::remove(other);
        }
        std::ignore = TakeProblems();
        Kill();
        Boot();
        EXPECT_EQ(Gold().Value(), gold) << "the play since then is saved";
        EXPECT_FALSE(IsShown("PopupModal")) << "told once";
    }
}

// A `preferences.sqlite` that is a link to the file, as a player who keeps the file elsewhere makes it: the
// rewrite of a damaged file writes the file that the link names, which the saves go on reaching through it.
TEST_F(DamagedStart, DamagedPreferencesThatALinkNamesAreRewrittenWhereTheLinkLeads)
{
    const fs::path link = folder / "preferences.sqlite";
    const TemporaryFolder elsewhere;
    const fs::path target = elsewhere.Path() / "progress.sqlite";
    const fs::path keptAs = target.string() + ".damaged-1";
    Kill();
    fs::rename(link, target);
    fs::create_symlink(target, link);
    ASSERT_TRUE(DamagePage(target, PREFERENCES_INDEX));
    const std::optional<std::string> spoilt = Files::Read(target);
    BootAndExpectPopup({"Damaged files kept", keptAs.string(), "so nothing is lost"});
    std::ignore = TakeProblems();
    EXPECT_TRUE(Files::Read(keptAs) == spoilt) << "kept as it was";
    EXPECT_TRUE(fs::is_symlink(link)) << "the link stays";
    EXPECT_EQ(fs::read_symlink(link), target);
    EXPECT_EQ(Gold().Value(), 4321);
    Gold().Set(22222);
    Advance(61);
    Kill();
    Boot();
    EXPECT_FALSE(IsShown("PopupModal")) << "the saves reach the file that the link names, which is whole";
    EXPECT_EQ(Gold().Value(), 22222);
    EXPECT_TRUE(fs::is_symlink(link));
    Kill();
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open_v2(target.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* check = nullptr;
    sqlite3_prepare_v2(connection, "PRAGMA integrity_check", -1, &check, nullptr);
    ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
    sqlite3_finalize(check);
    sqlite3_close(connection);
}

// A save's row gone or emptied inside a file that is otherwise whole loses it as surely as an emptied file.
TEST_F(DamagedStart, ASaveLostFromWholePreferencesIsToldOfAsADamagedFile)
{
    const fs::path file = folder / "preferences.sqlite";
    const auto deleteRow = [&](const char* key) {
        ExecuteIn(file, fmt::format("DELETE FROM preferences WHERE key = '{}'", key).c_str());
    };
    struct Case {
        const char* Loss;
        std::function<void()> Spoil;
        std::vector<std::string> Told;
        double Crew;
        double Gold;
    };
    const std::string fromServer = "goes on from the copy of your progress on the game's server, saved 3h";
    // This device's copies are newer than the server's: 2e9 of the crew and 5000 gold.
    for (const auto& [loss, spoil, told, crew, gold] : {
             Case{"the game's row deleted", [&] { deleteRow(GAME_MODEL); }, {fromServer}, 1e9, 5000},
             Case{"the game's row emptied",
                  [&] { ExecuteIn(file, "UPDATE preferences SET value = '' WHERE key = 'gameModel'"); },
                  {fromServer},
                  1e9,
                  5000},
             Case{"the shared row deleted", [&] { deleteRow(SHARED_GAME_MODEL); }, {fromServer}, 2e9, 4321},
             // With the note of the saves that the local store holds: the settings that it writes in the same
             // transaction as each save say that it held one.
             Case{"the game's row deleted with the note",
                  [&] {
                      deleteRow(GAME_MODEL);
                      deleteRow(LOCAL_SAVES);
                  },
                  {fromServer},
                  1e9,
                  5000},
             Case{"both shared rows deleted",
                  [&] {
                      deleteRow(SHARED_GAME_MODEL);
                      ExecuteIn(folder / "backend.sqlite",
                                "DELETE FROM player_data WHERE key = 'sharedGameModel'");
                  },
                  {"your gold, your Time Warps, your progress in events and your Season Pass start over"},
                  2e9,
                  0},
         }) {
        SCOPED_TRACE(loss);
        Gold().Set(4321);
        Crew().Set(1e9);
        Save();
        Crew().Set(2e9);
        Gold().Set(5000);
        Save(SaveLocation::Local);
        Kill(TimeSpan::FromHours(3));
        spoil();
        std::vector<std::string> texts = told;
        texts.push_back("was empty or damaged");
        BootAndExpectPopup(texts);
        EXPECT_THAT(TakeProblems(), Contains(HasSubstr("Damaged files were kept aside")));
        EXPECT_GE(Crew().Value(), crew);
        EXPECT_LT(Crew().Value(), crew * 2);
        EXPECT_EQ(Gold().Value(), gold);
        // Told once: the next start finds the saves whole again.
        Restart();
        EXPECT_FALSE(IsShown("PopupModal"));
    }
    for (int kept = 1; kept <= 5; ++kept)
        EXPECT_TRUE(fs::exists(folder / fmt::format("preferences.sqlite.damaged-{}", kept))) << kept;
}

// A save that was never stored here, or that the game itself wiped, is not lost.
TEST_F(DamagedStart, SavesThatTheGameWipedAreNotToldOfAsLost)
{
    using enum HardResetCommand::ResetFlags;
    struct Case {
        HardResetCommand::ResetFlags Flags;
        /// Earlier versions kept no note of the saves, or deleted it with the last of them, and kept the
        /// settings; neither marked the file.
        bool ByAnEarlierVersion;
    };
    for (const auto& [flags, byAnEarlierVersion] :
         {Case{Shared, false}, Case{All, false}, Case{All, true}, Case{Evergreen, true}, Case{Shared, true},
          Case{Lte, true}}) {
        SCOPED_TRACE(fmt::format("{} {}", static_cast<int>(flags), byAnEarlierVersion));
        Crew().Set(1e9);
        Save(SaveLocation::Local);
        Send(HardResetCommand{HardResetEvent::EType::Manual, flags, SaveLocation::Local, {}});
        WaitUntil(Application::HasQuit);
        Kill();
        if (byAnEarlierVersion)
            ExecuteIn(
                folder / "preferences.sqlite",
                fmt::format("DELETE FROM preferences WHERE key = '{}'; PRAGMA user_version = 0", LOCAL_SAVES)
                    .c_str());
        Boot();
        Advance(3);
        EXPECT_FALSE(IsShown("PopupModal"));
        EXPECT_FALSE(fs::exists(folder / "preferences.sqlite.damaged-1"));
        // What the reset kept plays on.
        if (!HasFlag(flags, Evergreen)) {
            EXPECT_GE(Crew().Value(), 1e9);
        }
    }
}

TEST_F(DamagedStart, ALostBackendIsToldOfAsANewSignInThatGoesOnFromThisComputersCopy)
{
    LinkRecoveryCode();
    int keptAside = 0;
    // A sound file that has lost its tables, or the account's row, as a tool that keeps no foreign keys
    // leaves it.
    // A page damaged inside a file whose header is sound, and a count of steps set back below those that
    // the file holds, fail no opening but every login, or the next step.
    const std::vector<std::string_view> damagedLosses = {"damaged", "without its tables",
                                                         "with a page damaged", "counting fewer steps"};
    for (const char* loss : {"deleted", "emptied", "damaged", "without its tables", "without the account",
                             "with a page damaged", "counting fewer steps"}) {
        SCOPED_TRACE(loss);
        const std::string owner = PlayerId();
        Save();
        Quit(TimeSpan::FromMinutes(20));
        const std::string backend = (folder / "backend.sqlite").string();
        if (loss == std::string_view("without its tables"))
            ExecuteIn(backend,
                      "DROP TABLE scores; DROP TABLE player_data; DROP TABLE sessions; DROP TABLE devices");
        else if (loss == std::string_view("without the account"))
            ExecuteIn(backend, "DELETE FROM players");
        else if (loss == std::string_view("counting fewer steps"))
            ExecuteIn(backend, "PRAGMA user_version = 3");
        else if (loss == std::string_view("with a page damaged")) {
            ASSERT_TRUE(DamagePage(backend, "devices"));
        }
        for (const char* side : {"-wal", "-shm"})
            fs::remove(backend + side);
        if (loss == std::string_view("deleted"))
            fs::remove(backend);
        else if (loss == std::string_view("emptied") || loss == std::string_view("damaged"))
            Files::Write(backend, loss == std::string_view("emptied") ? "" : std::string(4096, 'x'));
        const bool damaged = std::ranges::find(damagedLosses, loss) != damagedLosses.end();
        std::vector<std::string> texts = {"no longer knew your account", "signed in again, to a new account",
                                          "goes on from this computer's copy of your progress, saved 20m",
                                          "recovery code that you linked before"};
        if (damaged)
            texts.push_back(backend + ".damaged-" + std::to_string(++keptAside));
        BootAndExpectPopup(texts);
        EXPECT_THAT(TakeProblems(), Contains(HasSubstr("backend no longer knew")));
        EXPECT_NE(PlayerId(), owner);
        EXPECT_GE(Crew().Value(), 1e9);
        EXPECT_EQ(Gold().Value(), 4321);
        LinkRecoveryCode();
    }
    Restart();
    EXPECT_FALSE(IsShown("PopupModal"));
}

// As a game killed after its last change leaves it: that change is still in the log of changes beside the
// file.
TEST_F(DamagedStart, ADamagedBackendIsKeptAsideAsItWasWithTheLogOfItsLastChanges)
{
    Quit();
    const fs::path backend = folder / "backend.sqlite";
    const fs::path log = backend.string() + "-wal";
    ChangeInTheLogOnly(backend);
    ASSERT_TRUE(DamagePage(backend, "devices"));
    ASSERT_GT(fs::file_size(log), 0);
    const auto file = Files::Read(backend);
    const auto changes = Files::Read(log);

    BootAndExpectPopup({backend.string() + ".damaged-1", "signed in again, to a new account"});
    EXPECT_THAT(TakeProblems(), Contains(HasSubstr("backend no longer knew")));
    EXPECT_TRUE(Files::Read(backend.string() + ".damaged-1") == file) << "the file kept aside was written";
    ASSERT_TRUE(fs::exists(backend.string() + ".damaged-1-wal")) << "its log was moved into it";
    EXPECT_TRUE(Files::Read(backend.string() + ".damaged-1-wal") == changes);
    EXPECT_GE(Crew().Value(), 1e9);
}

// A game ended after the start set a damaged file aside, and before the player read of it: the next start
// finds the files sound, and tells of the one kept aside all the same.
TEST_F(DamagedStart, TheNoticeOfAFileSetAsideIsKeptUntilThePlayerHasReadIt)
{
    const fs::path backend = folder / "backend.sqlite";
    struct Case {
        const char* Loss;
        std::function<void()> Spoil;
        std::string KeptAs;
    };
    for (const auto& [loss, spoil, keptAs] : {
             Case{"emptied preferences", [&] { fs::resize_file(folder / "preferences.sqlite", 0); },
                  (folder / "preferences.sqlite.damaged-1").string()},
             Case{"a damaged backend",
                  [&] {
                      ASSERT_TRUE(DamagePage(backend, "devices"));
                      for (const char* side : {"-wal", "-shm"})
                          fs::remove(backend.string() + side);
                  },
                  backend.string() + ".damaged-1"},
             // The start copies the file that lost it, and deletes the lost save's note.
             Case{"a save's row deleted",
                  [&] {
                      ExecuteIn(folder / "preferences.sqlite",
                                fmt::format("DELETE FROM preferences WHERE key = '{}'", GAME_MODEL).c_str());
                  },
                  (folder / "preferences.sqlite.damaged-2").string()},
             Case{"a log beside the preferences that is not theirs",
                  [&] { Files::Write(folder / "preferences.sqlite-wal", AnotherDatabasesLog()); },
                  (folder / "preferences.sqlite-wal.damaged-1").string()},
         }) {
        SCOPED_TRACE(loss);
        Quit();
        spoil();
        Boot();
        WaitFor("PopupModal");
        EXPECT_THAT(TextOf("PopupModal"), HasSubstr(keptAs));
        TakeProblems();
        Kill();
        BootAndExpectPopup({"Damaged files kept", keptAs});
        EXPECT_THAT(TakeProblems(), Contains(HasSubstr("Damaged files were kept aside")));
        Restart();
        EXPECT_FALSE(IsShown("PopupModal")) << "told once it was read";
    }
}

TEST_F(DamagedStart, WhenBothThePreferencesAndTheBackendAreLostTheNewGameIsToldOf)
{
    Quit();
    fs::resize_file(folder / "preferences.sqlite", 0);
    fs::remove(folder / "backend.sqlite");
    for (const char* side : {"backend.sqlite-wal", "backend.sqlite-shm"})
        fs::remove(folder / side);
    BootAndExpectPopup({"was empty or damaged", "signed in again", "a new game begins"});
    EXPECT_THAT(TakeProblems(), Contains(HasSubstr("backend no longer knew")));
    EXPECT_LT(Crew().Value(), 1e9);
}

// A tool that restores the player's files from different folders or moments may leave the log of another
// database beside the preferences, or one of an earlier moment of the same file. SQLite reads any log beside
// a file into it at the first opening.
TEST_F(DamagedStart, ALogThatIsNotThePreferencesOwnIsKeptAsideAsItWasAndTheirProgressIsNotLost)
{
    const fs::path file = folder / "preferences.sqlite";
    const fs::path log = file.string() + "-wal";
    // This device's copy is newer than the server's.
    const auto playOnLocally = [&](double crew) {
        Save();
        Crew().Set(crew);
        Save(SaveLocation::Local);
        Kill(TimeSpan::FromHours(3));
    };

    // Beside a file that keeps a rollback journal, as the game's does, a log cannot be the file's: the game
    // goes on from the file.
    playOnLocally(2e9);
    const std::string foreign = AnotherDatabasesLog();
    Files::Write(log, foreign);
    BootAndExpectPopup({"log of changes that cannot be that file's", "goes on from the file itself",
                        log.string() + ".damaged-1"});
    EXPECT_THAT(TakeProblems(), Contains(HasSubstr("Damaged files were kept aside")));
    EXPECT_GE(Crew().Value(), 2e9);
    EXPECT_EQ(Gold().Value(), 4321);
    EXPECT_TRUE(Files::Read(log.string() + ".damaged-1") == foreign) << "the log kept aside was written";

    // The log of an earlier moment, that a tool wrote when it had put the file in the mode of a write-ahead
    // log.
    Kill();
    const fs::path tool = folder / "tool";
    fs::create_directories(tool);
    fs::copy_file(file, tool / "preferences.sqlite");
    {
        sqlite3* connection = nullptr;
        ASSERT_EQ(sqlite3_open((tool / "preferences.sqlite").c_str(), &connection), SQLITE_OK);
        sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        EXPECT_EQ(sqlite3_exec(connection, "PRAGMA journal_mode = WAL; DELETE FROM preferences", nullptr,
                               nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(connection);
    }
    const std::optional<std::string> earlier = Files::Read(tool / "preferences.sqlite-wal");
    ASSERT_TRUE(earlier && !earlier->empty());
    fs::remove_all(tool);
    Boot();
    Crew().Set(4e9);
    Save(SaveLocation::Local);
    Quit();
    ASSERT_FALSE(fs::exists(log));
    Files::Write(log, *earlier);
    BootAndExpectPopup({"cannot be that file's", log.string() + ".damaged-2"});
    std::ignore = TakeProblems();
    EXPECT_GE(Crew().Value(), 4e9);
    EXPECT_TRUE(Files::Read(log.string() + ".damaged-2") == earlier);

    // Nor is a log beside a file that a tool left in the mode of a write-ahead log, which the game puts back
    // to a rollback journal.
    playOnLocally(5e9);
    ExecuteIn(file, "PRAGMA journal_mode = WAL");
    const std::optional<std::string> before = Files::Read(file);
    Files::Write(log, foreign);
    BootAndExpectPopup(
        {"cannot be that file's", "goes on from the file itself", log.string() + ".damaged-3"});
    std::ignore = TakeProblems();
    EXPECT_GE(Crew().Value(), 5e9);
    EXPECT_FALSE(fs::exists(file.string() + ".damaged-1"));
    EXPECT_TRUE(Files::Read(log.string() + ".damaged-3") == foreign) << "the log kept aside was written";
    Quit();
    EXPECT_EQ(Files::Read(file).value_or("").at(18), 1) << "the file keeps a rollback journal again";

    Restart();
    EXPECT_FALSE(IsShown("PopupModal"));
}

// The same for the embedded backend's file, whose log of changes is its own after a kill: a log of another
// backend's file, as a tool that restores files from different folders or moments may leave it, is read into
// it as soundly, and the account of the player is gone from what SQLite makes of the two, or replaced by
// another player's. The log is kept aside as it was, and the server goes on from the file with the account.
TEST_F(DamagedStart, ALogThatIsNotTheBackendsOwnIsKeptAsideAndTheAccountGoesOn)
{
    const std::string owner = PlayerId();
    Save();
    Quit(TimeSpan::FromMinutes(20));
    const fs::path backend = folder / "backend.sqlite";
    const fs::path log = backend.string() + "-wal";
    const fs::path elsewhere = folder / "elsewhere";
    std::string fresh;
    {
        // A fresh backend's file, all of whose pages are still in its log.
        const Backend::Database other(elsewhere);
        fresh = Files::Read(elsewhere / "backend.sqlite-wal").value_or("");
    }
    fs::remove_all(elsewhere);
    // Another player's, whose account stands where the player's stood in a copy of the player's file.
    fs::create_directories(elsewhere);
    fs::copy_file(backend, elsewhere / "backend.sqlite");
    {
        sqlite3* connection = nullptr;
        ASSERT_EQ(sqlite3_open((elsewhere / "backend.sqlite").c_str(), &connection), SQLITE_OK);
        sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        EXPECT_EQ(sqlite3_exec(connection,
                               "PRAGMA wal_autocheckpoint = 0; PRAGMA foreign_keys = OFF; "
                               "UPDATE players SET id = 'someone else', created = created + 1",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(connection);
    }
    const std::string anotherPlayers = Files::Read(elsewhere / "backend.sqlite-wal").value_or("");
    fs::remove_all(elsewhere);

    int kept = 0;
    for (const auto& [what, foreign] :
         {std::pair{"a fresh backend's", fresh}, {"another player's", anotherPlayers}}) {
        SCOPED_TRACE(what);
        ASSERT_FALSE(foreign.empty());
        ASSERT_FALSE(fs::exists(log));
        Files::Write(log, foreign);
        const fs::path keptAs = log.string() + ".damaged-" + std::to_string(++kept);
        BootAndExpectPopup({"Beside the file in which the game's built-in server keeps your account",
                            "cannot be that file's", "your account is kept", keptAs.string()});
        EXPECT_THAT(TakeProblems(), Contains(HasSubstr("Damaged files were kept aside")));
        EXPECT_EQ(PlayerId(), owner);
        EXPECT_GE(Crew().Value(), 1e9);
        EXPECT_TRUE(Files::Read(keptAs) == foreign) << "the log kept aside was written";
        EXPECT_FALSE(fs::exists(backend.string() + ".damaged-1"));
        EXPECT_FALSE(fs::exists(backend.string() + ".before-log"));
        Quit();
    }

    // A log of the file's own, as a game killed after its last change leaves it: no copy stays beside it.
    ChangeInTheLogOnly(backend);
    ASSERT_GT(fs::file_size(log), 0);
    Boot();
    EXPECT_FALSE(IsShown("PopupModal"));
    EXPECT_EQ(PlayerId(), owner);
    EXPECT_FALSE(fs::exists(backend.string() + ".before-log"));
    EXPECT_FALSE(fs::exists(backend.string() + ".before-log-wal"));
}

// A rollback journal is played back into the file at its first reading, before the game looks at either,
// whatever mode the file keeps: a journal of another database, of another player's preferences or of another
// moment of the player's, as a tool that restores files from different folders or moments leaves it, would
// leave the file holding that other one. Only the file's own is played back.
TEST_F(DamagedStart, AJournalThatIsNotThePreferencesOwnIsKeptAsideAndTheirProgressIsNotLost)
{
    constexpr std::uint32_t PAGE = 4096;
    const fs::path file = folder / "preferences.sqlite";
    const fs::path journal = file.string() + "-journal";
    Quit();
    // The player's file at an earlier moment, and another player's, which has a token of its own.
    const std::string earlier = Files::Read(file).value_or("");
    const fs::path other = folder / "other.sqlite";
    Files::Write(other, earlier);
    ExecuteIn(other, "DROP VIEW file_identity; CREATE VIEW file_identity(token) AS SELECT 'another player'");
    const std::string anotherPlayers = Files::Read(other).value_or("");
    fs::remove(other);
    Boot();
    Gold().Set(22222);
    Crew().Set(2e9);
    Save(SaveLocation::Local);
    Kill(TimeSpan::FromHours(3));

    int kept = 0;
    for (const auto& [what, foreign] : {std::pair{"another database's", AnotherDatabasesJournal()},
                                        {"an earlier moment's", HotJournalOf(earlier, PAGE)},
                                        {"another player's", HotJournalOf(anotherPlayers, PAGE)}}) {
        SCOPED_TRACE(what);
        Files::Write(journal, foreign);
        const fs::path keptAs = journal.string() + ".damaged-" + std::to_string(++kept);
        BootAndExpectPopup(
            {"log of changes that cannot be that file's", "goes on from the file itself", keptAs.string()});
        EXPECT_THAT(TakeProblems(), Contains(HasSubstr("Damaged files were kept aside")));
        EXPECT_GE(Crew().Value(), 2e9);
        EXPECT_EQ(Gold().Value(), 22222);
        EXPECT_TRUE(Files::Read(keptAs) == foreign) << "the journal kept aside was written";
        EXPECT_FALSE(fs::exists(file.string() + ".damaged-1"));
        Kill();
    }

    // The file's own, as a game killed in the middle of a save leaves it, is played back without a word, and
    // no copy stays beside the file.
    Boot();
    Quit();
    Files::Write(journal, HotJournalOf(Files::Read(file).value_or(""), PAGE));
    Boot();
    EXPECT_FALSE(IsShown("PopupModal"));
    EXPECT_FALSE(fs::exists(journal));
    EXPECT_EQ(Gold().Value(), 22222);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path()))
        EXPECT_THAT(entry.path().filename().string(), Not(HasSubstr("before-journal")));

    // A start killed once SQLite had played a journal back, before it kept the copy aside: the next start
    // finds the copy, and what the journal made of the file, without the journal.
    Quit();
    const std::string foreign = AnotherDatabasesJournal();
    const std::optional<std::string> second = Files::Read(file);
    fs::copy_file(file, file.string() + ".before-journal");
    Files::Write(file.string() + ".before-journal-journal", foreign);
    Files::Write(journal, foreign);
    ExecuteIn(file, "PRAGMA user_version");
    ASSERT_FALSE(fs::exists(journal));
    const std::optional<std::string> played = Files::Read(file);
    BootAndExpectPopup({"was empty or damaged", file.string() + ".damaged-1"});
    std::ignore = TakeProblems();
    EXPECT_TRUE(Files::Read(file.string() + ".damaged-1") == second) << "the copy was not kept";
    EXPECT_TRUE(Files::Read(file.string() + ".damaged-1-journal") == foreign);
    EXPECT_TRUE(Files::Read(file.string() + ".damaged-2") == played) << "what the journal made was deleted";
}

// A tool may put such a journal beside the file while the game runs, and SQLite would play it back at the
// next save: the save keeps it aside, and the next start tells of it.
TEST_F(DamagedStart, AJournalThatAppearsWhileTheGamePlaysIsKeptAsideAndToldAtTheNextStart)
{
    constexpr std::uint32_t PAGE = 4096;
    const fs::path file = folder / "preferences.sqlite";
    const fs::path journal = file.string() + "-journal";
    Quit();
    const std::string earlier = Files::Read(file).value_or("");
    // More than one save ago: of the last, a journal may be the file's own.
    Boot();
    Gold().Set(11111);
    Save(SaveLocation::Local);
    Gold().Set(22222);
    Save(SaveLocation::Local);
    Files::Write(journal, HotJournalOf(earlier, PAGE));
    Crew().Set(2e9);
    Save(SaveLocation::Local);
    EXPECT_FALSE(fs::exists(journal));
    // The file itself was sound and goes on: no damaged file is told of, in the log or by a window.
    EXPECT_THAT(TakeProblems(), IsEmpty());
    Advance(3);
    EXPECT_FALSE(IsShown("PopupModal"));
    Kill();
    BootAndExpectPopup({"cannot be that file's", journal.string() + ".damaged-1"});
    std::ignore = TakeProblems();
    EXPECT_EQ(Gold().Value(), 22222);
    EXPECT_GE(Crew().Value(), 2e9);
}

// The same beside the embedded backend's file, which keeps a log and so has no journal of its own, but would
// have the journal played back all the same.
TEST_F(DamagedStart, AJournalBesideTheBackendsFileIsKeptAsideUnplayedAndTheAccountGoesOn)
{
    const std::string owner = PlayerId();
    Save();
    Quit(TimeSpan::FromMinutes(20));
    const fs::path backend = folder / "backend.sqlite";
    const std::string foreign = AnotherDatabasesJournal();
    ASSERT_FALSE(fs::exists(backend.string() + "-wal"));
    Files::Write(backend.string() + "-journal", foreign);

    BootAndExpectPopup(
        {"cannot be that file's", "your account is kept", backend.string() + "-journal.damaged-1"});
    std::ignore = TakeProblems();
    EXPECT_EQ(PlayerId(), owner);
    EXPECT_TRUE(Files::Read(backend.string() + "-journal.damaged-1") == foreign)
        << "the journal kept aside was written";
    EXPECT_FALSE(fs::exists(backend.string() + ".damaged-1"));
    EXPECT_FALSE(fs::exists(backend.string() + ".before-log"));
}

// A start killed once SQLite had played the journal back, before the sign-in told of the account it lost,
// and after it had set aside preferences that it told of to nobody: the next start has preferences without
// the record of a sign-in, and the copy of the backend's file is all that holds the account.
TEST_F(DamagedStart, TheCopyOfTheBackendsFileThatAKilledStartLeftIsKeptWhileItHoldsTheAccount)
{
    const std::string owner = PlayerId();
    Save();
    Quit(TimeSpan::FromMinutes(20));
    const fs::path backend = folder / "backend.sqlite";
    const std::optional<std::string> file = Files::Read(backend);
    ASSERT_TRUE(file);
    const std::string foreign = AnotherDatabasesJournal();
    fs::copy_file(backend, backend.string() + ".before-log");
    Files::Write(backend.string() + ".before-log-journal", foreign);
    Files::Write(backend.string() + "-journal", foreign);
    ExecuteIn(backend, "PRAGMA user_version");
    ASSERT_FALSE(fs::exists(backend.string() + "-journal"));
    ExecuteIn(
        folder / "preferences.sqlite",
        fmt::format("DELETE FROM preferences WHERE key = '{}'", AndroidAccountImpl::LAST_METHOD_KEY).c_str());

    BootAndExpectPopup({"no longer knew your account", backend.string() + ".damaged-1"});
    std::ignore = TakeProblems();
    EXPECT_NE(PlayerId(), owner);
    EXPECT_TRUE(Files::Read(backend.string() + ".damaged-1") == file) << "the copy was deleted";
    EXPECT_TRUE(Files::Read(backend.string() + ".damaged-1-journal") == foreign);
}

// The same, killed after its sign-in made the new account and before it told of it: the next start's sign-in
// finds that account and makes none, and the copy is still all that holds the old one.
TEST_F(DamagedStart, TheCopyOfTheBackendsFileIsKeptWhereAStartWasKilledAfterItsSignInMadeANewAccount)
{
    const std::string owner = PlayerId();
    Save();
    Quit(TimeSpan::FromMinutes(20));
    const fs::path backend = folder / "backend.sqlite";
    const std::optional<std::string> file = Files::Read(backend);
    ASSERT_TRUE(file);
    // What such a start leaves: the file as the log made it, where a new account is all there is, and the
    // copy made before the log was read, which alone holds the player's.
    const fs::path held = folder / "held";
    fs::rename(backend, held);
    for (const char* side : {"-wal", "-shm"})
        fs::remove(backend.string() + side);
    Launch();
    WaitUntil([this] { return Resolve<IPlatformAccount>()->LastLoginResult() != nullptr; });
    ASSERT_TRUE(Resolve<IPlatformAccount>()->LastLoginResult()->NewlyCreated);
    const std::string made = PlayerId();
    Kill();
    fs::rename(held, backend.string() + ".before-log");

    BootAndExpectPopup({"no longer knew your account", backend.string() + ".damaged-1"});
    std::ignore = TakeProblems();
    EXPECT_EQ(PlayerId(), made);
    EXPECT_TRUE(Files::Read(backend.string() + ".damaged-1") == file) << "the copy was deleted";
    EXPECT_FALSE(fs::exists(backend.string() + ".before-log"));
    Restart();
    EXPECT_FALSE(IsShown("PopupModal")) << "told once it was read";
}

} // namespace
} // namespace Tovrik
