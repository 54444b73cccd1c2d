#include "engine/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <fmt/format.h>
#include <fstream>
#include <sys/wait.h>

namespace Tovrik {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

class Programs : public ::testing::Test {
protected:
    /// Returns the exit status, and leaves what was printed in `output`.
    int Run(const std::string& command)
    {
        const int status = std::system(fmt::format("cd '{}' && PATH='{}':$PATH && ({}) >output 2>&1",
                                                   folder.Path().string(), TOVRIK_PROGRAMS, command)
                                           .c_str());
        std::ifstream printed(folder / "output");
        output.assign(std::istreambuf_iterator<char>(printed), {});
        return WEXITSTATUS(status);
    }

    int Drive(const std::string& script)
    {
        std::ofstream(folder / "trip.journey") << script;
        return Run("tovrik-drive trip.journey");
    }

    TemporaryFolder folder;
    std::string output;
};

TEST_F(Programs, AFailedJourneyNamesTheLineAndTheReasonAndLeavesAPicture)
{
    EXPECT_EQ(Drive("# a comment\nrestart\n\ntap \"No # such\"  # nor this\nwait 1s\n"), 1);
    EXPECT_THAT(output,
                AllOf(HasSubstr("trip.journey:4: tap \"No # such\"\n"), HasSubstr("is not on screen")));
    EXPECT_TRUE(std::filesystem::exists(folder / "trip-failure.png"));
}

TEST_F(Programs, AJourneyFailsOnACoveredTargetAndOnAMissingString)
{
    const std::string inOptions = "start\nrank 5\ntap btn_Options\nwait 500ms\n";
    EXPECT_EQ(Drive(inOptions + "tap MainScreen/farmer/btn_Buy\n"), 1);
    EXPECT_THAT(output, HasSubstr("is covered by OptionsModal"));

    const std::string inField =
        inOptions + "wheel list_Settings 30\nwait 1s\ntap btn_Link\nwait 500ms\ntap inp_Code\n";
    EXPECT_EQ(Drive(inField + "type [no.such]\n"), 1);
    EXPECT_THAT(output, HasSubstr("a string is missing in \"[no.such]\""));
}

TEST_F(Programs, AScriptThatIsNotUnderstoodRunsNoLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"dance", "not a command"},
        {"hold Button", "hold TARGET DURATION"},
        {"away soon", "not a duration"},
        {"drag List 0 up", "[up]"},
        {"key Control+Nope", "[Nope]"},
        {"tap \"Buy", "quote"},
        {"spoil melted:cache", "[melted] is none of local"},
        {"spoil folder:../elsewhere", "no path inside"},
        {"spoil empty:.", "[empty:.] spoils the player's folder itself, which only folder:, file:, link:"},
        {"spoil socket:./device-id", "no path inside"},
    };
    for (const auto& [line, reason] : cases) {
        EXPECT_EQ(Drive(std::string("shot first.png\n") + line), 2) << line;
        EXPECT_THAT(output, HasSubstr(reason));
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "first.png"));
}

TEST_F(Programs, AJourneySpoilsThePlayersFolderItselfWithinTheDriversOwnFolder)
{
    // The driver makes its folder here; a target made beside it would stay behind when it goes.
    const std::filesystem::path temporary = folder / "temporary";
    std::filesystem::create_directory(temporary);
    const std::string spoilings =
        "spoil link-to-file:.\nwait UnusableFileWindow\n"
        "expect txt_Problem \"The game keeps a folder here, but this is a link to*\"\n"
        "spoil socket:.\nwait UnusableFileWindow\n"
        "expect txt_Problem \"The game keeps a folder here, but something that is no folder*\"\n"
        "spoil link:.\nwait UnusableFileWindow\n"
        "expect txt_Problem \"The game keeps a folder behind this link, but the link leads*\"\n";
    std::ofstream(folder / "trip.journey") << spoilings;
    EXPECT_EQ(Run(fmt::format("TMPDIR='{}' tovrik-drive trip.journey", temporary.string())), 0) << output;
    EXPECT_THAT(output,
                AllOf(HasSubstr("/player] links to ["), HasSubstr("/player.target], which is no folder"),
                      HasSubstr("/player] is no folder and no ordinary file"),
                      HasSubstr("/gone/player], which is not there")));
    for (const auto& left : std::filesystem::directory_iterator(temporary))
        EXPECT_FALSE(left.path().filename().string().starts_with("tovrik-")) << left.path();

    // A folder named with --data-dir is the player's own, and no line runs.
    std::filesystem::create_directory(folder / "player");
    EXPECT_EQ(Run("tovrik-drive --data-dir player trip.journey"), 2);
    EXPECT_THAT(output, HasSubstr("trip.journey:1: spoil link-to-file:.\n  the player's folder itself can be "
                                  "spoilt only in a new player's folder"));
    EXPECT_TRUE(std::filesystem::is_empty(folder / "player"));
}

TEST_F(Programs, TheGameRefusesWhatItCannotDoInOneLine)
{
    for (const char* command : {"tovrik --nonsense", "tovrik --backend ftp://host",
                                "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM tovrik"}) {
        EXPECT_NE(Run(command), 0) << command;
        EXPECT_THAT(output, ::testing::MatchesRegex("tovrik: [^\n]+\n"));
    }

    // A data folder that cannot be used shows a window as well, until the player has read it: here, until
    // asked to quit.
    EXPECT_EQ(Run("QT_QPA_PLATFORM=offscreen timeout --preserve-status -s TERM 3 tovrik --data-dir "
                  "/dev/null/player"),
              EXIT_FAILURE);
    EXPECT_THAT(output, ::testing::MatchesRegex("tovrik: \\[/dev/null\\] is no folder[^\n]+\n"));
}

} // namespace
} // namespace Tovrik
