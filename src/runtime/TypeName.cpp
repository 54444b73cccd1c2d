#include "runtime/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Tovrik {

std::string TypeName(std::type_index type)
{
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    std::string name = readable ? readable.get() : type.name();
    for (const std::string_view prefix : {"Tovrik::", "(anonymous namespace)::"}) {
        for (auto at = name.find(prefix); at != std::string::npos; at = name.find(prefix, at))
            name.erase(at, prefix.size());
    }
    return name;
}

} // namespace Tovrik
