/*
 * Fills and maintains the stored analytics values: what the application and the device report,
 * what is fixed at the first play, and the running session. The container does its reading at
 * construction and again on Reset, while its session part listens to the broker for
 * SessionManager's messages and stamps a heartbeat from Update. Both write to one shared
 * YeltAnalyticsDataAccess. The first-play values have to be in place before the retained days are
 * counted from them.
 */
#include "analytics/sdk/StatisticExtensionContainer.h"

#include "analytics/sdk/LegacyData.h"
#include "analytics/sdk/YeltAnalyticsDataAccess.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/DeviceInfo.h"
#include "model/analytics/AnalyticsEvents.h"
#include "runtime/MessageBroker.h"

namespace Tovrik {
namespace {

// The value's type is kept out of deduction, so T comes from the statistic alone and a string
// literal converts to it.
template <class T>
void SetIfNew(TypedStatistic<T>& statistic, std::type_identity_t<T> value)
{
    if (!statistic.IsSet)
        statistic.Set(std::move(value));
}

// An absent text unsets the statistic, so that a value from before does not linger.
void SetOrUnset(StatisticString& statistic, const std::optional<std::string>& text)
{
    text ? statistic.Set(*text) : statistic.Reset();
}

} // namespace

SessionStatisticExtension::SessionStatisticExtension(YeltAnalyticsDataAccess& access,
                                                     const IYeltAnalyticTimeProvider& timeProvider,
                                                     MessageBroker& broker)
    : data(access), timeProvider(timeProvider)
{
    // A session left over from an earlier run keeps its id here, which lets SessionManager resume
    // or end it.
    SetIfNew(data.SessionId, "");
    SetIfNew(data.IsFirstPlay, true);

    // The handlers capture this, so the subscriptions are tied to lifetime, and the object has to
    // stay at its address.
    broker.Receive<StartSessionEvent>()
        .Subscribe([this](const StartSessionEvent& event) {
            data.SessionId.Set(event.Data.Id);
            data.SessionStart.Set(event.Data.Start);
            data.SessionActive.Set(event.Data.Active);
            data.NumSessions.Set(SaturatingAdd<std::int64_t>(data.NumSessions.Value(), 1));
            data.IsFirstPlay.Set(false);
        })
        .AddTo(lifetime);
    broker.Receive<EndSessionEvent>().Subscribe([this] { OnSessionEnd(); }).AddTo(lifetime);
    broker.Receive<SetSessionFinishEvent>()
        .Subscribe([this](const SetSessionFinishEvent& event) {
            data.SessionFinishRequested.Set(event.RequestFinish);
        })
        .AddTo(lifetime);
}

// Zeroing the start also stops the heartbeat, as Update takes 0 for no session. The count of
// sessions and the first-play flag stay.
void SessionStatisticExtension::OnSessionEnd()
{
    data.SessionId.Set("");
    data.SessionStart.Set(0);
    data.SessionActive.Set(0);
    data.SessionFinishRequested.Set(false);
}

void SessionStatisticExtension::Update(float deltaTime)
{
    // The timer stands first in the test, so it gets the frame's time during a pause or without a
    // session too. While paused the active time stands still, and the gap that SessionManager
    // measures keeps growing.
    if (heartbeat.Update(deltaTime) && data.SessionStart.Value() != 0 && !paused)
        data.SessionActive.Set(DateUtils::ToUnixTime(timeProvider.UtcNow()));
}

void SessionStatisticExtension::LoadFromLegacyData(const YeltAnalyticsModel& model)
{
    data.IsFirstPlay.Set(model.IsFirstPlay);
    data.NumSessions.Set(model.NumSessions);
    data.SessionLengthSeconds.Set(model.SessionLengthSeconds);
    // Without a legacy session the stored one is left as it is.
    if (const auto& session = model.CurrentSession) {
        data.SessionId.Set(session->Id);
        data.SessionStart.Set(session->Start);
        data.SessionActive.Set(session->Active);
        data.SessionFinishRequested.Set(session->FinishRequested);
    }
}

// Writes the values directly, without a message, so no session_ends is tracked for the session
// that is dropped.
void SessionStatisticExtension::Reset()
{
    OnSessionEnd();
    data.SessionLengthSeconds.Set(0);
    data.NumSessions.Set(0);
    data.IsFirstPlay.Set(true);
}

StatisticExtensionContainer::StatisticExtensionContainer(YeltAnalyticsDataAccess& data,
                                                         const IYeltAnalyticTimeProvider& timeProvider,
                                                         MessageBroker& broker,
                                                         const SdkDefaultValuesProvider& defaults,
                                                         std::shared_ptr<IAnalyticsPlugin> plugin)
    : data(data), defaults(defaults), platform(std::move(plugin)), session(data, timeProvider, broker)
{
    ReadApplication();
    FillFirstPlay();
    CountDaysRetained();
    ReadPlatform();
}

void StatisticExtensionContainer::ReadApplication()
{
    data.BundleId.Set(Application::Identifier());
    data.ClientVersion.Set(Application::Version());
    data.DeviceType.Set(DeviceInfo::Model());
    data.SdkVersion.Set(SDK_VERSION_VALUE);
}

void StatisticExtensionContainer::ReadPlatform()
{
    data.AdKey.Set(platform.GetAdvertisingIdentifier());
    data.ClientOsType.Set(PlatformDataProvider::PLATFORM_NAME);
    data.Platform.Set(PlatformDataProvider::PLATFORM_NAME);
    data.ClientOsVersion.Set(platform.GetClientOsVersion());
    data.CountryCode.Set(platform.GetCountryCode());
    data.DataConnectionType.Set(platform.GetDataConnectionType());
    data.DevClientVersion.Set(platform.GetDevClientVersion());
    data.LanguageCode.Set(LanguageUtils::GetLanguageCode());
    data.PackageSrc.Set(platform.GetPkgSrc());
}

void StatisticExtensionContainer::FillFirstPlay()
{
    SetIfNew(data.FirstClientVersion, defaults.GetDefaultFirstClientVersion());
    SetIfNew(data.FirstPlayTime, defaults.GetDefaultFirstPlay());
    SetIfNew(data.FirstPlayTimeOffset, defaults.GetDefaultFirstPlayTimeOffset());
    SetIfNew(data.FirstSdkVersion, SDK_VERSION_VALUE);
    SetIfNew(data.PlayerId, defaults.GetDefaultPlayerId());
}

void StatisticExtensionContainer::CountDaysRetained()
{
    // The first play's day is taken in the offset stored with it, so a later change of time zone
    // does not move it.
    const std::int64_t firstPlay = DateUtils::ToUnixTime(DateUtils::ParseISO8601(data.FirstPlayTime.Value()));
    data.DaysRetained.Set(DateUtils::DaysSince(firstPlay, data.FirstPlayTimeOffset.Value(), Clock::UtcNow()));
}

void StatisticExtensionContainer::LoadFromLegacyData(const YeltAnalyticsModel& model)
{
    data.FirstClientVersion.Set(model.FirstClientVersion);
    data.FirstPlayTime.Set(model.FirstPlayTime);
    data.FirstPlayTimeOffset.Set(model.FirstPlayTimeOffset);
    data.FirstSdkVersion.Set(model.FirstSdkVersion);
    // Has to follow the first-play time and its offset, since the constructor counted from the
    // values that they replace.
    CountDaysRetained();
    data.PlayerId.Set(model.PlayerId);
    SetOrUnset(data.FilterType, model.FilterType);
    SetOrUnset(data.NtpTime, model.NtpTime);
    data.TimeSkew.Set(model.TimeSkew);
    session.LoadFromLegacyData(model);
}

void StatisticExtensionContainer::Reset()
{
    // Unsetting comes first, as FillFirstPlay leaves set values alone and would keep the old
    // player's.
    data.Reset();
    // Has to precede ReadPlatform, or the old cached strings could be stored again.
    platform.ClearCachedStrings();
    ReadApplication();
    FillFirstPlay();
    data.DaysRetained.Set(0);
    ReadPlatform();
    data.TimeSkew.Set(0);
    session.Reset();
}

} // namespace Tovrik
