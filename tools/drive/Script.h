#pragma once

#include "runtime/Time.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Tovrik {

/// A line of a journey is not understood, or its expectation is not met.
class JourneyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One line of a journey.
struct ScriptLine {
    int Number = 0;
    std::string Text;
    std::string Command;
    /// Split at blanks outside double quotes; the quotes are kept.
    std::vector<std::string> Arguments;

    /// The arguments from `first` on as one text, without the quotes round it.
    std::string Rest(std::size_t first = 0) const;
};

/// Leaves out blank lines and comments. Throws `JourneyError` for a quote that is not closed.
std::vector<ScriptLine> ParseScript(std::string_view text);

/// Reads "250ms", "1.5s", "10m", "8h" or "2d".
std::optional<TimeSpan> ParseDuration(std::string_view text);

} // namespace Tovrik
