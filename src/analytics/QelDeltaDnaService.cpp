/*
 * Completes each analytics event with device, build and game fields and hands it to the DeltaDNA
 * SDK. Initialize has to run first, since it sets the SDK up, reads the advertising id that the
 * events carry and lets the provider subscribe. Uploading runs apart from recording, on a timer
 * kept in the SDK object.
 */
#include "analytics/QelDeltaDnaService.h"

#include "core/logging/QelLogger.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "platform/sdk/IAnalyticsPlugin.h"
#include "platform/sdk/IDeltaDnaSdk.h"
#include "runtime/Scheduler.h"

namespace Tovrik {

DateTime DeltaDnaDataProvider::GetDateTimeOverride() const
{
    return Clock::UtcNow();
}

QelDeltaDnaService::QelDeltaDnaService(std::shared_ptr<DeltaDnaDataProvider> provider,
                                       std::shared_ptr<IDeltaDnaSdk> sdk,
                                       std::shared_ptr<IAnalyticsPlugin> plugin)
    : provider(std::move(provider)), sdk(std::move(sdk)), plugin(std::move(plugin))
{}

void QelDeltaDnaService::Initialize(const std::optional<std::string>& userId, bool deferSendingData)
{
    // The flag is set before any work, so a second call only logs, even if the first one threw
    // halfway.
    if (std::exchange(initialized, true))
        return QelLogger::GetLogger<QelDeltaDnaService>().Warning(
            "[QelDeltaDnaService] already initialized, ignoring duplicate call.");

    sdk->ClientVersion = Application::Version();
    sdk->SetTimestampFunc([this] { return provider->GetDateTimeOverride(); });
    // The SDK keeps a callback that uses this object, so the end of the lifetime replaces it with
    // an empty one.
    lifetime.OnEnd([this] { sdk->SetTimestampFunc({}); });
    sdk->Settings.BackgroundEventUpload = false;
    // Read before the provider is wired, because wiring may send an event at once and CustomEvent
    // puts this id into it.
    cachedGoogleAdId = ReadGoogleAdId();
    if (!sdk->HasStarted())
        sdk->StartSDK(userId);
    provider->WireExtensions(*this, lifetime);
    SetDeferSendingData(deferSendingData);
}

std::string QelDeltaDnaService::ReadGoogleAdId() const
{
    try {
        return plugin->Call("getGoogleAdId");
    } catch (const std::exception& error) {
        QelLogger::GetLogger<QelDeltaDnaService>().Exception(error);
        return "Invalid";
    }
}

void QelDeltaDnaService::CustomEvent(const std::string& eventName, AnalyticsFields fields)
{
    fields.Merge({{"bundle_id", Application::Identifier()},
                  {"gameID", Application::Identifier()},
                  {"google_ad_id", cachedGoogleAdId},
                  {"release_scheme", RELEASE_SCHEME},
                  {"userCountry", sdk->CountryCode()}});
    provider->AddCommonFields(fields);
    sdk->RecordEvent(eventName, fields);
}

void QelDeltaDnaService::SetDeferSendingData(bool defer)
{
    if (defer)
        return sdk->RepeatingUpload.Dispose();
    // A running timer is kept, so repeated calls neither restart nor double it.
    if (sdk->RepeatingUpload.IsActive())
        return;
    sdk->RepeatingUpload =
        Scheduler::Interval(TimeSpan::FromSeconds(sdk->Settings.BackgroundEventUploadStartDelaySeconds),
                            TimeSpan::FromSeconds(sdk->Settings.BackgroundEventUploadRepeatRateSeconds))
            .Subscribe([&owner = *sdk] { owner.Upload(); });
}

} // namespace Tovrik
