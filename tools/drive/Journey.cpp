/*
 * Plays a script as a chain of game runs. The whole script is parsed and checked first; then each
 * run is played in a forked child, which works through the lines up to one that restarts the game,
 * while the parent waits. The current line and the game's clock lie in shared memory, so that the
 * parent knows where a child stopped. Between two runs the parent carries out the restarting line
 * and sets the clock and seed of the next.
 */
#include "drive/Journey.h"

#include "core/extensions/Text.h"
#include "drive/Arrange.h"
#include "drive/Session.h"
#include "drive/Spoil.h"
#include "engine/Clock.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fmt/format.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace Tovrik {
namespace {

constexpr int NOT_UNDERSTOOD = 2;

/// How far the journey has got, in memory that the game's processes share with the driver.
struct Progress {
    // An index into the parsed lines, not a line number of the script; it equals their count once
    // the last line is done.
    std::size_t Line = 0;
    // The game's clock when the run had quit, from which the next run is dated.
    DateTime Now;
};

// `Session` has no function to run for these three commands, so a run has to stop before them.
bool Restarts(const ScriptLine& line)
{
    return line.Command == "away" || line.Command == "restart" || line.Command == "spoil";
}

void Report(const std::string& name, const std::vector<ScriptLine>& lines, std::size_t index,
            std::string_view reason)
{
    std::fflush(stdout);
    if (index < lines.size())
        fmt::print(stderr, "{}:{}: {}\n  {}\n", name, lines[index].Number, lines[index].Text, reason);
    else
        fmt::print(stderr, "{}: on quitting at the end\n  {}\n", name, reason);
}

/// Those of earlier runs, and those that open this one and so cover its start.
std::vector<std::string> Allowances(const std::vector<ScriptLine>& lines, std::size_t first)
{
    // With the lines allow, tap, restart, allow, tap and `first` 3, both allowances are taken:
    // index 0 as an earlier one, index 3 as an opening one. The tap at index 4 ends the loop.
    std::vector<std::string> allowed;
    for (std::size_t i = 0; i < lines.size() && (i < first || lines[i].Command == "allow"); ++i)
        if (lines[i].Command == "allow")
            allowed.push_back(lines[i].Rest());
    return allowed;
}

/// Plays up to the next restart or the end, and leaves `progress` at that line.
int PlaySession(const std::string& name, const std::vector<ScriptLine>& lines, const LaunchOptions& options,
                Progress& progress)
{
    // Outside the `try`, so that the handler can still take a picture of the session that failed.
    std::optional<Session> session;
    try {
        // `disk none` first leaves no room from the launch on, so that even the embedded backend cannot open;
        // `disk failing` first fails every write from the launch on, before the game opens any file.
        const std::string fromLaunch = progress.Line < lines.size() && lines[progress.Line].Command == "disk"
                                           ? lines[progress.Line].Arguments.at(0)
                                           : "";
        // Mounts made for the session go with its process.
        bool makesReadOnly = false;
        // Looked up ahead, because `unshare` moves just the calling thread into the new mount
        // namespace and so has to come before the game can start others.
        for (std::size_t line = progress.Line; line < lines.size() && !Restarts(lines[line]); ++line)
            makesReadOnly |= lines[line].Command == "disk" && lines[line].Arguments.at(0) == "read-only";
        if (makesReadOnly)
            OwnMounts();
        if (makesReadOnly && lines[progress.Line].Command == "disk" &&
            lines[progress.Line].Arguments.at(0) == "read-only")
            MakeReadOnly(options.Engine.DataDirectory, true);
        session.emplace(options, Allowances(lines, progress.Line), fromLaunch);
        // Moves on only after a line has succeeded, so that a throw or a crash leaves it at the
        // line to blame.
        for (; progress.Line < lines.size() && !Restarts(lines[progress.Line]); ++progress.Line)
            session->Run(lines[progress.Line]);
        session->Quit();
        progress.Now = Clock::UtcNow();
        session->Close();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Report(name, lines, progress.Line, error.what());
    }

    const std::string picture = std::filesystem::path(name).stem().string() + "-failure.png";
    try {
        if (session && session->SavePicture(picture))
            fmt::print(stderr, "  picture: {}\n", std::filesystem::absolute(picture).string());
    } catch (const ProbeError& error) {
        fmt::print(stderr, "  {}\n", error.what());
    }
    return EXIT_FAILURE;
}

/// Returns the status that `waitpid` gives.
int InOwnProcess(const std::function<int()>& work)
{
    // Text still buffered would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // Takes the game down with the driver if the driver dies first.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        std::exit(work());
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0)
        throw std::system_error(errno, std::generic_category(), "cannot run the game");
    return status;
}

