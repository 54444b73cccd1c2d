#pragma once

#include "analytics/sdk/IYeltAnalytics.h"

namespace Tovrik {

class QelLogger;
class YeltAnalyticsDataAccess;

/// A session survives a short break. It is over after a long one, and when its end was asked for: a quit
/// asks, and so does a pause until it is resumed. The end is only noticed, and reported, when play goes on.
class SessionManager final : public ISessionManager {
public:
    /// The longest break, in seconds since the last heartbeat, that a session survives.
    static constexpr std::int64_t SESSION_END_THRESHOLD = 300;

    SessionManager(const YeltAnalyticsDataAccess& data, const IYeltAnalyticTimeProvider& timeProvider,
                   MessageBroker& messageBroker, Callback<void(const YeltAutoEvent&)> addAutoEvent);

    std::optional<std::string> CurrentSessionId() const override;
    AnalyticsFields CurrentSessionData() const override;

    void StartOrResumeSession(bool isFromBackground, bool forceEnd) override;
    void EndSession() override { EndIfOver(UnixNow(), true); }
    void EndOrResumeSession() override { EndIfOver(UnixNow(), false); }

    void OnPauseChanged(bool isPaused);
    void OnQuit() { SetSessionFinishFlag(true); }

private:
    std::int64_t UnixNow() const;
    void EndIfOver(std::int64_t unixNow, bool forceEnd);
    void StartNewSession(std::int64_t unixNow, bool isFromBackground);
    void SetSessionFinishFlag(bool requestFinish);

    const YeltAnalyticsDataAccess& data;
    const IYeltAnalyticTimeProvider& timeProvider;
    MessageBroker& messageBroker;
    Callback<void(const YeltAutoEvent&)> addAutoEvent;
    QelLogger& logger;
};

} // namespace Tovrik
