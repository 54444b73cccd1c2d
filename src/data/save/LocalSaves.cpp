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
    // versions wrote them without one.
    return !Preferences::HasKey(PreferenceKeys::LOCAL_SAVES) &&
           Preferences::HasKey(PreferenceKeys::MUSIC_VOLUME);
}

} // namespace Tovrik::LocalSaves
