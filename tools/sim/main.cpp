/*
 * Plays the game through one simulated player and reports how long the ranks took. The command
 * line is turned into the player's habits and the launch options, then Play runs to its end before
 * anything is printed. The report is read from what the player recorded, so a run that stops with
 * an exception still shows the ranks it got to. Problems are gathered through one counter, which
 * decides the exit code. Broken amounts, logged errors and a stopped run count in any mode, while
 * the pace is judged only with --check.
 */
#include "engine/TemporaryFolder.h"
#include "sim/Player.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <fstream>
#include <iostream>

namespace {

using namespace Tovrik;

std::string Duration(double seconds)
{
    if (seconds < 120)
        return fmt::format("{:.0f} s", seconds);
    if (seconds < 2 * 3600)
        return fmt::format("{:.1f} min", seconds / 60);
    if (seconds < 2 * 86400)
        return fmt::format("{:.1f} h", seconds / 3600);
    return fmt::format("{:.2f} d", seconds / 86400);
}

/// The pace that new players should feel; a miss is printed and fails the run.
struct Goals {
    // Seconds of play, compared with what the player reports; a purchase at exactly 15 still
    // passes.
    double FirstPurchase = 15;
    double RankTwo = 180;
    // Also the shortest first sitting for which rank 5 is judged at all.
    double RankFivePlay = 40 * 60;
    // Days on the calendar since the first start, not days of play. It is also the shortest run
    // for which rank 20 is judged.
    double RankTwentyDays = 8;
    double LongestRankDays = 4;
};

} // namespace

