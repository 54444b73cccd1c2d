// tovrik-bench: measures a late game against baselines of the same run and prints each ratio as
// "name ratio budget". Details, with the spread of repeated runs, go to standard error. See
// docs/performance.md.

#include "bench/Figures.h"
#include "bench/Parts.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace {

using namespace Tovrik::Bench;

// As many as the frames part measures on the main screen, so that both medians rest on equally
// many frames.
constexpr int BARE_FRAMES = 300;

// The resolved path of the running program, so that children run this same binary whatever name or
// folder it was called from.
std::filesystem::path Self()
{
    return std::filesystem::read_symlink("/proc/self/exe");
}

/// What a child process printed and cost.
struct Child {
    /// The lines after "bench: ", each split at its first blank.
    std::multimap<std::string, std::string> Lines;
    /// Seconds from the start of the process to its first line.
    double FirstLine = 0;
    // The kernel's figure for the whole life of the process, not only for the measured stretch.
    long PeakKilobytes = 0;
};

/// Runs a program, with its standard error going to `log`, and fails if it does.
Child Run(const std::vector<std::string>& arguments, const std::filesystem::path& log)
{
    int pipe[2];
    if (::pipe(pipe) != 0)
        throw std::runtime_error("cannot make a pipe");
    // Read before the fork, so that FirstLine includes creating the process and loading the
    // program.
    const double began = Now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipe[1], STDOUT_FILENO);
        // Standard output is now the child's copy of the write end. Both originals are closed, so
        // that the parent sees the end of the output when the program's standard output closes.
        close(pipe[0]);
        close(pipe[1]);
        if (FILE* errors = std::fopen(log.c_str(), "a"))
            dup2(fileno(errors), STDERR_FILENO);
        // The pointers refer to the strings in `arguments`, and the list must end with a null.
        // execv does not search PATH, so the first argument has to be a path; that is why valgrind
        // is started through /usr/bin/env.
        std::vector<char*> argv;
        argv.reserve(arguments.size() + 1);
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only if execv fails. _exit skips flushing the output buffers copied from the
        // parent, which would otherwise be written twice; the status 127 makes the parent throw.
        _exit(127);
    }
    // While the parent held this end open, the loop below would never meet the end of the output.
    close(pipe[1]);
    Child child;
    FILE* output = fdopen(pipe[0], "r");
    char* line = nullptr;
    std::size_t capacity = 0;
    bool first = true;
    // Read to the end before waiting for the process: a child that fills the pipe blocks until
    // somebody reads it, and waiting first could then last forever.
    while (getline(&line, &capacity, output) > 0) {
        std::string text(line);
        if (!text.starts_with("bench: "))
            continue;
        if (first)
            child.FirstLine = Now() - began;
        first = false;
        // Drops the 7 characters of the prefix and the line's end. In "bench: playable" the last
        // character has index 14, so 14 - 6 = 8 characters remain: "playable".
        text = text.substr(7, text.find_last_not_of('\n') - 6);
        const std::size_t blank = text.find(' ');
        // A line without a blank becomes a key with an empty value; "frame 1.5 6.2" becomes the
        // key "frame" with the value "1.5 6.2".
        child.Lines.emplace(text.substr(0, blank), blank == text.npos ? "" : text.substr(blank + 1));
    }
    std::free(line);
    std::fclose(output);
    int status = 0;
    rusage usage{};
    // wait4 also hands over the resource usage of this one child, where getrusage would merge all
    // children that have ended. On Linux ru_maxrss is in kilobytes.
    wait4(pid, &status, 0, &usage);
    child.PeakKilobytes = usage.ru_maxrss;
    // A child ended by a signal counts as failed too, even though it has no exit status.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(fmt::format("{} failed; see {}", fmt::join(arguments, " "), log.string()));
    return child;
}

