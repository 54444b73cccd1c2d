#include "platform/account/DeviceIdentity.h"

#include "engine/Encoding.h"
#include "engine/Files.h"
#include "engine/Folders.h"
#include "engine/Preferences.h"
#include "engine/TextCase.h"
#include "platform/account/AndroidAccountImpl.h"

#include <algorithm>

#include <fmt/format.h>

namespace Tovrik {
namespace {

constexpr std::size_t DEVICE_ID_BYTES = 24;
/// A digest of the id that the last start read or made, never the id itself. It is not the backend's hash of
/// the id either, so that it leads to nothing there.
constexpr const char* ID_DIGEST_KEY = "deviceIdDigest";
constexpr std::string_view UTF8_MARK = "\xEF\xBB\xBF";
constexpr const char* BLANKS = " \t\r\n";

std::optional<LostDeviceId> lost;
std::string inUse;
bool wasStored = false;
bool hadSignedIn = false;
bool wasChanged = false;

std::string DigestOf(const std::string& id)
{
    return Encoding::ToHex(Encoding::HmacSha256("tovrik device id of the last start", id));
}

/// Notes the id in use, and whether the last start used another one.
void Remember(const std::string& id)
{
    const std::string digest = DigestOf(id);
    const std::string before = Preferences::GetString(ID_DIGEST_KEY);
    wasChanged = !before.empty() && before != digest;
    Preferences::SetString(ID_DIGEST_KEY, digest);
}

} // namespace

std::string LoadDeviceId()
{
    namespace fs = std::filesystem;
    const fs::path file = Folders::Data() / "device-id";

    wasStored = false;
    wasChanged = false;
    // This device has signed in before, and so had an id; a first start has none to lose.
    hadSignedIn = Preferences::HasKey(AndroidAccountImpl::LAST_METHOD_KEY);
    if (fs::exists(file)) {
        const auto stored = Files::Read(file);
        // Making a new id over one that is only unreadable for now would lose the account.
        if (!stored)
            throw std::runtime_error("Cannot read " + file.string());
        // A number in hexadecimal, which an editor may leave in capitals, after blanks or after the mark of
        // UTF-8 that some editors begin a file with: the id as it was made signs in.
        std::string_view text = *stored;
        if (text.starts_with(UTF8_MARK))
            text.remove_prefix(UTF8_MARK.size());
        text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
        const std::size_t length = std::min(text.find_first_not_of("0123456789abcdefABCDEF"), text.size());
        if (length == 2 * DEVICE_ID_BYTES) {
            wasStored = true;
            std::string id = ToLower(text.substr(0, length));
            Remember(id);
            inUse = id;
            return id;
        }
        // What is left of it may still be what support needs to find the account. Recorded before it moves:
        // a game ended after that, before it has told the player, would sign in to a new account at the next
        // start without a word.
        const fs::path kept = Files::SetAsideName(file);
        Preferences::AddUntold({DEVICE_ID_SET_ASIDE, kept});
        try {
            Preferences::Save();
        } catch (const PreferencesError& error) {
            // As on a full disk: this start tells of it all the same.
            fmt::print(stderr, "The notice of the damaged device id was not written: {}\n", error.what());
        }
        fs::rename(file, kept);
        lost = LostDeviceId{kept};
    } else if (hadSignedIn) {
        lost = LostDeviceId{};
    }

    std::string id = Encoding::ToHex(Encoding::SecureRandomBytes(DEVICE_ID_BYTES));
    Files::Write(file, id + "\n", Files::Flush::ToDisk, Files::Access::OwnerOnly);
    // The one that it replaces is told of as lost, if at all.
    Remember(id);
    wasChanged = false;
    inUse = id;
    return id;
}

std::string DeviceIdInUse()
{
    return inUse;
}

bool DeviceIdWasStored()
{
    return wasStored;
}

bool DeviceHadSignedIn()
{
    return hadSignedIn;
}

bool DeviceIdWasChanged()
{
    return wasChanged;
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
