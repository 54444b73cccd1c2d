#include "core/NumberFormat.h"

#include <gtest/gtest.h>

#include <limits>

namespace Tovrik {
namespace {

using NumberFormat::Convert;

constexpr int ENGLISH = 10;
constexpr int FRENCH = 14;
constexpr int GERMAN = 15;

class NumberFormatTest : public testing::Test {
    void TearDown() override { NumberFormat::SetCultureForLanguage(ENGLISH); }
};

TEST_F(NumberFormatTest, AmountsStayGroupedUpToTheLimitAndAreShortenedAbove)
{
    const std::pair<double, std::string> cases[] = {
        {0, "0"},
        {0.04, "0"},
        {-0.4, "0"},
        {0.5, "1"},
        {2.5, "3"},
        {-2.5, "-3"},
        {2.4999999999999996, "3"},
        {999.5, "1,000"},
        {999'999, "999,999"},
        {1'000'000, "1.00 M"},
        {1'234'567, "1.23 M"},
        {1'999'999, "1.99 M"},
        {-1'234'567, "-1.24 M"},
        {1.2345e307, "12.34 TTTTT"},
        {std::numeric_limits<double>::max(), "179.76 TTTTT"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
    };
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(CurrencyString(amount), text);
}

TEST_F(NumberFormatTest, OptionsControlZerosTruncationAndRounding)
{
    EXPECT_EQ(Convert(9'999'999'999), "9,999,999,999");
    EXPECT_EQ(Convert(999, 10), "999");
    EXPECT_EQ(Convert(1.005, 10, true), "1.01");
    EXPECT_EQ(Convert(0.005, 10, true), "0.01");
    EXPECT_EQ(Convert(1000, 999), "1 K");
    EXPECT_EQ(Convert(1000, 999, true), "1.00 K");
    EXPECT_EQ(Convert(1500, 999), "1.5 K");
    EXPECT_EQ(Convert(100'000, 999), "100 K");
    EXPECT_EQ(Convert(1235, 999, false, false), "1.24 K");
    EXPECT_EQ(Convert(12'500, 9999, false, true, true), "13 K");
    EXPECT_EQ(Convert(12'499, 9999, false, true, true), "12 K");
    EXPECT_EQ(Convert(999'999.9, 9999), "999.99 K");
    EXPECT_EQ(Convert(999'999.9, 9999, false, false), "1,000 K");
}

TEST_F(NumberFormatTest, EveryPowerOfAThousandHasItsSuffix)
{
    std::vector<std::string> suffixes = {"K", "M", "B", "T"};
    for (std::size_t length = 2; length <= 5; ++length) {
        for (char letter = 'A'; letter <= 'Z'; ++letter)
            suffixes.emplace_back(length, letter);
    }
    suffixes[123 / 3 - 1] = "KFC";

    for (int power = 3; power <= 306; power += 3) {
        const std::string exponent = "e" + std::to_string(power);
        EXPECT_EQ(Convert(std::stod("1" + exponent), 999), "1 " + suffixes[power / 3 - 1]);
        EXPECT_EQ(Convert(std::stod("123.456" + exponent), 999), "123.45 " + suffixes[power / 3 - 1]);
    }
    EXPECT_EQ(Convert(1e306), "1 TTTTT");
}

TEST_F(NumberFormatTest, SeparatorsFollowTheLanguage)
{
    NumberFormat::SetCultureForLanguage(GERMAN);
    EXPECT_EQ(CurrencyString(1'234'567), "1,23 M");
    EXPECT_EQ(CurrencyString(999'999), "999.999");
    EXPECT_EQ(Convert(12'000, 999), "12 K");

    NumberFormat::SetCultureForLanguage(FRENCH);
    EXPECT_EQ(CurrencyString(999'999), "999\u00A0999");

    NumberFormat::SetCultureForLanguage(-1);
    EXPECT_EQ(CurrencyString(999'999), "999,999");
}

TEST_F(NumberFormatTest, ScientificRomanAndOrdinalForms)
{
    EXPECT_EQ(NumberFormat::ConvertSn(9'999'999'999), "9,999,999,999");
    EXPECT_EQ(NumberFormat::ConvertSn(1.234e12), "1.23E12");
    EXPECT_EQ(NumberFormat::ConvertSn(-9.996e12), "-1.00E13");

    EXPECT_EQ(NumberFormat::ToRomanNumeral(0), "0");
    EXPECT_EQ(NumberFormat::ToRomanNumeral(1994), "MCMXCIV");
    EXPECT_THROW(NumberFormat::ToRomanNumeral(-1), std::out_of_range);

    const std::pair<int, std::string> ordinals[] = {
        {0, "0"}, {1, "1st"}, {12, "12th"}, {22, "22nd"}, {103, "103rd"}, {111, "111th"}, {1004, "1004th"}};
    for (const auto& [number, text] : ordinals)
        EXPECT_EQ(NumberFormat::GetOrdinal(number), text);
}

} // namespace
} // namespace Tovrik
