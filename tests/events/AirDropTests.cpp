#include "core/TimerService.h"
#include "events/airdrops/AirDropService.h"
#include "model/BalanceModel.h"
#include "model/economy/GeneratorModel.h"
#include "model/progression/ProgressionEvents.h"
#include "model/progression/RankModel.h"
#include "platform/ads/Ads.h"
#include "runtime/MessageBroker.h"
#include "support/GameFixture.h"
#include "ui/navigation/ModalBase.h"

namespace Tovrik {
namespace {

using ::testing::ElementsAre;
using Result = AirDropEvent::EResult;

class AirDrops : public GameFixture {
protected:
    void SetUp() override
    {
        Boot();
        MessageBroker::Default()
            ->Receive<AirDropEvent>()
            .Where([](const AirDropEvent& drop) { return drop.Status != AirDropEvent::EStatus::Started; })
            .Subscribe([this](const AirDropEvent& drop) { endings.push_back(drop.Result); })
            .AddTo(lifetime);
    }

    static AirDropService& Service() { return *Resolve<AirDropService>(); }
    static AirDropServiceProgressModel& Progress() { return *Model().AirDropServiceProgressModel; }
    static double Gold() { return Model().Resources->ById("gold")->Value(); }

    /// Leaves one kind of drop, worth 60 at any rank.
    static void OnlyDrop(AirDropRewardType type, bool isAd = false)
    {
        AirDropModelCollection& kinds = *Resolve<BalanceModel>()->AirDropModelCollection;
        kinds.Clear();
        kinds.Add(std::make_shared<AirDropModel>(AirDropModel{7, isAd, 1, 2, type, {0, 2, 1, 60}}));
    }

    void CatchPlane()
    {
        Service().TriggerAirDrop();
        Advance(4);
        Tap("btn_Plane");
        Advance(1);
    }

    void WatchAdThatEnds(ShowResult result)
    {
        Resolve<Ads>()->UseAdStubs(result, true);
        CatchPlane();
        Tap("btn_WatchAd");
        Advance(1);
    }

