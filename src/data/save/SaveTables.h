#pragma once

// The accessors that the build generates from data/save/schema, and what makes them easier to read:
// a string or a vector that a save does not hold is null, and here reads as empty.

#include "data/save/schema/SaveGameModel.h"
#include "data/save/schema/SharedSaveGameModel.h"

#include <string>
#include <vector>

namespace Tovrik::Saves {

inline std::string Text(const flatbuffers::String* text)
{
    return text ? text->str() : std::string();
}

/// The tables or strings of a vector, as pointers that are never null.
template <class Entry>
std::vector<const Entry*> Each(const flatbuffers::Vector<flatbuffers::Offset<Entry>>* entries)
{
    std::vector<const Entry*> each;
    if (!entries)
        return each;
    each.reserve(entries->size());
    for (flatbuffers::uoffset_t index = 0; index < entries->size(); ++index)
        each.push_back(entries->Get(index));
    return each;
}

} // namespace Tovrik::Saves
