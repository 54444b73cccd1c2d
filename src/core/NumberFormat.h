#pragma once

#include <string>
#include <string_view>

namespace Tovrik {

/// How one locale writes numbers. Digits are grouped by three in all of them.
struct NumberCulture {
    std::string_view Name;
    std::string_view GroupSeparator;
    std::string_view DecimalSeparator;
};

/// Turns quantities into display text in the culture of the game's language: grouped digits up to a limit,
/// and above it a short mantissa with a suffix for each power of 1000 ("1.23 M"). Values that are not
/// finite read "Infinity", "-Infinity" or "NaN".
namespace NumberFormat {

inline constexpr double DEFAULT_UNFORMATTED = 9'999'999'999;
inline constexpr int NUM_DECIMAL_PLACES = 2;

/// Amounts up to 999 are never shortened, whatever the limit. `truncate` floors the mantissa to two
/// decimals, so that the player is never shown more than they have; `round` makes it a whole number.
std::string Convert(double unformatted, double largestUnformatted = DEFAULT_UNFORMATTED,
                    bool trailingZeros = false, bool truncate = true, bool round = false);

/// Grouped digits up to the limit, scientific notation ("1.23E12") above it.
std::string ConvertSn(double unformatted, double largestUnformatted = DEFAULT_UNFORMATTED);

/// Grouped digits with a fixed number of decimals, halves rounded away from zero.
std::string Grouped(double value, int decimals = 0);

/// Takes the engine's language number; a language without a culture of its own gets en-US.
void SetCultureForLanguage(int language);
const NumberCulture& GetCultureInfo();

/// Throws std::out_of_range for a negative number.
std::string ToRomanNumeral(int number);

/// "1st", "12th", "22nd"; zero and negative numbers get no ending.
std::string GetOrdinal(int num);

} // namespace NumberFormat

struct CurrencyFormatter {
    std::string operator()(double money, bool trailingZeros = true, int largest = 999'999,
                           bool truncate = true, bool round = false) const;
};

/// The form in which screens show an amount: whole grouped digits up to `largest`, shortened above it.
/// It is an object so that it can also be handed to an operator, as in `amount.Select(CurrencyString)`.
inline constexpr CurrencyFormatter CurrencyString;

} // namespace Tovrik
