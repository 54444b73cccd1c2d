/*
 * Drives whole starts of the game and checks what the player sees, what gets logged and what is
 * left on disk. Tests either launch and step through the start themselves, to look at what shows
 * while it loads, or boot where the start has to succeed. Most then end the game, change saves,
 * files or served content while nothing runs, and start again to see what the next start makes of
 * it. Tests that spoil served content run a server of their own on a temporary copy of it, and
 * change the copy or its index before the next start.
 */
#include "backend/Server.h"
#include "data/save/SaveBuffer.h"
#include "engine/BundleFormat.h"
#include "engine/Encoding.h"
#include "engine/Files.h"
#include "platform/backend/IPlayFabWrapper.h"
#include "support/GameFixture.h"
#include "support/Pipes.h"

#include <nlohmann/json.hpp>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Tovrik {
namespace {

namespace fs = std::filesystem;
using namespace ::testing;
using namespace PreferenceKeys;

class Start : public GameFixture {
protected:
    // Gold and Crew look the resource up in the current model at each call, so they can be used
    // again after another Boot. Don't keep the reference across a Kill.
    static ResourceOnHandQuantity& Gold() { return *Model().Resources->ById("gold"); }
    static ResourceOnHandQuantity& Crew() { return *Model().Resources->ById("comrade"); }

    /// Expects the start to end in a failure popup with this text, whose button quits.
    void ExpectLockOut(const std::string& text)
    {
        // Launches by itself and ends with Kill, so no game may be running on entry, and the
        // caller can change files or options straight afterwards.
        Launch();
        WaitFor("DefaultPopupModal");
        EXPECT_THAT(TextOf("DefaultPopupModal"), HasSubstr(text));
        EXPECT_THAT(probe->OverflowingTexts(), IsEmpty());
        EXPECT_THAT(TakeProblems(),
                    AllOf(Contains(HasSubstr("Locking out")), Not(Contains(HasSubstr("No string")))));
        EXPECT_FALSE(IsShown("Game"));
        // Three quick taps on the version give the player the log of the start, to send to support.
        for (int tap = 0; tap < 3; ++tap)
            Tap("txt_Version");
        Advance(1);
        EXPECT_THAT(Device::ClipboardText(), HasSubstr("Locking out"));
        Tap("btn_Action");
        // Waiting for the quit before Kill shows that the button itself ended the game.
        WaitUntil(Application::HasQuit);
        Kill();
    }
};

/// Plays against a backend whose content the test may spoil.
class StartWithOwnBackend : public Start {
protected:
    StartWithOwnBackend()
    {
        // Without the recursive option, copy takes only the files directly inside the folder. The
        // served content below needs the option because it has subfolders, such as
        // bundles/android.
        fs::copy(Folders::Share() / "backend", home / "backend");
        fs::copy(Folders::Share() / "served", home / "served", fs::copy_options::recursive);
        // Has to be loaded before Serve, which writes index back over this very file.
        index = nlohmann::json::parse(Files::Read(home / "served/index.json").value());
        Serve();
    }

    // Puts the index held in memory on disk and starts a fresh server on the folder, after the old
    // one has gone. Call it again after editing index or the backend's files, and before the next
    // launch, since that is when the new address in options counts.
    void Serve()
    {
        Files::Write(home / "served/index.json", index.dump());
        server.reset();
        server.emplace(Backend::ServerOptions{.DataDir = home.Path(), .ShareDir = home.Path()});
        options.BackendUrl = server->Url();
    }

    // Follows index as it stands in memory, even before Serve has written it. If either key is
    // missing, get throws, which fails the test instead of giving a wrong path.
    fs::path BalanceFile() { return home / "served" / index["Balance"]["evergreen"].get<std::string>(); }

