/*
 * Words the error for using an empty handle.
 */
#include "engine/Handle.h"

#include "runtime/TypeName.h"

namespace Tovrik {

std::string Detail::ClassName(const std::type_info& type)
{
    std::string name = TypeName(type);
    if (name.ends_with('*'))
        name.pop_back();
    // The search runs back from the first `<`, so scopes in template arguments survive:
    // `A::B<C::D>` gives `B<C::D>`.
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void Detail::ThrowEmptyHandle(const std::type_info& type)
{
    throw SceneError("The [" + ClassName(type) + "] has been destroyed or was never set");
}

} // namespace Tovrik
