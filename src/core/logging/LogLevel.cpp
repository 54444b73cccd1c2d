/*
 * Maps log levels to names and back by position in one table, with plain numbers for levels
 * outside it.
 */
#include "core/logging/LogLevel.h"

#include "core/extensions/Text.h"

#include <algorithm>
#include <array>

namespace Tovrik {
namespace {

// The order fixes the numbers: a name's index plus one is its level, so "Info" is 3.
constexpr std::array<std::string_view, 7> NAMES = {"Trace", "Debug",     "Info", "Warning",
                                                   "Error", "Exception", "None"};

} // namespace

std::string ToString(LogLevel level)
{
    const int number = static_cast<int>(level);
    return number >= 1 && number <= std::ssize(NAMES) ? std::string(NAMES[number - 1])
                                                      : std::to_string(number);
}

std::optional<LogLevel> ParseLogLevel(std::string_view text)
{
    if (const auto name = std::ranges::find(NAMES, text); name != NAMES.end())
        return static_cast<LogLevel>(name - NAMES.begin() + 1);
    // Any integer that fits is accepted, so "42" gives a level that ToString writes as "42" again.
    if (const std::optional<int> number = ParseInt(text))
        return static_cast<LogLevel>(*number);
    return std::nullopt;
}

} // namespace Tovrik
