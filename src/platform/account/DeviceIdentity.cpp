#include "platform/account/DeviceIdentity.h"

#include "engine/Encoding.h"
#include "engine/Files.h"
#include "engine/Folders.h"
#include "engine/Preferences.h"
#include "platform/account/AndroidAccountImpl.h"

#include <algorithm>

namespace Tovrik {
namespace {

constexpr std::size_t DEVICE_ID_BYTES = 24;

std::optional<LostDeviceId> lost;
bool wasStored = false;
bool hadSignedIn = false;

} // namespace

std::string LoadDeviceId()
{
    namespace fs = std::filesystem;
    const fs::path file = Folders::Data() / "device-id";

    wasStored = false;
    // This device has signed in before, and so had an id; a first start has none to lose.
    hadSignedIn = Preferences::HasKey(AndroidAccountImpl::LAST_METHOD_KEY);
    if (fs::exists(file)) {
        const auto stored = Files::Read(file);
        // Making a new id over one that is only unreadable for now would lose the account.
        if (!stored)
            throw std::runtime_error("Cannot read " + file.string());
        const std::size_t length = std::min(stored->find_first_not_of("0123456789abcdef"), stored->size());
        if (length == 2 * DEVICE_ID_BYTES) {
            wasStored = true;
            return stored->substr(0, length);
        }
        // What is left of it may still be what support needs to find the account.
        lost = LostDeviceId{Files::SetAside(file)};
    } else if (hadSignedIn) {
        lost = LostDeviceId{};
    }

    std::string id = Encoding::ToHex(Encoding::SecureRandomBytes(DEVICE_ID_BYTES));
    Files::Write(file, id + "\n", Files::Flush::ToDisk, Files::Access::OwnerOnly);
    return id;
}

bool DeviceIdWasStored()
{
    return wasStored;
}

bool DeviceHadSignedIn()
{
    return hadSignedIn;
}

std::optional<LostDeviceId> TakeLostDeviceId()
{
    return std::exchange(lost, std::nullopt);
}

std::string PreferencesAccountDataProvider::GetLegacyAndroidDeviceId() const
{
    return Preferences::GetString(KEY);
}

void PreferencesAccountDataProvider::ClearLegacyAndroidDeviceId()
{
    Preferences::DeleteKey(KEY);
}

bool PreferencesAccountDataProvider::LegacyHasPreviouslyAttemptedLinking() const
{
    return Preferences::HasKey(ANDROID_GP_PROMPTED_PLAYER_PREF_KEY);
}

} // namespace Tovrik
