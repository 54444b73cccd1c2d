/*
 * Reads the command line, fills the launch options from it and hands the script to RunJourney,
 * whose result becomes the exit status. Options that can't be understood and a script that can't
 * be read end the run with BAD_USAGE before a game starts; an exception after that gives
 * EXIT_FAILURE. Without a data folder the player gets a scratch one, which lasts as long as the
 * journey.
 */
#include "drive/Journey.h"
#include "engine/Files.h"
#include "engine/TemporaryFolder.h"
#include "ui/localization/DeviceLanguage.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

using namespace Tovrik;

constexpr int BAD_USAGE = 2;

int Fail(const std::string& reason, int status)
{
    std::cerr << "tovrik-drive: " << reason << '\n';
    return status;
}

// Takes "540x960" apart as 540, x and 960. "540x" fails at the second number, and "540x960px" is
// refused because text is left, so the end was not reached. A refused text may already have
// changed the options, so the caller must give up.
bool ReadSize(const std::string& text, ApplicationOptions& options)
{
    char between = 0;
    std::istringstream stream(text);
    stream >> options.Width >> between >> options.Height;
    return stream && stream.eof() && between == 'x' && options.Width > 0 && options.Height > 0;
}

} // namespace

int main(int argc, char** argv)
{
    LaunchOptions options;
    std::uint64_t seed = 1;
    std::string now = "2026-01-05T12:00:00Z";
    std::string size = "540x960";
    std::string language = "English";
    std::string file;

    CLI::App commandLine("Plays a journey against the real game on a stepped clock; see docs/testing.md.",
                         "tovrik-drive");
    commandLine
        .add_option("--data-dir", options.Engine.DataDirectory, "The player's files (default: a new player)")
        ->option_text("DIR");
    commandLine.add_option("--backend", options.BackendUrl, "Use this backend instead of the embedded one")
        ->option_text("URL")
        ->check(BackendUrlFault);
    commandLine.add_option("--seed", seed, "Seeds the random numbers (default: 1)")->option_text("N");
    commandLine.add_option("--now", now, "When the journey begins (default: " + now + ")")
        ->option_text("ISO-8601");
    commandLine.add_option("--size", size, "The window in pixels (default: " + size + ")")
        ->option_text("WxH");
    commandLine.add_option("--language", language, "The desktop's language (default: English)")
        ->option_text("NAME");
    commandLine.add_option("SCRIPT", file, "The journey; - reads standard input")->required();
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::Success& done) {
        // Success, which --help throws, derives from ParseError, so it has to be caught first or
        // asking for help would count as bad usage.
        return commandLine.exit(done);
    } catch (const CLI::ParseError& error) {
        return Fail(std::string(error.what()) + " (see --help)", BAD_USAGE);
    }

    options.Engine.Seed = seed;
    options.Engine.Language = ParseEnum<DeviceLanguage>(language);
    if (!options.Engine.Language)
        return Fail("--language: [" + language + "] is not a language such as German", BAD_USAGE);
    options.Engine.SteppedFrom = DateTime::Parse(now);
    if (!options.Engine.SteppedFrom)
        return Fail("--now: [" + now + "] is not an ISO 8601 time", BAD_USAGE);
    if (!ReadSize(size, options.Engine))
        return Fail("--size: [" + size + "] is not like 540x960", BAD_USAGE);
    // An empty standard input still counts as a script; only a file can turn out unreadable here.
    const std::optional<std::string> script =
        file == "-" ? std::string(std::istreambuf_iterator<char>(std::cin), {}) : Files::Read(file);
    if (!script)
        return Fail("cannot read [" + file + "]", BAD_USAGE);

    try {
        // A new player's folder lies in a scratch folder, so that what a journey puts in its place, and
        // beside it, goes with the scratch folder at the end.
        std::optional<TemporaryFolder> scratch;
        // The scratch folder is declared outside this block so that it outlives RunJourney; its
        // presence also tells RunJourney that the player's folder is a scratch one.
        if (options.Engine.DataDirectory.empty()) {
            options.Engine.DataDirectory = scratch.emplace() / "player";
            // As the game makes it.
            std::filesystem::create_directory(options.Engine.DataDirectory);
            std::filesystem::permissions(options.Engine.DataDirectory, std::filesystem::perms::owner_all);
        }
        return RunJourney(file == "-" ? "stdin" : file, *script, options, scratch.has_value());
    } catch (const std::exception& error) {
        return Fail(error.what(), EXIT_FAILURE);
    }
}
