#pragma once

// The two halves of applying a save, and what they have in common. Both take verified tables.

#include "data/save/SaveTables.h"
#include "model/GameModel.h"
#include "model/progression/StatisticModel.h"

namespace Tovrik {

class QelLogger;
class RankCollection;

/// Entries that the balance no longer has are skipped, except for resources.
void ProcessSaveGameModel(const Saves::SaveGameModel& save, const RankCollection& ranks, GameModel& game,
                          const QelLogger& logger);

void ProcessSharedSaveGameModel(const Saves::SharedSaveGameModel& save, GameModel& game);

/// A resource that the balance lacks is registered bare, and marked for the save that it came from. So an
/// event that has no use for a shared currency still carries it, and hands it back.
inline void RestoreResource(GameModel& game, const std::string& id, double quantity, bool shared)
{
    if (const auto* onHand = game.Resources->Find(Resources::TryGet(id))) {
        (*onHand)->Set(quantity);
        return;
    }
    const auto bare = std::make_shared<ResourceModel>(ResourceModel{.Id = id, .SharedData = shared});
    Resources::Add(bare);
    game.Resources->Add(bare, std::make_shared<ResourceOnHandQuantity>(quantity));
}

inline void RestoreStatistic(GameModel& game, const Saves::Statistic& saved, bool shared)
{
    game.Stats->Set(Saves::Text(saved.id()), std::make_shared<StatisticModel>(saved.value(), shared));
}

} // namespace Tovrik
