#pragma once

#include "core/EnumNames.h"

namespace Tovrik {

/// The role of a font: headings, running text, very large figures, or running text in bold.
enum class FontType { BlackItalic, Medium, BlackItalicLargeNumbers, MediumBold };

inline EnumTable<FontType> EnumNames(FontType)
{
    static constexpr std::pair<FontType, std::string_view> NAMES[]{
        {FontType::BlackItalic, "BlackItalic"},
        {FontType::Medium, "Medium"},
        {FontType::BlackItalicLargeNumbers, "BlackItalicLargeNumbers"},
        {FontType::MediumBold, "MediumBold"}};
    return NAMES;
}

} // namespace Tovrik