// Returns 0 when nothing was missed and 1 otherwise, so that scripts can rely on the exit code.
int main(int argc, char** argv)
{
    double days = 7;
    int untilRank = 0;
    Player::Habits habits;
    // The option is in minutes but the habit in seconds. The default is taken from Habits here,
    // 2400 s becoming 40, and the parsed value is turned back after parsing.
    double firstSittingMinutes = habits.FirstSittingSeconds / 60;
    std::uint64_t seed = 1;
    std::string now = "2026-01-05T12:00:00Z";
    std::string table;
    bool checkGoals = false;
    bool tally = false;
    bool voyage = false;
    bool trace = false;

    CLI::App commandLine(
        "Plays the game as a player who never pays, and prints the time that each rank took.", "tovrik-sim");
    commandLine.add_option("--days", days, "Stop after so many days (default: 7)");
    commandLine.add_option("--until-rank", untilRank, "Stop at this rank (default: the last)");
    commandLine.add_option("--first-sitting", firstSittingMinutes,
                           "Minutes of the first sitting (default: 40)");
    commandLine.add_option("--visit", habits.VisitSeconds, "Seconds of each later visit (default: 240)");
    commandLine.add_option("--visits-per-day", habits.VisitsPerDay, "Visits each day (default: 4)");
    commandLine
        .add_option("--glance", habits.GlanceSeconds, "Seconds between the player's actions (default: 1)")
        ->check(CLI::PositiveNumber);
    commandLine.add_option("--seed", seed, "Seeds the random numbers (default: 1)");
    commandLine.add_option("--now", now, "When the first start happens (default: " + now + ")");
    commandLine.add_option("--table", table, "Also writes the ranks as tab-separated lines to this file");
    commandLine.add_flag("--check", checkGoals, "Fails when the pace misses the goals that it reaches");
    commandLine.add_flag("--tally", tally,
                         "Also prints how often the player did each thing, and what was on top");
    commandLine.add_flag("--voyage", voyage,
                         "Plays the next voyage with every visit while it runs, and stops when it ends");
    commandLine.add_flag("--trace", trace,
                         "Also prints, after each visit, the missions on offer and what the player holds");
    // Returns from main at once for --help or a bad argument, so no folder or player has been made
    // by then.
    CLI11_PARSE(commandLine, argc, argv);
    habits.FirstSittingSeconds = firstSittingMinutes * 60;

    // Declared before the player, so it is destroyed after it and outlasts the game that keeps its
    // data there.
    TemporaryFolder folder;
    LaunchOptions options{.Engine = {.DataDirectory = folder.Path(),
                                     .Headless = true,
                                     .SteppedFrom = DateTime::Parse(now),
                                     .Seed = seed,
                                     .Width = 750,
                                     .Height = 1334,
                                     .Language = SystemLanguage::English},
                          .BackendUrl = {}};
    habits.NoteScreens = tally;
    habits.PlaysVoyages = voyage;
    habits.Traces = trace;
    Player player(options, habits);
    // Written as the ranks come, since a long run may be cut short.
    std::ofstream tableFile;
    // The callback is set before Play, so the table gets the first rank too. Flushing after each
    // row leaves whole rows behind if the process is killed.
    if (!table.empty()) {
        tableFile.open(table);
        tableFile << "rank\tplay_seconds\tcalendar_seconds\tvisit\n" << std::flush;
        player.OnRank = [&](const RankReached& rank) {
            tableFile << fmt::format("{}\t{:.2f}\t{:.2f}\t{}\n", rank.Rank, rank.PlaySeconds,
                                     rank.CalendarSeconds, rank.Visit)
                      << std::flush;
        };
    }
    // Keeps the reason of a failed run until the report is printed; it is counted as a miss
    // further down.
    std::string stopped;
    try {
        // With the default of 0 the condition is never true, and only the days or the player's own
        // habits end the run.
        player.Play(days, [&](const Player& p) { return untilRank > 0 && p.LastRank() >= untilRank; });
    } catch (const std::exception& error) {
        stopped = error.what();
    }

    fmt::print("first purchase after {}\n", Duration(player.FirstPurchaseSeconds()));
    fmt::print("{:>4}  {:>10}  {:>10}  {:>10}  {:>6}\n", "rank", "played", "since start", "in rank", "visit");
    const auto& ranks = player.Ranks();
    // Covers only ranks that were left. The last one reached has no successor to measure against,
    // so its stay is printed blank and does not count here.
    double longest = 0;
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        const RankReached& rank = ranks[i];
        const bool hasLeft = i + 1 < ranks.size();
        // Ranks reached at 1000 s and 4600 s of calendar time give the first a stay of 3600 s,
        // time away from the game included.
        const double stay = hasLeft ? ranks[i + 1].CalendarSeconds - rank.CalendarSeconds : 0;
        if (hasLeft)
            longest = std::max(longest, stay);
        fmt::print("{:>4}  {:>10}  {:>10}  {:>10}  {:>6}\n", rank.Rank, Duration(rank.PlaySeconds),
                   Duration(rank.CalendarSeconds), hasLeft ? Duration(stay) : "", rank.Visit);
    }

    bool isVoyageShort = false;
    if (voyage) {
        const auto& voyageRanks = player.VoyageRanks();
        const int count = player.VoyageRankCount();
        // Stays 0 when no voyage rank was recorded, which also keeps back() from being called on
        // an empty list.
        const int reached = voyageRanks.empty() ? 0 : voyageRanks.back().Rank;
        // A rank is finished by reaching the next; the last, by reaching it.
        const int finished = reached == count ? reached : std::max(reached - 1, 0);
        // With 9 ranks, a player at rank 5 has finished 4, and one at rank 9 has finished all 9.
        fmt::print("voyage {}: rank {} of {}, {} finished\n", player.VoyageId(), reached, count, finished);
        fmt::print("{:>4}  {:>12}  {:>10}  {:>6}\n", "rank", "since opening", "played", "visit");
        for (const RankReached& rank : voyageRanks)
            fmt::print("{:>4}  {:>12}  {:>10}  {:>6}\n", rank.Rank,
                       Duration(rank.CalendarSeconds - voyageRanks.front().CalendarSeconds),
                       Duration(rank.PlaySeconds - voyageRanks.front().PlaySeconds), rank.Visit);
        // Compares finished / count with 2 / 3 in whole numbers, without rounding. Of 9 ranks, 6
        // finished give 18 against 18 and pass; 5 give 15 and fall short.
        isVoyageShort = checkGoals && 3 * finished < 2 * count;
    }
    if (tally) {
        for (const auto& [what, count] : player.Tally())
            fmt::print("{}: {}\n", what, count);
        if (!player.LastTapFailure().empty())
            fmt::print("last tap that failed: {}\n", player.LastTapFailure());
    }

    int misses = 0;
    // Misses go to the error stream, apart from the report on standard output.
    const auto miss = [&](const std::string& what) {
        fmt::print(stderr, "tovrik-sim: {}\n", what);
        ++misses;
    };
    if (!stopped.empty())
        miss("the run stopped: " + stopped);
    if (isVoyageShort)
        miss("the voyage ended before the player had two thirds of its ranks");
    for (const std::string& amount : player.BrokenAmounts())
        miss(amount);
    for (const std::string& complaint : player.Complaints())
        miss("the game says: " + complaint);
    if (checkGoals) {
        const Goals goals;
        // Null when the rank was never reached, which the checks below treat like reaching it too
        // late.
        const auto reached = [&](int number) -> const RankReached* {
            for (const RankReached& rank : ranks)
                if (rank.Rank == number)
                    return &rank;
            return nullptr;
        };
        // The player's value starts at -1, so a negative one means that nothing was bought.
        if (player.FirstPurchaseSeconds() < 0 || player.FirstPurchaseSeconds() > goals.FirstPurchase)
            miss(fmt::format("the first purchase came after {}", Duration(player.FirstPurchaseSeconds())));
        if (const auto* two = reached(2); !two || two->PlaySeconds > goals.RankTwo)
            miss("rank 2 came later than " + Duration(goals.RankTwo));
        // With a shorter first sitting this goal is left out: a sitting of 30 minutes is 1800 s,
        // less than the 2400 s needed.
        if (habits.FirstSittingSeconds >= goals.RankFivePlay)
            if (const auto* five = reached(5); !five || five->PlaySeconds > goals.RankFivePlay)
                miss("rank 5 took more than " + Duration(goals.RankFivePlay) + " of play");
        // A player who spends the voyage's visits on it leaves the town alone meanwhile.
        if (days >= goals.RankTwentyDays && !voyage)
            if (const auto* twenty = reached(20);
                !twenty || twenty->CalendarSeconds > goals.RankTwentyDays * 86400)
                miss(fmt::format("rank 20 took more than {} days", goals.RankTwentyDays));
        if (longest > goals.LongestRankDays * 86400 && !voyage)
            miss("a rank took " + Duration(longest));
    }
    return misses == 0 ? 0 : 1;
}
