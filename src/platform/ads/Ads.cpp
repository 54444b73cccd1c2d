/*
 * Routes ad requests to one provider for each kind of ad and reports them on the message broker.
 * ShowRewardedAdAsync is ShowAdAsync with a fixed type; that publishes the start, awaits
 * Providers::Show and publishes the finish. UseAdStubs swaps all three providers at once.
 */
#include "platform/ads/Ads.h"

#include "core/logging/QelLogger.h"
#include "runtime/MessageBroker.h"

namespace Tovrik {

Ads::Ads(std::shared_ptr<IInterstitialProvider> interstitialProvider,
         std::shared_ptr<IRewardedAdProvider> rewardedAdProvider,
         std::shared_ptr<IOfferwallProvider> offerwallProvider, std::shared_ptr<MessageBroker> messageBroker)
    : providers{std::move(interstitialProvider), std::move(rewardedAdProvider), std::move(offerwallProvider)},
      messageBroker(std::move(messageBroker))
{}

void Ads::Initialize(const std::string& userId, bool dataProtectionEnabled, bool trackingEnabled)
{
    // The flag is set by the first call and stays set, so the providers are initialized once at
    // most, even after Dispose or a change to stubs.
    if (std::exchange(isInitialized, true))
        return QelLogger::GetLogger<Ads>().Warning("Trying to initialize Ads again");
    providers.Interstitial->Initialize(userId, messageBroker, dataProtectionEnabled, trackingEnabled);
    providers.Rewarded->Initialize(userId, messageBroker, dataProtectionEnabled, trackingEnabled);
    providers.Offerwall->Initialize(userId, messageBroker, dataProtectionEnabled, trackingEnabled);
}

Observable<bool> Ads::IsRewardedAdReady(const std::string& placement)
{
    // The stream comes from the provider in place at this moment; one obtained before UseAdStubs
    // keeps following the old provider.
    return providers.Rewarded->IsRewardedAdReady(placement);
}

Task<ShowResult> Ads::ShowRewardedAdAsync(AdRequest request)
{
    return ShowAdAsync(std::move(request), AdType::RewardedVideo);
}

Task<ShowResult> Ads::ShowAdAsync(AdRequest request, AdType adType)
{
    messageBroker->Publish(AdStartEvent{adType, request});
    // The provider has to last until its ad is over, even if stubs replace it meanwhile.
    const Providers serving = providers;
    const ShowResult result = co_await serving.Show(request, adType);
    // Reached only with a result: an exception from the provider goes to the caller and leaves the
    // start event without a finish.
    messageBroker->Publish(AdFinishEvent{adType, result, request});
    co_return result;
}

Task<ShowResult> Ads::Providers::Show(const AdRequest& request, AdType adType) const
{
    switch (adType) {
    case AdType::RewardedVideo: return Rewarded->ShowRewardedAdAsync(request);
    case AdType::Interstitial: return Interstitial->ShowInterstitialAsync(request);
    case AdType::OfferWall: return Offerwall->ShowOfferwallAsync(request);
    }
    throw std::out_of_range("adType");
}

void Ads::UseAdStubs(ShowResult result, bool isReady)
{
    // The old providers are shut down before they are let go. An ad still running holds them
    // through its own copy.
    Dispose();
    const auto stub = std::make_shared<AdProviderStub>(result, isReady);
    providers = {stub, stub, stub};
}

void Ads::Dispose()
{
    // An object that fills two slots is disposed twice here.
    providers.Interstitial->Dispose();
    providers.Rewarded->Dispose();
    providers.Offerwall->Dispose();
}

} // namespace Tovrik
