#pragma once

#include <string>

namespace Tovrik {

/// This installation's device id, made on first use. It is a secret, since it alone signs the player
/// in: never log it or send it to anyone but the backend. It has a file of its own in the data folder,
/// so that the cloud save can still be reached when the preferences are lost.
std::string LoadDeviceId();

/// What earlier versions of the game may have left in the preferences.
class IPlatformAccountDataProvider {
public:
    virtual ~IPlatformAccountDataProvider() = default;

    /// Empty when there is none.
    virtual std::string GetLegacyAndroidDeviceId() const = 0;
    virtual void ClearLegacyAndroidDeviceId() = 0;
    virtual bool LegacyHasPreviouslyAttemptedLinking() const = 0;
};

class PreferencesAccountDataProvider final : public IPlatformAccountDataProvider {
public:
    static constexpr const char* KEY = "_PA_DeviceId";
    static constexpr const char* ANDROID_GP_PROMPTED_PLAYER_PREF_KEY = "_GPPA_FIRST_TIME";

    std::string GetLegacyAndroidDeviceId() const override;
    void ClearLegacyAndroidDeviceId() override;
    bool LegacyHasPreviouslyAttemptedLinking() const override;
};

} // namespace Tovrik
