#include "data/save/SaveGenerators.h"

#include "core/IDateTimeService.h"
#include "model/GameModel.h"
#include "model/UniverseModel.h"

namespace Tovrik {

GenerateSaveUniverseModelCommandHandler::GenerateSaveUniverseModelCommandHandler(
    Lazy<IDateTimeService> dateTimeService, std::shared_ptr<ISaveGameGenerator> gameGenerator,
    std::shared_ptr<ISharedSaveGenerator> sharedGenerator)
    : dateTimeService(std::move(dateTimeService)), gameGenerator(std::move(gameGenerator)),
      sharedGenerator(std::move(sharedGenerator))
{}

SaveUniverseModel GenerateSaveUniverseModelCommandHandler::Handle(const GenerateSaveUniverseModelCommand& cmd)
{
    const auto& active = cmd.UniverseModel->ActiveGameModel;
    TagGameModel(*active, true);
    if (active->BalanceType == BalanceType::Evergreen)
        return {gameGenerator->Handle({active}), sharedGenerator->Handle({active})};

    std::optional<SaveBytes> evergreen;
    if (const auto& parked = cmd.UniverseModel->EvergreenGameModel) {
        TagGameModel(*parked, false);
        evergreen = gameGenerator->Handle({parked});
    }
    return {std::move(evergreen), sharedGenerator->Handle({active}), gameGenerator->Handle({active})};
}

void GenerateSaveUniverseModelCommandHandler::TagGameModel(GameModel& game, bool updateTime)
{
    ++game.SaveVersion;
    ++game.SharedSaveVersion;
    if (updateTime)
        game.SaveTime = dateTimeService->UtcNow();
}

} // namespace Tovrik
