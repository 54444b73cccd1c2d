/*
 * Builds the long-lived services in three groups, clients, analytics and the sign-in, and lends
 * them to whichever container is being set up. Each group sits in an optional, so `Initialize` can
 * run again and create only what is empty. A hard reset empties the sign-in alone, while `Dispose`
 * empties all three and resets the process-wide singletons as well. Subscriptions that must
 * outlast a container hang on `ProcessLifetime`, which is cleared before the objects that they
 * use. `Initialize` must come before the Helpshift and lifecycle calls, as these dereference the
 * optionals unchecked.
 */
#include "app/ApplicationInit.h"

#include "analytics/publisher/MarvexAnalyticService.h"
#include "analytics/sdk/YeltAnalyticsApi.h"
#include "app/Game.h"
#include "core/ReplayBroker.h"
#include "core/extensions/SimpleConfigFile.h"
#include "core/extensions/TaskExtensions.h"
#include "core/extensions/Text.h"
#include "core/logging/LoggerBootstrap.h"
#include "engine/PackagedResources.h"
#include "events/LteLoadingScreenService.h"
#include "model/UniverseModel.h"
#include "model/events/LteModel.h"
#include "platform/account/AndroidAccountImpl.h"
#include "platform/account/DeviceIdentity.h"
#include "platform/account/PlatformAccount.h"
#include "platform/backend/PlayFabCommunicator.h"
#include "platform/backend/PlayFabWrapper.h"
#include "platform/sdk/AppsFlyerApi.h"
#include "platform/sdk/FacebookController.h"
#include "platform/sdk/FirebaseService.h"
#include "platform/sdk/HelpshiftApi.h"
#include "runtime/Container.h"
#include "runtime/MessageBroker.h"
#include "runtime/Scheduler.h"
#include "standins/ads/HarbourRadioAds.h"
#include "standins/analytics/LocalAnalytics.h"
#include "standins/attribution/LocalAttribution.h"
#include "standins/notifications/DesktopNotifications.h"
#include "standins/review/RecordedReviews.h"
#include "standins/signin/RecoveryCodeChooser.h"
#include "standins/signin/RecoveryCodeSignIn.h"
#include "standins/social/LocalSocialNetwork.h"
#include "standins/support/LocalSupportDesk.h"

namespace Tovrik::ApplicationInit {
namespace {

/// The player's session with the backend. It lasts until a hard reboot.
struct SignIn {
    explicit SignIn(std::shared_ptr<RecoveryCodeSignIn> identity)
    {
        // Read first, so that a missing file throws before any client is made. The text is trimmed
        // below because a line break at its end would otherwise become part of the title id.
        const auto titleId = PackagedResources::LoadText("playfab-settings");
        if (!titleId)
            throw std::runtime_error(SimpleConfigFile::MissingFileMessage("playfab-settings"));
        PlayFab = std::make_shared<PlayFabWrapper>(
            std::make_shared<PlayFabCommunicator>(Game::BackendInUse().Url, std::string(Trim(*titleId))),
            PLAYFAB_TIMEOUT_SECONDS);
        PlayFab->SetStandardLoginRequestParams(GetPlayerCombinedInfoRequestParams::Standard());
        Account = std::make_shared<PlatformAccount>(
            std::make_shared<AndroidAccountImpl>(std::make_shared<PreferencesAccountDataProvider>(), PlayFab,
                                                 std::move(identity), LoadDeviceId()));
    }

    // Both are ended explicitly, because the pointers are shared: the account's implementation
    // holds `PlayFab` too, and containers are lent both, so dropping these two need not destroy
    // anything. A constructor that threw never gets here, so neither pointer is null.
    ~SignIn()
    {
        PlayFab->Dispose();
        Account->Dispose();
    }

