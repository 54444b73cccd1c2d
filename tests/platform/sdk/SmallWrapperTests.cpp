/*
 * Checks two small wrappers: a keychain that stores its entries in a file under the data folder,
 * and a controller that passes the privacy choice on to a social SDK.
 */
#include "engine/Folders.h"
#include "engine/TemporaryFolder.h"
#include "platform/sdk/FacebookController.h"
#include "platform/sdk/IosKeychain.h"

#include <gmock/gmock.h>

namespace Tovrik {
namespace {

using testing::ElementsAre;

TEST(IosKeychain, KeepsSecretsInAFileOnlyThePlayerCanRead)
{
    const TemporaryFolder home;
    // Points the data folder at a temporary one, so that the test neither reads nor changes
    // entries stored elsewhere. It has to precede the first keychain call.
    Folders::UseDataDir(home.Path());
    EXPECT_EQ(IosKeychain::GetString("token"), std::nullopt);
    IosKeychain::SetString("token", "");
    // A second entry must not displace the first; both are read back below.
    IosKeychain::SetString("other", "s3cret");
    EXPECT_EQ(IosKeychain::GetString("token"), "");
    EXPECT_EQ(IosKeychain::GetString("other"), "s3cret");
    const auto file = Folders::Data() / IosKeychain::FILE_NAME;
    // The mask leaves the read, write and execute bits of owner, group and others. Of these just
    // the owner's read and write may be set.
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    Folders::UseDataDir({});
}

struct FakeSocial final : ISocialSdk {
    bool IsInitialized() const override { return initialized; }
    void Init(std::function<void()> done) override
    {
        Calls.push_back("init");
        // Set before `done` runs, so that code in the callback already finds the SDK initialized.
        // The callback runs within Init, which lets the test check at once.
        initialized = true;
        done();
    }
    void ActivateApp() override { Calls.push_back("activate"); }
    void SetAutoLogAppEventsEnabled(bool on) override { Calls.push_back(on ? "events on" : "events off"); }
    void SetAdvertiserIdCollectionEnabled(bool on) override { Calls.push_back(on ? "ids on" : "ids off"); }

    bool initialized = false;
    std::vector<std::string> Calls;
};

TEST(FacebookController, OneControllerReportsEachOpening)
{
    const auto sdk = std::make_shared<FakeSocial>();
    FacebookController first(sdk);
    {
        // Created while `first` exists, so it is not in charge, and its OnGameStarted must leave
        // no call behind.
        FacebookController second(sdk);
        EXPECT_FALSE(second.IsInCharge());
        second.OnGameStarted(false);
    }
    EXPECT_TRUE(first.IsInCharge());
    first.OnGameStarted(true);
    first.OnGameStarted(false);
    // The flag is turned round on its way: true switches events and ids off, false switches them
    // on. Initializing and activating happen once for both openings.
    EXPECT_THAT(sdk->Calls, ElementsAre("init", "activate", "events off", "ids off", "events on", "ids on"));
}

} // namespace
} // namespace Tovrik
