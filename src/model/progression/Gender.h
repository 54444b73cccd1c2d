#pragma once

#include "core/EnumNames.h"

#include <cstdint>

namespace Tovrik {

/// Of the player's character. Stored in saves; its name picks the career portrait.
enum class Gender : std::uint8_t { Male, Female };

inline EnumTable<Gender> EnumNames(Gender)
{
    using enum Gender;
    static constexpr std::pair<Gender, std::string_view> NAMES[] = {{Male, "Male"}, {Female, "Female"}};
    return NAMES;
}

} // namespace Tovrik
