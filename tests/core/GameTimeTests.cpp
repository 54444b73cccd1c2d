#include "core/CoreModule.h"
#include "core/DateTimeService.h"
#include "core/ITickObservable.h"
#include "core/TimerService.h"
#include "engine/Preferences.h"
#include "support/EngineFixture.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Tovrik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Timer = TimerService::Timer;

TimeSpan Seconds(double seconds)
{
    return TimeSpan::FromSeconds(seconds);
}

struct FakeServerTime final : IServerTimeSource {
    void RequestServerTime(std::function<void(DateTime)> onTime,
                           std::function<void(const std::exception&)> onError) override
    {
        ++Requests;
        Reply = std::move(onTime);
        Fail = std::move(onError);
    }

    int Requests = 0;
    std::function<void(DateTime)> Reply;
    std::function<void(const std::exception&)> Fail;
};

class GameTimeTest : public EngineFixture {
protected:
    GameTimeTest()
    {
        BindCoreModule(container);
        container.Borrowed<IServerTimeSource>(server);
        ticks = container.Resolve<ITickObservable>();
        timers = container.Resolve<TimerService>();
        clock = container.Resolve<IDateTimeService>();
        Record(Timer::Standard, "S");
        Record(Timer::Generator, "G");
    }

    void Record(Timer timer, const char* mark)
    {
        timers->GetTimer(timer)
            .Subscribe([this, mark](TimeSpan span) {
                pushes.push_back(fmt::format("{}{}", mark, span.TotalSeconds()));
            })
            .AddTo(lifetime);
    }

    void OnNextPush(Timer timer, std::function<void()> action)
    {
        timers->GetTimer(timer)
            .Subscribe([action = std::move(action)]() mutable {
                if (action)
                    std::exchange(action, {})();
            })
            .AddTo(lifetime);
    }

    void Frame(double seconds) { application.Step(Seconds(seconds)); }
    std::vector<std::string> TakePushes() { return std::exchange(pushes, {}); }

    const DateTime serverTime = DateTime::FromDate(2030, 6, 1);
    std::shared_ptr<FakeServerTime> server = std::make_shared<FakeServerTime>();
    std::shared_ptr<ITickObservable> ticks;
    std::shared_ptr<TimerService> timers;
    std::shared_ptr<IDateTimeService> clock;
    std::vector<std::string> pushes;
};

