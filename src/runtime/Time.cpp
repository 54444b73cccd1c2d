/*
 * Converts between ticks, calendar dates and text. Dates go through std::chrono as day numbers
 * counted from 1970, shifted by DAYS_BEFORE_1970 because ticks count from the year 1. Parse lets a
 * DateReader consume the text from the front and accepts it if nothing is left over, while
 * ToString walks a pattern one run of equal characters at a time.
 */
#include "runtime/Time.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

namespace Tovrik {
namespace {

// 719162 days, so that day number 719162 since 0001-01-01 is 1970-01-01.
constexpr std::int64_t DAYS_BEFORE_1970 = DateTime::UnixEpoch().Ticks() / TICKS_PER_DAY;

std::chrono::year_month_day CalendarDate(int year, int month, int day)
{
    // Nothing is checked here: 30 February yields a date whose ok() is false.
    return std::chrono::year(year) / month / day;
}

std::chrono::year_month_day CalendarDate(DateTime time)
{
    return std::chrono::sys_days(std::chrono::days(time.Ticks() / TICKS_PER_DAY - DAYS_BEFORE_1970));
}

/// Takes the pieces of a date off the front of a text.
struct DateReader {
    bool Skip(std::string_view anyOf)
    {
        if (rest.empty() || anyOf.find(rest.front()) == std::string_view::npos)
            return false;
        rest.remove_prefix(1);
        return true;
    }

    // Reads exactly `digits` digits. Digits taken before a failure stay consumed: "24" with a
    // limit of 23 returns false with both gone.
    bool Number(int digits, int limit, int& value)
    {
        value = 0;
        for (; digits > 0; --digits) {
            if (rest.empty() || rest.front() < '0' || rest.front() > '9')
                return false;
            value = value * 10 + (rest.front() - '0');
            rest.remove_prefix(1);
        }
        return value <= limit;
    }

    std::optional<std::int64_t> TimeOfDay()
    {
        int hour = 0, minute = 0, second = 0;
        // Seconds may be left out, but a second colon demands them: "12:30" is read, "12:30:" is
        // not.
        if (!Number(2, 23, hour) || !Skip(":") || !Number(2, 59, minute) ||
            (Skip(":") && !Number(2, 59, second)))
            return std::nullopt;
        auto ticks = hour * TICKS_PER_HOUR + minute * TICKS_PER_MINUTE + second * TICKS_PER_SECOND;
        if (Skip(".")) {
            int digit = 0;
            // The first decimal is worth 1,000,000 ticks, so ".25" adds 2,000,000 + 500,000. After
            // the seventh, `worth` is 0 and further digits are read without effect.
            for (auto worth = TICKS_PER_SECOND / 10; Number(1, 9, digit); worth /= 10)
                ticks += digit * worth;
        }
        return ticks;
    }

    std::optional<std::int64_t> ZoneOffset()
    {
        // Looked up before Skip removes the sign.
        const int sign = rest.starts_with('-') ? -1 : 1;
        if (Skip("Z") || !Skip("+-"))
            return 0;
        int hours = 0, minutes = 0;
        // Accepts "+05", "+0530" and "+05:30"; after a colon the minutes are required.
        if (!Number(2, 23, hours) || ((Skip(":") || !rest.empty()) && !Number(2, 59, minutes)))
            return std::nullopt;
        return sign * (hours * TICKS_PER_HOUR + minutes * TICKS_PER_MINUTE);
    }