    std::shared_ptr<IPlayFabWrapper> PlayFab;
    std::shared_ptr<IPlatformAccount> Account;
};

/// `prefix` picks the settings of the production hub or of the testers'. The embedded backend makes up its
/// own key, which is used for no other address.
EventHub HubFromSettings(const std::string& prefix)
{
    // With the prefix "qa-" this reads "qa-address" and "qa-key", and with an empty one "address"
    // and "key". The name has no prefix, so both hubs share it.
    const auto settings = SimpleConfigFile::LoadConfig("event-hub-settings");
    EventHub hub{settings.ValueOr(prefix + "address"), settings.ValueOr("name"),
                 settings.ValueOr(prefix + "key")};
    // Only a hub without an address of its own falls back to the backend in use. The key from the
    // settings then stays unless the backend brings one, so a configured address is never paired
    // with the backend's key.
    if (hub.EndPoint.empty()) {
        const BackendAddress& backend = Game::BackendInUse();
        hub.EndPoint = backend.Url;
        if (!backend.HubKey.empty())
            hub.SharedAccessKey = backend.HubKey;
    }
    return hub;
}

/// The analytics SDKs, and the local stand-ins behind them.
struct Analytics {
    void LendTo(Container& container) const
    {
        container.Borrowed<IAnalyticsPlugin>(Plugin);
        container.Borrowed<IYeltAnalytics>(Yelt);
        container.Borrowed<QaEventHub>(QaHub);
        container.Borrowed<IFirebaseSdk>(Milestones);
        container.Borrowed<FirebaseService>(Firebase);
        container.Borrowed<IDeltaDnaSdk>(ProductEvents);
    }

