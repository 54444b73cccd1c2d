/*
 * Tests daily deals in two ways. Dealer runs DailyDealsService over a test balance with a clock
 * and dice that the test sets, so renewal hours, rarity, price and quantity can be foretold
 * exactly. BuyingADeal boots the whole game and sends purchase commands through the confirmation
 * modal, to see what is paid and given. In the first, time moves only when a test changes the
 * clock, and the service notices at the next Tick.
 */
#include "core/IDateTimeService.h"
#include "core/IRandomGenerator.h"
#include "core/TimerService.h"
#include "model/rewards/GachaModels.h"
#include "model/rewards/ResearcherModel.h"
#include "model/store/DealCommands.h"
#include "platform/ads/Ads.h"
#include "rewards/researchers/ResearcherService.h"
#include "store/deals/ResearcherDailyDealsFactory.h"
#include "support/GameFixture.h"
#include "support/TestGame.h"
#include "ui/navigation/INavigationService.h"

namespace Tovrik {
namespace {

DateTime At(std::string_view time)
{
    return DateTime::Parse(time).value();
}

// Time stands still until a test changes Now. The start, 04:30, lies between the town's renewals
// at 04:00 and 12:00.
struct SetClock final : IDateTimeService {
    DateTime UtcNow() const override { return Now; }
    void Start(std::function<void()>) override {}
    void SetNow(DateTime time) override { Now = time; }

    DateTime Now = At("2026-03-01T04:30");
};

// Every roll gives the same value until a test changes it. The bounds passed to GetInt are
// ignored, so Roll must be chosen to lie within what the caller expects.
struct LoadedDice final : IRandomGenerator {
    float GetFloat() override { return Fraction; }
    float GetFloat(float lower, float) override { return lower; }
    int GetInt(int, int) override { return Roll; }
    std::vector<int> FillSlots(int, int) override { return {}; }

    int Roll = 0;
    float Fraction = 0.9f;
};

/// The test balance has two commons, one rare and one epic.
struct Dealer {
    /// `savedExpiry`, when given, is the renewal that the save holds.
    explicit Dealer(const std::string& slots, std::shared_ptr<LteModel> lte = nullptr,
                    std::optional<DateTime> savedExpiry = std::nullopt)
        : game(lte, {{"/DailyDealSlotChance", slots}})
    {
        // Has to precede Start below, which is handed this collection with the expiry already in
        // it.
        if (savedExpiry)
            game.Game->DailyDealsCollection->Expiry = *savedExpiry;
        game.SetRank(3);
        // The container is given the very objects that the test keeps, before the service is
        // created from it, so a later change to the clock or dice reaches the service.
        game.Services.Borrowed<TimerService>(timers);
        game.Services.Borrowed<IDateTimeService>(clock);
        game.Services.Borrowed<IRandomGenerator>(dice);
        game.Services.Singleton<ResearcherService>();
        game.Services.PerInjection<IDailyDealFactory, ResearcherDailyDealsFactory>(DealType::Researcher);
        service = game.Services.Create<DailyDealsService>();
        service->Start(game.Game->DailyDealsCollection);
    }

    DailyDealsCollection& Deals() const { return *game.Game->DailyDealsCollection; }
    // Adds no time of its own; it only makes the timers run, so that the service looks at the
    // clock again.
    void Tick() const { timers->AddTimeToAll({}, true); }

    // Use the result before the next roll, which puts another deal in slot 0.
    const DealModel& RollOne() const
    {
        service->ResetDailyDeals();
        return *Deals()[0];
    }

    // Counts from what is owned now, so calls can follow each other: after room for 2, asking for
    // 0 gives the last 2 cards.
    void LeaveRoomFor(const std::string& id, int cards) const
    {
        const auto researcher = game.Game->ResearcherCollection->Get(id);
        const auto researchers = game.Services.Resolve<ResearcherService>();
        const int given = researchers->CardsToMaxLevel(*researcher) - cards;
        researchers->AddResearcherQuantity(researcher, given, given);
    }

