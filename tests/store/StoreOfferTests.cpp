#include "core/TimerService.h"
#include "model/BalanceModel.h"
#include "model/progression/ProgressionEvents.h"
#include "model/progression/RankCommands.h"
#include "model/progression/RankModel.h"
#include "model/store/StoreItemData.h"
#include "platform/store/CatalogStoreItem.h"
#include "runtime/MessageBroker.h"
#include "store/offers/StoreOfferService.h"
#include "support/GameFixture.h"

namespace Tovrik {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

constexpr double HOUR = 3600;

/// The game starts on a Monday at noon, when the weekend's offer has just closed.
class TimedOffers : public GameFixture {
protected:
    void SetUp() override { Boot(); }

    static IStoreOfferService& Offers() { return *Resolve<IStoreOfferService>(); }
    static CatalogStoreItem& Item(const std::string& id)
    {
        return *Offers().GetRealMoneyDataById(StoreItemData::GetPrefix() + id);
    }

    static std::vector<std::string> Ids(const OfferList& offers = Offers().CurrentOffers())
    {
        std::vector<std::string> ids;
        for (const auto& offer : offers)
            ids.push_back(offer->ItemId.substr(StoreItemData::GetPrefix().size()));
        return ids;
    }

    void Reach(int rank)
    {
        const auto reached = Resolve<BalanceModel>()->Ranks->Get(rank);
        MessageBroker::Default()->Publish(PrestigeEvent{Model().Rank.Value(), reached});
        Model().Rank.Set(reached);
        Step(2);
    }

    static void ExpectGone(const std::string& id)
    {
        EXPECT_THAT(Ids(), IsEmpty());
        EXPECT_THAT(Ids(Offers().LastChanceItems()), IsEmpty());
        EXPECT_THAT(Ids(Model().Offers), IsEmpty());
        EXPECT_FALSE(Item(id).IsActive.Value());
        EXPECT_EQ(Model().Flags.ValueOr(StoreOfferService::NOTIFY_FLAG), 0);
    }
};

TEST_F(TimedOffers, TriggerRanksDrawFromThePoolInTurnAcrossRestarts)
{
    Reach(3);
    EXPECT_EQ(Offers().TryGetNextLimitedOfferToEnd(), nullptr);
    Reach(8);
    EXPECT_THAT(Ids(), ElementsAre("promotion_small"));
    EXPECT_EQ(Model().Flags.ValueOr(StoreOfferService::NOTIFY_FLAG), 1);

    Restart(TimeSpan::FromHours(10));
    EXPECT_NEAR(Offers().TryGetNextLimitedOfferToEnd()->TimeRemaining.Value(), 14 * HOUR, 10);
    Reach(9);
    EXPECT_THAT(Ids(), ElementsAre("promotion_small"));
    Reach(12);
    EXPECT_THAT(Ids(), ElementsAre("promotion_large"));
    EXPECT_FALSE(Item("promotion_small").IsActive.Value());
    Reach(16);
    EXPECT_THAT(Ids(), ElementsAre("promotion_small"));
}

TEST_F(TimedOffers, ARankUpAnnouncesItsOfferAfterTheCapsule)
{
    Reach(3);
    Send(PrestigeCommand{true});
    WaitFor("skipRewardsButton");
    Tap("skipRewardsButton");
    WaitFor("claimRewardsButton");
    EXPECT_FALSE(IsShown("BundleTakeoverModal"));
    Tap("claimRewardsButton");
    WaitFor("BundleTakeoverModal");
    EXPECT_TRUE(Offers().CurrentOffers()[0]->HasViewedTakeover);
}

TEST_F(TimedOffers, AnOfferMayReplaceOneForTheSameItem)
{
    Reach(4);
    const auto again = std::make_shared<OfferModel>(Item("starter").ItemId, Clock::UtcNow().AddHours(1),
                                                    EOfferType::RankUp, HOUR, 4, true);
    Offers().ActivateOffer(again);
    EXPECT_THAT(Offers().CurrentOffers().Items(), ElementsAre(again));
    EXPECT_TRUE(Item("starter").IsActive.Value());
}

TEST_F(TimedOffers, ARankUpOfferThatRunsOutWaitsAsALastChanceUntilItIsDeclined)
{
    Reach(4);
    Resolve<TimerService>()->AddTime(TimerService::Timer::Standard, TimeSpan::FromHours(24), true);
    EXPECT_THAT(Ids(Offers().LastChanceItems()), ElementsAre("starter"));
    Offers().MissOutOnLastChance(Offers().TryGetNextLimitedOfferToEnd(true));
    ExpectGone("starter");
}

TEST_F(TimedOffers, ALastChanceFromTheSaveEndsFullyWhenItIsBought)
{
    Reach(4);
    Restart(TimeSpan::FromHours(25));
    EXPECT_THAT(Ids(Offers().LastChanceItems()), ElementsAre("starter"));
    EXPECT_THAT(Ids(Model().Offers), ElementsAre("starter"));
    Item("starter").Purchased.Set(true);
    ExpectGone("starter");
}

TEST_F(TimedOffers, AWeeklyOfferComesOnceInEachWindow)
{
    Reach(6);
    EXPECT_THAT(Ids(), IsEmpty());
    Restart(TimeSpan::FromDays(2));
    ASSERT_THAT(Ids(), ElementsAre("midweek"));
    EXPECT_NEAR(Offers().CurrentOffers()[0]->TimeRemaining.Value(), 17 * HOUR, 10);

    Item("midweek").Purchased.Set(true);
    Restart(TimeSpan::FromHours(1));
    ExpectGone("midweek");
    Restart(TimeSpan::FromDays(7));
    EXPECT_THAT(Ids(), ElementsAre("midweek"));
    Restart(TimeSpan::FromDays(1));
    ExpectGone("midweek");
}

// The offers began while the clock ran two weeks ahead. Put right, it changes neither how long they have left
// nor which window they belong to: the run-out offer stays a last chance, and the week's offer ends on time.
TEST_F(TimedOffers, AClockPutBackLeavesTheOffersTheTimeTheyHad)
{
    Reach(4);
    Reach(6);
    Restart(TimeSpan::FromDays(2));
    ASSERT_THAT(Ids(), UnorderedElementsAre("starter", "midweek"));
    Restart(TimeSpan::FromDays(-14));
    EXPECT_THAT(Ids(), UnorderedElementsAre("starter", "midweek"));
    EXPECT_THAT(Ids(Offers().LastChanceItems()), ElementsAre("starter"));
    const auto& offers = Offers().CurrentOffers();
    const auto week = std::ranges::find(offers, EOfferType::Weekday, &OfferModel::OfferType);
    ASSERT_NE(week, offers.end());
    EXPECT_NEAR((*week)->TimeRemaining.Value(), 17 * HOUR, 10);
    Restart(TimeSpan::FromDays(1));
    EXPECT_THAT(Ids(), ElementsAre("starter"));
}

} // namespace
} // namespace Tovrik
