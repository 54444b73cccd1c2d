#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace Tovrik {

/// The members of an enumeration with their names, as documents, text keys and analytics spell them.
/// An enumeration `E` gets its names by declaring `EnumTable<E> EnumNames(E);` beside it.
template <class E>
using EnumTable = std::span<const std::pair<E, std::string_view>>;

/// The member's name, or its number when it has none (a combination of flags, for example).
template <class E>
std::string EnumName(E value)
{
    for (const auto& [member, name] : EnumNames(value))
        if (member == value)
            return std::string(name);
    return std::to_string(static_cast<long long>(value));
}

/// The member with exactly this name.
template <class E>
std::optional<E> ParseEnum(std::string_view text)
{
    for (const auto& [member, name] : EnumNames(E{}))
        if (name == text)
            return member;
    return std::nullopt;
}

} // namespace Tovrik