    // Declared first and so destroyed last, after the service that works on its models.
    TestGame game;
    std::shared_ptr<TimerService> timers = std::make_shared<TimerService>(nullptr);
    std::shared_ptr<SetClock> clock = std::make_shared<SetClock>();
    std::shared_ptr<LoadedDice> dice = std::make_shared<LoadedDice>();
    std::shared_ptr<DailyDealsService> service;
};

TEST(DailyDeals, RenewAtTheirHoursOnceTheStoreHasItsFlag)
{
    const Dealer town(R"([{"Slot": 0, "Rare": 1}])");
    town.Tick();
    EXPECT_TRUE(town.Deals().IsEmpty());
    town.game.Game->Flags.Set("FTUE_StoreOpened", 1);
    town.Tick();
    const auto first = town.Deals()[0];

    // One second before the hour nothing may change; at the hour itself the set is new. The
    // balance has a single rare, so it is the deal objects that differ, not the researcher.
    town.clock->Now = At("2026-03-01T11:59:59");
    town.Tick();
    EXPECT_EQ(town.Deals().TimeRemaining.Value(), 1);
    EXPECT_EQ(town.Deals()[0], first);
    town.clock->Now = At("2026-03-01T12:00");
    town.Tick();
    EXPECT_NE(town.Deals()[0], first);
    EXPECT_EQ(town.Deals().Expiry, At("2026-03-01T20:00"));
    // An hour that is itself a renewal gives the one after it, here across the end of a month.
    EXPECT_EQ(town.service->GetNextExpiryUtc(At("2026-03-31T20:00")), At("2026-04-01T04:00"));

    const Dealer voyage("[]", TestGame::Event());
    // An event keeps hours of its own: in town the next renewal after 21:30 would be 04:00.
    EXPECT_EQ(voyage.service->GetNextExpiryUtc(At("2026-03-01T21:30")), At("2026-03-02T01:00"));

    // Saved while the clock ran a month ahead: the set is renewed at the next hour, not a month from now.
    const Dealer putRight("[]", nullptr, At("2026-04-01T12:00"));
    EXPECT_EQ(putRight.Deals().Expiry, At("2026-03-01T12:00"));
}

TEST(DailyDeals, TheDiceChooseRarityAndCurrencyWhichSetSizeAndPrice)
{
    const Dealer dealer(
        R"([{"Slot": 0, "Common": 0.5, "Epic": 0.5, "GoldCostChance": 0.25, "AdWatchChance": 0.25}])");
    dealer.game.Balance->CardStoreCostCollection->Get(Rarity::Epic)->GoldCost = 2.5f;
    dealer.game.Balance->CardStoreCostCollection->Get(Rarity::Epic)->AdWatchStackModifier = 0.05f;
    // Rolls up to 50 give a common, higher ones an epic. A fraction below 0.25 means gold, from
    // there to below 0.5 an ad, and the rest "SC". Three epics at 2.5 gold make 7.5, charged as 8.
    // For an ad, 3 * 0.05 is 0.15 of a card, yet one is given.
    const struct {
        int Roll;
        float Fraction;
        const char* Currency;
        int Quantity, Cost;
    } cases[]{
        {50, 0.5f, "SC", 30, 60},
        {51, 0.5f, "SC", 3, 300},
        {98, 0.2f, "GO", 3, 8},
        {0, 0.25f, "ad-watch-currency", 15, 0},
        {98, 0.4f, "ad-watch-currency", 1, 0},
    };
    for (const auto& expected : cases) {
        dealer.dice->Roll = expected.Roll;
        dealer.dice->Fraction = expected.Fraction;
        const DealModel& deal = dealer.RollOne();
        EXPECT_EQ(deal.Currency, expected.Currency);
        EXPECT_EQ(deal.Quantity, expected.Quantity);
        EXPECT_EQ(deal.TotalCost, expected.Cost);
    }
}

TEST(DailyDeals, NobodyIsDealtTwiceAndSurplusCardsCountAsScience)
{
    const Dealer dealer(R"([{"Slot": 0, "Rare": 1}, {"Slot": 1, "Rare": 1}])");
    dealer.LeaveRoomFor("RS0002", 2);
    const DealModel& deal = dealer.RollOne();
    // Both slots ask for a rare and the balance has one, so the second slot stays without a deal.
    EXPECT_EQ(dealer.Deals().Count(), 1);
    EXPECT_EQ(deal.CappedQuantity, 2);
    // The deal has 6 cards: 2 fit, and the other 4 are turned into science.
    EXPECT_EQ(deal.OverCountScienceGain, 4 * dealer.game.Balance->CardToScienceConversion->Rare);
    EXPECT_FALSE(deal.Purchased.Value());

    dealer.LeaveRoomFor("RS0002", 0);
    // With no room left for a card, the deal counts as purchased from the start.
    EXPECT_TRUE(dealer.RollOne().Purchased.Value());
}

class BuyingADeal : public GameFixture {
protected:
    void SetUp() override { Boot(); }