bool IsUnderstood(const std::string& name, const std::vector<ScriptLine>& lines, bool ownFolder)
{
    // Goes on after a bad line, so that one call reports them all.
    bool understood = true;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        try {
            Session::Check(lines[i]);
            if (!ownFolder && lines[i].Command == "spoil" && Arrange::SpoilsTheFolder(lines[i].Rest()))
                throw JourneyError("the player's folder itself can be spoilt only in a new player's folder, "
                                   "which the driver makes: leave out --data-dir");
        } catch (const JourneyError& error) {
            Report(name, lines, i, error.what());
            understood = false;
        }
    }
    return understood;
}

bool HasDisplay()
{
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

} // namespace

int RunJourney(const std::string& name, std::string_view script, LaunchOptions options, bool ownFolder)
{
    std::vector<ScriptLine> lines;
    try {
        lines = ParseScript(script);
    } catch (const JourneyError& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        return NOT_UNDERSTOOD;
    }
    if (!IsUnderstood(name, lines, ownFolder))
        return NOT_UNDERSTOOD;

    const bool takesPictures = std::ranges::count(lines, "shot", &ScriptLine::Command) > 0;
    options.Engine.Headless = !takesPictures || !HasDisplay();
    if (takesPictures && options.Engine.Headless)
        fmt::print(stderr, "{}: with no display the pictures lack all that shaders draw; use xvfb-run\n",
                   name);

    void* memory = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        throw std::system_error(errno, std::generic_category(), "cannot run the game");
    Progress& progress = *new (memory) Progress;

    while (true) {
        const int status = InOwnProcess([&] { return PlaySession(name, lines, options, progress); });
        // A crashed child had no chance to report, unlike one that exits with a failure.
        if (WIFSIGNALED(status))
            Report(name, lines, progress.Line,
                   fmt::format("the game crashed: {}", strsignal(WTERMSIG(status))));
        if (status != 0)
            return EXIT_FAILURE;
        if (progress.Line == lines.size())
            return EXIT_SUCCESS;

        // Steps past the restarting line, hence the `- 1` when it fails. If it was the last line,
        // the game is still launched and quit once more, with no lines to run.
        const ScriptLine& restart = lines[progress.Line++];
        if (restart.Command == "spoil") {
            try {
                for (const std::string& what : Split(restart.Rest(), ','))
                    Arrange::Spoil(options.Engine.DataDirectory, std::string(Trim(what)));
            } catch (const std::exception& error) {
                Report(name, lines, progress.Line - 1, error.what());
                return EXIT_FAILURE;
            }
        }
        // `Check` has already read this duration, so it holds a value. After a run that quit at
        // 12:00, `away 8h` starts the next at 20:00; `restart` and `spoil` add nothing.
        const TimeSpan absence =
            restart.Command == "away" ? *ParseDuration(restart.Arguments[0]) : TimeSpan();
        options.Engine.SteppedFrom = progress.Now + absence;
        // The next run must not roll the same numbers over again.
        ++*options.Engine.Seed;
    }
}

} // namespace Tovrik
