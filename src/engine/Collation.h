#pragma once

#include <string_view>

namespace Tovrik {

/// Whether a dictionary would list `a` before `b`: letter case and accents only settle ties.
bool SortsBeforeAsText(std::string_view a, std::string_view b);

} // namespace Tovrik
