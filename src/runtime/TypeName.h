#pragma once

#include <string>
#include <typeindex>

namespace Tovrik {

/// The readable name of a type, without the game's namespace, for messages and logs.
std::string TypeName(std::type_index type);

/// The type's name with its namespaces, as in "Tovrik::KeyNotFoundError" or "std::out_of_range".
std::string FullTypeName(std::type_index type);

} // namespace Tovrik
