#pragma once

#include "content/ContentTree.h"

namespace Tovrik::Content {

/// Brings `resources/`, `served/` and `backend/` of the share folder up to date with the content,
/// touching only the files that differ. Returns the blockers; if there are any, nothing is written.
std::vector<std::string> Pack(const std::vector<std::filesystem::path>& roots,
                              const std::filesystem::path& share);

/// Returns the problems that can be found without the game's code.
std::vector<std::string> Check(const std::vector<std::filesystem::path>& roots);

} // namespace Tovrik::Content
