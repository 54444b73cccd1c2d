#include "economy/BuyModifierService.h"
#include "economy/EconomyFixture.h"
#include "economy/GeneratorViewModel.h"
#include "economy/views/ComradeSpendConfirmationModal.h"
#include "ui/theme/TovrikColors.h"

namespace Tovrik {
namespace {

/// A row for the farmer, who costs 10 turnips and 1 crew.
class Buying : public EconomyFixture {
protected:
    Buying()
    {
        Get<BuyModifierService>().WireData({{1, true}, {0.01f}, {0.1f}, {0.5f}, {1}}, 1);
        row->WireData(farmer);
    }

    static void Choose(BuyModifier modifier)
    {
        ReplayBroker::Default()->Publish(BuyModifierChangedEvent{modifier});
    }

    const std::shared_ptr<GeneratorViewModel> row = container.Resolve<GeneratorViewModel>();
};

TEST_F(Buying, TheButtonOffersOnePercentOnlyWhileTheSettingIsOn)
{
    Load("Prefabs/BuyModifierButton");
    const auto tap = [this](int times) {
        std::string shown;
        for (int i = 0; i < times; ++i) {
            Tap("BuyModifierButton");
            shown += TextOf("BuyModifierButton") + " ";
        }
        return shown;
    };
    EXPECT_FALSE(game.Game->Flags.ContainsKey("FTUE_BuyModifierUsed"));
    EXPECT_EQ(tap(4), "10% 50% MAX x1 ");
    EXPECT_TRUE(game.Game->Flags.ContainsKey("FTUE_BuyModifierUsed"));
    game.Game->BuyOnePercent.Set(true);
    EXPECT_EQ(tap(6), "1% 10% 50% MAX x1 1% ");
    game.Game->BuyOnePercent.Set(false);
    EXPECT_EQ(TextOf("BuyModifierButton"), "10%");
}

TEST_F(Buying, TheQuantityIsTheModifiersShareOfWhatTheScarcestCostAffords)
{
    const struct {
        BuyModifier Modifier;
        double Turnips, Crew, Quantity;
    } cases[] = {{{1, true}, 9, 5, 0},    {{1, true}, 50, 5, 1},  {{1}, 70, 3, 3},
                 {{1}, 70, 0, 0},         {{0.5f}, 50, 9, 2},     {{0.1f}, 50, 9, 1},
                 {{0.01f}, 3000, 999, 2}, {{0.01f}, 1000, 999, 1}};
    for (const auto& each : cases) {
        Choose(each.Modifier);
        game.OnHand("turnip").Set(each.Turnips);
        game.OnHand("comrade").Set(each.Crew);
        EXPECT_EQ(farmer->QtyToPurchase.Value(), each.Quantity) << each.Modifier.Qty << " " << each.Turnips;
    }
}

TEST_F(Buying, APurchasePaysEveryCostAndNeverLeavesADebt)
{
    auto& purchases = Record<GeneratorBuyEvent>();
    Choose({1});
    game.OnHand("farmer").Set(0);
    game.OnHand("turnip").Set(75);
    game.OnHand("comrade").Set(10);
    row->OnBuy(farmer->QtyToPurchase.Value(), false);
    EXPECT_EQ(game.OnHand("turnip").Value(), 5);
    EXPECT_EQ(game.OnHand("comrade").Value(), 3);
    EXPECT_EQ(farmer->QtyOwned().Value(), 7);
    EXPECT_EQ(purchases.at(0).Qty, 7);

    farmer->Cost.GetByResource(Resources::Get("turnip")).SetBaseCost(100);
    game.OnHand("comrade").Set(1e40);
    game.OnHand("turnip").Set(1.74e31);
    ASSERT_GT(farmer->QtyToPurchase.Value() * 100, 1.74e31);
    row->OnBuy(farmer->QtyToPurchase.Value(), false);
    EXPECT_EQ(game.OnHand("turnip").Value(), 0);
}

TEST_F(Buying, OnlyABulkPurchaseOfAnOutgrownGeneratorIsDangerous)
{
    for (const auto& generator : farmer->IndustryModel()->Generators)
        generator->Unlocked.Set(UnlockState::Unlocked);
    Choose({0.5f});
    EXPECT_FALSE(row->DangerousPurchaseAmount(5)) << "below the warning rank";
    game.SetRank(2);
    EXPECT_TRUE(row->DangerousPurchaseAmount(5));
    Choose({1, true});
    EXPECT_FALSE(row->DangerousPurchaseAmount(1));
    Choose({0.5f});
    row->WireData(commune);
    EXPECT_FALSE(row->DangerousPurchaseAmount(5)) << "among the two highest";
}

TEST_F(Buying, APriceIsGreenOnlyWhileThereIsMoreThanItAsks)
{
    game.OnHand("turnip").Set(10);
    game.OnHand("comrade").Set(2);
    EXPECT_THAT(row->GetLimitingPriceColors(),
                testing::ElementsAre(TovrikColors::WarningTextColor, TovrikColors::GreenTextColor));
    const DerivedProperty turnips(row->GetLimitingPriceColorsObservable().at(0));
    game.OnHand("turnip").Set(11);
    EXPECT_EQ(turnips.Value(), TovrikColors::GreenTextColor);
}

TEST_F(Buying, AGeneratorIsNewUntilItsRowHasBeenSeenOrIsUnwired)
{
    const UnlockState fresh = UnlockState::Unlocked | UnlockState::New;
    ReactiveProperty<bool> visible;
    row->IsVisable = visible;
    farmer->Unlocked.Set(fresh);
    EXPECT_EQ(farmer->Unlocked.Value(), fresh);
    visible.Set(true);
    EXPECT_EQ(farmer->Unlocked.Value(), UnlockState::Unlocked);

    visible.Set(false);
    farmer->Unlocked.Set(fresh);
    row->WireData(nullptr);
    EXPECT_EQ(farmer->Unlocked.Value(), UnlockState::Unlocked);
}

TEST_F(Buying, TheConfirmationNamesTheCrewAndSpendsOnlyOnYes)
{
    int spent = 0;
    int closed = 0;
    for (const char* answer : {"btn_Close", "btn_Cancel", "btn_Spend"}) {
        EXPECT_EQ(spent, 0);
        Open<ComradeSpendConfirmationModal>()->Setup({[&] { ++spent; }, {}, farmer, 1234}, [&] { ++closed; });
        Settle();
        EXPECT_EQ(TextOf("txt_ComradesCostValue"), "1,234");
        Tap(answer);
        Settle();
    }
    EXPECT_EQ(spent, 1);
    EXPECT_EQ(closed, 3);
}

} // namespace
} // namespace Tovrik