    // The price is fixed at 100, whatever the factory worked out, so that tests can set the
    // science to exactly that or one less.
    static std::shared_ptr<DealModel> DealFor(const std::string& currency)
    {
        auto deal = Resolve<IDailyDealFactory>(DealType::Researcher)->BuildDeal(Rarity::Common, {}, currency);
        deal->TotalCost = deal->IsAdWatch() ? 0 : 100;
        return deal;
    }

    template <class T>
    static std::shared_ptr<T> Resolve(const BindingKey& key = {})
    {
        return Scenes::CurrentContainer().Resolve<T>(key);
    }

    static ResourceOnHandQuantity& Science() { return *Model().Resources->ById("scientist"); }
    static bool Owns(const DealModel& deal)
    {
        return Model().ResearcherCollection->Get(deal.Id)->IsOwned.Value();
    }

    // The second lets the confirmation modal open before the test taps on it.
    void Ask(const std::shared_ptr<DealModel>& deal)
    {
        Send(PurchaseDealCommand{deal});
        Advance(1);
    }
};

TEST_F(BuyingADeal, TheExactPriceSufficesAndIsCheckedAgainAtThePayment)
{
    const auto deal = DealFor("SC");
    Science().Set(100);
    Ask(deal);
    // The modal is already open when the science drops, so only a check at the payment itself can
    // refuse.
    Science().Set(99);
    Tap("StoreConfirmationModal/btn_Confirm");
    Advance(1);
    EXPECT_EQ(Science().Value(), 99);
    EXPECT_FALSE(deal->Purchased.Value());

    Science().Set(100);
    Ask(deal);
    // A request made while the first awaits its answer is dropped: the tap buys the first deal,
    // and 100 is paid once.
    Ask(DealFor("SC"));
    Tap("StoreConfirmationModal/btn_Confirm");
    EXPECT_EQ(Science().Value(), 0);
    EXPECT_TRUE(deal->Purchased.Value());
    EXPECT_TRUE(Owns(*deal));
}

// The same deal is asked for after each way out, and the later taps need a modal that a busy
// handler would not open.
TEST_F(BuyingADeal, NoWayOfNotBuyingLeavesTheHandlerBusy)
{
    const auto deal = DealFor(DealModel::AD_WATCH_CURRENCY);
    const auto navigation = Resolve<INavigationService>();
    navigation->SetTrackingEnabled(true);
    Ask(deal);
    navigation->EndTracking();

    Ask(deal);
    probe->PressKeys({KeyCode::Escape});
    Advance(1);

    Resolve<Ads>()->UseAdStubs(ShowResult::NoProvider, false);
    Ask(deal);
    Tap("StoreConfirmationModal/btn_Confirm");
    WaitFor("QuestionModal");
    Tap("btn_No");
    Advance(1);
    EXPECT_FALSE(Owns(*deal));

    // When there is no ad to watch, the popup's button still gives the researcher, unlike the
    // refusal above.
    Resolve<Ads>()->UseAdStubs(ShowResult::NoAdsAvailable, false);
    Ask(deal);
    Tap("StoreConfirmationModal/btn_Confirm");
    WaitFor("PopupModal");
    Tap("btn_Action");
    Advance(1);
    EXPECT_TRUE(Owns(*deal));
}

} // namespace
} // namespace Tovrik
