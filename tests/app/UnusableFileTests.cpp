#include "engine/Files.h"
#include "support/FullDisk.h"
#include "support/GameFixture.h"
#include "ui/localization/DeviceLanguage.h"

#include <cstring>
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
    const auto fileAt = [](const fs::path& path) { Files::Write(path, "in the way"); };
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
        std::function<void(const fs::path&)> Spoil;
        const char* Says;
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
        {"cache", fileAt, "a file has taken its place"},
        {"cache", MakeSocket, "something that is no folder"},
        {"state", [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
         "something that is no folder"},
        {"state", linkAt, "keeps a folder behind this link"},
        {"preferences.sqlite", linkAt, "keeps a file behind this link"},
        {"preferences.sqlite", linkToFolderAt, "this is a link to something that is no file"},
        {"backend.sqlite", linkToFolderAt, "this is a link to something that is no file"},
        {"cache", linkToFileAt, "this is a link to something that is no folder"},
        {"state", linkToFileAt, "this is a link to something that is no folder"},
    };
    // The system lets its administrator read anything.
    if (geteuid() != 0)
        for (const char* name : {"preferences.sqlite", "device-id"})
            cases.push_back({name, lockedAt, "may not read and write"});

    for (const Case& spoilt : cases) {
        SCOPED_TRACE(spoilt.Name + std::string(" ") + spoilt.Says);
        const fs::path path = folder / spoilt.Name;
        fs::rename(path, path.string() + ".kept");
        spoilt.Spoil(path);

        const std::string text = WindowText();
        EXPECT_THAT(text, AllOf(HasSubstr("Your files cannot be used"), HasSubstr(spoilt.Says),
                                HasSubstr(path.string()), HasSubstr("start the game again")));
        if (fs::exists(path.string() + ".target")) {
            EXPECT_THAT(text, HasSubstr("→ " + path.string() + ".target"));
        }
        EXPECT_FALSE(fs::exists(folder / "gone")) << "nothing is made at the end of a link";

        fs::remove_all(path);
        fs::remove_all(path.string() + ".target");
        fs::rename(path.string() + ".kept", path);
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
