/*
 * Converts between base-36 text and integers. The three parsers share one 64-bit wrapping sum and
 * differ only in the type they narrow it to.
 */
#include "core/extensions/Base36Helper.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Tovrik::Base36Helper {
namespace {

std::uint64_t WrappingSum(std::string_view input)
{
    std::uint64_t sum = 0;
    for (const char symbol : input) {
        const std::size_t position = CHAR_LIST.find(symbol);
        // Each step moves the digits so far up one place: "1Z" gives 1, then 1 * 36 + 35 = 71.
        sum = sum * BASE + (position == std::string_view::npos ? std::uint64_t(-1) : position);
    }
    return sum;
}

} // namespace

std::string ToString(std::int64_t input)
{
    if (input < 0)
        throw std::out_of_range(fmt::format("Input cannot be negative: input=[{}]", input));
    std::string text;
    // Runs at least once, so zero gives "0" and not an empty text.
    do {
        text.insert(text.begin(), CHAR_LIST[input % BASE]);
        input /= BASE;
    } while (input != 0);
    return text;
}

std::int32_t ToInt(std::string_view input)
{
    return static_cast<std::int32_t>(WrappingSum(input));
}

std::uint32_t ToUint(std::string_view input)
{
    return static_cast<std::uint32_t>(WrappingSum(input));
}

std::int64_t ToLong(std::string_view input)
{
    return static_cast<std::int64_t>(WrappingSum(input));
}

} // namespace Tovrik::Base36Helper
