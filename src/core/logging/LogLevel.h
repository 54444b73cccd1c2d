#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tovrik {

/// A logger passes the entries at or above its own level, so one at `None` is silent.
enum class LogLevel { Trace = 1, Debug, Info, Warning, Error, Exception, None };

/// The level's name, or its number when it has none.
std::string ToString(LogLevel level);

/// Reads a level's name, in its exact letter case, or a decimal number.
std::optional<LogLevel> ParseLogLevel(std::string_view text);

} // namespace Tovrik
