#pragma once

#include "core/ICommandHandler.h"
#include "data/save/SaveUniverseModel.h"

#include <memory>

namespace Tovrik {

class ExternalDataModel;
class GameModel;
class RankCollection;
class UniverseModel;

/// Gives the uncompressed save of one game, which it leaves unchanged. Throws `std::overflow_error`
/// when a number does not fit its field.
struct GenerateSaveGameModelCommand {
    std::shared_ptr<const Tovrik::GameModel> GameModel;
};
using ISaveGameGenerator = ICommandHandler<GenerateSaveGameModelCommand, SaveBytes>;

/// Gives the uncompressed shared save, from the game being played.
struct GenerateSharedSaveGameModelCommand {
    std::shared_ptr<const Tovrik::GameModel> GameModel;
};
using ISharedSaveGenerator = ICommandHandler<GenerateSharedSaveGameModelCommand, SaveBytes>;

/// Counts one more save and gives everything that the stores have to write for it.
struct GenerateSaveUniverseModelCommand {
    std::shared_ptr<Tovrik::UniverseModel> UniverseModel;
};
using ISaveUniverseGenerator = ICommandHandler<GenerateSaveUniverseModelCommand, SaveUniverseModel>;

/// Puts the settings and the chosen saves into the active game model, which must be freshly set up from
/// its balance. Throws `std::out_of_range` when the save is at a rank that the balance does not have.
struct SaveDataToGameModelCommand {
    const Tovrik::ExternalDataModel& ExternalDataModel;
    const RankCollection& Ranks;
};

} // namespace Tovrik