    std::string_view rest;
};

} // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds)
{
    constexpr auto LIMIT = INT64_MAX / TICKS_PER_MILLISECOND;
    // Clamped before the multiplication, which could overflow otherwise.
    const auto whole = std::clamp(Saturate<std::int64_t>(RoundHalfAway(milliseconds)), -LIMIT, LIMIT);
    return TimeSpan(whole * TICKS_PER_MILLISECOND);
}

std::string TimeSpan::ToString() const
{
    // The parts of a negative span are negative themselves, so the positive counterpart is
    // formatted. Negation saturates, so even the smallest value turns positive and this recurses
    // once.
    if (ticks < 0)
        return "-" + (-*this).ToString();
    auto text = Days() > 0 ? fmt::format("{}.", Days()) : std::string();
    text += fmt::format("{:02}:{:02}:{:02}", Hours(), Minutes(), Seconds());
    if (const auto fraction = ticks % TICKS_PER_SECOND)
        text += fmt::format(".{:07}", fraction);
    return text;
}

DateTime DateTime::FromDate(int year, int month, int day, int hour, int minute, int second)
{
    // With a valid month, a day past its end runs into the next one: 30 February 2023 becomes 2
    // March.
    const auto days = std::chrono::sys_days(CalendarDate(std::clamp(year, 1, 9999), month, day));
    return DateTime((days.time_since_epoch().count() + DAYS_BEFORE_1970) * TICKS_PER_DAY) +
           TimeSpan::FromSeconds(hour * 3600.0 + minute * 60.0 + second);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds)
{
    // A double holds whole milliseconds exactly up to 2^53, far beyond the year 9999, so rounding
    // can't affect a moment within the range.
    return UnixEpoch() + TimeSpan::FromMilliseconds(static_cast<double>(milliseconds));
}

std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    DateReader reader{text};
    int year = 0, month = 0, day = 0;
    // Year 0 and days such as 30 February are refused here, because FromDate would quietly turn
    // them into other dates.
    if (!reader.Number(4, 9999, year) || !reader.Skip("-") || !reader.Number(2, 12, month) ||
        !reader.Skip("-") || !reader.Number(2, 31, day) || year == 0 || !CalendarDate(year, month, day).ok())
        return std::nullopt;

    const auto timeOfDay = reader.Skip("T ") ? reader.TimeOfDay() : 0;
    const auto offset = reader.ZoneOffset();
    if (!timeOfDay || !offset || !reader.rest.empty())
        return std::nullopt;
    // Local time minus offset is UTC: 01:00+02:00 gives 23:00 on the day before.
    return FromDate(year, month, day) + TimeSpan::FromTicks(*timeOfDay - *offset);
}

std::int64_t DateTime::ToUnixMilliseconds() const
{
    // Dividing each side separately rounds down before 1970 as well: half a millisecond before it
    // gives -1, where dividing the difference would give 0.
    return ticks / TICKS_PER_MILLISECOND - UnixEpoch().ticks / TICKS_PER_MILLISECOND;
}

std::int64_t DateTime::ToUnixSeconds() const
{
    return ticks / TICKS_PER_SECOND - UnixEpoch().ticks / TICKS_PER_SECOND;
}

int DateTime::Year() const
{
    return static_cast<int>(CalendarDate(*this).year());
}

int DateTime::Month() const
{
    return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).month()));
}

int DateTime::Day() const
{
    return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).day()));
}

std::string DateTime::ToString(std::string_view pattern) const
{
    std::string text;
    while (!pattern.empty()) {
        const char symbol = pattern.front();
        // The run length serves as the minimum width: for day 5, "d" gives 5 and "dd" gives 05.
        auto run = std::min(pattern.find_first_not_of(symbol), pattern.size());
        const auto padded = [&](int value) { text += fmt::format("{:0{}}", value, run); };
        switch (symbol) {
        case 'y': padded(run == 2 ? Year() % 100 : Year()); break;
        case 'M': padded(Month()); break;
        case 'd': padded(Day()); break;
        case 'H': padded(Hour()); break;
        case 'm': padded(Minute()); break;
        case 's': padded(Second()); break;
        // Cuts the seven decimals off without rounding; more than seven f still give seven digits.
        case 'f': text += fmt::format("{:07}", ticks % TICKS_PER_SECOND).substr(0, run); break;
        case '\'': {
            // For 'at' with its quotes, `end` is 3 and `run` becomes 4, past the closing quote.
            // Without a closing quote the rest of the pattern is copied.
            const auto end = std::min(pattern.find('\'', 1), pattern.size());
            text += pattern.substr(1, end - 1);
            run = std::min(end + 1, pattern.size());
            break;
        }
        default: text.append(run, symbol);
        }
        pattern.remove_prefix(run);
    }
    return text;
}

} // namespace Tovrik
