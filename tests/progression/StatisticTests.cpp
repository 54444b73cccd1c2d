#include "ProgressionFixture.h"
#include "core/TimerService.h"
#include "engine/Clock.h"
#include "model/ads/AdEvents.h"
#include "model/economy/EconomyEvents.h"
#include "runtime/MessageBroker.h"

namespace Tovrik {
namespace {

class Statistics : public ProgressionFixture {
protected:
    StatisticService& Service() { return *container.Resolve<StatisticService>(); }
    void PassTime(double seconds)
    {
        container.Resolve<TimerService>()->AddTimeToAll(TimeSpan::FromSeconds(seconds), true);
    }
};

TEST_F(Statistics, TheTimeAwayCountsForEarningsButNotAsPlay)
{
    model.Stats->Set("game.sessions.total", std::make_shared<StatisticModel>(4, false));
    Service().Init();
    game.OnHand("turnip").Set(100);
    PassTime(600);
    Service().StartService();
    game.OnHand("turnip").Set(40);
    game.OnHand("turnip").Set(45);
    PassTime(30);
    Advance(1);

    EXPECT_EQ(Stat("Generator.turnip.Earned.Total"), 105);
    EXPECT_EQ(Stat("Game.TimePlayed.Total"), 30);
    EXPECT_NEAR(Stat("Universe.TimePlayed.Active"), 1, 0.05);
    EXPECT_EQ(Stat("Game.Sessions.Total"), 5);
    EXPECT_GT(Stat("FirstPlay.DataVersion"), 0);
}

TEST_F(Statistics, ProductionAndRewardedAdsAreCounted)
{
    Begin();
    MessageBroker& broker = *MessageBroker::Default();
    broker.Publish(GeneratorCompleteEvent{game.Generator("commune"), 4, 12, true});
    for (const auto result : {ShowResult::Finished, ShowResult::NoAdsAvailable, ShowResult::Skipped})
        broker.Publish(AdFinishEvent{AdType::RewardedVideo, result});
    broker.Publish(AdFinishEvent{AdType::Interstitial, ShowResult::Finished});

    EXPECT_EQ(Stat("Resource.farmer.Generated.Total"), 12);
    EXPECT_EQ(Stat("Generator.commune.Complete.Total"), 12);
    EXPECT_EQ(Stat("Generator.commune.Complete.Count"), 1);
    EXPECT_EQ(Stat("Propaganda.Success.Total"), 2);
    EXPECT_EQ(Stat("Propaganda.Failed.Total"), 1);
}

TEST_F(Statistics, PurchasesAreCountedByClassAndCurrencyAndAnOldCountMovesToTheSharedSave)
{
    model.Stats->Set("Store.Bundle.Purchased", std::make_shared<StatisticModel>(2, false));
    Begin();
    Advance(1);
    Service().RecordPurchase({"VirtualCurrencyBundle", "RM", 499, {{"GO", 100}, {"SC", 50}}});
    Service().RecordPurchase({"VirtualCurrencyScience", "GO", 0, {{"GO", 1}, {"SC", 7}}});

    EXPECT_EQ(Stat("Store.Gold.Purchased"), 100);
    EXPECT_EQ(Stat("Store.Science.Purchased"), 57);
    EXPECT_EQ(Stat("Store.RealMoney.Spent"), 499);
    EXPECT_EQ(Stat("Store.LastSpend.Date"), static_cast<double>(Clock::UtcNow().Ticks()));
    EXPECT_EQ(Stat("Store.Bundle.Purchased"), 3);
    EXPECT_TRUE(model.Stats->At("Store.Bundle.Purchased")->IsSavedInSharedData);
}

TEST_F(Statistics, TheLastSpendIsTheDateOfTheLastPurchaseAndOutlastsLaterStarts)
{
    Begin();
    EXPECT_EQ(Stat("Store.LastSpend.Date"), 0);
    Service().RecordPurchase({"VirtualCurrencyGold", "GO", 0, {{"GO", 5}}});
    EXPECT_EQ(Stat("Store.LastSpend.Date"), 0);

    Service().RecordPurchase({"VirtualCurrencyGold", "RM", 99, {{"GO", 100}}});
    const double paid = static_cast<double>(Clock::UtcNow().Ticks());
    Service().Dispose();
    Advance(5);
    const auto nextStart = container.Create<StatisticService>();
    nextStart->Init();
    nextStart->StartService();
    EXPECT_EQ(Stat("Store.LastSpend.Date"), paid);
}

} // namespace
} // namespace Tovrik
