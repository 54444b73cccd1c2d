#include "data/save/SaveStores.h"

#include "core/logging/QelLogger.h"
#include "data/PreferenceKeys.h"
#include "data/save/LocalSaves.h"
#include "data/save/SaveUniverseModel.h"
#include "engine/Folders.h"
#include "engine/Preferences.h"
#include "model/GameModel.h"
#include "model/data/LocalSaveHealth.h"
#include "platform/backend/IPlayFabWrapper.h"

#include <algorithm>

namespace Tovrik {
namespace {

using namespace PreferenceKeys;

std::map<std::string, std::string> TextsByKey(const SaveUniverseModel& data)
{
    std::map<std::string, std::string> texts;
    if (data.EncodedEvergreenGameModel)
        texts[GAME_MODEL] = *data.EncodedEvergreenGameModel;
    if (data.EncodedLteGameModel)
        texts[GAME_MODEL_LTE] = *data.EncodedLteGameModel;
    if (data.EncodedSharedGameModel)
        texts[SHARED_GAME_MODEL] = *data.EncodedSharedGameModel;
    return texts;
}

} // namespace

void PreferencesSaveService::Save(const SaveUniverseModel& data, std::function<void()> onFlushComplete)
{
    Preferences::SetFloat(MUSIC_VOLUME, gameModel->MusicVolume.Value());
    Preferences::SetFloat(SFX_VOLUME, gameModel->SfxVolume.Value());
    Preferences::SetInt(LOW_QUALITY, gameModel->LowQuality.Value());
    Preferences::SetInt(BATTERY_SAVER, gameModel->BatterySaver.Value());
    Preferences::SetInt(PHONE_VIBRATE, gameModel->PhoneVibrate.Value());
    Preferences::SetInt(BUY_ONE_PERCENT, gameModel->BuyOnePercent.Value());
    Preferences::SetInt(GallerySorting(gameModel->BalanceType == BalanceType::Evergreen),
                        static_cast<int>(gameModel->LteGallerySortType));
    std::set<std::string> stored = LocalSaves::Noted();
    for (const auto& [key, text] : TextsByKey(data)) {
        Preferences::SetString(key, text);
        stored.insert(key);
    }
    LocalSaves::Note(stored);
    Flush("The local save failed.");
    onFlushComplete();
}

void PreferencesSaveService::Flush(const char* failure)
{
    // Of the notices that a save adds, those of a file set aside, whose values went on in a new one. A log or
    // journal kept aside beside the file leaves the file as it was, and the next start tells of it.
    const auto begunAnew = [] {
        return std::ranges::count_if(Preferences::Untold(), [](const Preferences::SetAsideNotice& notice) {
            return notice.Of == Preferences::PREFERENCES_COPIED ||
                   notice.Of == Preferences::PREFERENCES_REPLACED;
        });
    };
    const auto untold = begunAnew();
    try {
        Preferences::Save();
        health->Problem.Set(std::nullopt);
        // The file was damaged, and what the game holds went on in a new one. Where that write failed too,
        // the next start tells of it, once it is true.
        if (begunAnew() > untold) {
            QelLogger::GetLogger<PreferencesSaveService>().Error(
                "The file of the saves was damaged, and set aside.");
            health->FilesBegunAnew.Set(health->FilesBegunAnew.Value() + 1);
        }
    } catch (const PreferencesError& error) {
        QelLogger::GetLogger<PreferencesSaveService>().Exception(failure, error);
        // A failure that is neither a full disk nor a refusal still leaves the game unsaved, for a cause that
        // the game does not know: no right that the player gives would mend it.
        health->Problem.Set(error.Problem().value_or(StorageProblem{StorageFault::Unknown, Folders::Data()}));
    }
}

Observable<Unit> PreferencesSaveService::Wipe()
{
    for (const char* key : {GAME_MODEL, GAME_MODEL_LTE, SHARED_GAME_MODEL})
        Preferences::DeleteKey(key);
    LocalSaves::Note({});
    // The keys are gone for this run either way, and the next save takes that to the disk.
    Flush("The local wipe was not written.");
    return Observable<Unit>::Return({});
}

void PlayFabSaveService::Save(const SaveUniverseModel& data, std::function<void()> onFlushComplete)
{
    if (!playFab->IsClientLoggedIn()) {
        onFlushComplete();
        return;
    }
    playFab->UpdateUserData(
        TextsByKey(data), [onFlushComplete](const UpdateUserDataResult&) { onFlushComplete(); },
        [onFlushComplete](const PlayFabError& error) {
            QelLogger::GetLogger<PlayFabSaveService>().Warning("The cloud save failed: [{0}]",
                                                               error.ToString());
            onFlushComplete();
        });
}

Observable<Unit> PlayFabSaveService::Wipe()
{
    return Observable<Unit>::Create([playFab = playFab](Observer<Unit> observer) {
        const auto done = [observer](const auto&...) {
            observer.OnNext({});
            observer.OnCompleted();
        };
        if (!playFab->IsClientLoggedIn()) {
            done();
            return;
        }
        playFab->ExecuteCloudScript("HardReset", done, [observer](const PlayFabError& error) {
            observer.OnError(std::make_exception_ptr(ToException(error)));
        });
    });
}

} // namespace Tovrik
