#include "core/NumberFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace Tovrik {
namespace {

constexpr int LARGEST_UNIT = 306;
constexpr double ALWAYS_UNFORMATTED = 999;

// Rounding works on a value's decimal form, taken to as many digits as its type can vouch for.
constexpr int DOUBLE_DIGITS = 15;
constexpr int FLOAT_DIGITS = 7;

constexpr NumberCulture DEFAULT_CULTURE{"en-US", ",", "."};
constexpr std::pair<int, NumberCulture> CULTURES_BY_LANGUAGE[] = {
    {1, {"ar-AE", ",", "."}},  {14, {"fr-FR", "\u00A0", ","}}, {15, {"de-DE", ".", ","}},
    {21, {"it-IT", ".", ","}}, {22, {"ja-JP", ",", "."}},      {23, {"ko-KR", ",", "."}},
    {28, {"pt-BR", ".", ","}}, {30, {"ru-RU", "\u00A0", ","}}, {34, {"es-ES", ".", ","}},
    {37, {"tr-TR", ".", ","}},
};

const NumberCulture* culture = &DEFAULT_CULTURE;

/// A magnitude as decimal digits, of which the first `Point` stand before the decimal separator.
struct Decimal {
    std::string Digits;
    int Point = 0;

    Decimal(double magnitude, int significantDigits)
    {
        const std::string text = fmt::format("{:.{}e}", magnitude, significantDigits - 1);
        const std::size_t exponent = text.find('e');
        Digits = text.front() + text.substr(2, exponent - 2);
        Point = std::stoi(text.substr(exponent + 1)) + 1;
    }

    /// Keeps the first `count` digits, rounding halves up.
    void Round(int count)
    {
        bool carry = At(count) >= '5';
        Digits.resize(std::clamp<int>(count, 0, Digits.size()));
        while (carry && !Digits.empty() && Digits.back() == '9')
            Digits.pop_back();
        if (carry && Digits.empty()) {
            Digits = "1";
            ++Point;
        } else if (carry) {
            ++Digits.back();
        }
    }

    char At(int index) const { return index >= 0 && index < std::ssize(Digits) ? Digits[index] : '0'; }
    bool IsZero() const { return Digits.find_first_not_of('0') == std::string::npos; }
};

std::string NonFiniteText(double value)
{
    return std::isnan(value) ? "NaN" : value < 0 ? "-Infinity" : "Infinity";
}

std::string GroupedText(double value, int decimals, int significantDigits)
{
    Decimal number(std::abs(value), significantDigits);
    number.Round(number.Point + decimals);

    std::string text = value < 0 && !number.IsZero() ? "-" : "";
    if (number.Point <= 0)
        text += '0';
    for (int i = 0; i < number.Point; ++i) {
        if (i > 0 && (number.Point - i) % 3 == 0)
            text += culture->GroupSeparator;
        text += number.At(i);
    }
    if (decimals > 0)
        text += culture->DecimalSeparator;
    for (int i = 0; i < decimals; ++i)
        text += number.At(number.Point + i);
    return text;
}

/// K, M, B and T, then doubled letters from AA to ZZ, then tripled ones, and so on.
std::string Suffix(int powerOfTen)
{
    static constexpr std::array NAMED = {"", " K", " M", " B", " T"};
    if (powerOfTen / 3 < std::ssize(NAMED))
        return NAMED[powerOfTen / 3];
    // The rule would give an offensive abbreviation here.
    if (powerOfTen == 123)
        return " KFC";
    const int n = (powerOfTen - 15) / 3;
    return ' ' + std::string(2 + n / 26, static_cast<char>('A' + n % 26));
}

} // namespace

std::string NumberFormat::Convert(double unformatted, double largestUnformatted, bool trailingZeros,
                                  bool truncate, bool round)
{
    if (!std::isfinite(unformatted))
        return NonFiniteText(unformatted);
    const double magnitude = std::abs(unformatted);
    if (magnitude <= largestUnformatted || magnitude <= ALWAYS_UNFORMATTED)
        return Grouped(unformatted, trailingZeros ? NUM_DECIMAL_PLACES : 0);

    const int unit = std::min(static_cast<int>(std::floor(std::log10(magnitude) / 3) * 3), LARGEST_UNIT);
    // Large powers of ten are inexact, and their quotient can fall just short: 10^33 must not read 0.99.
    const int thousandths = std::max(static_cast<int>(magnitude / std::pow(10.0, unit - 3)), 1000);

    float mantissa = static_cast<float>(thousandths) / 1000.0f * (unformatted < 0 ? -1.0f : 1.0f);
    if (round)
        mantissa = std::round(mantissa);
    if (truncate)
        mantissa = std::floor(mantissa * 100.0f) / 100.0f;

    std::string text = GroupedText(mantissa, NUM_DECIMAL_PLACES, FLOAT_DIGITS);
    if (!trailingZeros) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.ends_with(culture->DecimalSeparator))
            text.erase(text.size() - culture->DecimalSeparator.size());
    }
    return text + Suffix(unit);
}

std::string NumberFormat::ConvertSn(double unformatted, double largestUnformatted)
{
    if (!std::isfinite(unformatted) || std::abs(unformatted) <= largestUnformatted)
        return Grouped(unformatted);
    Decimal number(std::abs(unformatted), DOUBLE_DIGITS);
    number.Round(1 + NUM_DECIMAL_PLACES);
    return fmt::format("{}{}{}{}{}E{}", unformatted < 0 ? "-" : "", number.At(0), culture->DecimalSeparator,
                       number.At(1), number.At(2), number.Point - 1);
}

std::string NumberFormat::Grouped(double value, int decimals)
{
    return std::isfinite(value) ? GroupedText(value, decimals, DOUBLE_DIGITS) : NonFiniteText(value);
}

void NumberFormat::SetCultureForLanguage(int language)
{
    culture = &DEFAULT_CULTURE;
    for (const auto& [number, candidate] : CULTURES_BY_LANGUAGE) {
        if (number == language)
            culture = &candidate;
    }
}

const NumberCulture& NumberFormat::GetCultureInfo()
{
    return *culture;
}

std::string NumberFormat::ToRomanNumeral(int number)
{
    static constexpr std::pair<int, std::string_view> NUMERALS[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
    if (number < 0)
        throw std::out_of_range(fmt::format("No Roman numeral for [{}]", number));
    if (number == 0)
        return "0";
    std::string text;
    for (const auto& [value, numeral] : NUMERALS) {
        for (; number >= value; number -= value)
            text += numeral;
    }
    return text;
}

std::string NumberFormat::GetOrdinal(int num)
{
    std::string digits = std::to_string(num);
    if (num <= 0)
        return digits;
    if (num % 100 >= 11 && num % 100 <= 13)
        return digits + "th";
    switch (num % 10) {
    case 1: return digits + "st";
    case 2: return digits + "nd";
    case 3: return digits + "rd";
    default: return digits + "th";
    }
}

std::string CurrencyFormatter::operator()(double money, bool trailingZeros, int largest, bool truncate,
                                          bool round) const
{
    if (std::abs(money) <= largest)
        return NumberFormat::Grouped(money);
    return NumberFormat::Convert(money, largest, trailingZeros, truncate, round);
}

} // namespace Tovrik