std::vector<double> Numbers(const Child& child, const std::string& key, std::size_t field = 0)
{
    std::vector<double> numbers;
    const auto [begin, end] = child.Lines.equal_range(key);
    for (auto it = begin; it != end; ++it) {
        std::istringstream words(it->second);
        double number = 0;
        // Each read overwrites the one before, so the wanted field is what remains.
        for (std::size_t i = 0; i <= field; ++i)
            words >> number;
        numbers.push_back(number);
    }
    return numbers;
}

/// One line of the table, and the figures behind it.
struct Ratio {
    std::string Name;
    // One ratio for each repetition, or a single one where the figures come from one child
    // process. The median is what gets printed.
    std::vector<double> Runs;
    // Printed beside the ratio for the reader; nothing here compares the two.
    double Budget = 0;
    std::string Detail;
};

/// The ratio of two medians, for each repetition that both sides have.
std::vector<double> Ratios(const std::vector<double>& top, const std::vector<double>& bottom)
{
    std::vector<double> ratios;
    // Pairs by position and ignores what the longer list has left over: {3, 5, 8} over {2, 2}
    // gives {1.5, 2.5}.
    for (std::size_t i = 0; i < std::min(top.size(), bottom.size()); ++i)
        ratios.push_back(top[i] / bottom[i]);
    return ratios;
}

/// Instructions counted by callgrind, by the names of the code part's dumps.
std::map<std::string, double> CountInstructions(const std::filesystem::path& folder,
                                                const std::filesystem::path& log)
{
    std::map<std::string, double> counts;
    // Without valgrind the map stays empty, and the table goes out with times alone.
    if (std::system("command -v valgrind >/dev/null 2>&1") != 0)
        return counts;
    const std::filesystem::path dumps = folder / "callgrind";
    std::filesystem::create_directories(dumps);
    // Callgrind puts the process number in place of %p. Each requested dump gets a file of its own
    // beside that name, so the whole folder is read afterwards.
    Run({"/usr/bin/env", "valgrind", "--tool=callgrind",
         "--callgrind-out-file=" + (dumps / "out.%p").string(), Self().string(), "--part", "code",
         "--data-dir", (folder / "player").string()},
        log);
    for (const auto& entry : std::filesystem::directory_iterator(dumps)) {
        std::ifstream dump(entry.path());
        std::string trigger;
        double total = 0;
        for (std::string line; std::getline(dump, line);) {
            // The prefix is 31 characters long, and the rest is the name that the code part gave
            // to its dump.
            if (line.starts_with("desc: Trigger: Client Request: "))
                trigger = line.substr(31);
            else if (line.starts_with("totals: "))
                total = std::stod(line.substr(8));
        }
        // The dump written when the program ends has another trigger, so it is left out.
        if (!trigger.empty())
            counts[trigger] = total;
    }
    return counts;
}

