#pragma once

#include <memory>
#include <string>

namespace Tovrik {

class GameModel;
class UniverseModel;

/// The player's settings during one visit of the panel. A change takes effect at once, and is stored with
/// the next local save.
class SettingsViewModel {
public:
    static constexpr float MINIMUM_VALUE_TO_CONSIDER_MUTED = 0.001f;
    static constexpr const char* MUSIC = "music";
    static constexpr const char* SFX = "sfx";

    SettingsViewModel(std::shared_ptr<GameModel> model, std::shared_ptr<UniverseModel> universe);

    bool NotificationsOn();
    void OnVolumeChanged(const std::string& key, float value);
    void OnNotificationChanged(bool muted);
    void OnQualityChanged(bool isHighQuality);
    void OnBatterySaverChanged(bool on);
    void OnAirDropVibrateChanged(bool on);
    void OnBuyOnePercentChanged(bool on);

    /// Ends the visit, with a `MuteEvent` for each channel that it has muted or brought back.
    void Dispose();

    const std::shared_ptr<GameModel> Model;

private:
    static void SendEventIfMuteStatusChanged(const char* key, bool previouslyMuted, float currentValue);

    std::shared_ptr<UniverseModel> universe;
    bool musicMuted;
    bool sfxMuted;
};

} // namespace Tovrik
