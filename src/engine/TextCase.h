#pragma once

#include <string>
#include <string_view>

namespace Tovrik {

/// Change the letter case of UTF-8 text, by the same rules in every language.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

bool EqualsIgnoreCase(std::string_view a, std::string_view b);

} // namespace Tovrik