// Each part runs in a child process of its own, so that its peak memory and processor time are its
// own. The parent gathers the printed figures, divides the medians, and writes the table once
// everything has run; a child that fails ends the whole measurement with an exception.
int Measure(int runs, bool instructions)
{
    char pattern[] = "/tmp/tovrik-bench-XXXXXX";
    // mkdtemp writes the chosen name over the X's, so `pattern` has to be a writable array and is
    // read only afterwards. The folder is left in place, since the messages send the reader to its
    // log.
    if (!mkdtemp(pattern))
        throw std::runtime_error("cannot make a temporary folder");
    const std::filesystem::path folder = pattern;
    const std::filesystem::path log = folder / "bench.log";
    const std::string player = (folder / "player").string();
    const std::string self = Self().string();
    // The bare window is a separate program that must lie in the same folder as this one.
    const std::string window = (Self().parent_path() / "tovrik-bench-window").string();
    // These two must agree with WIDTH and HEIGHT in BenchGame.h, or the bare window draws another
    // number of pixels than the game.
    const std::string width = "540";
    const std::string height = "960";
    const auto part = [&](const std::string& name) {
        return Run({self, "--part", name, "--data-dir", player}, log);
    };
    fmt::print(stderr, "tovrik-bench: the player and the log are in {}\n", folder.string());

    // Comes first, since the later parts play the late game that it leaves in the player's folder.
    part("prepare");

    std::vector<double> gameStarts, bareStarts;
    // The game and the bare window take turns, so that each repetition compares two starts made
    // close together.
    for (int i = 0; i < runs; ++i) {
        gameStarts.push_back(part("start").FirstLine);
        bareStarts.push_back(Run({window, width, height, "first-frame"}, log).FirstLine);
    }

    std::vector<double> wholeFrames, bareFrames, logic, render, hitches, gamePeaks, barePeaks, visible,
        hidden;
    std::vector<std::string> slowestOpenings;
    for (int i = 0; i < runs; ++i) {
        const Child frames = part("frames");
        std::vector<double> whole;
        const std::vector<double> logics = Numbers(frames, "frame", 0);
        const std::vector<double> renders = Numbers(frames, "frame", 1);
        // Added frame by frame, because the median of the sums is not in general the sum of the
        // two medians.
        for (std::size_t f = 0; f < logics.size(); ++f)
            whole.push_back(logics[f] + renders[f]);
        wholeFrames.push_back(Median(whole));
        logic.push_back(Median(logics));
        render.push_back(Median(renders));
        const std::vector<double> openings = Numbers(frames, "opening");
        hitches.push_back(Largest(openings));
        const auto [begin, end] = frames.Lines.equal_range("opening");
        for (auto it = begin; it != end; ++it)
            if (std::stod(it->second) == Largest(openings))
                slowestOpenings.push_back(it->second.substr(it->second.find(' ') + 1));
        // Each frames run prints a single processor line; at() throws if it is missing.
        visible.push_back(Numbers(frames, "processor", 0).at(0));
        hidden.push_back(Numbers(frames, "processor", 1).at(0));
        if (frames.Lines.find("minimised")->second != "yes")
            fmt::print(stderr, "tovrik-bench: the window stayed exposed while minimised\n");
        // Covers the whole frames part, with every opening in it, and not just the main screen.
        gamePeaks.push_back(static_cast<double>(frames.PeakKilobytes));

        const Child bare = Run({window, width, height, "redraw", std::to_string(BARE_FRAMES)}, log);
        bareFrames.push_back(Median(Numbers(bare, "frame")));
        barePeaks.push_back(static_cast<double>(bare.PeakKilobytes));
    }

    // Left alone: the game's processor time against the bare window redrawn over the same time. The gallery
    // is the late game's; the main screen is a new player's, who has bought nothing yet.
    std::vector<double> stills, rests, bareBusy, stillFrames, restFrames;
    for (int i = 0; i < runs; ++i) {
        const Child still = part("still");
        stills.push_back(Numbers(still, "processor", 0).at(0));
        stillFrames.push_back(Numbers(still, "processor", 1).at(0));
        // A folder for each repetition, so that none starts from the progress of the one before.
        const Child rest = Run(
            {self, "--part", "rest", "--data-dir", (folder / fmt::format("new-player-{}", i)).string()}, log);
        rests.push_back(Numbers(rest, "processor", 0).at(0));
        restFrames.push_back(Numbers(rest, "processor", 1).at(0));
        // One bare figure for each repetition serves as the divisor of both the still and the rest
        // ratio.
        bareBusy.push_back(Numbers(Run({window, width, height, "busy", "10"}, log), "processor", 0).at(0));
    }

    const Child leak = part("leak");
    // Field 0 is the number of reboots and field 1 the kilobytes. The part prints after 5 reboots
    // and after 50, hence the two entries that the table expects.
    const std::vector<double> resident = Numbers(leak, "resident", 1);

    // Run once, since the code part repeats each timing itself; its rows therefore hold one ratio
    // of two medians, and their spread is that of the repetitions inside.
    const Child code = part("code");
    const auto side = [&](const std::string& name) { return Numbers(code, name); };

    // The figures arrive in different units: frames in milliseconds, the code part's sides in
    // seconds, which 1e6 turns into microseconds, and memory in kilobytes, which 1024 turns into
    // megabytes.
    std::vector<Ratio> table = {
        {"start", Ratios(gameStarts, bareStarts), 2.5,
         fmt::format("second launch to playable {:.3f} s ({}), bare window's first frame {:.3f} s ({})",
                     Median(gameStarts), Spread(gameStarts), Median(bareStarts), Spread(bareStarts))},
        {"frame", Ratios(wholeFrames, bareFrames), 2,
         fmt::format("main screen {:.3f} ms ({}), bare window {:.3f} ms ({})", Median(wholeFrames),
                     Spread(wholeFrames), Median(bareFrames), Spread(bareFrames))},
        {"logic", Ratios(logic, render), 0.1,
         fmt::format("the game's work {:.3f} ms ({}), the rest {:.3f} ms ({})", Median(logic), Spread(logic),
                     Median(render), Spread(render))},
        {"hitch", Ratios(hitches, wholeFrames), 4,
         fmt::format("slowest opening frame {:.3f} ms ({}), on {}", Median(hitches), Spread(hitches),
                     fmt::join(slowestOpenings, ", "))},
        {"offline",
         {Median(side("offline-30d")) / Median(side("offline-10m"))},
         2,
         fmt::format("30 days {:.1f} us ({}), 10 minutes {:.1f} us ({})", Median(side("offline-30d")) * 1e6,
                     Spread(side("offline-30d")), Median(side("offline-10m")) * 1e6,
                     Spread(side("offline-10m")))},
        {"save",
         {Median(side("save-build")) / Median(side("save-zlib"))},
         1.5,
         fmt::format("build and encode {:.1f} us ({}), zlib 9 on {} bytes {:.1f} us ({})",
                     Median(side("save-build")) * 1e6, Spread(side("save-build")), side("save-bytes").at(0),
                     Median(side("save-zlib")) * 1e6, Spread(side("save-zlib")))},
        {"scale",
         {Median(side("tick-scaled")) / Median(side("tick-shipped"))},
         12,
         fmt::format("tick with {} more generators {:.2f} us ({}), shipped {:.2f} us ({})",
                     side("generators-scaled").at(0), Median(side("tick-scaled")) * 1e6,
                     Spread(side("tick-scaled")), Median(side("tick-shipped")) * 1e6,
                     Spread(side("tick-shipped")))},
        {"memory", Ratios(gamePeaks, barePeaks), 2,
         fmt::format("game {:.0f} MB ({}), bare window {:.0f} MB ({})", Median(gamePeaks) / 1024,
                     Spread(gamePeaks), Median(barePeaks) / 1024, Spread(barePeaks))},
        {"leak",
         {resident.size() == 2 ? resident[1] / resident[0] : 0},
         1.05,
         resident.size() == 2 ? fmt::format("after 5 reboots {:.0f} MB, after 50 {:.0f} MB",
                                            resident[0] / 1024, resident[1] / 1024)
                              : "no figures"},
        {"hidden", Ratios(hidden, visible), 0.1,
         fmt::format("processor seconds in 3 s: minimised {:.3f} ({}), visible {:.3f} ({})", Median(hidden),
                     Spread(hidden), Median(visible), Spread(visible))},
        {"still", Ratios(stills, bareBusy), 0.25,
         fmt::format(
             "processor seconds in 10 s on the researchers' gallery {:.3f} ({}, {:.0f} frames drawn), "
             "bare window redrawn {:.3f} ({})",
             Median(stills), Spread(stills), Median(stillFrames), Median(bareBusy), Spread(bareBusy))},
        {"rest", Ratios(rests, bareBusy), 1,
         fmt::format("processor seconds in 10 s on the main screen {:.3f} ({}, {:.0f} frames drawn), "
                     "bare window redrawn {:.3f} ({})",
                     Median(rests), Spread(rests), Median(restFrames), Median(bareBusy), Spread(bareBusy))},
    };

    if (instructions) {
        // A second run of the code part under callgrind. Its counts go only into the details, so
        // the printed ratios stay those of measured time.
        const std::map<std::string, double> counts = CountInstructions(folder, log);
        const auto count = [&](const char* name) {
            const auto found = counts.find(name);
            return found == counts.end() ? 0.0 : found->second;
        };
        // Totals can be divided directly because both sides of a pair run equally often: 20 times
        // for offline and save, 300 for the ticks. A count that is absent reads as 0, and the pair
        // is then skipped.
        for (auto& [name, top, bottom] :
             {std::tuple<std::string, const char*, const char*>{"offline", "offline-30d", "offline-10m"},
              {"save", "save-build", "save-zlib"},
              {"scale", "tick-scaled", "tick-shipped"}})
            for (Ratio& ratio : table)
                if (ratio.Name == name && count(bottom) > 0)
                    ratio.Detail += fmt::format("; by instructions {:.3f} ({:.0f} against {:.0f})",
                                                count(top) / count(bottom), count(top), count(bottom));
    }

    for (const Ratio& ratio : table)
        fmt::print(stderr, "tovrik-bench: {}: {:.3f} ({}); {}\n", ratio.Name, Median(ratio.Runs),
                   Spread(ratio.Runs), ratio.Detail);
    // Standard output carries nothing but these lines, so that a script can read them.
    for (const Ratio& ratio : table)
        fmt::print("{} {:.3f} {}\n", ratio.Name, Median(ratio.Runs), ratio.Budget);
    return 0;
}

