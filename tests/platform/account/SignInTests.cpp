/*
 * Signs a game in on simulated devices against a backend that the tests stop and start at will. A
 * device is an id plus its preferences: a fresh install clears the preferences, while a relaunch
 * keeps them. Link and unlink calls report through two callbacks that write one shared `outcome`,
 * which is read and emptied after the pending work has settled. Tests therefore start one such
 * operation at a time and collect its outcome before the next.
 */
#include "core/ITickObservable.h"
#include "core/TimerService.h"
#include "engine/Preferences.h"
#include "platform/account/AndroidDeviceIdIdentitySource.h"
#include "platform/account/GooglePlayIdentitySource.h"
#include "platform/account/PlayFabOnlineController.h"
#include "support/BackendFixture.h"
#include "support/FakeHttp.h"

namespace Tovrik {
namespace {

const std::string PHONE = "the-id-of-the-first-device";
const std::string TABLET = "the-id-of-the-second-device";

/// The whole sign-in against the real backend.
class SignIn : public BackendFixture {
protected:
    /// Starts the game on a device, with empty preferences.
    void Install(const std::string& device)
    {
        // Cleared before the relaunch, so that the new start already finds nothing stored.
        Preferences::DeleteAll();
        Relaunch(device);
    }

    std::shared_ptr<GooglePlayIdentitySource> Identity() const
    {
        // Looked up on each call instead of being kept, so that a test which relaunches midway
        // gets the source that belongs to the current `account`.
        return account->GetExtension<GooglePlayIdentitySource>();
    }

    PlayFabErrorCode Link(bool force = false)
    {
        account->LinkAccountRecoveryOption(Identity(), force, onSuccess, onError);
        return Outcome();
    }

    PlayFabErrorCode Unlink()
    {
        account->UnLinkAccountRecoveryOption(Identity(), onSuccess, onError);
        return Outcome();
    }

    PlayFabErrorCode Outcome()
    {
        Settle();
        // Emptying `outcome` keeps a later operation from reading this result again. If neither
        // callback has run by now, `value()` throws and the test fails.
        return std::exchange(outcome, std::nullopt).value();
    }

    /// An account on the phone, linked to `code`.
    std::string LinkedPhoneAccount()
    {
        // Leaves the phone as the running device, so a test that needs a second device has to
        // install it afterwards.
        Install(PHONE);
        std::string player = LogIn();
        signIn->ChooseIdentity(code);
        // An EXPECT, because the ASSERT macros return without a value and cannot be used in a
        // function that returns a string.
        EXPECT_EQ(Link(), PlayFabErrorCode::Success);
        return player;
    }

