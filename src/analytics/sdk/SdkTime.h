#pragma once

#include "runtime/Time.h"

namespace Tovrik {

class IYeltAnalyticTimeProvider {
public:
    virtual ~IYeltAnalyticTimeProvider() = default;

    virtual DateTime Now() const = 0;
    virtual DateTime UtcNow() const = 0;
};

/// The device's clock, which serves until the game brings a better one.
class DefaultYeltAnalyticTimeProvider final : public IYeltAnalyticTimeProvider {
public:
    DateTime Now() const override;
    DateTime UtcNow() const override;
};

/// Analytics dates travel as ISO 8601 text and as Unix seconds. Offsets are hours east of UTC.
namespace DateUtils {

/// The device's, at present.
double GetTimeZoneOffset();

/// To the nearest second; a half goes to the even one.
std::int64_t ToUnixTime(DateTime date);
DateTime FromUnixTime(std::int64_t seconds);

std::int64_t DayOfEra(std::int64_t utcTime, double tzOffset);
/// Local midnights crossed, each end counted in the offset that it had.
int DaysSince(std::int64_t utcTime, double tzOffset, DateTime utcNow);

std::string ToISO8601(DateTime date);
/// Logs an error and gives the earliest date for text that is no date.
DateTime ParseISO8601(const std::string& text);

} // namespace DateUtils
} // namespace Tovrik
