/*
 * Checks text formatting, dates and rounding against fixed expected values, without a running
 * game. The cases concentrate on the edges: malformed placeholders, ties, values out of range and
 * input that is nearly a date.
 */
#include "runtime/Format.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Tovrik {
namespace {

TEST(Format, FillsPlaceholdersInTheirStyles)
{
    // A name takes the next argument where it first appears and reuses it later. 2.675 gives 2.68
    // although its binary value lies just below the tie, -0.04 loses its sign when it rounds to
    // zero, and a width of four puts three spaces beside the single character ø. The -90061.5
    // seconds are one day, one hour, one minute and 1.5 seconds. A placeholder that cannot be read
    // or filled stays as text.
    const std::pair<std::string, const char*> cases[] = {
        {Format("{1} {0} {1}", "a", 2), "2 a 2"},
        {Format("{who} has {count}, {who}", "Ada", 3), "Ada has 3, Ada"},
        {Format("{0:D2}:{1:D2} {2:D3}", 5, 123, -7), "05:123 -007"},
        {Format("{0:0.#} {1:0.#} {2:0.#} {3:0.00}", 2.0, 2.25, 9.96, 2.675), "2 2.3 10 2.68"},
        {Format("{0:N0} {1:F1} {2:0%} {3:X4}", 1234567, -0.04, 0.125f, 255), "1,234,567 0.0 13% 00FF"},
        {Format("[{0,4}][{0,-4}]", "ø"), "[   ø][ø   ]"},
        {Format("{0} {1} {2} {3}", 0.1 + 0.2, 1e15, 1e-5, 0.1f), "0.3 1E+15 1E-05 0.1"},
        {Format("{0} {1:F2} {2}", std::nan(""), -INFINITY, true), "NaN -Infinity True"},
        {Format("{0}|{1}", std::optional<int>(), TimeSpan::FromSeconds(-90061.5)), "|-1.01:01:01.5000000"},
        {Format("{{0}} {1} {0 {} {0,x} {0,99999} }{0", 7), "{0} {1} {0 {} {0,x} {0,99999} }{0"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

TEST(DateTime, CountsTicksFromYearOneAndStaysInRange)
{
    const auto time = DateTime::FromDate(2024, 2, 29, 13, 5, 9);
    EXPECT_EQ(DateTime::FromDate(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(time.ToUnixSeconds(), 1'709'211'909);
    EXPECT_EQ(time.DayOfWeek(), 4);
    EXPECT_EQ(time.ToString("d.M.yy 'at' HH:mm"), "29.2.24 at 13:05");
    // Results beyond the range stop at its last or first moment instead of wrapping.
    EXPECT_EQ(time.AddDays(1e300).ToString(), "9999-12-31T23:59:59.999Z");
    EXPECT_EQ(time - TimeSpan::MaxValue(), DateTime::MinValue());
}

TEST(DateTime, ReadsIso8601AndNothingElse)
{
    const auto noon = DateTime::FromDate(2026, 3, 1, 12);
    EXPECT_EQ(DateTime::Parse("2026-03-01"), noon.Date());
    EXPECT_EQ(DateTime::Parse("2026-03-01 14:30+02:30"), noon);
    // A tick is 100 ns, so the last two of the nine digits are dropped; rounding would give
    // 1234568.
    EXPECT_EQ(DateTime::Parse("2026-03-01T12:00:00.123456789Z"), noon + TimeSpan::FromTicks(1'234'567));
    for (const auto* bad :
         {"", "2026-02-30", "2026-3-1", "2026-03-01T24:00", "2026-03-01T12:00Zoo", "0000-01-01"})
        EXPECT_EQ(DateTime::Parse(bad), std::nullopt) << bad;
}

TEST(Rounding, NarrowingSaturatesAndTiesGoTheNamedWay)
{
    // The float is 2^31, one more than an int can hold.
    EXPECT_EQ(Saturate<int>(2147483648.0f), INT32_MAX);
    EXPECT_EQ(Saturate<std::int64_t>(-1e300), INT64_MIN);
    EXPECT_EQ(Saturate<int>(std::nan("")), 0);
    EXPECT_EQ(Saturate<std::uint8_t>(-1), 0);
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundHalfAway(2.5), 3);
    // Half a millisecond rounds up to a whole one.
    EXPECT_EQ(TimeSpan::FromSeconds(0.0005).Ticks(), TICKS_PER_MILLISECOND);
}

} // namespace
} // namespace Tovrik
