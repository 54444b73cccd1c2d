/*
 * Reads the device's clock and turns dates into Unix seconds, day numbers and ISO 8601 text, and
 * back. The provider and GetTimeZoneOffset ask Clock at each call and keep nothing. DaysSince
 * builds on ToUnixTime and DayOfEra to compare local days rather than elapsed hours.
 */
#include "analytics/sdk/SdkTime.h"

#include "core/logging/QelLogger.h"
#include "engine/Clock.h"

namespace Tovrik {

DateTime DefaultYeltAnalyticTimeProvider::Now() const
{
    return Clock::LocalNow();
}

DateTime DefaultYeltAnalyticTimeProvider::UtcNow() const
{
    return Clock::UtcNow();
}

namespace DateUtils {

double GetTimeZoneOffset()
{
    return Clock::UtcOffset().TotalHours();
}

std::int64_t ToUnixTime(DateTime date)
{
    return Saturate<std::int64_t>(RoundHalfEven((date - DateTime::UnixEpoch()).TotalSeconds()));
}

DateTime FromUnixTime(std::int64_t seconds)
{
    return DateTime::UnixEpoch().AddSeconds(static_cast<double>(seconds));
}

// Shifting by the offset before the division makes the day turn at local midnight: 82800 (23:00
// UTC) is day 0 at offset 0, but at offset 2 it becomes 90000 and so day 1.
std::int64_t DayOfEra(std::int64_t utcTime, double tzOffset)
{
    return Saturate<std::int64_t>(static_cast<double>(utcTime) + tzOffset * 3600) / 86400;
}

int DaysSince(std::int64_t utcTime, double tzOffset, DateTime utcNow)
{
    return Saturate<int>(DayOfEra(ToUnixTime(utcNow), GetTimeZoneOffset()) - DayOfEra(utcTime, tzOffset));
}

std::string ToISO8601(DateTime date)
{
    return date.ToString("yyyy-MM-ddTHH:mm:ss.fffZ");
}

DateTime ParseISO8601(const std::string& text)
{
    // The fraction before a positive offset is dropped.
    std::string simplified = text;
    // With no dot in the text, the search for a plus starts past the end and finds none, so the
    // text reaches the parser unchanged.
    const std::size_t dot = text.find('.');
    if (const std::size_t plus = text.find('+', dot); plus != std::string::npos)
        simplified.replace(dot, plus - dot, ".000");
    if (const std::optional<DateTime> date = DateTime::Parse(simplified))
        return *date;

    const std::invalid_argument error("The text is not a date.");
    const QelLogger& logger = QelLogger::GetLogger("Tovrik.DateUtils");
    logger.Error("Failed to parse ISO8601 date: {0}, simplifiedDate: {1}, error={2}", text, simplified,
                 error);
    logger.Exception(error);
    return DateTime::MinValue();
}

} // namespace DateUtils
} // namespace Tovrik
