#pragma once

#include "platform/ads/IAds.h"
#include "platform/ads/MaxSdkApi.h"
#include "platform/ads/MaxSdkConfig.h"
#include "runtime/ReactiveProperty.h"

namespace Tovrik {

/// Keeps one ad unit loaded: again after each show, and after a failure with a delay that doubles.
class MaxSdkAdLoader {
public:
    MaxSdkAdLoader(Tovrik::AdType adType, std::string adUnitId, std::shared_ptr<IMaxSdkApi> maxSdkApi);

    /// Only the first call does anything; from then on the loader looks after itself.
    void Load();
    const ReactiveProperty<bool>& IsReady() const { return isReady; }
    void Dispose() { lifetime.Dispose(); }

    /// The events of a stream that are about this unit.
    template <class Event>
    Observable<Event> Own(const Observable<Event>& stream) const
    {
        return stream.Where([this](const Event& ad) { return ad.AdType == AdType && ad.AdUnit == AdUnitId; });
    }

    const Tovrik::AdType AdType;
    const std::string AdUnitId;

private:
    void RequestLoad();

    std::shared_ptr<IMaxSdkApi> maxSdkApi;
    ReactiveProperty<bool> isReady;
    int loadAttempts = 0;
    bool hasRequestedLoad = false;
    Lifetime lifetime;
};

namespace MaxSdkShowAdTask {

/// Shows the loader's ad and turns the SDK's callbacks into a result; the first outcome stands. It fails if
/// within `timeoutPeriod` nothing shows that an ad has appeared. Loader and API must outlive the task.
Task<ShowResult> ShowAdAsync(const MaxSdkAdLoader& loader, std::string placement, TimeSpan timeoutPeriod,
                             IMaxSdkApi& api, const QelLogger& logger);

} // namespace MaxSdkShowAdTask

/// Serves rewarded ads and interstitials from the mediation SDK, with one loader for each configured unit.
class MaxSdkAdProvider final : public IInterstitialProvider, public IRewardedAdProvider {
public:
    MaxSdkAdProvider(std::shared_ptr<IMaxSdkApi> maxSdkApi, MaxSdkConfig config);

    void Initialize(const std::string& userId, std::shared_ptr<MessageBroker> broker,
                    bool dataProtectionEnabled, bool trackingEnabled) override;
    void Dispose() override;

    Observable<bool> IsAdReady(AdType adType, const std::string& placement) const;
    Observable<bool> IsRewardedAdReady(const std::string& placement) override;
    Observable<bool> IsInterstitialReady(const std::string& placement) const;
    Task<ShowResult> ShowRewardedAdAsync(AdRequest request) override;
    Task<ShowResult> ShowInterstitialAsync(AdRequest request) override;

private:
    void CreateLoaders(AdType adType, const MaxSdkAds& units);
    MaxSdkAdLoader* LoaderOfUnit(AdType adType, const std::string& adUnit) const;
    MaxSdkAdLoader* LoaderOfPlacement(AdType adType, const std::string& placement) const;
    Task<ShowResult> ShowAdAsync(AdType adType, std::string placement);

    QelLogger& logger;
    MaxSdkConfig config;
    bool initializeStarted = false;
    std::shared_ptr<MessageBroker> messageBroker;
    std::shared_ptr<IMaxSdkApi> maxSdkApi;
    std::vector<std::unique_ptr<MaxSdkAdLoader>> loaders;
    ReactiveProperty<bool> falseProperty;
    Lifetime lifetime;
};

} // namespace Tovrik
