#include "data/save/LocalSaves.h"

#include "core/extensions/Text.h"
#include "data/PreferenceKeys.h"
#include "engine/Preferences.h"

namespace Tovrik::LocalSaves {
namespace {

/// The file's mark of preferences that have held the note, which the rows cannot lose with it.
constexpr int NOTED = 1;

} // namespace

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
    Preferences::SetMark(NOTED);
}

bool WasLost()
{
    // The local store writes the settings in the same transaction as each save and its note, and the file's
    // mark with the note. Earlier versions wrote neither: a hard reset of one of their saves leaves the other
    // with the settings and no note, and nothing lost. Those that wrote the note without the mark deleted it
    // with the last save that a hard reset wiped, and kept the settings: preferences without a save are
    // wiped.
    using namespace PreferenceKeys;
    const bool holdsASave = Preferences::HasKey(GAME_MODEL) || Preferences::HasKey(GAME_MODEL_LTE) ||
                            Preferences::HasKey(SHARED_GAME_MODEL);
    return Preferences::Mark() == NOTED && !Preferences::HasKey(LOCAL_SAVES) &&
           Preferences::HasKey(MUSIC_VOLUME) && holdsASave;
}

} // namespace Tovrik::LocalSaves
