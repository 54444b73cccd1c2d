/*
 * Turns patterns with placeholders and typed values into text. `FormatList` scans the pattern and
 * hands what stands between two braces to `Fill`, which picks the argument and lets
 * `FormatArgument::Text` render it. Numbers in standard and picture styles go through `Decimal`, a
 * string of digits that `Fixed` rounds, pads and groups. A helper that does not know a style or
 * cannot read its input returns nullopt, and its caller then tries the next way or leaves the text
 * as written.
 */
#include "runtime/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

namespace Tovrik {
namespace {

constexpr int MAX_WIDTH = 1000;
constexpr auto NONE = std::string_view::npos;

// The whole text must be one number that fits the type: "", "2x" and an overflow all give nullopt.
template <class Integer = int>
std::optional<Integer> ParseInteger(std::string_view text)
{
    Integer value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

/// A number as decimal digits, so that rounding sees 2.675 and not the binary fraction below it.
struct Decimal {
    static Decimal OfInteger(std::string_view text)
    {
        const bool negative = text.starts_with('-');
        text.remove_prefix(negative ? 1 : 0);
        return {negative, std::string(text), static_cast<int>(text.size())};
    }

    static Decimal OfReal(double value, int significantDigits)
    {
        // One digit stands before the point in this notation, hence the minus one. With 15 digits
        // 2.675 becomes "2.67500000000000e+00", so the digits start "2675" and `point` is 1.
        auto text = fmt::format("{:.{}e}", std::abs(value), significantDigits - 1);
        const auto mark = text.find('e');
        const int exponent = std::stoi(text.substr(mark + 1));
        text.resize(mark);
        std::erase(text, '.');
        return {value < 0, text, exponent + 1};
    }

    // Rounds to `mostDecimals`, then drops trailing zeros down to `leastDecimals`. With
    // `wholeDigits` 0, a number below one has nothing before its point, as in ".5".
    std::string Fixed(int wholeDigits, int leastDecimals, int mostDecimals, bool grouped) const
    {
        // The extra zero in front takes the last carry, so the loop below always stops: 999.5
        // without decimals is "09995", is cut to "0999" and becomes "1000". A negative `point`
        // adds the zeros that follow the decimal point, as in 0.05.
        std::string all = std::string(static_cast<std::size_t>(1 + std::max(0, -point)), '0') + digits;
        const auto wholeSize = static_cast<std::size_t>(1 + std::max(0, point));
        const auto kept = wholeSize + static_cast<std::size_t>(mostDecimals);
        bool carry = kept < all.size() && all[kept] >= '5';
        // Also lengthens: 5 as "P0" has the digits "05" and `point` 3, and is filled up to "0500".
        all.resize(kept, '0');
        for (auto digit = all.rbegin(); carry; ++digit) {
            carry = *digit == '9';
            *digit = carry ? '0' : static_cast<char>(*digit + 1);
        }

        auto whole = all.substr(0, wholeSize);
        auto decimals = all.substr(wholeSize);
        whole.erase(0, whole.find_first_not_of('0'));
        whole.insert(0, static_cast<std::size_t>(std::max(0, wholeDigits - static_cast<int>(whole.size()))),
                     '0');
        while (std::ssize(decimals) > leastDecimals && decimals.back() == '0')
            decimals.pop_back();
        // Runs from right to left, so that a comma put in does not shift the places still to come:
        // 1234567 turns into "1234,567", then "1,234,567".
        for (auto at = std::ssize(whole) - 3; grouped && at > 0; at -= 3)
            whole.insert(static_cast<std::size_t>(at), ",");

        // Looks at the rounded digits, so -0.4 without decimals gives "0" and not "-0".
        const bool showSign = negative && all.find_first_not_of('0') != NONE;
        return (showSign ? "-" : "") + whole + (decimals.empty() ? "" : ".") + decimals;
    }

    bool negative = false;
    // Without sign or point; `Fixed` puts both back.
    std::string digits;
    int point = 0; ///< How many of the digits stand before the decimal point.
};

std::optional<std::string> InStandardStyle(Decimal number, std::string_view style)
{
    // A lone letter has no precision and takes the default. Longer styles whose rest is not a
    // number from 0 to 99, such as "#,##0", are left to the picture style. The style must not be
    // empty.
    const auto precision = ParseInteger(style.substr(1));
    if (style.size() > 1 && (!precision || *precision < 0 || *precision > 99))
        return std::nullopt;
    const int decimals = precision.value_or(2);
    switch (style.front()) {
    case 'D':
    case 'd': return number.Fixed(std::max(1, precision.value_or(1)), 0, 0, false);
    case 'F':
    case 'f': return number.Fixed(1, decimals, decimals, false);
    case 'N':
    case 'n': return number.Fixed(1, decimals, decimals, true);
    case 'P':
    // Moving the point multiplies by 100 without binary arithmetic: 0.256 as "P0" gives "26 %".
    case 'p': number.point += 2; return number.Fixed(1, decimals, decimals, true) + " %";
    default: return std::nullopt;
    }
}

std::optional<std::string> InPictureStyle(Decimal number, std::string_view style)
{
    if (style.find_first_of("0#") == NONE)
        return std::nullopt;
    const auto first = style.find_first_of("0#.");
    const auto end = style.find_last_of("0#") + 1;
    const auto picture = style.substr(first, end - first);
    const auto whole = picture.substr(0, picture.find('.'));
    // The clamp gives an empty part when the picture has no point; `substr` would throw beyond the
    // end.
    const auto decimals = picture.substr(std::min(whole.size() + 1, picture.size()));
    if (style.find('%') != NONE)
        number.point += 2;
    const auto zeros = [](std::string_view part) { return static_cast<int>(std::ranges::count(part, '0')); };
    // Zeros demand digits, while each place after the point permits one: 1.5 in "0.0#" has one to
    // two decimals and gives "1.5". Text around the picture is copied, a "%" there included.
    return std::string(style.substr(0, first)) +
           number.Fixed(zeros(whole), zeros(decimals), static_cast<int>(decimals.size()),
                        whole.find(',') != NONE) +
           std::string(style.substr(end));
}

std::optional<std::string> InStyle(const Decimal& number, std::string_view style)
{
    if (style.empty())
        return std::nullopt;
    auto text = InStandardStyle(number, style);
    return text ? text : InPictureStyle(number, style);
}

std::optional<std::string> InHexadecimal(std::string_view integer, std::string_view style)
{
    const auto value = ParseInteger<unsigned long long>(integer);
    if (!value || !(style.starts_with('X') || style.starts_with('x')))
        return std::nullopt;
    // The width is a minimum: 255 gives "FF" as "X" and "00FF" as "X4".
    const int width = std::clamp(ParseInteger(style.substr(1)).value_or(1), 1, 99);
    return style.front() == 'X' ? fmt::format("{:0{}X}", *value, width)
                                : fmt::format("{:0{}x}", *value, width);
}

std::string RealText(double value, bool isFloat, std::string_view style)
{
    // NaN and the infinities must leave before `Decimal::OfReal`, which needs digits and an
    // exponent to read.
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    if (style == "R" || style == "r") {
        // The shortest text that reads back as the same number. The cast matters: 0.1f widened to
        // double would show its binary tail.
        auto text = isFloat ? fmt::format("{}", static_cast<float>(value)) : fmt::format("{}", value);
        std::ranges::replace(text, 'e', 'E');
        return text;
    }
    const int significantDigits = isFloat ? 7 : 15;
    if (auto text = InStyle(Decimal::OfReal(value, significantDigits), style))
        return *text;
    // The test for zero keeps the sign of a negative zero out of the text.
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, significantDigits);
}

std::string Padded(std::string text, int width)
{
    // Counts UTF-8 characters by skipping continuation bytes, so an accented letter takes one
    // column. Text that is already wide enough is not cut.
    const auto letters = std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; });
    const auto missing = std::abs(width) - letters;
    if (missing > 0)
        text.insert(width > 0 ? 0 : text.size(), static_cast<std::size_t>(missing), ' ');
    return text;
}

