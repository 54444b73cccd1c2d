#pragma once

#include "model/ads/AdEvents.h"
#include "runtime/Observable.h"

namespace Tovrik {

/// Something that happened to the ad of one unit.
struct MaxSdkCallback {
    enum class EKind { Loaded, LoadFailed, Displayed, FailedToDisplay, Hidden, ReceivedReward, Clicked };

    EKind Kind = EKind::Loaded;
    Tovrik::AdType AdType = Tovrik::AdType::RewardedVideo;
    std::string AdUnit;
    /// For the two failures.
    int ErrorCode = 0;
};

/// What the game needs of an ad-mediation SDK. It lasts as long as the process, serves rewarded ads and
/// interstitials, and calls back on the main thread.
class IMaxSdk {
public:
    static constexpr int UNSPECIFIED_ERROR = -1;
    static constexpr int NO_FILL = 204;

    virtual ~IMaxSdk() = default;

    virtual void SetHasUserConsent(bool hasConsent) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void InitializeSdk() = 0;

    virtual void Load(AdType adType, const std::string& adUnit) = 0;
    virtual bool IsReady(AdType adType, const std::string& adUnit) const = 0;
    virtual void Show(AdType adType, const std::string& adUnit, const std::string& placement) = 0;
    /// The SDK's own screen of its ad units, for developers.
    virtual void ShowMediationDebugger() = 0;

    virtual Observable<Unit> SdkInitialized() const = 0;
    virtual Observable<MaxSdkCallback> Callbacks() const = 0;
};

} // namespace Tovrik