    // Members are initialized in the order of their declaration: `Plugin` has to stay above
    // `Yelt`, and `Milestones` above `Firebase`, since the later one is built from the earlier.
    std::shared_ptr<IAnalyticsPlugin> Plugin = std::make_shared<DesktopAnalyticsPlugin>();
    std::shared_ptr<IYeltAnalytics> Yelt = std::make_shared<YeltAnalyticsApi>(
        std::make_shared<AzureEventDispatcher>(HubFromSettings("")), Plugin);
    std::shared_ptr<QaEventHub> QaHub = std::make_shared<QaEventHub>(QaEventHub{HubFromSettings("qa-")});
    std::shared_ptr<IFirebaseSdk> Milestones = std::make_shared<MilestoneJournal>();
    std::shared_ptr<FirebaseService> Firebase = std::make_shared<FirebaseService>(Milestones);
    std::shared_ptr<IDeltaDnaSdk> ProductEvents = std::make_shared<ProductEventJournal>();
    // Kept in this struct so that `Dispose` drops it together with the SDK; the next game then
    // starts with false and subscribes again.
    bool IsYeltRegistered = false;
};

/// The clients that are made once and last as long as the game runs.
struct Clients {
    // The address is read once, when `clients` is filled, so the backend must have been chosen by
    // then. A later change of address would not reach this object.
    std::shared_ptr<RecoveryCodeSignIn> Identity =
        std::make_shared<RecoveryCodeSignIn>(Game::BackendInUse().Url);
    std::shared_ptr<HarbourRadioAds> Ads = std::make_shared<HarbourRadioAds>();
    std::shared_ptr<DesktopNotifications> Notifications =
        std::make_shared<DesktopNotifications>(Application::FocusChanged());
    std::shared_ptr<RecordedReviews> Reviews = std::make_shared<RecordedReviews>();
    std::shared_ptr<HelpshiftApi> Support =
        std::make_shared<HelpshiftApi>(std::make_shared<LocalSupportDesk>());
    std::shared_ptr<FacebookController> Social =
        std::make_shared<FacebookController>(std::make_shared<LocalSocialNetwork>());
    std::shared_ptr<IAppsFlyerApi> Attribution =
        std::make_shared<AppsFlyerApi>(std::make_shared<LocalAttribution>());
};

std::optional<Clients> clients;
std::optional<Analytics> analytics;
// Apart from `clients`, so that a hard reset can end the session while the identity and the other
// clients live on.
std::optional<SignIn> signIn;

/// The embedded backend makes up its own token; for any other it is a setting.
void ConfigureLoggers()
{
    const BackendAddress& backend = Game::BackendInUse();
    const std::string configured = SimpleConfigFile::LoadConfig("loggly-settings").ValueOr("customer-token");
    LoggerBootstrap::StartRemoteLogging(backend.Url,
                                        backend.LogToken.empty() ? configured : backend.LogToken);
}

// The universe is a process-wide object that is never destroyed between games, so its references
// to the last game's balances, models and locations have to be dropped by hand.
void Forget(UniverseModel& universe)
{
    universe.ActiveLte = LteModel::Evergreen();
    universe.LteSchedule->Locked = false;
    universe.LteSchedule->Clear();
    universe.EvergreenBalance = universe.LteBalance = nullptr;
    universe.EvergreenGameModel = universe.LteGameModel = nullptr;
    universe.ClientOverrides = {};
    universe.Locations.clear();
    universe.Reset();
}

} // namespace

void Initialize(Container& container)
{
    // `clients` stands for `analytics` as well: the two are filled together here and emptied
    // together in `Dispose`. Logging is set up first, so whatever the constructors log comes after
    // it.
    if (!clients) {
        ConfigureLoggers();
        clients.emplace();
        analytics.emplace();
        // Not awaited, so the start goes on while Firebase gets ready. The task is tied to the
        // process and not to the container, and so may run on across a reboot.
        FireAndForget(analytics->Firebase->InitializeAsync(), ProcessLifetime(),
                      QelLogger::GetLogger<FirebaseService>());
    }
    // Empty at the first start and after `HardResetDispose`. A new session is then made around the
    // same `Identity`; after any other reboot the existing session is lent again.
    if (!signIn)
        signIn.emplace(clients->Identity);

    analytics->LendTo(container);
    container.Borrowed<MessageBroker>(MessageBroker::Default());
    container.Borrowed<IPlayFabWrapper>(signIn->PlayFab);
    container.Borrowed<IPlatformAccount>(signIn->Account);
    container.Borrowed<RecoveryCodeSignIn>(clients->Identity);
    // The exception among these: the container makes and owns its chooser, so each container has
    // its own.
    container.Singleton<IIdentityChooser, RecoveryCodeChooser>();
    container.Borrowed<DesktopNotifications>(clients->Notifications);
    // The interface resolves to the object lent on the line above, so both types lead to one
    // instance. `IMaxSdk` and `HarbourRadioAds` are paired in the same way below.
    container.Alias<ILocalNotifications, DesktopNotifications>();
    container.Borrowed<IReviewClient>(clients->Reviews);
    container.Borrowed<HarbourRadioAds>(clients->Ads);
    container.Alias<IMaxSdk, HarbourRadioAds>();
    container.Borrowed<IAppsFlyerApi>(clients->Attribution);
    container.Borrowed<IHelpshiftApi>(clients->Support);
    container.Borrowed<FacebookController>(clients->Social);
}

void InitializeHelpshift(bool dataProtectionEnabled)
{
    HelpshiftConfig config = HelpshiftConfig::Load();
    config.FullPrivacy = dataProtectionEnabled;
    clients->Support->Initialize(config);
}

void RegisterYeltAnalyticsLifecycleEvents()
{
    // Sets the flag and tests its old value in one step, so that a reboot that calls this again
    // does not make the SDK count each frame twice.
    if (std::exchange(analytics->IsYeltRegistered, true))
        return;
    Scheduler::EveryFrame()
        .Subscribe(
            [](TimeSpan frame) { analytics->Yelt->OnUpdate(static_cast<float>(frame.TotalSeconds())); })
        .AddTo(ProcessLifetime());
    Application::PauseChanged()
        .Subscribe([](bool isPaused) { analytics->Yelt->OnPauseChanged(isPaused); })
        .AddTo(ProcessLifetime());
}

void HardResetDispose()
{
    signIn.reset();
}

void Dispose()
{
    // Has to come first: the frame and pause handlers dereference `analytics`, which is emptied
    // below. `Game` also gets here after a start that stopped at an unusable file, where the
    // optionals may still be empty and resetting them does nothing.
    ProcessLifetime().Clear();
    signIn.reset();
    clients.reset();
    analytics.reset();
    ReplayBroker::Default()->Reset();
    LteLoadingScreenService::Instance()->Reset();
    Forget(*UniverseModel::Instance());
}

Lifetime& ProcessLifetime()
{
    // Made at the first call and kept until the process ends. `Dispose` clears it without
    // replacing it, so the next game adds its subscriptions to the same object.
    static Lifetime lifetime;
    return lifetime;
}

} // namespace Tovrik::ApplicationInit
