#pragma once

#include "core/OrderedMap.h"

#include <string>
#include <string_view>

namespace Tovrik {

/// Reads the "key = value" texts that hold settings, logger levels and string tables. Blank lines and those
/// whose very first character is "#" are skipped; a line without "=" is a key with an empty value.
namespace SimpleConfigFile {

/// Keys ignore case, and keep the spelling and the order in which they first appear.
using Config = OrderedMap<std::string, std::string>;

/// A repeated key is always warned of. With `warnOnDuplicateKey` its later value wins, without it the first.
Config LoadConfigString(std::string_view data, bool warnOnDuplicateKey = true);

/// Reads a packaged text. Throws std::runtime_error when there is none of that name.
Config LoadConfig(std::string_view resourceFileName, bool warnOnDuplicateKey = true);

std::string MissingFileMessage(std::string_view resourceFileName);

} // namespace SimpleConfigFile
} // namespace Tovrik
