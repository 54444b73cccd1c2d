#pragma once

#include "model/GameModel.h"
#include "runtime/Rounding.h"

namespace Tovrik {

/// Each later count of whole trophies on hand. Silent in a game without trophies.
inline Observable<int> TrophyCountChanges(const GameModel& game)
{
    for (const auto& [resource, onHand] : *game.Resources)
        if (resource->Id == "trophy")
            return onHand->Changes().Select([](double amount) { return Saturate<int>(amount); });
    return Observable<int>::Never();
}

} // namespace Tovrik
