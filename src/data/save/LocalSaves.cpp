#include "data/save/LocalSaves.h"

#include "core/extensions/Text.h"
#include "data/PreferenceKeys.h"
#include "engine/Preferences.h"

namespace Tovrik::LocalSaves {

std::set<std::string> Noted()
{
    std::set<std::string> keys;
    for (std::string& key : Split(Preferences::GetString(PreferenceKeys::LOCAL_SAVES), ','))
        if (!key.empty())
            keys.insert(std::move(key));
    return keys;
}

void Note(const std::set<std::string>& keys)
{
    std::string text;
    for (const std::string& key : keys)
        text += (text.empty() ? "" : ",") + key;
    // Kept when it names none, so that saves that the game wiped are told apart from a note that was lost.
    Preferences::SetString(PreferenceKeys::LOCAL_SAVES, text);
}

bool WasLost()
{
    // The local store writes the settings in the same transaction as each save and its note, as earlier
    // versions wrote them without one. Those versions also deleted the note with the last save that a hard
    // reset wiped, and kept the settings: preferences without a save are wiped, not damaged.
    using namespace PreferenceKeys;
    const bool holdsASave = Preferences::HasKey(GAME_MODEL) || Preferences::HasKey(GAME_MODEL_LTE) ||
                            Preferences::HasKey(SHARED_GAME_MODEL);
    return !Preferences::HasKey(LOCAL_SAVES) && Preferences::HasKey(MUSIC_VOLUME) && holdsASave;
}

} // namespace Tovrik::LocalSaves
