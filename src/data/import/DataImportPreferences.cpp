#include "data/import/DataImportPreferences.h"

#include "core/logging/QelLogger.h"
#include "data/PreferenceKeys.h"
#include "data/import/StoredSaves.h"
#include "data/save/ExternalDataModel.h"
#include "engine/Preferences.h"

namespace Tovrik {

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
        if (saves.Game.empty() && saves.Shared.empty())
            return;
        QelLogger::GetLogger<DataImportPreferences>().Debug("Loading the local save data of [{0}].", key);
        OfferSaves(data, saves);
    });
}

} // namespace Tovrik
