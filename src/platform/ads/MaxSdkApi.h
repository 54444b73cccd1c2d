/*
 * Declares the seam between the ad code and the mediation SDK. Commands name an ad type and a unit
 * and return nothing about the outcome, which arrives later on a stream. MaxSdkApi keeps a subject
 * behind each stream and fills it from the SDK's callbacks. A listener filters by type and unit,
 * as MaxSdkAdLoader::Own does.
 */
#pragma once

#include "platform/ads/IMaxSdk.h"
#include "runtime/Subject.h"

namespace Tovrik {

// Used only by reference here, so a declaration is enough.
class QelLogger;
struct MaxSdkConfig;

struct MaxSdkAdEvent {
    // The type is qualified because the member has the same name and would hide it inside the
    // struct.
    Tovrik::AdType AdType = Tovrik::AdType::RewardedVideo;
    std::string AdUnit;
};

// Inherits type and unit, so that one filter can serve both kinds of event.
struct MaxSdkAdFailEvent : MaxSdkAdEvent {
    int ErrorCode = 0;
};

/// The mediation SDK as streams. Any type of ad but rewarded and interstitial throws `std::out_of_range`.
class IMaxSdkApi {
public:
    virtual ~IMaxSdkApi() = default;

    virtual void Initialize(const std::string& userId, const MaxSdkConfig& config, bool hasUserConsent) = 0;
    virtual void LoadAd(AdType adType, const std::string& adUnit) = 0;
    virtual bool IsAdReady(AdType adType, const std::string& adUnit) const = 0;
    virtual void ShowAd(AdType adType, const std::string& adUnit, const std::string& placement) = 0;
    virtual void SetHasUserConsent(bool hasConsent) = 0;
    virtual void ShowMediationDebugger() = 0;

    /// The only stream that late subscribers hear too.
    virtual Observable<Unit> Initialized() const = 0;
    virtual Observable<MaxSdkAdEvent> AdLoaded() const = 0;
    virtual Observable<MaxSdkAdFailEvent> AdLoadFailed() const = 0;
    /// The ad was closed, with or without its reward.
    virtual Observable<MaxSdkAdEvent> AdFinished() const = 0;
    virtual Observable<MaxSdkAdEvent> ReceivedRewardAdReward() const = 0;
    /// Rewarded ads only.
    virtual Observable<MaxSdkAdEvent> AdDisplayed() const = 0;
    virtual Observable<MaxSdkAdFailEvent> AdFailedToDisplay() const = 0;
    virtual Observable<MaxSdkAdEvent> AdClicked() const = 0;
};

/// Passes calls on to the SDK, and logs its callbacks and sorts them into streams.
class MaxSdkApi final : public IMaxSdkApi {
public:
    // Silences only the log line; the failure is still published.
    static constexpr int ERROR_CODE_THAT_WE_SHOULDNT_LOG = IMaxSdk::NO_FILL;

    explicit MaxSdkApi(std::shared_ptr<IMaxSdk> sdk);

    static std::string GetErrorDescription(int code);

    void Initialize(const std::string& userId, const MaxSdkConfig& config, bool hasUserConsent) override;
    void LoadAd(AdType adType, const std::string& adUnit) override;
    bool IsAdReady(AdType adType, const std::string& adUnit) const override;
    void ShowAd(AdType adType, const std::string& adUnit, const std::string& placement) override;
    void SetHasUserConsent(bool hasConsent) override { sdk->SetHasUserConsent(hasConsent); }
    void ShowMediationDebugger() override;
    // Afterwards no callback reaches the streams, though calls to the SDK still go through.
    void Dispose() { handlers.Dispose(); }

    Observable<Unit> Initialized() const override { return initialized; }
    Observable<MaxSdkAdEvent> AdLoaded() const override { return loaded; }
    Observable<MaxSdkAdFailEvent> AdLoadFailed() const override { return loadFailed; }
    Observable<MaxSdkAdEvent> AdFinished() const override { return finished; }
    Observable<MaxSdkAdEvent> ReceivedRewardAdReward() const override { return rewarded; }
    Observable<MaxSdkAdEvent> AdDisplayed() const override { return displayed; }
    Observable<MaxSdkAdFailEvent> AdFailedToDisplay() const override { return failedToDisplay; }
    Observable<MaxSdkAdEvent> AdClicked() const override { return clicked; }

private:
    // Const although it publishes: it changes no member itself and emits through the const OnNext
    // of the subjects.
    void OnCallback(const MaxSdkCallback& callback) const;

    std::shared_ptr<IMaxSdk> sdk;
    QelLogger& logger;
    // Replays because Initialize may raise it before anyone has subscribed.
    ReplaySubject<> initialized;
    // These do not replay, so a listener must subscribe before it calls LoadAd or ShowAd, or it
    // may miss the answer.
    Subject<MaxSdkAdEvent> loaded, finished, rewarded, displayed, clicked;
    Subject<MaxSdkAdFailEvent> loadFailed, failedToDisplay;
    // Holds the subscriptions whose callbacks capture this object, so they must not outlast it.
    Lifetime handlers;
};

} // namespace Tovrik
