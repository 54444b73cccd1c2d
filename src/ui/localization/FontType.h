#pragma once

#include "core/EnumNames.h"

namespace Tovrik {

/// The role of a font: headings, running text, or very large figures.
enum class FontType { BlackItalic, Medium, BlackItalicLargeNumbers };

inline EnumTable<FontType> EnumNames(FontType)
{
    static constexpr std::pair<FontType, std::string_view> NAMES[]{
        {FontType::BlackItalic, "BlackItalic"},
        {FontType::Medium, "Medium"},
        {FontType::BlackItalicLargeNumbers, "BlackItalicLargeNumbers"}};
    return NAMES;
}

} // namespace Tovrik