TEST_F(GameTimeTest, FramesAndAddedSecondsBecomeTicks)
{
    std::vector<std::int64_t> seen;
    const Subscription watch = ticks->Ticks().Subscribe([&](std::int64_t count) { seen.push_back(count); });

    Frame(0);
    application.Step(TimeSpan::FromTicks(167'000));
    ticks->AddSeconds(0.5);
    ticks->AddSeconds(2.5e-7);
    EXPECT_THROW(ticks->AddSeconds(1e12), std::overflow_error);
    EXPECT_THROW(ticks->AddSeconds(std::nan("")), std::overflow_error);
    container.Dispose();
    Frame(1);
    ticks->AddSeconds(-1);

    EXPECT_THAT(seen, ElementsAre(0, 167'000, 5'000'000, 2, -10'000'000));
}

TEST_F(GameTimeTest, FramesReachStandardThenGeneratorOnlyWhileTheClockRuns)
{
    timers->AddTimeToAll(Seconds(10));
    Frame(1);
    EXPECT_THAT(TakePushes(), IsEmpty());

    timers->StartClock();
    timers->StartClock();
    Frame(1);
    Frame(1);
    EXPECT_THAT(TakePushes(), ElementsAre("S11", "G11", "S1", "G1"));

    timers->StopClock();
    Frame(1);
    timers->AddTime(Timer::Generator, Seconds(10), true);
    EXPECT_THAT(TakePushes(), ElementsAre("S0", "G10"));
    EXPECT_EQ(timers->RealTicks(), 2 * TICKS_PER_SECOND);
}

TEST_F(GameTimeTest, TimeAddedDuringADeliveryCountsOnlyForAChannelNotYetReached)
{
    timers->StartClock();
    OnNextPush(Timer::Standard, [this] { timers->AddTimeToAll(Seconds(5)); });
    OnNextPush(Timer::Generator, [this] { timers->AddTimeToAll(Seconds(7)); });
    Frame(1);
    Frame(1);
    EXPECT_THAT(TakePushes(), ElementsAre("S1", "G6", "S1", "G1"));
}

TEST_F(GameTimeTest, ANestedDeliveryNeverRepeatsPendingTime)
{
    timers->StartClock();
    timers->AddTimeToAll(Seconds(100));
    OnNextPush(Timer::Standard, [this] { timers->AddTime(Timer::Generator, Seconds(5), true); });
    Frame(1);
    EXPECT_THAT(TakePushes(), ElementsAre("S101", "S0", "G105", "G1"));

    OnNextPush(Timer::Generator, [this] { timers->AddTime(Timer::Generator, Seconds(5), true); });
    timers->AddTimeToAll(Seconds(100), true);
    EXPECT_THAT(TakePushes(), ElementsAre("S100", "G100", "S0", "G5"));
}

TEST_F(GameTimeTest, SlicedAndSpreadTimeDropTheirRemainders)
{
    timers->AddTimeInSeveralIntervalsImmediately(Timer::Generator, Seconds(1) + TimeSpan::FromTicks(1), 2);
    timers->AddTimeInSeveralIntervalsImmediately(Timer::Generator, Seconds(1), 0);
    EXPECT_THAT(TakePushes(), ElementsAre("S0", "G0.5", "S0", "G0.5"));

    Frame(1);
    const Task<> spread = timers->InterpolateTime(Timer::Standard, Seconds(21), 2);
    Frame(1);
    Frame(1);
    EXPECT_TRUE(spread.IsDone());
    EXPECT_THAT(TakePushes(), ElementsAre("S10", "G0", "S10", "G0"));
}

TEST_F(GameTimeTest, SchedulersRunByChannelTimeAndCarryTheOvershoot)
{
    int step = 0;
    std::vector<int> once, periodic;
    const auto first = timers->GetScheduler(Timer::Standard);
    const auto second = timers->GetScheduler(Timer::Standard);
    first->Schedule(Seconds(5), [&] { once.push_back(step); });
    second->SchedulePeriodic(Seconds(5), [&] { periodic.push_back(step); });

    for (step = 1; step <= 5; ++step)
        timers->AddTimeToAll(Seconds(3), true);

    EXPECT_THAT(once, ElementsAre(2));
    EXPECT_THAT(periodic, ElementsAre(2, 4, 5));
}

TEST_F(GameTimeTest, TheClockCountsTicksFromTheBackendsTime)
{
    Frame(1);
    EXPECT_EQ(clock->UtcNow(), START + Seconds(1));

    int completions = 0;
    clock->Start([&] { ++completions; });
    clock->Start([&] { ++completions; });
    EXPECT_EQ(server->Requests, 1);
    EXPECT_EQ(completions, 0);

    Preferences::SetFloat("TimeSkipped", 90.9f);
    server->Reply(serverTime);
    EXPECT_EQ(completions, 2);
    ticks->AddSeconds(10);
    EXPECT_EQ(clock->UtcNow(), serverTime + Seconds(100));

    clock->Start([&] { ++completions; });
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(server->Requests, 1);
}

TEST_F(GameTimeTest, AFailedRequestIsRepeatedAfterTenMinutes)
{
    int completions = 0;
    clock->Start([&] { ++completions; });
    server->Fail(std::runtime_error("offline"));
    Frame(599);
    EXPECT_EQ(server->Requests, 1);
    Frame(1);
    ASSERT_EQ(server->Requests, 2);
    EXPECT_EQ(completions, 0);

    server->Reply(serverTime);
    Frame(600);
    server->Reply(serverTime);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(clock->UtcNow(), serverTime);
}

TEST_F(GameTimeTest, AReplyThatArrivesAfterARebootIsIgnored)
{
    clock->Start([] { ADD_FAILURE() << "The old game was called back"; });
    container.Dispose();
    server->Reply(serverTime);
    Frame(600);
    EXPECT_EQ(clock->UtcNow(), START);
    EXPECT_EQ(server->Requests, 1);
}

} // namespace
} // namespace Tovrik
