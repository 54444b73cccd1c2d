#include "analytics/sdk/YeltAnalyticsApi.h"
#include "app/OfflineTimeService.h"
#include "app/TimeAway.h"
#include "core/ITickObservable.h"
#include "economy/EconomyFixture.h"
#include "economy/ExperimentRunnerService.h"
#include "economy/GeneratorRunnerService.h"
#include "engine/Clock.h"
#include "model/economy/ExperimentModel.h"
#include "model/events/LteCommands.h"
#include "model/lifecycle/LifecycleCommands.h"
#include "model/progression/StatisticModel.h"
#include "model/progression/StatisticNames.h"

namespace Tovrik {
namespace {

using testing::ElementsAre;

class TimeAway : public EconomyFixture {
protected:
    void StartBoost(const std::string& id, double seconds)
    {
        const auto boost = game.Game->ExperimentCollection->Get(id);
        boost->Lifetime = seconds;
        Get<ExperimentRunnerService>().WireGenerators(*game.Game->GeneratorCollection);
        Get<ExperimentRunnerService>().WireExperiment(boost, 1);
    }

    /// What the Generator channel receives, in seconds.
    std::vector<double> Replay(double seconds, DateTime savedAt = START)
    {
        std::vector<double> periods;
        const Subscription watch =
            Get<TimerService>().GetTimer(TimerService::Timer::Generator).Subscribe([&](TimeSpan span) {
                periods.push_back(span.TotalSeconds());
            });
        game.Game->SaveTime = savedAt;
        game.Game->LoadTime = START.AddSeconds(seconds);
        earnings = ReplayOfflineTime(*game.Game, Get<TimerService>(),
                                     Get<ExperimentRunnerService>().ExpirationTimes(), "turnip");
        return periods;
    }

