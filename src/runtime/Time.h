#pragma once

#include "runtime/Rounding.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tovrik {

inline constexpr std::int64_t TICKS_PER_MILLISECOND = 10'000;
inline constexpr std::int64_t TICKS_PER_SECOND = 1'000 * TICKS_PER_MILLISECOND;
inline constexpr std::int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
inline constexpr std::int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
inline constexpr std::int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

/// A length of time in ticks of 100 ns. Its arithmetic saturates.
class TimeSpan {
public:
    constexpr TimeSpan() = default;

    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }

    // These round to whole milliseconds, ties away from zero.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1e3); }
    static TimeSpan FromMinutes(double minutes) { return FromMilliseconds(minutes * 6e4); }
    static TimeSpan FromHours(double hours) { return FromMilliseconds(hours * 3.6e6); }
    static TimeSpan FromDays(double days) { return FromMilliseconds(days * 8.64e7); }

    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }

    constexpr std::int64_t Ticks() const { return ticks; }

    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / TICKS_PER_MILLISECOND; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TICKS_PER_SECOND; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) / TICKS_PER_MINUTE; }
    constexpr double TotalHours() const { return static_cast<double>(ticks) / TICKS_PER_HOUR; }
    constexpr double TotalDays() const { return static_cast<double>(ticks) / TICKS_PER_DAY; }

    // The parts of "d.hh:mm:ss.fff"; each has the sign of the whole.
    constexpr int Days() const { return static_cast<int>(ticks / TICKS_PER_DAY); }
    constexpr int Hours() const { return static_cast<int>(ticks / TICKS_PER_HOUR % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / TICKS_PER_MINUTE % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / TICKS_PER_SECOND % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks / TICKS_PER_MILLISECOND % 1000); }

    /// "[-][d.]hh:mm:ss[.fffffff]"
    std::string ToString() const;

    // clang-tidy 14 takes the 0 that a defaulted <=> compares with for a null pointer.
    constexpr auto operator<=>(const TimeSpan&) const = default; // NOLINT(modernize-use-nullptr)
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(SaturatingAdd(ticks, other.ticks)); }
    constexpr TimeSpan operator-(TimeSpan other) const
    {
        return TimeSpan(SaturatingSubtract(ticks, other.ticks));
    }
    constexpr TimeSpan operator-() const { return TimeSpan() - *this; }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

private:
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks(ticks) {}

    std::int64_t ticks = 0;
};

/// A moment in UTC, as ticks of 100 ns since 0001-01-01. It stays within the years 1 to 9999,
/// whatever it is made from.
class DateTime {
public:
    static constexpr std::int64_t MAX_TICKS = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;

    static constexpr DateTime FromTicks(std::int64_t ticks) { return DateTime(ticks); }
    static DateTime FromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);

    /// Reads ISO 8601: a date, optionally a time (after "T" or a blank) with a fraction, and a "Z" or
    /// an offset. Without a zone the time is UTC.
    static std::optional<DateTime> Parse(std::string_view text);

    static constexpr DateTime MinValue() { return {}; }
    static constexpr DateTime MaxValue() { return DateTime(MAX_TICKS); }
    static constexpr DateTime UnixEpoch() { return DateTime(621'355'968'000'000'000); }

    constexpr std::int64_t Ticks() const { return ticks; }
    std::int64_t ToUnixMilliseconds() const;
    std::int64_t ToUnixSeconds() const;

    int Year() const;
    int Month() const;
    int Day() const;
    constexpr int Hour() const { return TimeOfDay().Hours(); }
    constexpr int Minute() const { return TimeOfDay().Minutes(); }
    constexpr int Second() const { return TimeOfDay().Seconds(); }
    constexpr int Millisecond() const { return TimeOfDay().Milliseconds(); }

    /// Sunday is 0.
    constexpr int DayOfWeek() const { return static_cast<int>((ticks / TICKS_PER_DAY + 1) % 7); }
    constexpr DateTime Date() const { return DateTime(ticks - ticks % TICKS_PER_DAY); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks % TICKS_PER_DAY); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    /// Runs of y, M, d, H, m, s and f stand for the parts; text in single quotes and all other
    /// characters are copied.
    std::string ToString(std::string_view pattern = "yyyy-MM-ddTHH:mm:ss.fffZ") const;

    // clang-tidy 14 takes the 0 that a defaulted <=> compares with for a null pointer.
    constexpr auto operator<=>(const DateTime&) const = default; // NOLINT(modernize-use-nullptr)
    constexpr DateTime operator+(TimeSpan span) const { return DateTime(SaturatingAdd(ticks, span.Ticks())); }
    constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks - other.ticks); }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

private:
    constexpr explicit DateTime(std::int64_t value)
        : ticks(value < 0           ? 0
                : value > MAX_TICKS ? MAX_TICKS
                                    : value)
    {}

    std::int64_t ticks = 0;
};

} // namespace Tovrik
