#include "data/import/DataImportPreferences.h"

#include "core/logging/QelLogger.h"
#include "data/PreferenceKeys.h"
#include "data/import/StoredSaves.h"
#include "data/save/ExternalDataModel.h"
#include "data/save/LocalSaves.h"
#include "engine/Preferences.h"

namespace Tovrik {
namespace {

/// A save that the local store holds by its own note, gone or empty in preferences that are otherwise whole,
/// is lost as surely as with an emptied file. The file is kept aside as it is now, and is told of as one.
void KeepLostCopiesAside(ExternalDataModel& data, const StoredSaves& saves)
{
    std::set<std::string> stored = LocalSaves::Noted();
    // Where the note went with the row, the store held the game's save and the shared one all the same, as
    // it holds them from its first save on; an event's game is held only once that event is played.
    const bool noteLost = LocalSaves::WasLost();
    const auto isLost = [&](const std::string& key, const std::string& text) {
        const bool heldAlways = key == PreferenceKeys::GAME_MODEL || key == PreferenceKeys::SHARED_GAME_MODEL;
        return text.empty() && (stored.contains(key) || Preferences::HasKey(key) || (noteLost && heldAlways));
    };
    ExternalDataModel::LostLocalCopies lost{.Game = isLost(saves.GameKey, saves.Game),
                                            .Shared =
                                                isLost(PreferenceKeys::SHARED_GAME_MODEL, saves.Shared)};
    if (!lost.Game && !lost.Shared)
        return;

    const QelLogger& logger = QelLogger::GetLogger<DataImportPreferences>();
    try {
        lost.KeptAs = Preferences::KeepCopyAside().string();
        // Written with the removal of the lost saves below, which the next start would not find lost again.
        Preferences::AddUntold({ExternalDataModel::LOST_COPIES_KEPT_ASIDE, lost.KeptAs});
    } catch (const std::exception& error) {
        logger.Exception("The preferences that lost a save could not be copied.", error);
    }
    // Told once: the next save stores them again.
    for (const auto& [isGone, key] :
         {std::pair{lost.Game, saves.GameKey},
          std::pair{lost.Shared, std::string(PreferenceKeys::SHARED_GAME_MODEL)}}) {
        if (!isGone)
            continue;
        Preferences::DeleteKey(key);
        stored.erase(key);
    }
    LocalSaves::Note(stored);
    try {
        Preferences::Save();
    } catch (const PreferencesError& error) {
        logger.Exception(error);
    }
    data.LocalCopiesLost = lost;
}

} // namespace

Observable<Unit> DataImportPreferences::Go(ExternalDataModel& data, bool isEvergreen)
{
    return Observable<Unit>::Return({}).Do([&data, isEvergreen] {
        using namespace PreferenceKeys;
        data.Volumes["music"] = Preferences::GetFloat(MUSIC_VOLUME, 1);
        data.Volumes["sfx"] = Preferences::GetFloat(SFX_VOLUME, 1);
        data.LowQuality = Preferences::GetInt(LOW_QUALITY) == 1;
        data.BatterySaver = Preferences::GetInt(BATTERY_SAVER) == 1;
        data.PhoneVibrate = Preferences::GetInt(PHONE_VIBRATE) == 1;
        data.BuyOnePercent = Preferences::GetInt(BUY_ONE_PERCENT) == 1;
        data.LteGallerySortType = Preferences::GetInt(GallerySorting(isEvergreen));

        const char* key = PreferenceKeys::GameSave(isEvergreen);
        const StoredSaves saves{"local", key, Preferences::GetString(key),
                                Preferences::GetString(SHARED_GAME_MODEL)};
        KeepLostCopiesAside(data, saves);
        if (saves.Game.empty() && saves.Shared.empty())
            return;
        QelLogger::GetLogger<DataImportPreferences>().Debug("Loading the local save data of [{0}].", key);
        OfferSaves(data, saves);
    });
}

} // namespace Tovrik
