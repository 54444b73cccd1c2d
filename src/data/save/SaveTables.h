#pragma once

// The accessors that the build generates from data/save/schema, and what makes them easier to read:
// a string or a vector that a save does not hold is null, and here reads as empty.

#include "data/save/schema/SaveGameModel.h"
#include "data/save/schema/SharedSaveGameModel.h"

#include <ranges>
#include <string>

namespace Tovrik::Saves {

inline std::string Text(const flatbuffers::String* text)
{
    return text ? text->str() : std::string();
}

/// The tables or strings of a vector, as pointers that are never null.
template <class Entry>
auto Each(const flatbuffers::Vector<flatbuffers::Offset<Entry>>* entries)
{
    return std::views::iota(0u, entries ? entries->size() : 0u) |
           std::views::transform([entries](flatbuffers::uoffset_t index) { return entries->Get(index); });
}

} // namespace Tovrik::Saves
