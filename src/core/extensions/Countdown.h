#pragma once

#include "runtime/Time.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Tovrik {

/// Smaller units that a countdown shows beyond its usual two.
enum class AlwaysShow { None = 0, Seconds = 1, Minutes = 2, MinutesAndSeconds = 3 };

namespace FormatExtensions {

inline constexpr const char* LOCALIZATION_SECOND_POSTFIX = "time.s";
inline constexpr const char* LOCALIZATION_MINUTE_POSTFIX = "time.m";
inline constexpr const char* LOCALIZATION_HOUR_POSTFIX = "time.h";
inline constexpr const char* LOCALIZATION_DAY_POSTFIX = "time.d";
inline constexpr const char* NON_BREAKING_SPACE = "\u00A0";

/// Prepares every number with its unit in the current language, so that timers format nothing from frame
/// to frame. Countdowns are blank until the first call.
void GenerateTimeStrings(std::string_view seconds, std::string_view minutes, std::string_view hours,
                         std::string_view days);

} // namespace FormatExtensions

/// A time in its two largest units, such as "5m 30s" or "3d 4h", joined by a non-breaking space. A negative
/// time reads as zero, and one beyond 100 days as "100+d".
std::string ToCountdown(TimeSpan time, AlwaysShow alwaysShow = AlwaysShow::None);

/// These two pass through a 32-bit float.
std::string ToCountdown(double seconds);
std::string ToCountdown(std::int64_t ticks);

/// The text of one timer, rebuilt only when its whole second changes.
class Countdown {
public:
    explicit Countdown(AlwaysShow alwaysShow = AlwaysShow::None) : alwaysShow(alwaysShow) {}

    void SetTime(int seconds);

    const std::string& ToString() const { return formattedString; }
    const std::string& ToString(double seconds);
    const std::string& ToString(std::int64_t ticks);
    const std::string& ToString(TimeSpan time) { return ToString(time.Ticks()); }

private:
    int cachedTime = -1;
    std::string formattedString;
    AlwaysShow alwaysShow;
};

} // namespace Tovrik
