#pragma once

#include <string>
#include <typeindex>

namespace Tovrik {

/// The readable name of a type, without the game's namespace, for messages and logs.
std::string TypeName(std::type_index type);

} // namespace Tovrik
