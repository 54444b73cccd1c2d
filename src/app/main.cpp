/*
 * Reads the command line into `LaunchOptions`, checks for a display, then builds a `Game` and runs
 * its engine until that returns. The exit status tells how it went: `BAD_USAGE` for arguments that
 * do not parse, `EXIT_FAILURE` for a missing display, an exception or an unusable file.
 */
#include "app/Game.h"
#include "engine/Audio.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>

namespace {

constexpr int BAD_USAGE = 2;

// One variable that is set and not empty is enough. `QT_QPA_PLATFORM` counts because it can choose
// a Qt platform, such as offscreen, that needs no display server.
bool HasDisplay()
{
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                               [](const char* name) {
                                   const char* value = std::getenv(name);
                                   return value && *value;
                               });
}

int Fail(const std::string& reason, int status = EXIT_FAILURE)
{
    std::cerr << "tovrik: " << reason << '\n';
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace Tovrik;

    LaunchOptions options;
    CLI::App commandLine("Bring a dark harbour town back to life, one lit window at a time.", "tovrik");
    commandLine.set_version_flag("--version", "tovrik " + Application::Version(),
                                 "Print the version and exit");
    commandLine
        .add_option("--data-dir", options.Engine.DataDirectory, "Keep saves, downloads and logs in DIR")
        ->option_text("DIR");
    commandLine
        .add_option("--backend", options.BackendUrl, "Use the backend at URL instead of the built-in one")
        ->option_text("URL")
        ->check(BackendUrlFault);
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::Success& done) {
        // `--help` and `--version` arrive here as exceptions. `CLI::Success` derives from
        // `CLI::ParseError`, so it has to be caught first, or both would end as bad usage.
        return commandLine.exit(done);
    } catch (const CLI::ParseError& error) {
        return Fail(std::string(error.what()) + " (see --help)", BAD_USAGE);
    }

    if (!HasDisplay())
        return Fail("there is no display to open the game on");
    try {
        Game game(options);
        // The window about an unusable file makes no sound.
        if (!game.Unusable())
            Audio::OpenDevice();
        game.Engine().Run();
        // `Run` returns normally here too, so the failure has to be put into the exit status by
        // hand.
        if (game.Unusable())
            return EXIT_FAILURE;
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
    return EXIT_SUCCESS;
}
