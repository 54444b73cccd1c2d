#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Tovrik {

/// This installation's device id, made on first use. It is a secret, since it alone signs the player
/// in: never log it or send it to anyone but the backend. It has a file of its own in the data folder,
/// so that the cloud save can still be reached when the preferences are lost.
///
/// A file that holds no id is kept aside as "device-id.damaged-<n>" before a new id is made, with a notice
/// of it in the preferences' `Untold` (kind `DEVICE_ID_SET_ASIDE`), saved before the file moves, so that a
/// game ended before it told the player tells of it at the next start. So is the loss of a file that an
/// earlier sign-in on this device must have left, though without a notice.
std::string LoadDeviceId();
inline constexpr const char* DEVICE_ID_SET_ASIDE = "device-id";
/// The id that the last `LoadDeviceId` returned, which the game signs in with until it loads one again; empty
/// before the first. Whatever has become of the file since, it is neither read nor written.
std::string DeviceIdInUse();

/// The id that a new one replaced: kept aside where it was damaged, nothing where it was missing.
struct LostDeviceId {
    std::optional<std::filesystem::path> KeptAs;
};

/// Whether the last `LoadDeviceId` read an id that an earlier start had made, rather than making one.
bool DeviceIdWasStored();
/// Whether the preferences said, when the last `LoadDeviceId` ran, that this device had signed in before. A
/// new account for a stored id of such a device is one that the backend has lost.
bool DeviceHadSignedIn();
/// Whether the last `LoadDeviceId` read a sound id other than the one that the start before it read or made,
/// as when the file was replaced by another. Unknown, and false, for preferences of an earlier version.
bool DeviceIdWasChanged();

/// What the last new id replaced, once: the player is to hear of it.
std::optional<LostDeviceId> TakeLostDeviceId();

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
