#include "core/DateTimeService.h"

#include "core/ITickObservable.h"
#include "core/logging/QelLogger.h"
#include "engine/Clock.h"
#include "engine/Preferences.h"
#include "runtime/Scheduler.h"

#include <cmath>

namespace Tovrik {

DateTimeService::DateTimeService(std::shared_ptr<IServerTimeSource> server,
                                 std::shared_ptr<ITickObservable> ticks)
    : server(std::move(server)), logger(QelLogger::GetLogger<DateTimeService>()), now(Clock::UtcNow())
{
    ticks->Ticks()
        .Subscribe([this](std::int64_t elapsed) { nowOffset += TimeSpan::FromTicks(elapsed); })
        .AddTo(lifetime);
}

void DateTimeService::Start(std::function<void()> onComplete)
{
    logger.Trace("started=[{0}] starting=[{1}]", started, starting);
    if (started) {
        if (onComplete)
            onComplete();
        return;
    }
    if (onComplete)
        waiting.push_back(std::move(onComplete));
    if (std::exchange(starting, true))
        return;

    Scheduler::Interval(TimeSpan::FromMinutes(SERVER_UPDATE_INTERVAL_MINUTES))
        .Subscribe([this] { SetNowWithServerTime(); })
        .AddTo(lifetime);
    SetNowWithServerTime();
}

void DateTimeService::SetNow(DateTime time)
{
    now = time;
    nowOffset = TimeSpan::FromSeconds(std::trunc(Preferences::GetFloat(TIME_SKIPPED_KEY)));
}

void DateTimeService::Dispose()
{
    lifetime.Dispose();
    waiting.clear();
}

void DateTimeService::SetNowWithServerTime()
{
    logger.Trace("Getting time from PlayFab...");
    server->RequestServerTime(
        lifetime.Guard([this](DateTime time) { OnServerTime(time); }),
        lifetime.Guard([this](const std::exception& error) { logger.Exception(error); }));
}

void DateTimeService::OnServerTime(DateTime time)
{
    logger.Trace("PlayFab says the time is [{0}]", time);
    SetNow(time);
    started = true;
    for (const auto& onComplete : std::exchange(waiting, {}))
        onComplete();
}

} // namespace Tovrik
