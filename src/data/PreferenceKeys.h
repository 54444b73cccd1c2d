#pragma once

#include <string>

/// The preferences that the local store writes and the start-up reads. Players' devices hold them, so the
/// spelling never changes. The three saves go by the same keys in the backend's per-player data.
namespace Tovrik::PreferenceKeys {

inline constexpr const char* GAME_MODEL = "gameModel";
inline constexpr const char* GAME_MODEL_LTE = "gameModelLte";
inline constexpr const char* SHARED_GAME_MODEL = "sharedGameModel";
/// The keys of the saves above that the local store holds, separated by commas.
inline constexpr const char* LOCAL_SAVES = "localSaves";

inline constexpr const char* MUSIC_VOLUME = "musicVolume";
inline constexpr const char* SFX_VOLUME = "sfxVolume";
inline constexpr const char* LOW_QUALITY = "lowQuality";
inline constexpr const char* BATTERY_SAVER = "batterySaver";
inline constexpr const char* PHONE_VIBRATE = "phoneVibrate";
inline constexpr const char* BUY_ONE_PERCENT = "buyOnePercent";

inline constexpr const char* PRIVACY_POLICY_ACCEPTED = "privacyPolicyAccepted";
inline constexpr const char* GAME_VERSION = "gameVersoin";

inline const char* GameSave(bool isEvergreen)
{
    return isEvergreen ? GAME_MODEL : GAME_MODEL_LTE;
}

inline std::string GallerySorting(bool isEvergreen)
{
    return std::string("SortingPref_") + (isEvergreen ? "True" : "False");
}

} // namespace Tovrik::PreferenceKeys
