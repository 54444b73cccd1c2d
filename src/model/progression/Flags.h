#pragma once

#include "model/GameModel.h"

namespace Tovrik {

/// Each value that the flag is given from now on, whether it is new or replaced.
inline Observable<std::uint8_t> FlagChanges(const GameModel& game, const std::string& key)
{
    const auto isIt = [key](const auto& change) { return change.Key == key; };
    using Added = DictionaryEvent<std::string, std::uint8_t>;
    using Replaced = DictionaryReplaceEvent<std::string, std::uint8_t>;
    const auto added = game.Flags.ObserveAdd().Where(isIt).Select([](const Added& e) { return e.Value; });
    return added.Merge(
        game.Flags.ObserveReplace().Where(isIt).Select([](const Replaced& e) { return e.NewValue; }));
}

} // namespace Tovrik
