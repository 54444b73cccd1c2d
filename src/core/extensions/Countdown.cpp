/*
 * Builds countdown texts by joining ready-made parts. GenerateTimeStrings fills one table for each
 * unit, and ToCountdown picks from them by index. The overloads for seconds and ticks end in the
 * one for TimeSpan, as does the Countdown class, which keeps its last text. The tables are shared,
 * so a text already kept shows its old units until its second changes.
 */
#include "core/extensions/Countdown.h"

#include <algorithm>
#include <array>
#include <span>

namespace Tovrik {
namespace {

constexpr int MAX_DAYS = 100;

std::array<std::string, 60> precalculatedSeconds;
std::array<std::string, 60> precalculatedMinutes;
std::array<std::string, 24> precalculatedHours;
std::array<std::string, MAX_DAYS + 1> precalculatedDays;

void Fill(std::span<std::string> texts, std::string_view unit)
{
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = std::to_string(i).append(unit);
}

bool Has(AlwaysShow flags, AlwaysShow flag)
{
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

} // namespace

void FormatExtensions::GenerateTimeStrings(std::string_view seconds, std::string_view minutes,
                                           std::string_view hours, std::string_view days)
{
    Fill(precalculatedSeconds, seconds);
    Fill(precalculatedMinutes, minutes);
    Fill(precalculatedHours, hours);
    Fill(precalculatedDays, days);
    // Must come after Fill, which puts a plain "100d" in this last slot.
    precalculatedDays[MAX_DAYS] = std::to_string(MAX_DAYS).append("+").append(days);
}

std::string ToCountdown(TimeSpan time, AlwaysShow alwaysShow)
{
    // A negative part would index outside the tables.
    time = std::max(time, TimeSpan::Zero());
    if (time.Days() > MAX_DAYS)
        return precalculatedDays[MAX_DAYS];

    // These compare the whole time, not its parts: at 1 day and 5 minutes `hasHours` holds though
    // Hours() is 0, which gives "1d 0h".
    const bool hasDays = time.Ticks() >= TICKS_PER_DAY;
    const bool hasHours = time.Ticks() >= TICKS_PER_HOUR;
    const bool hasMinutes = time.Ticks() >= TICKS_PER_MINUTE;

    std::string text;
    const auto append = [&](const std::string& part) {
        if (!text.empty())
            text += FormatExtensions::NON_BREAKING_SPACE;
        text += part;
    };
    if (hasDays)
        append(precalculatedDays[time.Days()]);
    if (hasHours)
        append(precalculatedHours[time.Hours()]);
    if (hasMinutes && (!hasDays || Has(alwaysShow, AlwaysShow::Minutes)))
        append(precalculatedMinutes[time.Minutes()]);
    if (!hasHours || Has(alwaysShow, AlwaysShow::Seconds))
        append(precalculatedSeconds[time.Seconds()]);
    return text;
}

std::string ToCountdown(double seconds)
{
    // Clamped first: a double beyond a float's range cannot be narrowed.
    return ToCountdown(
        TimeSpan::FromSeconds(Saturate<int>(static_cast<float>(std::clamp(seconds, 0.0, 1e9)))));
}

std::string ToCountdown(std::int64_t ticks)
{
    // The float promotes to double, so this calls the overload for seconds and not itself.
    return ToCountdown(static_cast<float>(ticks) / static_cast<float>(TICKS_PER_SECOND));
}

void Countdown::SetTime(int seconds)
{
    seconds = std::max(seconds, 0);
    // Stores the new second and compares the old one with it. The initial -1 differs from any
    // clamped value, so the first call builds a text.
    if (std::exchange(cachedTime, seconds) != seconds)
        formattedString = ToCountdown(TimeSpan::FromSeconds(seconds), alwaysShow);
}

const std::string& Countdown::ToString(double seconds)
{
    SetTime(Saturate<int>(seconds));
    return formattedString;
}

const std::string& Countdown::ToString(std::int64_t ticks)
{
    SetTime(Saturate<int>(ticks / TICKS_PER_SECOND));
    return formattedString;
}

} // namespace Tovrik
