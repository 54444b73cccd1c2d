#pragma once

#include "platform/ads/IAds.h"
#include "runtime/ReactiveProperty.h"

namespace Tovrik {

/// Answers every request at once with the same result.
class AdProviderStub final : public IRewardedAdProvider,
                             public IInterstitialProvider,
                             public IOfferwallProvider {
public:
    // The defaults describe a missing provider: never ready, and each request ends with
    // NoProvider.
    explicit AdProviderStub(ShowResult result = ShowResult::NoProvider, bool isAdReady = false)
        : ReadyStub(isAdReady), Result(result)
    {}

    Observable<bool> IsRewardedAdReady(const std::string&) override { return ReadyStub; }
    Task<ShowResult> ShowRewardedAdAsync(AdRequest) override { return Answer(); }
    Task<ShowResult> ShowInterstitialAsync(AdRequest) override { return Answer(); }
    Task<ShowResult> ShowOfferwallAsync(AdRequest) override { return Answer(); }
    void Initialize(const std::string&, std::shared_ptr<MessageBroker>, bool, bool) override {}
    void Dispose() override {}

    // Both members are public and read anew on use: a new value in ReadyStub reaches those who
    // already subscribed, and a new Result applies from the next request on.
    ReactiveProperty<bool> ReadyStub;
    ShowResult Result;

private:
    // The task is complete when it is returned, so the caller has no ad to wait for.
    Task<ShowResult> Answer() const { return Task<ShowResult>::FromResult(Result); }
};

/// Hands each request to the provider of its kind of ad, and announces its start and its end.
class Ads final : public IAds {
public:
    Ads(std::shared_ptr<IInterstitialProvider> interstitialProvider,
        std::shared_ptr<IRewardedAdProvider> rewardedAdProvider,
        std::shared_ptr<IOfferwallProvider> offerwallProvider, std::shared_ptr<MessageBroker> messageBroker);

    Observable<bool> IsRewardedAdReady(const std::string& placement) override;
    void Initialize(const std::string& userId, bool dataProtectionEnabled, bool trackingEnabled) override;
    Task<ShowResult> ShowRewardedAdAsync(AdRequest request) override;
    // Not part of IAds: whoever wants an interstitial or an offerwall needs the Ads type itself.
    Task<ShowResult> ShowAdAsync(AdRequest request, AdType adType);

    /// From now on every request gets this result without an ad.
    void UseAdStubs(ShowResult result, bool isReady);
    void Dispose();

private:
    // Grouped so that one copy keeps all three providers alive for the length of a request.
    struct Providers {
        Task<ShowResult> Show(const AdRequest& request, AdType adType) const;

        std::shared_ptr<IInterstitialProvider> Interstitial;
        std::shared_ptr<IRewardedAdProvider> Rewarded;
        std::shared_ptr<IOfferwallProvider> Offerwall;
    };

    // Shared pointers that may name the same object more than once, so its Initialize and Dispose
    // can be called several times.
    Providers providers;
    std::shared_ptr<MessageBroker> messageBroker;
    bool isInitialized = false;
};

} // namespace Tovrik
