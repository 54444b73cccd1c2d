/*
 * Decides when a play session begins, goes on or is over, and reports that as automatic events. It
 * reads the stored session through a const reference and changes it by publishing messages, which
 * SessionStatisticExtension receives and writes to the same data. That receiver has to be
 * subscribed before a session is started, and delivery has to be done when Publish returns, since
 * the code reads the result straight afterwards.
 */
#include "analytics/sdk/SessionManager.h"

#include "analytics/sdk/DataUtils.h"
#include "analytics/sdk/SdkTime.h"
#include "analytics/sdk/YeltAnalyticsDataAccess.h"
#include "core/logging/QelLogger.h"
#include "model/analytics/AnalyticsEvents.h"
#include "runtime/MessageBroker.h"

namespace Tovrik {

SessionManager::SessionManager(const YeltAnalyticsDataAccess& data,
                               const IYeltAnalyticTimeProvider& timeProvider, MessageBroker& messageBroker,
                               Callback<void(const YeltAutoEvent&)> addAutoEvent)
    : data(data), timeProvider(timeProvider), messageBroker(messageBroker),
      addAutoEvent(std::move(addAutoEvent)), logger(QelLogger::GetLogger<SessionManager>())
{}

std::optional<std::string> SessionManager::CurrentSessionId() const
{
    const std::string& id = data.SessionId.Value();
    return id.empty() ? std::nullopt : std::optional(id);
}

AnalyticsFields SessionManager::CurrentSessionData() const
{
    return {{"session_id", TextOrNull(CurrentSessionId())},
            {"is_first_play", data.IsFirstPlay.Value()},
            {"num_sessions", Saturate<int>(data.NumSessions.Value())},
            {"start", data.SessionStart.Value()},
            {"active", data.SessionActive.Value()},
            {"session_length_seconds", data.SessionLengthSeconds.Value()},
            {"finish_requested", data.SessionFinishRequested.Value()}};
}

// Closes a session that is over before looking for an id: the end message empties it, so the same
// call goes on to open the next one. A session that survives keeps its id, and nothing new is
// started.
void SessionManager::StartOrResumeSession(bool isFromBackground, bool forceEnd)
{
    logger.Debug("Starting session");
    const std::int64_t unixNow = UnixNow();
    EndIfOver(unixNow, forceEnd);
    if (!CurrentSessionId())
        StartNewSession(unixNow, isFromBackground);
}

// A resume takes the request back, so it should arrive before StartOrResumeSession; otherwise the
// flag left by the pause ends even a session whose break was short.
void SessionManager::OnPauseChanged(bool isPaused)
{
    logger.Debug("OnPauseChanged isPaused={0}", isPaused);
    SetSessionFinishFlag(isPaused);
}

std::int64_t SessionManager::UnixNow() const
{
    return DateUtils::ToUnixTime(timeProvider.UtcNow());
}

void SessionManager::EndIfOver(std::int64_t unixNow, bool forceEnd)
{
    const std::optional<std::string> id = CurrentSessionId();
    if (!id)
        return logger.Debug("Session already ended.");

    const std::int64_t start = data.SessionStart.Value();
    const std::int64_t active = data.SessionActive.Value();
    // The length runs to the last heartbeat, not to now, so the break is left out: with start 100,
    // active 700 and now 2000, the session lasted 600 seconds and the break 1300.
    const std::int64_t sessionLength = SaturatingSubtract(active, start);
    const std::int64_t inactiveFor = SaturatingSubtract(unixNow, active);
    const bool mustEnd = forceEnd || data.SessionFinishRequested.Value();
    logger.Debug("unixNow => {0}", unixNow);
    logger.Debug("SessionFinishRequested => {0}", data.SessionFinishRequested.Value());
    logger.Debug("forceEnd => {0}", forceEnd);
    logger.Debug("Session start={0}, activeTime={1}, inactiveFor={2}, sessionLength={3}, finishRequested={4}",
                 start, active, inactiveFor, sessionLength, mustEnd);
    // The threshold itself still counts as a short break: 300 seconds keep the session, 301 end
    // it. A clock set back makes inactiveFor negative, which also keeps it. A forced or requested
    // end overrides both.
    if (inactiveFor <= SESSION_END_THRESHOLD && !mustEnd)
        return logger.Debug("Re-opening previous session({0}), inactiveFor={1}, length={2}", id, inactiveFor,
                            sessionLength);

    logger.Debug("Terminating previous session ({0}), inactiveFor: {1}", id, inactiveFor);
    SetSessionFinishFlag(false);
    // Tracked first, while the common fields still name the session.
    addAutoEvent({"session_ends",
                  {{"session_id", *id},
                   {"session_end_time", DateUtils::ToISO8601(DateUtils::FromUnixTime(active))},
                   {"session_length_seconds", sessionLength},
                   {"did_crash", false}}});
    messageBroker.Publish(EndSessionEvent{});
}

void SessionManager::StartNewSession(std::int64_t unixNow, bool isFromBackground)
{
    // Checked before the start message, whose receiver clears IsFirstPlay; afterwards the install
    // would go unreported.
    if (data.IsFirstPlay.Value()) {
        logger.Debug("Tracking Install: {0}", static_cast<bool>(addAutoEvent));
        addAutoEvent({"installs", {}});
    }
    messageBroker.Publish(StartSessionEvent{{DataUtils::GenerateRandomUUID(), unixNow, unixNow}});
    logger.Debug("Starting new session: {0}, fromBackground={1}, numSessions={2}", CurrentSessionId(),
                 isFromBackground, data.NumSessions.Value());
    // Tracked after the start message, so that the common fields can name the new session.
    addAutoEvent({"session_starts", {{"is_from_background", isFromBackground}}});
}

void SessionManager::SetSessionFinishFlag(bool requestFinish)
{
    logger.Debug("SetSessionFinishFlag requestFinish={0}", requestFinish);
    messageBroker.Publish(SetSessionFinishEvent{requestFinish});
}

} // namespace Tovrik