bool IsName(std::string_view text)
{
    const auto isLetter = [](unsigned char c) { return std::isalpha(c) != 0 || c == '_'; };
    return !text.empty() && isLetter(text.front()) &&
           std::ranges::all_of(text, [&](unsigned char c) { return isLetter(c) || std::isdigit(c) != 0; });
}

/// The text for what stands between two braces, if that is a placeholder with an argument.
std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArgument> arguments,
                                std::vector<std::string_view>& names)
{
    // The style is split off first, since it may hold commas itself: in "0,8:#,##0" the width is 8
    // and the style "#,##0".
    const auto colon = placeholder.find(':');
    const auto style = colon == NONE ? std::string_view() : placeholder.substr(colon + 1);
    placeholder = placeholder.substr(0, colon);
    const auto comma = placeholder.find(',');
    const auto width = comma == NONE ? 0 : ParseInteger(placeholder.substr(comma + 1));
    const auto name = placeholder.substr(0, comma);

    auto index = ParseInteger<std::size_t>(name);
    if (IsName(name)) {
        // A name's number is its place among the names seen so far: "{a} {b} {a}" uses arguments
        // 0, 1 and 0.
        index = static_cast<std::size_t>(std::ranges::find(names, name) - names.begin());
        if (*index == names.size())
            names.push_back(name);
    }
    if (!index || *index >= arguments.size() || !width || *width > MAX_WIDTH || *width < -MAX_WIDTH)
        return std::nullopt;
    return Padded(arguments[*index].Text(style), *width);
}

} // namespace

std::string FormatArgument::Text(std::string_view style) const
{
    switch (kind) {
    case Kind::Integer:
        // Tried first, as `InStyle` knows no "X". Integers stay text throughout, so large ones
        // lose no digits to a double.
        if (auto hexadecimal = InHexadecimal(text, style))
            return *hexadecimal;
        return InStyle(Decimal::OfInteger(text), style).value_or(text);
    case Kind::Float:
    case Kind::Double: return RealText(real, kind == Kind::Float, style);
    case Kind::Date: return style.empty() ? date.ToString() : date.ToString(style);
    case Kind::Text: break;
    }
    return text;
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments)
{
    std::string text;
    // These views point into the pattern's characters, which outlive the loop; `remove_prefix`
    // moves only the view.
    std::vector<std::string_view> names;
    while (!pattern.empty()) {
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            text += pattern.front();
            pattern.remove_prefix(2);
            continue;
        }
        // Another opening brace before the closing one rules out a placeholder: in "{a {0}" the
        // first brace is plain text and "{0}" is still filled.
        const auto close = pattern.front() == '{' ? pattern.find_first_of("{}", 1) : NONE;
        if (close != NONE && pattern[close] == '}') {
            if (const auto filled = Fill(pattern.substr(1, close - 1), arguments, names)) {
                // Filled text is not scanned again, so braces inside an argument stay as they are.
                text += *filled;
                pattern.remove_prefix(close + 1);
                continue;
            }
        }
        // After a bad placeholder only its opening brace is copied here; the rest is read on as
        // ordinary text.
        text += pattern.front();
        pattern.remove_prefix(1);
    }
    return text;
}

} // namespace Tovrik
