#pragma once

#include "engine/TextCase.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// For ids and settings: none of this depends on the player's language.

namespace Tovrik {

/// Without the white space at either end.
std::string_view Trim(std::string_view text);

/// Empty pieces are kept, so there is always one more piece than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);

/// Replaces each occurrence from the left; what was put in is not searched again.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// A decimal integer that fits, with an optional sign and white space around it.
std::optional<int> ParseInt(std::string_view text);

/// Whether a switch from outside reads "true", in any letter case.
inline bool IsTrue(std::string_view text)
{
    return EqualsIgnoreCase(Trim(text), "true");
}

} // namespace Tovrik
