#pragma once

#include "content/StringTables.h"

namespace Tovrik::Content {

/// Looks at every file for mistakes that packing does not trip over. To add a check, write a function
/// in Checks.cpp and list it in the table there.
void CheckFiles(const ContentTree& tree, const StringTables& strings, Problems& problems);

} // namespace Tovrik::Content
