#include "economy/EconomyFixture.h"
#include "economy/TradeService.h"
#include "economy/views/TradeGalleryView.h"
#include "model/economy/TradeModel.h"
#include "model/rewards/RewardEvents.h"

namespace Tovrik {
namespace {

/// The turnip trade costs 10, 15, 22.5, 33.75 and so on for ten levels, and each brings 2 ferries.
class Trades : public EconomyFixture {
protected:
    Trades()
    {
        Get<TradeService>().WireData(game.Game->TradeCollection, game.Game->Resources, *game.Balance);
    }

    const std::shared_ptr<TradeModel> turnips = game.Game->TradeCollection->At(0);
    std::vector<TradeEvent>& events = Record<TradeEvent>();
};

TEST_F(Trades, TheCommandBuysOneLevelOrAllThatAreAffordable)
{
    const struct {
        bool Maximum;
        double Turnips;
        int Level;
        double Left;
    } cases[] = {{true, 100, 4, 18.75}, {false, 100, 1, 90}, {true, 9, 0, 9}, {true, 2000, 10, 866.69921875}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Level);
        turnips->CurrentLevel = 0;
        events.clear();
        bool completed = false;
        game.OnHand("turnip").Set(each.Turnips);
        container.Resolve<ICommandHandler<TradeCommand>>()->Handle(
            {turnips, each.Maximum, [&] { completed = true; }});
        EXPECT_EQ(turnips->CurrentLevel, each.Level);
        EXPECT_EQ(game.OnHand("turnip").Value(), each.Left);
        EXPECT_EQ(completed, each.Level > 0);
        EXPECT_EQ(events.size(), each.Level > 0 ? 1u : 0u);
    }
}

TEST_F(Trades, ThePrimaryGeneratorCountsOnePlusEveryTradesReward)
{
    EXPECT_EQ(game.OnHand("ferry").Value(), 1);
    turnips->CurrentLevel = 3;
    game.Game->TradeCollection->At(1)->CurrentLevel = 5;
    game.Game->TradeCollection->At(1)->AddRewardMultiplier(2);
    MessageBroker::Default()->Publish(ResearcherUpgradedEvent{});
    EXPECT_EQ(game.OnHand("ferry").Value(), 167);
}

TEST_F(Trades, TheWindowTakesATradeFromSavingUpToItsLastLevel)
{
    game.OnHand("turnip").Set(4);
    OpenWindow(TradeGalleryView::TEMPLATE_PATH);
    EXPECT_EQ(TextOf("txt_ComradePerSecond"), "1/sec");
    EXPECT_EQ(TextOf("TradeItem[0]/go_Progress"), "4 / 10");

    game.OnHand("turnip").Set(100);
    EXPECT_EQ(TextOf("TradeItem[0]/go_Purchasable"), "+8/sec 81");
    EXPECT_EQ(TextOf("TradeItem[0]/comp_BadgeView"), "4");
    Tap("btn_TradeBuyMultiplier");
    EXPECT_EQ(TextOf("TradeItem[0]/go_Purchasable"), "+2/sec 10");
    Tap("TradeItem[0]/btn_Buy");
    EXPECT_EQ(TextOf("txt_ComradePerSecond"), "3/sec");

    game.OnHand("turnip").Set(1e6);
    probe.Hold("TradeItem[0]/btn_Buy", TimeSpan::FromSeconds(2));
    EXPECT_EQ(turnips->CurrentLevel, 10);
    EXPECT_TRUE(IsShown("TradeItem[0]/go_Max"));
    EXPECT_FALSE(IsShown("TradeItem[0]/go_Purchasable"));
}

TEST_F(Trades, TheBarReadsEachAmountAsTheGameWritesItElsewhere)
{
    // The second trade's first level costs the price of each case.
    const std::shared_ptr<TradeModel> herring = game.Game->TradeCollection->At(1);
    game.Game->TradeCollection->Remove(herring);
    const struct {
        double Price;
        double OnHand;
        const char* Text;
    } cases[] = {
        {12'500, 243, "243 / 12.5 K"},
        {195.31e6, 200, "200 / 195.31 M"},
        {13'000, 5518, "5,518 / 13 K"},
        // Cut and not rounded, so that a price not yet reached never reads as reached.
        {13'000, 12'999, "12.99 K / 13 K"},
        {1.5e6, 51'000, "51 K / 1.5 M"},
        {9999, 9998, "9,998 / 9,999"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Text);
        game.Game->TradeCollection->Add(
            std::make_shared<TradeModel>(herring->Resource, 1.5, each.Price, 2, 10));
        game.OnHand("turnip").Set(4);
        game.OnHand("herring").Set(each.OnHand);
        OpenWindow(TradeGalleryView::TEMPLATE_PATH);
        EXPECT_EQ(TextOf("TradeItem[0]/go_Progress"), "4 / 10");
        EXPECT_EQ(TextOf("TradeItem[1]/go_Progress"), each.Text);
        navigation->CloseWindow();
        Settle();
        game.Game->TradeCollection->Remove(game.Game->TradeCollection->At(1));
    }
}

} // namespace
} // namespace Tovrik
