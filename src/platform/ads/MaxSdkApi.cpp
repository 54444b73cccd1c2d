/*
 * Puts the mediation SDK behind the streams of IMaxSdkApi: calls go down to the SDK once their ad
 * type is checked, and its callbacks come back through OnCallback, sorted by kind into subjects.
 * Initialize has to run first, since it makes the subscription that feeds those subjects. Events
 * of all units share the same subjects, so each event carries the ad type and unit by which a
 * listener picks out its own.
 */
#include "platform/ads/MaxSdkApi.h"

#include "core/logging/QelLogger.h"
#include "platform/ads/AdsUtilities.h"
#include "platform/ads/MaxSdkConfig.h"

namespace Tovrik {
namespace {

// GetErrorDescription searches this from the top, so the entries need no order.
constexpr std::pair<int, const char*> ERROR_CODES[]{
    {-1, "Indicates an unspecified error with one of the mediated network SDKs."},
    {204, "Indicates that no ads are currently eligible for your device."},
    {-2051, "Indicates that the device is not connected to a VPN or the VPN connection is not working "
            "properly (Users in China Only)."},
    {-5001,
     "Indicates that the ad failed to load due to various reasons (such as no networks being able to fill)."},
    {-5201, "Indicates an internal state error with the mediation SDK."},
    {-5601, "Indicates the provided Activity instance has been garbage collected while the mediation SDK "
            "attempts to re-load an expired ad. (Android only)"},
};

// Guards every call that names an ad type: the type comes back unchanged, or the exception is
// thrown before the SDK is reached. LoadAd and ShowAd log first, so a refused call still leaves
// its line in the log.
AdType Served(AdType adType)
{
    if (adType != AdType::RewardedVideo && adType != AdType::Interstitial)
        throw std::out_of_range("adType");
    return adType;
}

} // namespace

MaxSdkApi::MaxSdkApi(std::shared_ptr<IMaxSdk> sdk)
    : sdk(std::move(sdk)), logger(QelLogger::GetLogger<MaxSdkApi>())
{}

// Puts the number in front whether or not the code is known: 204 gives "(204) Indicates that no
// ads are currently eligible for your device.", and 7 gives "(7) Unknown MaxSdk error code."
std::string MaxSdkApi::GetErrorDescription(int code)
{
    for (const auto& [known, sentence] : ERROR_CODES)
        if (known == code)
            return Format("({0}) {1}", code, sentence);
    return Format("({0}) Unknown MaxSdk error code.", code);
}

void MaxSdkApi::Initialize(const std::string& userId, const MaxSdkConfig& config, bool hasUserConsent)
{
    logger.Info("MaxSdk initializing");
    // Consent and user id go in before InitializeSdk, so that they are in place when the SDK
    // starts.
    sdk->SetHasUserConsent(hasUserConsent);
    sdk->SetUserId(userId);
    sdk->Callbacks()
        .Subscribe([this](const MaxSdkCallback& callback) { OnCallback(callback); })
        .AddTo(handlers);
    // An SDK that already runs gets no key and no second start; the event is raised at once
    // instead.
    if (sdk->IsInitialized())
        return initialized.OnNext();

    // Subscribed before InitializeSdk is called, so that even an immediate completion is heard.
    sdk->SdkInitialized()
        .Subscribe([this] {
            logger.Info("MaxSdk Initialized");
            initialized.OnNext();
        })
        .AddTo(handlers);
    sdk->SetSdkKey(config.DevKey);
    sdk->InitializeSdk();
}

void MaxSdkApi::LoadAd(AdType adType, const std::string& adUnit)
{
    logger.Info("Load Ad [{0}] Unit [{1}]", EnumName(adType), adUnit);
    sdk->Load(Served(adType), adUnit);
}

bool MaxSdkApi::IsAdReady(AdType adType, const std::string& adUnit) const
{
    return sdk->IsReady(Served(adType), adUnit);
}

void MaxSdkApi::ShowAd(AdType adType, const std::string& adUnit, const std::string& placement)
{
    logger.Info("Show Ad [{0}] Unit [{1}]", EnumName(adType), adUnit);
    sdk->Show(Served(adType), adUnit, placement);
}

void MaxSdkApi::ShowMediationDebugger()
{
    logger.Info("Show Mediation Debugger");
    sdk->ShowMediationDebugger();
}

// Logs a callback under the name of its ad type, then publishes it. The text passed as `what`
// completes the format string, so for `report` it must hold the {0} that takes the unit.
void MaxSdkApi::OnCallback(const MaxSdkCallback& callback) const
{
    const bool isRewarded = callback.AdType == AdType::RewardedVideo;
    const std::string ad = isRewarded ? "Rewarded Ad" : "Interstitial";
    const MaxSdkAdEvent event{callback.AdType, callback.AdUnit};
    const auto report = [&](LogLevel level, const char* what, const Subject<MaxSdkAdEvent>& stream) {
        logger.Log(level, ad + what, callback.AdUnit);
        stream.OnNext(event);
    };
    const auto fail = [&](const char* what, const Subject<MaxSdkAdFailEvent>& stream) {
        if (callback.ErrorCode != ERROR_CODE_THAT_WE_SHOULDNT_LOG)
            logger.Info(ad + what + " AdUnit [{0}] [{1}]", callback.AdUnit,
                        GetErrorDescription(callback.ErrorCode));
        stream.OnNext({event, callback.ErrorCode});
    };

    using enum MaxSdkCallback::EKind;
    switch (callback.Kind) {
    case Loaded: return report(LogLevel::Debug, " loaded AdUnit [{0}]", loaded);
    case LoadFailed: return fail(" failed to load", loadFailed);
    case FailedToDisplay:
        return fail(isRewarded ? " Failed to display" : " failed to display", failedToDisplay);
    case Hidden: return report(LogLevel::Info, " finished AdUnit [{0}]", finished);
    case ReceivedReward: return report(LogLevel::Info, " Received Reward [{0}]", rewarded);
    case Clicked: return report(LogLevel::Debug, " clicked AdUnit [{0}]", clicked);
    case Displayed:
        if (isRewarded)
            report(LogLevel::Debug, " displayed AdUnit [{0}]", displayed);
    }
}

} // namespace Tovrik
