#include "engine/Handle.h"

#include <cstdlib>
#include <cxxabi.h>

namespace Tovrik {

std::string Detail::ClassName(const std::type_info& type)
{
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    std::string name = readable ? readable.get() : type.name();
    if (name.ends_with('*'))
        name.pop_back();
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void Detail::ThrowEmptyHandle(const std::type_info& type)
{
    throw SceneError("The [" + ClassName(type) + "] has been destroyed or was never set");
}

} // namespace Tovrik
