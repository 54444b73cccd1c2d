/*
 * Keeps an ad loaded for each configured unit and shows it on request. Initialize starts the SDK
 * and creates one MaxSdkAdLoader per unit; each loader then follows the SDK's events, reloading
 * after a failure or a finished ad. A request is mapped from placement to unit to loader, waits
 * once if no ad is ready, and goes to MaxSdkShowAdTask, which turns the events of that showing
 * into a single ShowResult.
 */
#include "platform/ads/MaxSdkAdProvider.h"

#include "core/logging/QelLogger.h"
#include "engine/Application.h"
#include "platform/ads/AdsUtilities.h"
#include "runtime/MessageBroker.h"
#include "runtime/Scheduler.h"

#include <cmath>

namespace Tovrik {
namespace {

/// Leaves a callback that is already on its way the time to beat the watchdog.
constexpr double TIMEOUT_GRACE_SECONDS = 0.1;

} // namespace

MaxSdkAdLoader::MaxSdkAdLoader(Tovrik::AdType adType, std::string adUnitId, std::shared_ptr<IMaxSdkApi> api)
    : AdType(adType), AdUnitId(std::move(adUnitId)), maxSdkApi(std::move(api))
{
    Own(maxSdkApi->AdLoaded())
        .Subscribe([this] {
            isReady.Set(true);
            // The next failure starts again from the shortest delay.
            loadAttempts = 0;
        })
        .AddTo(lifetime);
    Own(maxSdkApi->AdLoadFailed())
        .Subscribe([this] {
            isReady.Set(false);
            // The count is raised before it is used, so the delays run 2, 4, 8 seconds and go on
            // doubling until a load succeeds.
            const TimeSpan delay = TimeSpan::FromSeconds(std::pow(2, ++loadAttempts));
            // Tied to the loader's lifetime, so that a disposed loader does not load again when
            // the delay is over.
            Scheduler::After(delay, [this] { RequestLoad(); }).AddTo(lifetime);
        })
        .AddTo(lifetime);
    Own(maxSdkApi->AdFinished())
        .Subscribe([this] {
            isReady.Set(false);
            // An ad can be shown once, so the next is fetched as soon as this one is over.
            RequestLoad();
        })
        .AddTo(lifetime);
}

void MaxSdkAdLoader::Load()
{
    // Lets the first load through and ignores repeated calls; later loads come from the event
    // handlers above. A loader that is already ready does not use up its first request.
    if (!isReady.Value() && !std::exchange(hasRequestedLoad, true))
        RequestLoad();
}

void MaxSdkAdLoader::RequestLoad()
{
    maxSdkApi->LoadAd(AdType, AdUnitId);
    // Asks at once, because the SDK may already hold an ad for this unit.
    isReady.Set(maxSdkApi->IsAdReady(AdType, AdUnitId));
}

Task<ShowResult> MaxSdkShowAdTask::ShowAdAsync(const MaxSdkAdLoader& loader, std::string placement,
                                               TimeSpan timeoutPeriod, IMaxSdkApi& api,
                                               const QelLogger& logger)
{
    if (!loader.IsReady().Value()) {
        logger.Warning("Trying to show Ad Unit [{0}] while not ready.", loader.AdUnitId);
        co_return ShowResult::NoAdsAvailable;
    }

    const CompletionSource<ShowResult> outcome;
    // An interstitial promises no reward, so closing it counts as finished. A rewarded ad has to
    // earn this through the reward event, and one closed before that event ends as Skipped.
    bool rewardIsDue = loader.AdType == AdType::Interstitial;
    // Declared after the two locals that the handlers capture by reference, so that it is
    // destroyed before them.
    Lifetime listening;
    const auto fail = [&outcome] { outcome.SetResult(ShowResult::Failed); };
    loader.Own(api.AdFailedToDisplay()).Subscribe(fail).AddTo(listening);
    loader.Own(api.ReceivedRewardAdReward())
        .Subscribe([&rewardIsDue] { rewardIsDue = true; })
        .AddTo(listening);
    loader.Own(api.AdFinished())
        .Subscribe([&] { outcome.SetResult(rewardIsDue ? ShowResult::Finished : ShowResult::Skipped); })
        .AddTo(listening);

    // An ad that takes over the screen may pause or unfocus the game before it reports itself.
    const Observable<Unit> appeared = Application::PauseChanged()
                                          .Merge(Application::FocusChanged())
                                          .AsUnit()
                                          .Merge(api.AdDisplayed().AsUnit());
    // A sign of the ad within the period ends the timer without a value, so fail is not called and
    // the ad may run as long as it needs. With no sign and a period of 5 seconds, the request
    // fails after 5.1.
    Scheduler::Timer(timeoutPeriod)
        .TakeUntil(appeared)
        .Delay(TimeSpan::FromSeconds(TIMEOUT_GRACE_SECONDS))
        .Subscribe(fail)
        .AddTo(listening);

    // Comes after all the subscriptions, so that an event raised during the call itself is not
    // missed.
    api.ShowAd(loader.AdType, loader.AdUnitId, placement);
    co_return co_await outcome.GetTask();
}

MaxSdkAdProvider::MaxSdkAdProvider(std::shared_ptr<IMaxSdkApi> api, MaxSdkConfig config)
    : logger(QelLogger::GetLogger<MaxSdkAdProvider>()), config(std::move(config)), maxSdkApi(std::move(api))
{
    maxSdkApi->Initialized()
        .Subscribe([this] {
            logger.Info("MAX SDK Initialized");
            for (const auto& loader : loaders)
                loader->Load();
        })
        .AddTo(lifetime);
    maxSdkApi->AdClicked()
        .Subscribe([this](const MaxSdkAdEvent& ad) { messageBroker->Publish(AdClickedEvent{ad.AdType}); })
        .AddTo(lifetime);
}

// After a reboot the SDK is up before the loaders exist, and each makes its first load when it is asked to
// show.
void MaxSdkAdProvider::Initialize(const std::string& userId, std::shared_ptr<MessageBroker> broker,
                                  bool dataProtectionEnabled, bool)
{
    // Ads calls this once for each kind of ad, and the same object serves two of them; the second
    // call must not start the SDK or replace anything.
    if (std::exchange(initializeStarted, true))
        return;
    // Set before the SDK is started, because the click handler publishes through it.
    messageBroker = std::move(broker);
    maxSdkApi->Initialize(userId, config, !dataProtectionEnabled);
    CreateLoaders(AdType::Interstitial, config.Interstitials);
    CreateLoaders(AdType::RewardedVideo, config.RewardedAds);
}

void MaxSdkAdProvider::Dispose()
{
    // Ends the provider's own subscriptions, then those of the loaders. The loaders stay in the
    // list, since a ShowAdAsync that is still waiting holds a bare pointer to one.
    lifetime.Dispose();
    for (const auto& loader : loaders)
        loader->Dispose();
}

void MaxSdkAdProvider::CreateLoaders(AdType adType, const MaxSdkAds& units)
{
    // A unit listed twice for the same kind of ad gets one loader, which keeps its events from
    // being handled and its ad from being loaded twice.
    for (const MaxSdkAdUnit& unit : units)
        if (!LoaderOfUnit(adType, unit.AdUnit))
            loaders.push_back(std::make_unique<MaxSdkAdLoader>(adType, unit.AdUnit, maxSdkApi));
}

MaxSdkAdLoader* MaxSdkAdProvider::LoaderOfUnit(AdType adType, const std::string& adUnit) const
{
    for (const auto& loader : loaders)
        if (loader->AdType == adType && loader->AdUnitId == adUnit)
            return loader.get();
    return nullptr;
}

MaxSdkAdLoader* MaxSdkAdProvider::LoaderOfPlacement(AdType adType, const std::string& placement) const
{
    // An unknown placement and one with an empty unit are treated alike: neither has a loader.
    const std::string adUnit = config.GetAdUnit(adType, placement).value_or("");
    return adUnit.empty() ? nullptr : LoaderOfUnit(adType, adUnit);
}

Observable<bool> MaxSdkAdProvider::IsAdReady(AdType adType, const std::string& placement) const
{
    const MaxSdkAdLoader* loader = LoaderOfPlacement(adType, placement);
    // The constant stream is not replaced when loaders are created later, so callers should ask
    // after Initialize.
    return loader ? loader->IsReady() : falseProperty;
}

Observable<bool> MaxSdkAdProvider::IsRewardedAdReady(const std::string& placement)
{
    return IsAdReady(AdType::RewardedVideo, placement);
}

Observable<bool> MaxSdkAdProvider::IsInterstitialReady(const std::string& placement) const
{
    return IsAdReady(AdType::Interstitial, placement);
}

Task<ShowResult> MaxSdkAdProvider::ShowRewardedAdAsync(AdRequest request)
{
    return ShowAdAsync(AdType::RewardedVideo, request.Placement);
}

Task<ShowResult> MaxSdkAdProvider::ShowInterstitialAsync(AdRequest request)
{
    return ShowAdAsync(AdType::Interstitial, request.Placement);
}

// Takes the placement by value because it suspends, while the request it came from ends with the
// calling method.
Task<ShowResult> MaxSdkAdProvider::ShowAdAsync(AdType adType, std::string placement)
{
    logger.Info("Show [{0}] Ad: [{1}]", EnumName(adType), placement);
    MaxSdkAdLoader* loader = LoaderOfPlacement(adType, placement);
    if (!loader)
        co_return ShowResult::Failed;
    // Waits the full configured time, even if the ad arrives sooner. The show task then checks
    // readiness again and answers NoAdsAvailable if the wait was in vain.
    if (!loader->IsReady().Value()) {
        loader->Load();
        co_await Scheduler::Timer(TimeSpan::FromSeconds(config.SecondsToWaitForAdToLoad));
    }
    const ShowResult result = co_await MaxSdkShowAdTask::ShowAdAsync(
        *loader, placement, TimeSpan::FromSeconds(config.SecondsBeforeAdWatchTimesOut), *maxSdkApi, logger);
    // This pause delays the answer after a failure or a missing ad as well, not only after one
    // that played.
    co_await Scheduler::Timer(TimeSpan::FromSeconds(config.SecondsToWaitPostAdPlay));
    co_return result;
}

} // namespace Tovrik