    // One code per test, shared by its devices: choosing it on the tablet presents the same
    // identity that the phone has linked.
    const RecoveryCode code = RecoveryCode::Generate();
    std::optional<PlayFabErrorCode> outcome;
    std::function<void()> onSuccess = [this] { outcome = PlayFabErrorCode::Success; };
    PlayFabErrorCallback onError = [this](const PlayFabError& error) { outcome = error.Error; };
};

TEST_F(SignIn, AFirstStartMakesAnAccountThatSurvivesTheLossOfThePreferences)
{
    const std::string player = LogIn();
    ASSERT_NE(player, "");
    EXPECT_FALSE(Identity()->IsLinked().Value());
    EXPECT_EQ(Preferences::GetString("_PA_PlatformKey"), "Platforms.AndroidDeviceIdPlatformAccount");

    // The argument is evaluated before the call, so the id is read before the preferences are
    // wiped. After that the device id is the one thing left that can lead back to the player.
    Install(LoadDeviceId());
    EXPECT_EQ(LogIn(), player);
}

TEST_F(SignIn, AFirstStartLinksAFreeIdentityUnlessAnEarlierVersionTried)
{
    // The pass with the flag runs first and must leave the code unlinked, which is why the second
    // pass, on another device, still finds it free.
    for (const bool triedBefore : {true, false}) {
        Install(triedBefore ? PHONE : TABLET);
        signIn->ChooseIdentity(code);
        // Has to follow `Install`, which deletes all preferences.
        if (triedBefore)
            Preferences::SetInt("_GPPA_FIRST_TIME", 1);
        LogIn();
        EXPECT_EQ(Identity()->IsLinked().Value(), !triedBefore);
        EXPECT_EQ(Preferences::GetString("_PA_PlatformKey") == "Platforms.GooglePlayPlatformAccount",
                  !triedBefore);
    }
}

TEST_F(SignIn, AFirstStartWhoseIdentityLoginFailsByAccidentDoesNotTakeTheIdentity)
{
    const std::string realAccount = LinkedPhoneAccount();
    Install(TABLET);
    signIn->ChooseIdentity(code);
    backend.Stop();
    account->Login({}, {});
    // Lets the login request fail while the backend is still down. With an earlier restart it
    // might be answered, and the accident would not happen.
    Http::WaitForRequests();
    backend.Start();
    Settle();
    // Shows that the login went on after the failure and made a new account, which is the
    // situation in which the identity could be taken by mistake.
    ASSERT_TRUE(account->LastLoginResult()->NewlyCreated);
    EXPECT_FALSE(Identity()->IsLinked().Value());

    Install(TABLET);
    signIn->ChooseIdentity(code);
    // The tablet's id has an account of its own by now, so reaching the phone's account proves
    // that the code still belongs there.
    EXPECT_EQ(LogIn(), realAccount);
}

TEST_F(SignIn, ARestoreMovesTheDeviceToTheIdentitysAccountForGood)
{
    const std::string first = LinkedPhoneAccount();
    Install(TABLET);
    ASSERT_NE(LogIn(), first);
    // No identity has been chosen on the tablet yet, hence a different error from the one after
    // the choice, where the code turns out to be linked to the phone's account.
    EXPECT_EQ(Link(), PlayFabErrorCode::NotAuthenticated);
    signIn->ChooseIdentity(code);
    EXPECT_EQ(Link(), PlayFabErrorCode::LinkedAccountAlreadyClaimed);

    const auto restore = account->LoginAsync(Identity());
    Settle();
    // The outer result is that of the asynchronous call, the inner one that of the login it
    // carried out.
    EXPECT_EQ(restore.Result().Result().PlayFabId, first);
    EXPECT_TRUE(Identity()->IsLinked().Value());

    Relaunch(TABLET);
    EXPECT_EQ(LogIn(), first);
    // Signing out takes the identity away, so the last login shows that the device itself now
    // leads to the restored account.
    signIn->SignOut();
    Relaunch(TABLET);
    EXPECT_EQ(LogIn(), first);
}

TEST_F(SignIn, AForcedLinkTakesTheIdentityAndOnlyASuccessfulUnlinkSignsOut)
{
    LinkedPhoneAccount();
    Install(TABLET);
    LogIn();
    signIn->ChooseIdentity(code);
    EXPECT_EQ(Link(true), PlayFabErrorCode::Success);
    // Index 0 relies on the phone's account being the first one made in this test. A forced link
    // must remove the code from its former owner.
    EXPECT_FALSE(backend.Operator().Players().at(0).HasRecoveryCode);

    backend.Stop();
    // A failed unlink has to leave both the local sign-in and the link as they were. Otherwise the
    // player would be signed out of an identity that the backend still holds.
    EXPECT_EQ(Unlink(), PlayFabErrorCode::ServiceUnavailable);
    EXPECT_TRUE(signIn->IsAuthenticated());
    EXPECT_TRUE(Identity()->IsLinked().Value());

    backend.Start();
    EXPECT_EQ(Unlink(), PlayFabErrorCode::Success);
    EXPECT_FALSE(signIn->IsAuthenticated());
    EXPECT_FALSE(Identity()->IsLinked().Value());
}

TEST_F(SignIn, AnEarlierDeviceIdLeadsToItsAccountAndIsThenReplaced)
{
    Install(PHONE);
    const std::string player = LogIn();
    // Read from a real login, so that the cases below store the same value the game would.
    const std::string deviceMethod = Preferences::GetString("_PA_PlatformKey");

    const std::vector<std::map<std::string, std::string>> cases = {
        {{"_PA_DeviceId", PHONE}},
        {{"_PA_PlatformKey", deviceMethod}, {"_PA_DeviceId_V2", PHONE}},
        {{"_PA_PlatformKey", deviceMethod}, {"_PA_DeviceId", PHONE}},
        {{"_PA_PlatformKey", "Platforms.Unheard"}, {"_PA_DeviceId", PHONE}}};
    // Grows by a '+' in each round, giving "...second-device+", then "...second-device++". No case
    // can profit from a device that an earlier one has linked, so the stored phone id alone leads
    // to the player.
    std::string device = TABLET;
    for (const auto& preferences : cases) {
        Install(device += '+');
        for (const auto& [key, value] : preferences)
            Preferences::SetString(key, value);
        EXPECT_EQ(LogIn(), player) << device;
        EXPECT_EQ(Preferences::GetString("_PA_DeviceId_V2"), device);
        EXPECT_FALSE(Preferences::HasKey("_PA_DeviceId"));

        // A second install without the stored id proves that the new device id was linked in the
        // backend and not just written to the preferences.
        Install(device);
        EXPECT_EQ(LogIn(), player) << device;
    }
}

TEST_F(SignIn, AFailedRelinkKeepsTheIdsThatLeadToTheAccount)
{
    FakeHttp http;
    // The login succeeds and all other requests fail, so the session exists but the new device id
    // cannot be linked.
    http.Server = [](const HttpRequest& request) {
        return request.Url.ends_with("LoginWithAndroidDeviceID")
                   ? FakeHttp::Ok(R"({"code": 200, "data": {"PlayFabId": "P1", "SessionTicket": "T"}})")
                   : FakeHttp::Offline();
    };
    Install(TABLET);
    Preferences::SetString("_PA_DeviceId", PHONE);
    account->Login({}, {});
    Step(20);

    EXPECT_TRUE(account->IsLoggedIn());
    // Makes sure the link was attempted; without this, the checks below would also pass if no
    // relink had been tried.
    EXPECT_GT(http.CountOf("LinkAndroidDeviceID"), 0);
    // The old id is still the way to the account, so it may be dropped only after the new one has
    // been linked.
    EXPECT_EQ(Preferences::GetString("_PA_DeviceId"), PHONE);
    EXPECT_FALSE(Preferences::HasKey("_PA_DeviceId_V2"));
}

TEST_F(SignIn, AnOutageFailsTheLoginAndLosesNothing)
{
    const std::string player = LinkedPhoneAccount();
    Relaunch(PHONE);
    backend.Stop();
    account->Login({}, onError);
    EXPECT_EQ(Outcome(), PlayFabErrorCode::ServiceUnavailable);

    backend.Start();
    EXPECT_EQ(LogIn(), player);
}

TEST_F(SignIn, OnlyTheRecoveryIdentityCanBeLinkedOrRestoredFrom)
{
    LogIn();
    const auto device = account->GetExtension<AndroidDeviceIdIdentitySource>();
    // Even a forced link is refused for a source that is not the recovery identity.
    account->LinkAccountRecoveryOption(device, true, onSuccess, onError);
    EXPECT_EQ(Outcome(), PlayFabErrorCode::InvalidPlatform);
    account->UnLinkAccountRecoveryOption(device, onSuccess, onError);
    EXPECT_EQ(Outcome(), PlayFabErrorCode::InvalidPlatform);
    EXPECT_EQ(account->LoginAsync(device).Result().Exception().Error.Error,
              PlayFabErrorCode::InvalidPlatform);
}

TEST_F(SignIn, DisposingASourceCancelsItsLogin)
{
    LinkedPhoneAccount();
    const auto device = account->GetExtension<AndroidDeviceIdIdentitySource>();
    const auto byDevice = device->LoginAsync(PHONE, false, {});
    const auto byIdentity = Identity()->LoginAsync({});
    // Disposed before anything settles, so both logins are still open at this point.
    device->Dispose();
    Identity()->Dispose();
    Settle();
    EXPECT_TRUE(byDevice.Result().Cancelled());
    EXPECT_TRUE(byIdentity.Result().Cancelled());
}

TEST_F(SignIn, TheOnlineMonitorStopsTheClockOnlyWhenNoSessionIsLeftAfterTenSeconds)
{
    struct Popup final : IConnectionLostPopup {
        void Show(const std::string&) override { ++Shown; }
        int Shown = 0;
    };

    // Both passes lose the session in the same way; they differ in whether a login succeeds within
    // the ten seconds.
    for (const bool recovers : {true, false}) {
        Relaunch();
        const auto popup = std::make_shared<Popup>();
        const auto timers = std::make_shared<TimerService>(std::make_shared<HotTickObservable>());
        timers->StartClock();
        const PlayFabOnlineController monitor(timers, account, popup, playFab);

        backend.Stop();
        // This login fails because the backend is down. It is restarted right after, so that the
        // login of the recovering pass can succeed.
        LogIn();
        backend.Start();
        Advance(9);
        EXPECT_EQ(popup->Shown, 0);
        if (recovers)
            LogIn();
        // Makes 9 + 2 = 11 seconds, just past the limit.
        Advance(2);
        EXPECT_EQ(popup->Shown, recovers ? 0 : 1);

        const auto ticks = timers->RealTicks();
        Step();
        // One more step moves the clock in the recovering pass, while in the other it must stand
        // still.
        EXPECT_EQ(timers->RealTicks() > ticks, recovers);
    }
}

} // namespace
} // namespace Tovrik
