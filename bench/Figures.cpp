/*
 * Boils repeated measurements down to a median, a spread or a maximum, and asks Linux for this
 * process's memory, processor time and clock. An empty list gives 0 from Median and Largest.
 */
#include "bench/Figures.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <fstream>

namespace Tovrik::Bench {
namespace {

// The colon belongs to the match, so a longer field name cannot pass for `name`. Parsing skips the
// blanks and stops at the unit: "VmRSS:   1234 kB" gives 1234. A missing field gives 0.
long StatusField(const std::string& name)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(name + ":"))
            return std::stol(line.substr(name.size() + 1));
    return 0;
}

double Seconds(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

} // namespace

double Median(std::vector<double> figures)
{
    if (figures.empty())
        return 0;
    // Sorts its own copy, so the caller's figures keep their order.
    std::ranges::sort(figures);
    const std::size_t middle = figures.size() / 2;
    return figures.size() % 2 ? figures[middle] : (figures[middle - 1] + figures[middle]) / 2;
}

std::string Spread(const std::vector<double>& figures)
{
    const double median = Median(figures);
    if (figures.size() < 2 || median == 0)
        return "one run";
    const auto [low, high] = std::ranges::minmax(figures);
    // For 9, 10 and 12 this reads "3 runs, -10% to +20% of the median".
    return fmt::format("{} runs, {:+.0f}% to {:+.0f}% of the median", figures.size(),
                       (low / median - 1) * 100, (high / median - 1) * 100);
}

double Largest(const std::vector<double>& figures)
{
    return figures.empty() ? 0 : std::ranges::max(figures);
}

long ResidentKilobytes()
{
    return StatusField("VmRSS");
}

long PeakResidentKilobytes()
{
    return StatusField("VmHWM");
}

double ProcessorSeconds()
{
    return Seconds(CLOCK_PROCESS_CPUTIME_ID);
}

double Now()
{
    return Seconds(CLOCK_MONOTONIC);
}

} // namespace Tovrik::Bench
