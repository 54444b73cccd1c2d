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
    if (text.empty())
        Preferences::DeleteKey(PreferenceKeys::LOCAL_SAVES);
    else
        Preferences::SetString(PreferenceKeys::LOCAL_SAVES, text);
}

} // namespace Tovrik::LocalSaves
