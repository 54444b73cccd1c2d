#include "engine/Files.h"
#include "support/FullDisk.h"
#include "support/GameFixture.h"
#include "support/Pipes.h"
#include "ui/localization/DeviceLanguage.h"

#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace Tovrik {
namespace {

namespace fs = std::filesystem;
using namespace ::testing;

/// A socket, which the rights let everybody open, but no program can open as a file.
void MakeSocket(const fs::path& path)
{
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    ASSERT_LT(path.native().size(), sizeof(address.sun_path));
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    const int descriptor = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    close(descriptor);
}

void JournalMode(const fs::path& file, const char* mode)
{
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &connection), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(connection, fmt::format("PRAGMA journal_mode = {}", mode).c_str(), nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(connection);
}

class UnusableFiles : public GameFixture {
protected:
    /// Starts the game over the spoilt folder, expects the window, and quits through it.
    std::string WindowText()
    {
        Launch();
        WaitFor("UnusableFileWindow");
        EXPECT_FALSE(IsShown("Scenes/Loading"));
        EXPECT_THAT(probe->OverflowingTexts(), IsEmpty());
        std::string text = TextOf("UnusableFileWindow");
        for (std::size_t space; (space = text.find("\u200B")) != text.npos;)
            text.erase(space, std::strlen("\u200B"));
        Tap("btn_Quit");
        WaitUntil(Application::HasQuit);
        Kill();
        return text;
    }
};

TEST_F(UnusableFiles, EachNamesTheFileAndWhatToDoAndQuitsAndTheGameGoesOnOnceItIsMended)
{
    Boot();
    Model().Resources->ById("gold")->Set(4321);
    Save();
    Kill();

    const auto folderAt = [](const fs::path& path) { fs::create_directory(path); };
    const auto linkAt = [](const fs::path& path) {
        fs::create_symlink(path.parent_path() / "gone" / "x", path);
    };
    // To something of the other kind, which is there: the link is told, not what it leads to.
    const auto linkToFolderAt = [](const fs::path& path) {
        fs::create_directories(path.string() + ".target");
        fs::create_symlink(path.string() + ".target", path);
    };
    const auto linkToFileAt = [](const fs::path& path) {
        Files::Write(path.string() + ".target", "in the way");
        fs::create_symlink(path.string() + ".target", path);
    };
    const auto lockedAt = [](const fs::path& path) {
        fs::copy_file(path.string() + ".kept", path);
        chmod(path.c_str(), 0);
    };
    struct Case {
        const char* Name;
        /// None puts a pipe there that nobody opens from the other end, unless the start waits on it.
        std::function<void(const fs::path&)> Spoil;
        const char* Says;
        /// With the preferences in the mode of a write-ahead log, as a tool or another version may leave
        /// them.
        bool WriteAhead = false;
    };
    std::vector<Case> cases{
        {"preferences.sqlite", folderAt, "a folder has taken its place"},
        {"preferences.sqlite", MakeSocket, "something that is no file"},
        {"game.lock", folderAt, "a folder has taken its place"},
        {"device-id", folderAt, "a folder has taken its place"},
        {"device-id", MakeSocket, "something that is no file"},
        {"device-id", [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
         "something that is no file"},
        {"backend.sqlite", folderAt, "a folder has taken its place"},
        {"preferences.sqlite", linkAt, "keeps a file behind this link"},
        {"preferences.sqlite", linkToFolderAt, "this is a link to something that is no file"},
        {"backend.sqlite", linkToFolderAt, "this is a link to something that is no file"},
        // The files that SQLite keeps beside the databases.
        {"preferences.sqlite-journal", nullptr, "something that is no file"},
        {"preferences.sqlite-journal", folderAt, "a folder has taken its place"},
        {"preferences.sqlite-journal", MakeSocket, "something that is no file"},
        {"backend.sqlite-journal", folderAt, "a folder has taken its place"},
        {"backend.sqlite-wal", nullptr, "something that is no file"},
        {"backend.sqlite-shm", nullptr, "something that is no file"},
        // SQLite opens none of them through a link, whatever it leads to, and the player's file that a link
        // leads to is theirs.
        {"preferences.sqlite-journal", linkToFileAt, "which cannot be a link"},
        {"preferences.sqlite-journal", linkAt, "which cannot be a link"},
        {"backend.sqlite-journal", linkToFileAt, "which cannot be a link"},
        {"backend.sqlite-wal", linkToFileAt, "which cannot be a link"},
        {"backend.sqlite-shm", linkToFileAt, "which cannot be a link"},
        {"preferences.sqlite-wal", nullptr, "something that is no file", true},
        {"preferences.sqlite-shm", folderAt, "a folder has taken its place", true},
        {"preferences.sqlite-wal", linkToFileAt, "which cannot be a link", true},
    };
    // The system lets its administrator read anything.
    if (geteuid() != 0)
        for (const char* name : {"preferences.sqlite", "device-id"})
            cases.push_back({name, lockedAt, "may not read and write"});

    for (const Case& spoilt : cases) {
        SCOPED_TRACE(spoilt.Name + std::string(" ") + spoilt.Says);
        const fs::path path = folder / spoilt.Name;
        const fs::path kept = path.string() + ".kept";
        // SQLite's files beside a database are there only while it is open.
        if (fs::exists(fs::symlink_status(path)))
            fs::rename(path, kept);
        if (spoilt.WriteAhead)
            JournalMode(folder / "preferences.sqlite", "WAL");
        std::optional<Pipes> pipe;
        if (spoilt.Spoil)
            spoilt.Spoil(path);
        else
            pipe.emplace(std::vector{path});

        const std::string text = WindowText();
        EXPECT_THAT(text, AllOf(HasSubstr("Your files cannot be used"), HasSubstr(spoilt.Says),
                                HasSubstr(path.string()), HasSubstr("start the game again")));
        if (fs::exists(path.string() + ".target")) {
            EXPECT_THAT(text, HasSubstr("→ " + path.string() + ".target"));
            if (fs::is_regular_file(path.string() + ".target")) {
                EXPECT_EQ(Files::Read(path.string() + ".target"), "in the way") << "what it leads to is kept";
            }
        }
        EXPECT_FALSE(fs::exists(folder / "gone")) << "nothing is made at the end of a link";
        EXPECT_FALSE(pipe && pipe->WasStuck()) << "the start waited on the pipe";

        pipe.reset();
        fs::remove_all(path);
        fs::remove_all(path.string() + ".target");
        if (fs::exists(kept))
            fs::rename(kept, path);
        if (spoilt.WriteAhead)
            JournalMode(folder / "preferences.sqlite", "DELETE");
        Boot();
        EXPECT_EQ(Model().Resources->ById("gold")->Value(), 4321);
        Kill();
    }
}

// No right that the player can give lets the game write to a disk that may only be read.
TEST_F(UnusableFiles, ADiskThatMayOnlyBeReadIsToldAsOneAndTheGameGoesOnOnceItIsWritableAgain)
{
    SmallDisk disk(folder.Path());
    if (!disk.IsMounted())
        GTEST_SKIP() << "a disk of its own needs the right to mount one";
    Boot();
    Model().Resources->ById("gold")->Set(4321);
    Save();
    Kill();
    ASSERT_TRUE(disk.MakeReadOnly());
    const std::string text = WindowText();
    EXPECT_THAT(text, AllOf(HasSubstr("can only be read"), HasSubstr(folder.Path().string()),
                            HasSubstr("made read-only after an error"), Not(HasSubstr("the right to"))));
    ASSERT_TRUE(disk.MakeReadOnly(false));
    Boot();
    EXPECT_EQ(Model().Resources->ById("gold")->Value(), 4321);
    Kill();
}

// No right mends a name or a path longer than the system lets a file have: a name past 255 bytes, a folder's
// path past 4,095, and a folder that fits but whose files would not. Each is the same folder, named through
// "./" that the system counts as letters of its path.
TEST_F(UnusableFiles, APathLongerThanTheSystemAllowsIsToldAsOneAndTheGameGoesOnInAShorterOne)
{
    Boot();
    Model().Resources->ById("gold")->Set(4321);
    Save();
    Kill();
    const auto through = [&](std::size_t length) {
        std::string path = folder.Path().string();
        while (path.size() + 2 <= length)
            path += "/.";
        return fs::path(path);
    };
    // And a name without a place to break a line, which the window breaks all the same.
    std::string name, word;
    while (name.size() < 256)
        name += "港の灯り";
    while (word.size() < 256)
        word += "ру́с";
    for (const fs::path& data : {folder / name, folder / word, through(4100), through(4080)}) {
        SCOPED_TRACE(data.native().size());
        options.Engine.DataDirectory = data;
        const std::string text = WindowText();
        EXPECT_THAT(text, AllOf(HasSubstr("longer than the system allows"),
                                HasSubstr("shorter name and path"), Not(HasSubstr("the right to"))));
        // One too long to be read whole keeps its beginning and its end.
        if (data.native().size() <= 400)
            EXPECT_THAT(text, HasSubstr(data.string()));
        else
            EXPECT_THAT(text, AllOf(HasSubstr(folder.Path().string() + "/./"), HasSubstr("\u2026"),
                                    Not(HasSubstr(data.string().substr(0, 500)))));
    }
    options.Engine.DataDirectory = folder.Path();
    Boot();
    EXPECT_EQ(Model().Resources->ById("gold")->Value(), 4321);
    Kill();
}

TEST_F(UnusableFiles, AFirstStartOnAFullDiskSaysSoAndTheNextWithRoomStartsANewPlayerWithoutAWord)
{
    FullDisk disk; // Before the game, which opens its files at launch.
    disk.FillAfter(0);
    EXPECT_THAT(WindowText(), AllOf(HasSubstr("Disk full"), HasSubstr(folder.Path().string())));
    TakeProblems();

    // The empty file that the refused start made is no player's lost progress.
    disk.MakeRoom();
    Boot();
    EXPECT_EQ(Preferences::SetAside(), std::nullopt);
    EXPECT_FALSE(fs::exists(folder / "preferences.sqlite.damaged-1"));
    Kill(); // While the disk that its files were opened on is there.
}

/// Whether the folder now refuses what is written in it, even to the system's administrator.
bool MakeUnwritable(const fs::path& folder, bool unwritable = true)
{
    chmod(folder.c_str(), unwritable ? 0500 : 0700);
    // The administrator may write anything that is not marked unchangeable.
    if (geteuid() == 0) {
        const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        int flags = 0;
        if (ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = unwritable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            ioctl(descriptor, FS_IOC_SETFLAGS, &flags);
        }
        close(descriptor);
    }
    const bool refuses = !Files::Read(folder / "probe") && [&] {
        try {
            Files::Write(folder / "probe", "probe");
        } catch (const fs::filesystem_error&) {
            return true;
        }
        fs::remove(folder / "probe");
        return false;
    }();
    return refuses;
}

TEST_F(UnusableFiles, TheGamePlaysWithoutItsCacheOrItsRecordsAndSetsAsideWhatStandsInTheirPlace)
{
    Boot();
    Model().Resources->ById("gold")->Set(4321);
    Save();
    Kill();

    const auto fileAt = [](const fs::path& path) { Files::Write(path, "mine"); };
    const auto linkAt = [](const fs::path& path) { fs::create_symlink(path.parent_path() / "gone", path); };
    const auto pipeAt = [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); };
    const auto linkToFileAt = [](const fs::path& path) {
        Files::Write(path.string() + ".target", "mine");
        fs::create_symlink(path.string() + ".target", path);
    };
    const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> cases{
        {"cache", fileAt},       {"cache", linkAt}, {"cache", pipeAt},
        {"cache", MakeSocket},   {"state", fileAt}, {"state", linkAt},
        {"state", linkToFileAt}, {"state", pipeAt}, {"state", MakeSocket}};
    for (const auto& [name, spoil] : cases) {
        const fs::path path = folder / name;
        SCOPED_TRACE(path);
        fs::remove_all(path);
        spoil(path);
        const fs::file_type spoilt = fs::symlink_status(path).type();

        Boot();
        EXPECT_EQ(Model().Resources->ById("gold")->Value(), 4321);
        Kill();
        EXPECT_TRUE(fs::is_directory(fs::symlink_status(path)));
        const fs::path kept = path.string() + ".damaged-1";
        EXPECT_EQ(fs::symlink_status(kept).type(), spoilt) << "what stood there is kept";
        fs::remove(kept);
        if (const fs::path target = path.string() + ".target"; fs::exists(target)) {
            EXPECT_EQ(Files::Read(target), "mine") << "what a link leads to is left as it was";
            fs::remove(target);
        }
    }

    // A cache that refuses every write: the downloads are used from memory. Records that refuse theirs: the
    // log goes to the standard error alone.
    fs::remove_all(folder / "cache" / "qel");
    for (const char* name : {"cache", "state"}) {
        SCOPED_TRACE(name);
        if (!MakeUnwritable(folder / name))
            GTEST_SKIP() << "nothing here makes a folder refuse its writes";
        Boot();
        EXPECT_EQ(Model().Resources->ById("gold")->Value(), 4321);
        Model().Resources->ById("gold")->Set(4322);
        Save();
        Kill();
        MakeUnwritable(folder / name, false);
        Boot();
        EXPECT_EQ(Model().Resources->ById("gold")->Value(), 4322) << "the game saved as it played";
        Model().Resources->ById("gold")->Set(4321);
        Save();
        Kill();
    }
    TakeProblems();
}

/// Sets the count of steps that made the database, as a version with more of them writes it; returns the old
/// one.
int SetUserVersion(const fs::path& file, int version)
{
    sqlite3* connection = nullptr;
    EXPECT_EQ(sqlite3_open(file.c_str(), &connection), SQLITE_OK);
    int old = -1;
    sqlite3_exec(
        connection, "PRAGMA user_version",
        [](void* found, int, char** values, char**) {
            *static_cast<int*>(found) = std::atoi(values[0]);
            return 0;
        },
        &old, nullptr);
    EXPECT_EQ(sqlite3_exec(connection, fmt::format("PRAGMA user_version = {}", version).c_str(), nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(connection);
    return old;
}

/// Counts one more step in the file, as a newer version does, and leaves that change in the log of changes
/// beside it, as a newer version that was killed leaves it.
void CountAStepInTheLogOnly(const fs::path& file, int version)
{
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &connection), SQLITE_OK);
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    EXPECT_EQ(sqlite3_exec(connection,
                           fmt::format("PRAGMA wal_autocheckpoint = 0; PRAGMA user_version = {}; "
                                       "CREATE TABLE of_a_newer_version(x)",
                                       version)
                               .c_str(),
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(connection);
}

TEST_F(UnusableFiles, TheEmbeddedBackendsFileOfANewerVersionIsToldAsProgressOfAnotherVersionAndLeftAsItWas)
{
    Boot();
    Model().Resources->ById("gold")->Set(4321);
    Save();
    Kill();
    const fs::path file = folder / "backend.sqlite";
    const fs::path log = file.string() + "-wal";
    for (const bool inTheLog : {false, true}) {
        SCOPED_TRACE(inTheLog ? "its last change in its log" : "all in the file");
        const int steps = SetUserVersion(file, 999);
        if (inTheLog) {
            SetUserVersion(file, steps);
            CountAStepInTheLogOnly(file, 999);
            ASSERT_GT(fs::file_size(log), 0);
        }
        const auto before = Files::Read(file);
        const auto logBefore = inTheLog ? Files::Read(log) : std::string();

        EXPECT_THAT(WindowText(), AllOf(HasSubstr("Progress from another version"),
                                        HasSubstr("written by a newer version of Tovrik"),
                                        HasSubstr(file.string()), HasSubstr("nothing has been overwritten")));
        EXPECT_TRUE(Files::Read(file) == before) << "the file was written";
        // Its version is read without the log and the index that an opening would make beside it.
        if (!inTheLog) {
            for (const char* side : {"-wal", "-shm"})
                EXPECT_FALSE(fs::exists(file.string() + side)) << side << " was made";
        }
        if (inTheLog) {
            ASSERT_TRUE(fs::exists(log)) << "the newer version's last change was moved into its file";
            EXPECT_TRUE(Files::Read(log) == logBefore) << "its log was written";
        }

        SetUserVersion(file, steps);
        Boot();
        EXPECT_EQ(Model().Resources->ById("gold")->Value(), 4321);
        Kill();
    }
}

TEST_F(UnusableFiles, ASecondStartOnTheFolderOfARunningGameSaysThatItIsRunning)
{
    Boot();
    Kill();
    // What the running game holds; a lock taken again through another opening of the file is refused.
    const int running = open((folder / "game.lock").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_EQ(flock(running, LOCK_EX | LOCK_NB), 0);

    EXPECT_THAT(WindowText(),
                AllOf(HasSubstr("The game is already running"), HasSubstr("already running with this folder"),
                      HasSubstr(folder.Path().string()), HasSubstr("Switch to its window")));
    close(running);
    Boot();
}

/// As a program of the player's that has the database open in a write of its own, until it is destroyed.
class HeldDatabase {
public:
    explicit HeldDatabase(const fs::path& file)
    {
        EXPECT_EQ(sqlite3_open(file.c_str(), &connection), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(connection, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(connection);
    }
    ~HeldDatabase() { sqlite3_close(connection); }
    HeldDatabase(const HeldDatabase&) = delete;
    HeldDatabase& operator=(const HeldDatabase&) = delete;

private:
    sqlite3* connection = nullptr;
};

TEST_F(UnusableFiles, ADatabaseThatAnotherProgramHoldsIsToldAsInUseAndTheGameGoesOnOnceItIsLetGo)
{
    Boot();
    Model().Resources->ById("gold")->Set(4321);
    Save();
    Kill();
    for (const char* name : {"preferences.sqlite", "backend.sqlite"}) {
        const fs::path file = folder / name;
        SCOPED_TRACE(file);
        const auto before = Files::Read(file);
        {
            const HeldDatabase held(file);
            EXPECT_THAT(WindowText(), AllOf(HasSubstr("Your files cannot be used"),
                                            HasSubstr("Another program has this file open"),
                                            HasSubstr(file.string()), HasSubstr("Close the program")));
        }
        EXPECT_EQ(Files::Read(file), before);
        Boot();
        EXPECT_EQ(Model().Resources->ById("gold")->Value(), 4321);
        Kill();
    }
}

TEST_F(UnusableFiles, TheWindowSpeaksTheSavedLanguageIfThePreferencesCanBeReadAndOtherwiseTheDevices)
{
    options.Engine.DataDirectory =
        folder / "a folder that the player chose, with a long name" / "and deep in it";
    Boot();
    Preferences::SetInt(LANGUAGE_PREFERENCE, static_cast<int>(DeviceLanguage::French));
    Kill();
    options.Engine.Language = SystemLanguage::German;
    const fs::path data = options.Engine.DataDirectory;

    fs::remove(data / "device-id");
    fs::create_directory(data / "device-id");
    EXPECT_THAT(WindowText(), HasSubstr("un dossier a pris sa place"));

    fs::rename(data / "preferences.sqlite", data / "preferences.kept");
    fs::create_directory(data / "preferences.sqlite");
    EXPECT_THAT(WindowText(), HasSubstr("ein Ordner hat ihren Platz eingenommen"));

    fs::rename(data, data.string() + ".kept");
    Files::Write(data, "not a folder");
    EXPECT_THAT(WindowText(),
                AllOf(HasSubstr("eine Datei hat seinen Platz eingenommen"), HasSubstr(data.string())));
}

} // namespace
} // namespace Tovrik
