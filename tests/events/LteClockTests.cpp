#include "core/IDateTimeService.h"
#include "core/ITickObservable.h"
#include "events/LteStateService.h"
#include "model/events/LiveEvents.h"
#include "runtime/MessageBroker.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace Tovrik {
namespace {

using ::testing::ElementsAre;

struct Time final : IDateTimeService, ITickObservable {
    DateTime UtcNow() const override { return now; }
    void Start(std::function<void()>) override {}
    void SetNow(DateTime time) override { now = time; }
    Observable<std::int64_t> Ticks() const override { return ticks; }
    void AddSeconds(double seconds) override
    {
        now = now.AddSeconds(seconds);
        ticks.OnNext(TimeSpan::FromSeconds(seconds).Ticks());
    }

    DateTime now = DateTime::FromDate(2026, 1, 1);
    Subject<std::int64_t> ticks;
};

struct LteClock : ::testing::Test {
    /// Add the latest first.
    std::shared_ptr<LteModel> Schedule(const std::string& id, double startsIn, double endsIn)
    {
        auto lte = TestGame::Event(id);
        lte->StartTime = time->now.AddSeconds(startsIn);
        lte->EndTime = time->now.AddSeconds(endsIn);
        schedule->Add(lte);
        return lte;
    }

    void Wire(const TestGame& game)
    {
        clock.emplace(time, game.Game, game.Balance, time, game.Universe->ActiveLte);
        clock->WireData(schedule);
    }

    std::string Monitored() const
    {
        const LteModel& lte = *clock->MonitoredLte().Value();
        return Format("{0} {1} {2}", lte.Id, EnumName(lte.State.Value()),
                      TimeSpan::FromTicks(lte.TicksRemaining.Value()).TotalSeconds());
    }

    std::shared_ptr<Time> time = std::make_shared<Time>();
    std::shared_ptr<LteCollection> schedule = std::make_shared<LteCollection>();
    std::optional<LteStateService> clock;
    std::vector<std::string> expired;
    Subscription watch = MessageBroker::Default()->Receive<LteExpiredEvent>().Subscribe(
        [this](const LteExpiredEvent& event) { expired.push_back(event.Lte->Id); });
};

TEST_F(LteClock, TheEvergreenGameFollowsEachEventThroughItsStatesAndMovesOnToTheNext)
{
    const TestGame game;
    Schedule("second", 100, 200);
    Schedule("first", 10, 30);
    Wire(game);
    time->AddSeconds(4);
    EXPECT_EQ(Monitored(), "first Upcoming 6");
    time->AddSeconds(7);
    EXPECT_EQ(Monitored(), "first Active 19");
    time->AddSeconds(19);
    EXPECT_EQ(Monitored(), "second Upcoming 70");
    EXPECT_THAT(expired, ElementsAre("first"));
}

TEST_F(LteClock, AnEventGameKeepsItsOwnEventWhichExpiresOnce)
{
    Schedule("other", 0, 500);
    const TestGame game(Schedule("own", 10, 30));
    Wire(game);
    time->AddSeconds(12);
    EXPECT_EQ(Monitored(), "own Active 18");
    time->AddSeconds(20);
    time->AddSeconds(20);
    EXPECT_EQ(Monitored(), "own Expired 0");
    EXPECT_THAT(expired, ElementsAre("own"));
}

TEST_F(LteClock, AnEventThatHasLeftTheScheduleIsOver)
{
    const TestGame game(Schedule("withdrawn", -10, 500));
    schedule->Clear();
    Wire(game);
    EXPECT_EQ(Monitored(), "withdrawn Expired 0");
    EXPECT_THAT(expired, ElementsAre("withdrawn"));
}

TEST_F(LteClock, TheFlagFollowsTheRankEvenWithoutASchedule)
{
    const TestGame game;
    game.Balance->MiscBalance.LteRankUnlock = 2;
    Wire(game);
    EXPECT_EQ(clock->MonitoredLte().Value(), nullptr);
    EXPECT_EQ(game.Game->Flags.At("LteEnabled"), 0);
    game.SetRank(2);
    EXPECT_EQ(game.Game->Flags.At("LteEnabled"), 1);
}

} // namespace
} // namespace Tovrik