    OfflineEarnings earnings;
};

TEST_F(TimeAway, IsCutWhereEachBoostEnds)
{
    StartBoost("AD1", 1800);
    StartBoost("FAST", 600);
    EXPECT_THAT(Replay(3600), ElementsAre(599.999, 0.001, 1199.999, 0.001, 1800));

    StartBoost("AD1", 600);
    StartBoost("FAST", 600);
    EXPECT_THAT(Replay(1000), ElementsAre(599.999, 0.001, 400)) << "two that end together";

    StartBoost("AD1", 5000);
    EXPECT_THAT(Replay(3600), ElementsAre(3600));
    EXPECT_THAT(Get<ExperimentRunnerService>().ExpirationTimes(), ElementsAre(1400));
}

TEST_F(TimeAway, RoundingDoesNotPushALaterCutPastItsBoost)
{
    const std::vector<double> expiries{10.0006, 20.0012, 30.0018, 40.0024};
    const std::vector<TimeSpan> periods = CalculateOfflinePeriods(TimeSpan::FromSeconds(60), expiries);
    ASSERT_EQ(periods.size(), 9u);
    double replayed = 0;
    for (std::size_t boost = 0; boost < expiries.size(); ++boost) {
        replayed += periods[2 * boost].TotalSeconds();
        EXPECT_LT(replayed, expiries[boost]);
        replayed += periods[2 * boost + 1].TotalSeconds();
    }
    EXPECT_NEAR(replayed + periods.back().TotalSeconds(), 60, 1e-6);
}

TEST_F(TimeAway, DoesNotExistInANewGameOrAfterTheClockWentBack)
{
    EXPECT_TRUE(Replay(3600, DateTime::MinValue()).empty());
    EXPECT_TRUE(Replay(-5).empty());
}

TEST_F(TimeAway, PaysATwelveHourBoostInFull)
{
    farmer->GeneratorType = GeneratorModel::Type::Automatic;
    farmer->Unlocked.Set(UnlockState::Unlocked);
    game.OnHand("farmer").Set(1);
    Get<GeneratorRunnerService>().WireGenerator(farmer);
    MessageBroker::Default()
        ->Receive<GeneratorCompleteEvent>()
        .Subscribe(
            [this](const GeneratorCompleteEvent& event) { game.OnHand("turnip").Add(event.TotalYield); })
        .AddTo(lifetime);
    StartBoost("AD1", 43'200);

    Replay(86'400);
    EXPECT_EQ(earnings.Span, TimeSpan::FromDays(1));
    // 21,600 cycles of 6 turnips and as many of 3, give or take the one on the boundary.
    EXPECT_NEAR(earnings.Amount, 21'600 * 9, 3);
}

TEST_F(TimeAway, CountsConsecutiveCalendarDays)
{
    const std::pair<const char*, double> starts[] = {
        {"2030-12-30T23:00", 1}, {"2030-12-31T01:00", 2}, {"2030-12-31T23:59", 2}, {"2031-01-01T23:59", 3},
        {"2031-01-03T00:00", 1}, {"2031-01-04T00:00", 2}, {"2031-01-03T12:00", 1}, {"2032-01-04T12:00", 1}};
    for (const auto& [time, days] : starts) {
        game.Game->LoadTime = DateTime::Parse(time).value();
        UpdateConsecutiveDays(*game.Game);
        EXPECT_EQ(game.Game->Stats->At(StatisticNames::CONSECUTIVE_DAYS)->Value(), days) << time;
    }
}

class Pauses : public EngineFixture {
protected:
    struct Server final : IServerTimeSource {
        void RequestServerTime(std::function<void(DateTime)> onTime,
                               std::function<void(const std::exception&)> onError) override
        {
            Answers.push_back(std::move(onTime));
            Fail = std::move(onError);
        }
        std::vector<std::function<void(DateTime)>> Answers;
        std::function<void(const std::exception&)> Fail;
    };
    struct Reboots final : ICommandHandler<RebootCommand> {
        void Handle(const RebootCommand& cmd) override { Hard += cmd.RebootFlags == RebootFlags::Hard; }
        int Hard = 0;
    };

    Pauses()
    {
        service.Initialize();
        ticks->Ticks()
            .Subscribe([this](std::int64_t n) { credited += TimeSpan::FromTicks(n); })
            .AddTo(lifetime);
    }

    void Sleep(double seconds) { application.Sleep(TimeSpan::FromSeconds(seconds)); }

    const std::shared_ptr<HotTickObservable> ticks = std::make_shared<HotTickObservable>();
    const std::shared_ptr<Server> server = std::make_shared<Server>();
    const std::shared_ptr<Reboots> reboots = std::make_shared<Reboots>();
    struct NoEvents final : ICommandHandler<SetLteCommand> {
        void Handle(const SetLteCommand&) override {}
    };
    OfflineTimeService service{ticks, server, reboots, std::make_shared<NoEvents>(),
                               std::make_shared<YeltAnalyticsApi>(nullptr, nullptr)};
    TimeSpan credited;
};

TEST_F(Pauses, UpToFifteenMinutesAreCreditedOnceByTheBackendsClock)
{
    Sleep(300);
    Sleep(600);
    ASSERT_EQ(server->Answers.size(), 2u);
    server->Answers[0](START.AddSeconds(300));
    EXPECT_EQ(credited, TimeSpan::Zero()) << "an answer that the second pause has overtaken";
    server->Answers[1](START.AddSeconds(900));
    EXPECT_EQ(credited.TotalSeconds(), 900);

    Sleep(100);
    server->Answers.at(2)(START.AddSeconds(960));
    EXPECT_EQ(credited.TotalSeconds(), 960);
    EXPECT_EQ(reboots->Hard, 0);
}

TEST_F(Pauses, AnythingLongerOrDoubtfulReboots)
{
    Sleep(901);
    EXPECT_EQ(reboots->Hard, 1);
    EXPECT_TRUE(server->Answers.empty());

    for (const double measured : {901, -1}) {
        Sleep(10);
        server->Answers.back()(START.AddSeconds(measured));
    }
    Sleep(10);
    server->Fail(std::runtime_error("No answer"));
    EXPECT_EQ(reboots->Hard, 4);
    EXPECT_EQ(credited, TimeSpan::Zero());
}

} // namespace
} // namespace Tovrik
