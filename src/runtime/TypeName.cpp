/*
 * Turns a type's mangled name into a readable one, then strips the namespace prefixes that a
 * message does not need.
 */
#include "runtime/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <initializer_list>
#include <memory>
#include <string_view>

namespace Tovrik {

namespace {

std::string Demangled(std::type_index type)
{
    // The demangler allocates its result with malloc, hence std::free; on failure it returns null
    // and the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return readable ? readable.get() : type.name();
}

std::string WithoutPrefixes(std::string name, std::initializer_list<std::string_view> prefixes)
{
    for (const std::string_view prefix : prefixes) {
        // Searching resumes where the text was cut, so adjacent prefixes go too. A prefix must not
        // be empty, or the loop would never end.
        for (auto at = name.find(prefix); at != std::string::npos; at = name.find(prefix, at))
            name.erase(at, prefix.size());
    }
    return name;
}

} // namespace

std::string TypeName(std::type_index type)
{
    return WithoutPrefixes(Demangled(type), {"Tovrik::", "(anonymous namespace)::"});
}

std::string FullTypeName(std::type_index type)
{
    return WithoutPrefixes(Demangled(type), {"(anonymous namespace)::"});
}

} // namespace Tovrik
