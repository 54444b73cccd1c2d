#pragma once

#include <filesystem>

namespace Tovrik::Bench {

/// Measures the ratios that need no window (offline, save, scale) in a late game on a stepped clock, and
/// prints each side's seconds. Under callgrind it counts each side's instructions instead.
int MeasureCode(const std::filesystem::path& dataDirectory);

} // namespace Tovrik::Bench