    std::vector<Result> endings;
    Lifetime lifetime;
};

TEST_F(AirDrops, ProduceIsWorthSecondsOfOutputCriticalHitsIncluded)
{
    OnlyDrop(AirDropRewardType::CoreResource);
    GeneratorModel& farmer = *Model().GeneratorCollection->Get("farmer");
    Model().Resources->ById("farmer")->Set(10);
    farmer.CritBonus = {0.1f, 3};
    const double perSecond = farmer.YieldAmount().Value() / farmer.RealCompletionTime().Value();
    ASSERT_GT(perSecond, 0);
    for (int pick = 0; pick < 10; ++pick) {
        const RewardModel reward = Service().GetAirDropModel()->RewardModel;
        EXPECT_EQ(reward.RewardId, "turnip");
        EXPECT_NEAR(reward.Value, 60 * perSecond * 1.2, 0.01);
    }
}

TEST_F(AirDrops, EachClaimPaysAndLengthensTheWait)
{
    OnlyDrop(AirDropRewardType::HardCurrency);
    AirDropServiceConfigModel& config = *Resolve<BalanceModel>()->AirDropServiceConfigModel;
    config.AirDropBaseInterval = 600;
    config.AirDropIntervalMultiplier = 1.5f;
    config.AirDropIntervalVariance = 0;
    const double before = Gold();
    CatchPlane();
    CatchPlane();
    EXPECT_EQ(Gold(), before + 120);
    EXPECT_THAT(endings, ElementsAre(Result::Claimed, Result::Claimed));
    EXPECT_EQ(Service().CalcNextAirDropInterval(), 1350);
}

TEST_F(AirDrops, TheFlightCountsOnlyOnTheMainScreenAndARankUpEndsIt)
{
    const auto modal = Resolve<INavigationService>()->CreateModal<LoadingModal>().OrNone();
    Service().TriggerAirDrop();
    Advance(12);
    EXPECT_FALSE(IsShown("btn_Plane"));
    modal->CloseModal();
    Advance(10.5);
    EXPECT_TRUE(Service().IsAirDropActive());
    Advance(1.5);
    EXPECT_THAT(endings, ElementsAre(Result::Missed));

    Service().TriggerAirDrop();
    MessageBroker::Default()->Publish(PrestigeEvent{Model().Rank.Value(), Model().Rank.Value()->NextRank});
    EXPECT_THAT(endings, ElementsAre(Result::Missed, Result::Missed));
    EXPECT_EQ(Progress().ClaimedCount, 0);
}

TEST_F(AirDrops, AnAdDropEndsOnceWhateverBecomesOfItsAd)
{
    OnlyDrop(AirDropRewardType::HardCurrency, true);
    const double before = Gold();
    CatchPlane();
    probe->PressKeys({KeyCode::Escape});
    Advance(1);
    WatchAdThatEnds(ShowResult::Skipped);
    WatchAdThatEnds(ShowResult::NoProvider);
    Tap("btn_No");
    Advance(1);
    EXPECT_EQ(Gold(), before);

    WatchAdThatEnds(ShowResult::Failed);
    Resolve<Ads>()->UseAdStubs(ShowResult::Finished, true);
    Tap("btn_Yes");
    Advance(1);
    WatchAdThatEnds(ShowResult::NoAdsAvailable);
    Tap("PopupModal/btn_Close");
    Advance(1);
    EXPECT_EQ(Gold(), before + 120);
    EXPECT_THAT(endings, ElementsAre(Result::Cancelled, Result::Skipped, Result::Cancelled, Result::Claimed,
                                     Result::Claimed));
    EXPECT_EQ(Progress().ClaimedCount, 5);
    EXPECT_TRUE(Resolve<INavigationService>()->IsOnRoot().Value());

    // Its two ads are used up, and there is no other kind.
    Service().TriggerAirDrop();
    EXPECT_FALSE(Service().IsAirDropActive());
}

// The last save was made while the clock ran a month ahead. Once it is put right the drops keep the distance
// they had then, as after an ordinary absence, instead of waiting out the month.
TEST_F(AirDrops, AClockPutBackHoldsNothingBack)
{
    const auto inSeconds = [](DateTime date) { return (date - Clock::UtcNow()).TotalSeconds(); };
    for (const TimeSpan away : {TimeSpan::FromHours(1), TimeSpan::FromDays(-30)}) {
        Progress().NextAdResetDateUTC = Clock::UtcNow().AddHours(10);
        Progress().NextClaimCountResetDateUTC = Clock::UtcNow().AddHours(20);
        Progress().NextAirDropDateUTC = Clock::UtcNow().AddHours(2);
        Restart(away);
        const double lost = std::max(away.TotalSeconds(), 0.0);
        EXPECT_NEAR(inSeconds(Progress().NextAdResetDateUTC), 10 * 3600 - lost, 60);
        EXPECT_NEAR(inSeconds(Progress().NextClaimCountResetDateUTC), 20 * 3600 - lost, 60);
        EXPECT_NEAR(inSeconds(Progress().NextAirDropDateUTC), 2 * 3600 - lost, 60);
    }
}

TEST_F(AirDrops, TheClockLeavesOutTheReplayedTimeAway)
{
    const auto config = std::make_shared<AirDropServiceConfigModel>();
    config->AdCountResetInterval = 100;
    const auto service = Scenes::CurrentContainer().Create<AirDropService>();
    service->WireData(config, Resolve<BalanceModel>()->AirDropModelCollection);
    Resolve<TimerService>()->AddTime(TimerService::Timer::Standard, TimeSpan::FromHours(8), true);
    Step(3);
    EXPECT_TRUE(service->IsAirDropActive());
    EXPECT_NEAR((Progress().NextAdResetDateUTC - Clock::UtcNow()).TotalSeconds(), 100, 2);
}

} // namespace
} // namespace Tovrik
