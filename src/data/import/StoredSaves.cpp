#include "data/import/StoredSaves.h"

#include "core/logging/QelLogger.h"
#include "data/PreferenceKeys.h"
#include "data/save/ExternalDataModel.h"
#include "engine/Encoding.h"
#include "engine/Preferences.h"

namespace Tovrik {
namespace {

/// Returns the key it is kept under, or nothing if an earlier start kept it already.
std::string PutAside(const std::string& store, const std::string& key, const std::string& text)
{
    std::string aside;
    int number = 0;
    do
        aside = Format("{0}.damaged.{1}.{2}", key, store, ++number);
    while (Preferences::HasKey(aside) && Preferences::GetString(aside) != text);
    if (Preferences::HasKey(aside))
        return {};

    // It reaches the disk at the latest in the same write as the save that replaces it.
    Preferences::SetString(aside, text);
    const QelLogger& logger = QelLogger::GetLogger<StoredSaves>();
    logger.Error("The {0} save [{1}] is damaged, and is kept as [{2}].", store, key, aside);
    try {
        Preferences::Save();
    } catch (const PreferencesError& error) {
        logger.Exception(error);
    }
    return aside;
}

} // namespace

void OfferSaves(ExternalDataModel& data, const StoredSaves& saves)
{
    const auto game = Encoding::FromBase64(saves.Game);
    const auto shared = Encoding::FromBase64(saves.Shared);
    const ExternalDataModel::Damage damage = data.Consume({game.value_or(""), shared.value_or("")});
    const auto setAside = [&data](bool isShared, std::string kept) {
        if (!kept.empty())
            data.CopiesSetAside.push_back({.IsShared = isShared, .KeptAs = std::move(kept)});
    };
    if (!game || damage.GameModel)
        setAside(false, PutAside(saves.Store, saves.GameKey, saves.Game));
    if (!shared || damage.SharedGameModel)
        setAside(true, PutAside(saves.Store, PreferenceKeys::SHARED_GAME_MODEL, saves.Shared));
}

} // namespace Tovrik