// A variable that is set but empty counts as no display.
bool HasDisplay()
{
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

} // namespace

// The same program is both parent and child: with --part it does one piece of work and prints
// "bench: " lines, and without it it starts those children and compares them.
int main(int argc, char** argv)
{
    std::string part;
    std::filesystem::path dataDirectory;
    int runs = 3;
    bool instructions = true;
    CLI::App commandLine(
        "Measures a late game and prints each ratio as: name ratio budget; see docs/performance.md.",
        "tovrik-bench");
    commandLine.add_option("--runs", runs, "How often to repeat each measurement with a window (default: 3)")
        ->check(CLI::PositiveNumber);
    // The leading "!" makes the flag store false when it is given.
    commandLine.add_flag("!--no-instructions", instructions, "Do not count instructions under callgrind");
    // An empty group keeps an option out of the help text.
    commandLine.add_option("--part", part, "Runs one part of the bench in this process")->group("");
    commandLine.add_option("--data-dir", dataDirectory, "The player's folder for --part")->group("");
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help arrives here as well; exit prints what is due and returns the
        // matching status.
        return commandLine.exit(error);
    }

    try {
        // Before the look for a display, so that a child never starts an X server of its own; it
        // inherits the parent's environment.
        if (!part.empty())
            return RunPart(part, dataDirectory);
        // The variable marks the second start. Should there still be no display under xvfb-run,
        // the program goes on instead of starting itself again without end.
        if (!HasDisplay() && !std::getenv("TOVRIK_BENCH_UNDER_XVFB")) {
            // The window's figures are those of a player's desktop: an X server drawn by Mesa.
            setenv("TOVRIK_BENCH_UNDER_XVFB", "1", 1);
            std::vector<std::string> arguments = {"xvfb-run", "-a", "-s", "-screen 0 1280x1400x24"};
            // The original arguments are passed on, with the program's name replaced by its full
            // path so that xvfb-run finds it.
            for (int i = 0; i < argc; ++i)
                arguments.push_back(i == 0 ? Self().string() : argv[i]);
            std::vector<char*> pointers;
            pointers.reserve(arguments.size() + 1);
            for (std::string& argument : arguments)
                pointers.push_back(argument.data());
            pointers.push_back(nullptr);
            execvp("xvfb-run", pointers.data());
            // execvp returns only when it fails; otherwise this process has become xvfb-run.
            throw std::runtime_error("there is no display, and xvfb-run cannot be started");
        }
        return Measure(runs, instructions);
    } catch (const std::exception& error) {
        // In a child this goes to the log, and the failing status makes the parent's Run throw in
        // turn.
        fmt::print(stderr, "tovrik-bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
