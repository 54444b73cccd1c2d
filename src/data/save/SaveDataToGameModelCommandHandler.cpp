/*
 * Applies the device's settings and both saves to the one game model that the handler was given.
 * Handle fixes the order: settings, game save, shared save, then a correction of the season's end.
 * Each later step may overwrite what an earlier one wrote.
 */
#include "data/save/SaveDataToGameModelCommandHandler.h"

#include "core/IDateTimeService.h"
#include "core/logging/QelLogger.h"
#include "data/save/ExternalDataModel.h"
#include "data/save/SaveReading.h"
#include "model/events/SupremePass.h"

namespace Tovrik {
namespace {

/// Older tables, and the empty ones of a new player, are not applied.
constexpr int OLDEST_DATA_VERSION = 9;
/// The end of the season that a game of this version left in the shared save cannot be trusted.
constexpr int DATA_VERSION_WITH_BAD_SEASON_END = 11;

// A volume that was never stored counts as full, 1.
float Volume(const ExternalDataModel& data, const std::string& key)
{
    const auto found = data.Volumes.find(key);
    return found == data.Volumes.end() ? 1 : found->second;
}

// A number outside RARITY to PRICE falls back to RARITY, so the model does not receive a sort type
// that has no meaning.
SortType ToSortType(int stored)
{
    const auto sortType = static_cast<SortType>(stored);
    return sortType >= SortType::RARITY && sortType <= SortType::PRICE ? sortType : SortType::RARITY;
}

} // namespace

SaveDataToGameModelCommandHandler::SaveDataToGameModelCommandHandler(
    std::shared_ptr<GameModel> gameModel, std::shared_ptr<IDateTimeService> dateTimeService)
    : gameModel(std::move(gameModel)), dateTimeService(std::move(dateTimeService))
{}

void SaveDataToGameModelCommandHandler::Handle(const SaveDataToGameModelCommand& cmd)
{
    const auto& data = cmd.ExternalDataModel;
    ApplySettings(data);
    // Each save is judged by its own version, so one can be applied while the other is skipped.
    // The settings above do not depend on either.
    if (data.SaveGameModel->data_version() >= OLDEST_DATA_VERSION)
        ProcessSaveGameModel(*data.SaveGameModel, cmd.Ranks, *gameModel,
                             QelLogger::GetLogger<SaveDataToGameModelCommandHandler>());
    if (data.SharedSaveGameModel->data_version() >= OLDEST_DATA_VERSION)
        ProcessSharedSaveGameModel(*data.SharedSaveGameModel, *gameModel);
    // Has to come last, because restoring the shared save sets the same end date.
    PostProcessSeasonTimeFixes(data);
}

void SaveDataToGameModelCommandHandler::ApplySettings(const ExternalDataModel& data)
{
    gameModel->MusicVolume.Set(Volume(data, "music"));
    gameModel->SfxVolume.Set(Volume(data, "sfx"));
    gameModel->LoadTime = dateTimeService->UtcNow();
    gameModel->LowQuality.Set(data.LowQuality);
    gameModel->BatterySaver.Set(data.BatterySaver);
    gameModel->PhoneVibrate.Set(data.PhoneVibrate);
    gameModel->BuyOnePercent.Set(data.BuyOnePercent);
    gameModel->LteGallerySortType = ToSortType(data.LteGallerySortType);
}

void SaveDataToGameModelCommandHandler::PostProcessSeasonTimeFixes(const ExternalDataModel& data)
{
    // The version tested is that of the game's save, and only an exact 11 matches: with 10 or 12
    // the restored end stays. On a match the season is given its full length again, counted from
    // now.
    if (data.SharedSaveGameModel->player_season() &&
        data.SaveGameModel->data_version() == DATA_VERSION_WITH_BAD_SEASON_END)
        gameModel->PlayerSeasonModel->EndDate.Set(
            dateTimeService->UtcNow().AddSeconds(PlayerSeasonModel::SEASON_LENGTH));
}

} // namespace Tovrik