    // Declared before the server, so that it is destroyed after it: the folder outlives the server
    // that works in it.
    TemporaryFolder home;
    nlohmann::json index;
    std::optional<Backend::Server> server;
};

TEST_F(Start, NothingIsSentBeforeTheNoticeHasBeenReadAndAccepted)
{
    hasConsented = false;
    Launch();
    WaitFor("PrivacyPolicyModal");
    EXPECT_FALSE(IsShown("go_Tips")) << "no line of a tip shows from under the notice";
    // Neither accepting an unread notice nor pressing Escape may get past it. The three seconds
    // give a login sent by mistake time to show up as a player.
    Tap("btn_Accept");
    probe->PressKeys({KeyCode::Escape});
    Advance(3);
    EXPECT_THAT(Operator().Players(), IsEmpty());

    // Down through the notice and back up again: once it has been read, Accept must work wherever
    // the text stands.
    probe->Wheel("scroll_PrivacyPolicy", -30);
    Advance(1);
    probe->Wheel("scroll_PrivacyPolicy", 30);
    Advance(1);
    Tap("btn_Accept");
    Step();
    EXPECT_TRUE(IsShown("go_Tips"));
    WaitForGame();
    EXPECT_THAT(Operator().Players(), SizeIs(1));
    Restart();
}

TEST_F(Start, ANoticeThatFitsNeedsNoScrolling)
{
    hasConsented = false;
    Launch();
    WaitFor("PrivacyPolicyModal");
    // The labels exist only once the notice is up, so they are shortened in place. The half second
    // after that lets the notice take in its new height before Accept is tapped without any
    // scrolling.
    for (const auto& label : probe->Find("notice")->GetAllInChildren<Label>())
        label->SetText("Short.");
    Advance(0.5);
    Tap("btn_Accept");
    WaitForGame();
}

TEST_F(Start, ATapOnThePlayersIdCopiesItWhileTheTipsGoRound)
{
    Launch();
    Step(2);
    // Keeps the start from reaching the game, so that there is time for the message to vanish and
    // the tip to change. It must be released under the same name before WaitForGame.
    HoldController::Hold("test");
    WaitFor("txt_PlayFabId");
    const std::string tip = TextOf("go_Tips");
    Tap("go_PlayFabId");
    EXPECT_EQ(Device::ClipboardText(), PlayerId());
    EXPECT_TRUE(IsShown("\"Copied to clipboard\""));
    Advance(5);
    EXPECT_FALSE(IsShown("\"Copied to clipboard\""));
    EXPECT_NE(TextOf("go_Tips"), tip);
    EXPECT_FALSE(IsShown("Game"));
    HoldController::Release("test");
    WaitForGame();
}

TEST_F(Start, TheNewerOfTheLocalAndTheCloudSaveLoadsAndATieGoesToTheLocalOne)
{
    Boot();
    // The bool adds 0 or 1 to the version. With false both saves start from the same number and
    // the local 111 must win; with true the cloud's is one higher and its 222 must win.
    for (const auto& [cloudIsAhead, expected] : {std::pair(false, 111), std::pair(true, 222)}) {
        const auto version = Model().SharedSaveVersion;
        Gold().Set(111);
        Save(SaveLocation::Local);
        // Counts from the number read before the local save, so whatever that save did to the
        // version does not shift the comparison.
        Model().SharedSaveVersion = version + cloudIsAhead;
        Gold().Set(222);
        Save(SaveLocation::Remote);
        Kill();
        Boot();
        EXPECT_EQ(Gold().Value(), expected);
    }
}

TEST_F(Start, WithoutLocalSavesTheCloudGameReturnsAndTheSettingsStay)
{
    Boot();
    Gold().Set(4321);
    Crew().Set(1e9);
    Model().MusicVolume.Set(0.25f);
    Model().BatterySaver.Set(true);
    Save();
    // The stored text is Base64 around a zlib stream, and the identifier is looked for in the
    // inflated bytes. MAX_SAVE_SIZE bounds how much may be inflated.
    const auto stored = Encoding::ZlibInflate(
        Encoding::FromBase64(Preferences::GetString(GAME_MODEL)).value(), MAX_SAVE_SIZE);
    EXPECT_TRUE(HasSaveIdentifier(stored.value()));
    Resolve<ISaveService>()->Wipe(true, {});
    EXPECT_FALSE(Preferences::HasKey(GAME_MODEL));
    Kill();

    Boot();
    EXPECT_EQ(Gold().Value(), 4321);
    // Only a lower bound, so a crew that has grown in the meantime still passes.
    EXPECT_GE(Crew().Value(), 1e9);
    EXPECT_EQ(Model().MusicVolume.Value(), 0.25f);
    EXPECT_TRUE(Model().BatterySaver.Value());
}

TEST_F(Start, ADamagedLocalSaveIsPutAsideAndTheCloudCopyLoads)
{
    Boot();
    Gold().Set(4321);
    Save();
    const std::string good = Preferences::GetString(SHARED_GAME_MODEL);
    // Each text fails at a different layer: the first is not Base64, the second is a stream cut
    // short, and the third inflates properly but to one byte over the limit. The cut keeps whole
    // groups of four characters, so it is still valid Base64: 1004 / 8 * 4 gives 500.
    const std::string damaged[] = {
        "not Base64!", good.substr(0, good.size() / 8 * 4),
        Encoding::ToBase64(Encoding::ZlibCompress(std::string(MAX_SAVE_SIZE + 1, '\0')))};
    for (int number = 1; const std::string& text : damaged) {
        Preferences::SetString(SHARED_GAME_MODEL, text);
        Kill();
        Boot();
        EXPECT_EQ(Gold().Value(), 4321);
        EXPECT_THAT(TakeProblems(), Contains(HasSubstr("is damaged")));
        Save();
        // The number goes from 1 to 3 over the rounds, so each damaged text has to get a key of
        // its own. It is read after a Save, which must not have overwritten it.
        EXPECT_EQ(Preferences::GetString(Format("sharedGameModel.damaged.local.{0}", number++)), text);
    }
}

TEST_F(Start, ADamagedPreferencesOrBackendFileIsKeptAsideAndThePlayerIsTold)
{
    Boot();
    Gold().Set(4321);
    Save();
    // An SQLite database begins with a fixed header, so a file of nothing but this letter cannot
    // be opened as one.
    const std::string rubbish(5000, 'z');
    for (const char* file : {"preferences.sqlite", "backend.sqlite"}) {
        SCOPED_TRACE(file);
        // Each round spoils one store and relies on the other. Saving again first puts the
        // progress into both, including the one that the round before had replaced.
        Save();
        Kill();
        // Written only after Kill, so that no running game has the database open or writes over
        // the rubbish.
        Files::Write(folder / file, rubbish);
        Boot();
        WaitFor("\"Damaged files kept\"");
        EXPECT_THAT(TextOf("PopupModal"), HasSubstr(file + std::string(".damaged-1")));
        EXPECT_THAT(TakeProblems(), Contains(HasSubstr("Damaged files were kept aside")));
        EXPECT_EQ(Gold().Value(), 4321) << "from the other copy";
        Tap("PopupModal/btn_Action");
        Save();
        EXPECT_EQ(Files::Read(folder / (file + std::string(".damaged-1"))), rubbish);
    }
}

TEST_F(Start, DamagedDownloadsInTheCacheAreFetchedAgainWhileThePackagedStringsStandIn)
{
    Boot();
    Kill();
    const fs::path cache = folder / "cache";
    // The texts start empty and are filled in below, just before each file is cut to half its
    // length. They are what the healed files are compared with.
    std::map<fs::path, std::string> sound{{cache / "english.localization", ""}};
    for (const auto& entry : fs::directory_iterator(cache / "qel"))
        sound[entry.path()] = "";
    ASSERT_EQ(sound.size(), 5u)
        << "the balance, the schedule, the A/B tests and the strings, and their table";
    for (auto& [file, text] : sound) {
        text = Files::Read(file).value();
        Files::Write(file, text.substr(0, text.size() / 2));
    }

    // Launch instead of Boot, because the tip has to be read while the start is still loading: it
    // must already show real text although the cached table is broken.
    Launch();
    WaitFor("go_Tips");
    EXPECT_THAT(TextOf("go_Tips"), HasSubstr("Harbour tip"));
    WaitForGame();
    EXPECT_EQ(Translate("loading.tip.title"), "Harbour tip {0}");
    for (const auto& [file, text] : sound)
        EXPECT_TRUE(Files::Read(file) == text) << file << " is healed";
}

/// What may take the place of a file of the game's cache, such as the player's own folder.
struct Obstacle {
    const char* Name;
    // Called once the cached file has been removed, so the place is free.
    void (*Make)(const fs::path& place);
    /// Whether it is kept aside, rather than replaced.
    bool Kept;
};

// Only the folder holds something that could be the player's, so it alone is kept. The link points
// to a name beneath itself, so following it never arrives at a file.
const Obstacle OBSTACLES[] = {
    {"a folder",
     [](const fs::path& place) {
         fs::create_directory(place);
         Files::Write(place / "mine.txt", "mine");
     },
     true},
    {"a link that leads nowhere", [](const fs::path& place) { fs::create_symlink(place / "gone", place); },
     false},
    {"a pipe", [](const fs::path& place) { ASSERT_EQ(mkfifo(place.c_str(), 0600), 0); }, false},
    {"a file that may not be read",
     [](const fs::path& place) {
         Files::Write(place, "secret");
         fs::permissions(place, fs::perms::none);
     },
     false},
};

TEST_F(Start, WhateverTakesTheCachedFilesPlacesIsSetAsideAndTheStartGoesOn)
{
    Boot();
    Kill();
    const fs::path cache = folder / "cache";
    std::vector<fs::path> files{cache / "english.localization"};
    for (const auto& entry : fs::directory_iterator(cache / "qel"))
        files.push_back(entry.path());
    ASSERT_EQ(files.size(), 5u);
    // Every round reads the sound contents afresh from what the round before has healed, so a file
    // left broken fails here as well.
    for (const Obstacle& obstacle : OBSTACLES) {
        SCOPED_TRACE(obstacle.Name);
        std::map<fs::path, std::string> sound;
        for (const fs::path& file : files) {
            sound[file] = Files::Read(file).value();
            fs::remove(file);
            obstacle.Make(file);
        }
        Boot();
        EXPECT_EQ(Translate("loading.tip.title"), "Harbour tip {0}");
        Kill();
        for (const auto& [file, text] : sound) {
            // Compared inside EXPECT_TRUE so that a failure prints the path and not two whole
            // files.
            EXPECT_TRUE(Files::Read(file) == text) << file << " is whole again";
            // One check for both outcomes: mine.txt must be found in the folder set aside, and for
            // the other obstacles there must be no such file.
            EXPECT_EQ(Files::Read(file.string() + ".damaged-1/mine.txt").has_value(), obstacle.Kept) << file;
            // Without this, the mine.txt from the folder's round would still be there in the later
            // rounds, where nothing may have been kept, and the next folder set aside could not be
            // damaged-1 again.
            fs::remove_all(file.string() + ".damaged-1");
        }
        TakeProblems();
    }

    // A file in the place of a folder of the cache.
    fs::remove_all(cache / "qel");
    Files::Write(cache / "qel", "mine");
    Boot();
    Kill();
    EXPECT_TRUE(fs::is_directory(cache / "qel"));
    EXPECT_EQ(Files::Read(cache / "qel.damaged-1"), "mine");
    TakeProblems();
}

// SQLite opens no file at a path of more than 504 bytes, which leaves room for its journal's name within 512;
// a player's folder may be deep in long Japanese names.
TEST_F(Start, AFolderWhosePathIsTooLongForSqliteToOpenItsFilesStillPlaysAndKeepsItsProgress)
{
    // The four characters take 12 bytes in UTF-8, so the loop stops at exactly 240, below the
    // usual limit of 255 bytes for one name. Three such names, with their separators, add 723
    // bytes to the path.
    std::string name;
    while (name.size() < 240)
        name += "港の灯り";
    // And the shortest that SQLite's own way cannot open.
    const fs::path fitting = folder / "fits";
    // The 2 stands for the separators that the two extra folders bring. If the path inside fitting
    // has 65 bytes, rest is 438, split into names of 219 and 219, and 65 + 2 + 438 makes 505. A
    // single name of 438 bytes would be too long for the file system.
    const std::size_t rest = 505 - (fitting / "preferences.sqlite").native().size() - 2;
    for (const fs::path& data : {folder / name / name / name,
                                 fitting / std::string(rest / 2, 'x') / std::string(rest - rest / 2, 'y')}) {
        SCOPED_TRACE(data.native().size());
        options.Engine.DataDirectory = data;
        // Guards the arithmetic above: with a shorter path the test would pass without trying the
        // case it is for.
        ASSERT_GE((data / "preferences.sqlite").native().size(), 505u);
        Boot();
        Gold().Set(4321);
        Save();
        Quit();
        Boot();
        EXPECT_EQ(Gold().Value(), 4321);
        Quit();
        // Progress that came back is not enough: the databases must lie in the folder that was
        // asked for, and hold something.
        for (const char* file : {"preferences.sqlite", "backend.sqlite"})
            EXPECT_GT(fs::file_size(data / file), 0u) << file;
        EXPECT_TRUE(fs::is_directory(data / "cache" / "qel"));
    }
}

// Nobody reads or writes a pipe that the player left in the place of the install's record: the start does
// not wait on it.
TEST_F(Start, APipeInThePlaceOfTheInstallsRecordHoldsNothingUp)
{
    Boot();
    Kill();
    Pipes pipes({folder / "attribution-install.json"});
    Boot();
    Kill();
    EXPECT_FALSE(pipes.WasStuck());
}

// A kill between a draft's write and its rename leaves the draft; the next start clears those of processes
// that are gone, in the game's folder and in its cache.
TEST_F(Start, AStartClearsTheDraftsThatAKilledGameLeft)
{
    Boot();
    Kill();
    // Gives a process id that was real and is now gone. _exit keeps the child from running the
    // test program's exit handlers or flushing its copied buffers, and without waitpid the child
    // would remain as a zombie whose id still counts as taken.
    const pid_t killed = fork();
    if (killed == 0)
        _exit(0);
    waitpid(killed, nullptr, 0);
    const std::string mark = ".part" + std::to_string(killed);
    // Covers the game's folder, its state and cache folders and a subfolder of the cache. In the
    // journal of a draft database the mark is not at the end: process 4711 would leave
    // preferences.sqlite.part4711-journal.
    const std::vector<fs::path> drafts{folder / "cache" / ("glyphs.atlas" + mark),
                                       folder / "cache" / "pictures" / ("drawn.argb" + mark),
                                       folder / ("device-id" + mark),
                                       folder / "state" / ("notifications.json" + mark),
                                       folder / ("preferences.sqlite.before-journal" + mark),
                                       folder / ("preferences.sqlite.before-journal-journal" + mark),
                                       folder / ("preferences.sqlite" + mark),
                                       folder / ("preferences.sqlite" + mark + "-journal")};
    for (const fs::path& draft : drafts)
        Files::Write(draft, std::string(1 << 20, 'd'), Files::Flush::No);
    // A folder that the player named with --data-dir may hold files and folders of their own, whatever they
    // are named, beside those that the game writes.
    const std::vector<fs::path> players{folder / "My music" / ("concert.flac" + mark),
                                        folder / ("concert" + mark), folder / "state" / ("notes" + mark),
                                        folder / ("concert" + mark + "-journal")};
    // These carry the dead process's mark as well, so clearing by the mark alone would destroy
    // them.
    for (const fs::path& file : players)
        Files::Write(file, "the player's", Files::Flush::No);
    Boot();
    for (const fs::path& draft : drafts)
        EXPECT_FALSE(fs::exists(draft)) << draft;
    for (const fs::path& file : players)
        EXPECT_EQ(Files::Read(file), "the player's") << file;
}

// A start on a disk with room for the saves but not for another string table must not stop for it.
TEST_F(Start, AStartWritesNoCachedFileThatIsAlreadyWhole)
{
    Boot();
    Kill();
    std::map<fs::path, fs::file_time_type> written;
    for (const auto& entry : fs::recursive_directory_iterator(folder / "cache"))
        if (entry.is_regular_file())
            written[entry.path()] = entry.last_write_time();
    ASSERT_GE(written.size(), 5u);
    // Sets each file back an hour and keeps the new time in the map. A rewrite then stands out
    // clearly, even if the clock of the file system is coarse.
    for (auto& [file, time] : written)
        fs::last_write_time(file, time -= std::chrono::hours(1));
    Boot();
    Kill();
    for (const auto& [file, time] : written) {
        // The overload with an error code does not throw when the file has gone. That is accepted,
        // since the test only forbids writing a file again.
        std::error_code gone;
        const fs::file_time_type now = fs::last_write_time(file, gone);
        EXPECT_TRUE(gone || now == time) << file << " is written again";
    }
}

TEST_F(Start, AnOperatorsSettingsArriveWithTheLogin)
{
    Boot();
    const fs::path levels = Folders::Cache() / "logger-config.txt";
    // Of the three levels only the first may reach the file. The second has a value that is
    // dropped, and the third a name with a line break, which would spill into a line of its own in
    // a file with one entry per line.
    Operator().SetReadOnlyData(
        PlayerId(), "overrides",
        R"({"Hacks": true, "LogLevels": {"Tovrik": "Warning", "A": "Loud", "B\nC": "Trace"}})");
    Restart();
    EXPECT_TRUE(Model().HacksEnabled);
    EXPECT_EQ(Files::Read(levels), "* = Warning\nTovrik = Warning\n");

    // The overrides still ask for hacks, yet the separate entry must leave them off. As LogLevels
    // is gone, the file from the first round has to go too.
    Operator().SetReadOnlyData(PlayerId(), "overrides", R"({"Hacks": true})");
    Operator().SetReadOnlyData(PlayerId(), "hacks", "yes");
    Restart();
    EXPECT_FALSE(Model().HacksEnabled);
    EXPECT_FALSE(fs::exists(levels));
}

TEST_F(Start, TheLanguageOfThePlayersAccountFollowsThemToThisDevice)
{
    Boot();
    const auto titlePlayer = Resolve<IPlatformAccount>()->LastLoginResult()->EntityToken.Entity.Id;
    // As if they had chosen German on another device.
    std::ignore = Resolve<IPlayFabWrapper>()->SetTitleAccountLanguageAsync(titlePlayer, "de");
    Advance(1);
    Quit();
    // Removed after Quit, so the closing game cannot write it back, and saved so that the next
    // start finds it missing. German can then only come from the account.
    Preferences::DeleteKey(LANGUAGE_PREFERENCE);
    Preferences::Save();

    Boot();
    EXPECT_EQ(LocalizationService::Instance()->CurrentLanguage(), DeviceLanguage::German);
    EXPECT_EQ(Preferences::GetInt(LANGUAGE_PREFERENCE), static_cast<int>(DeviceLanguage::German));
    EXPECT_THAT(TextOf("MainScreen/farmer/btn_Buy"), HasSubstr("Gärtner"));
}

TEST_F(Start, ADeadBackendEndsInItsPopupsAndTheNextStartRecovers)
{
    // Nothing normally listens on port 1 of the own machine, so connecting is refused at once
    // instead of running into a timeout.
    options.BackendUrl = "http://127.0.0.1:1";
    ExpectLockOut("Could not sign in");

    // The same dead address again, but this second start is expected to show a different popup
    // from the first.
    Launch();
    WaitFor("PopupModal");
    EXPECT_THAT(TextOf("PopupModal"), HasSubstr("Connection lost"));
    TakeProblems();
    Kill();

    options.BackendUrl = "";
    Boot();
}

TEST_F(StartWithOwnBackend, AMissingOrMalformedBalanceEndsInAPopupAndTheNextStartRecovers)
{
    // Kept so that the very same file can be put back after both failures.
    const std::string balance = Files::Read(BalanceFile()).value();
    fs::remove(BalanceFile());
    ExpectLockOut("GameBalanceDownload");

    // Under the same name, so that a cached copy would be served for ever.
    Files::Write(BalanceFile(), Encoding::GzipCompress(R"({"Generators": [)"));
    ExpectLockOut("Download failed");

    Files::Write(BalanceFile(), balance);
    Boot();
}

TEST_F(StartWithOwnBackend, ASecondStartNeedsNoBalanceOrBundleFromTheServer)
{
    Boot();
    // The index still names this balance, so the copy cached by the first start remains the right
    // one. Of the bundles only the folders go; plain files beside them stay on the server.
    fs::remove(BalanceFile());
    for (const auto& entry : fs::directory_iterator(home / "served/bundles/android"))
        if (entry.is_directory())
            fs::remove_all(entry);
    Restart();
}

// The game goes on without whatever its cache cannot take, so a refused write there neither stops a start nor
// is what one that stops is put down to. A folder in the place of the string table's draft refuses its
// writes, whoever runs the game.
TEST_F(StartWithOwnBackend, ACacheThatRefusesItsWritesNeitherStopsTheStartNorTakesTheBlameForOneThatDoes)
{
    // The drafts of the string table and of the balance's copy.
    const std::string draft = ".part" + std::to_string(getpid());
    const std::string balance = index["Balance"]["evergreen"].get<std::string>();
    // Writing a file beneath the draft's name turns that name into a folder, which cannot be
    // opened for writing. The balance's copy is cached without its last extension, so a name such
    // as b.json.gz becomes b.json.
    for (const fs::path& file : {folder / "cache/english.localization",
                                 folder / "cache/qel" / balance.substr(0, balance.rfind('.'))})
        Files::Write(file.string() + draft + "/mine", "not empty, so never removed");
    const fs::path schedule = home / "served" / index["LteScheduleUrl"].get<std::string>();
    const std::string scheduled = Files::Read(schedule).value();
    // This is the real reason for the failed start, and the popup has to speak of the download
    // although the cache refuses its writes too.
    fs::remove(schedule);
    ExpectLockOut("Download failed");

    Files::Write(schedule, scheduled);
    const std::string served = index["LocalizationConfig"]["English"].get<std::string>();
    std::string table = Encoding::GzipInflate(Files::Read(home / "served" / served).value(), 1 << 24).value();
    // The 12 is the length of the text searched for, with its equals sign. If the table lacks that
    // text, replace throws, so the test cannot go on with an unchanged table.
    table.replace(table.find("=Harbour tip"), 12, "=Quay tip");
    // The name holds a hash of the content, so the changed table gets a new name, and both index
    // and server have to be renewed before the start can find it.
    const std::string name = "strings-english-" + BundleFormat::ContentHash(table) + ".txt.gz";
    Files::Write(home / "served" / name, Encoding::GzipCompress(table));
    index["LocalizationConfig"]["English"] = name;
    Serve();
    Boot();
    EXPECT_EQ(Translate("loading.tip.title"), "Quay tip {0}") << "the downloaded table, from memory";
    // Shows that the write really was refused, so the new text above cannot have been read from
    // the cached file.
    EXPECT_FALSE(fs::exists(LocalizationService::GetPathForLanguage(DeviceLanguage::English)));
}

TEST_F(StartWithOwnBackend, AnOutdatedGameIsToldToUpdate)
{
    auto title = nlohmann::json::parse(Files::Read(home / "backend/title.json").value());
    title["MinVersion"] = "99.0.0";
    Files::Write(home / "backend/title.json", title.dump());
    // Starts the server anew after title.json has changed, so that it works with the raised
    // minimum version.
    Serve();
    ExpectLockOut("Update needed");
}

} // namespace
} // namespace Tovrik
