/*
 * Drives the researcher service and its rank-up handler against a small TestGame, then repeats the
 * main path in a booted game. A test typically shapes a card, wins copies of it and levels it up,
 * then reads the effect from the generator, trade or loot table that the card targets. The service
 * and the handler work on one shared game model, so a change made through either is visible to
 * both. The service's data is wired before any card is won, which the fixture sees to in its
 * constructor.
 */
#include "model/economy/TradeModel.h"
#include "model/rewards/GachaModels.h"
#include "model/rewards/ResearcherModel.h"
#include "model/rewards/RewardEvents.h"
#include "rewards/researchers/ResearcherRankUpCommandHandler.h"
#include "rewards/researchers/ResearcherService.h"
#include "runtime/MessageBroker.h"
#include "support/GameFixture.h"
#include "support/TestGame.h"

namespace Tovrik {
namespace {

/// Every rarity's levels cost 50, 100 and 200 science, and its card table is 2, 4, 8.
class Researchers : public ::testing::Test {
protected:
    Researchers() { service.WireData(); }

    std::shared_ptr<ResearcherModel> Card(const std::string& id)
    {
        return service.GetResearcherModelById(id);
    }
    void Win(const std::shared_ptr<ResearcherModel>& card, int count)
    {
        service.AddResearcherQuantity(card, count, count);
    }
    // A refused attempt changes nothing and does not throw, so tests also call this when the card
    // or the science is lacking.
    void LevelUp(const std::shared_ptr<ResearcherModel>& card)
    {
        ResearcherRankUpCommandHandler(game.Game, game.Balance).Handle({card});
    }

    /// Wins a researcher of that kind whose first two levels have these powers.
    std::shared_ptr<ResearcherModel> Hire(ModType kind, std::vector<std::string> targets, double first,
                                          double second)
    {
        auto card = Card("RS0002");
        card->ModType = kind;
        card->TargetIds = std::move(targets);
        card->ModDataValues = {"turnip"};
        card->ExpoMultiplier = 0;
        // The powers lie on a straight line. For 0.5 and 4 the modifier is 3.5 and the base is -3,
        // so level 0 has 0.5, level 1 has 4 and level 2 has 7.5. The base is worked out from the
        // modifier, so the modifier is set first.
        card->CurveModifier = second - first;
        card->BasePower = first - card->CurveModifier;
        science.Set(1000);
        // Winning comes last because the card takes effect at once: some tests read the first
        // power without any level-up.
        Win(card, 3);
        return card;
    }

    // Stays ahead of the other members, which are built from it in order of declaration.
    TestGame game;
    ResearcherService service{game.Game, game.Balance};
    ResourceOnHandQuantity& science = game.OnHand("scientist");
    GeneratorModel& farmer = *game.Generator("farmer");
};

TEST_F(Researchers, ALevelTakesOneCardAndItsScienceOrNothing)
{
    const auto card = Card("RS0002");
    std::vector<double> paid;
    // Declared after the vector that it fills, so the subscription ends before the vector is
    // destroyed.
    const Subscription listening = MessageBroker::Default()->Receive<ResearcherUpgradedEvent>().Subscribe(
        [&](const ResearcherUpgradedEvent& event) { paid.push_back(event.ScienceCost); });

    // 149 pays the 50 for the first level and leaves 99, one short of the 100 for the second.
    science.Set(149);
    // No card has been won yet, so this attempt must cost nothing.
    LevelUp(card);
    Win(card, 5);
    EXPECT_EQ(service.CardsToMaxLevel(*card), 2 + 4 + 8 - 5);
    LevelUp(card);
    LevelUp(card);
    EXPECT_EQ(card->Level.Value(), 1);
    EXPECT_EQ(science.Value(), 99);

    science.Set(1000);
    // Two attempts pay 100 and 200. The third meets the top level and must neither announce a cost
    // nor take a card, so 5 - 3 = 2 cards remain.
    for (int attempt = 0; attempt < 3; ++attempt)
        LevelUp(card);
    EXPECT_EQ(paid, (std::vector<double>{50, 100, 200}));
    EXPECT_EQ(card->Quantity.Value(), 2);
    // Two cards and 700 science are left, so it is the top level alone that rules out another
    // level-up.
    EXPECT_FALSE(service.CanAffordLevelUp(*card));
    EXPECT_EQ(service.CardsToMaxLevel(*card), 0);
    EXPECT_EQ(service.NumCardsUpgradeable().Value(), 0);
}

TEST_F(Researchers, OnlyAFirstCardIsNewAndTheCountsFollowTheScience)
{
    const auto card = Card("RS0002");
    science.Set(49);
    Win(card, 0);
    EXPECT_FALSE(card->IsOwned.Value());

    Win(card, 1);
    EXPECT_EQ(service.NumNewCards().Value(), 1);
    EXPECT_EQ(service.NumCardsUpgradeable().Value(), 0);
    // No call to the service follows: the count itself reacts when the science reaches 50.
    science.Set(50);
    EXPECT_EQ(service.NumCardsUpgradeable().Value(), 1);

    service.ClearResearcherNewFlag(*card);
    EXPECT_EQ(service.NumNewCards().Value(), 0);
    // The card is already owned, so a second copy must not raise the cleared flag again.
    Win(card, 1);
    EXPECT_EQ(service.NumNewCards().Value(), 0);
}

TEST_F(Researchers, WinningASupremeCardIsRememberedButSpendingOneIsNot)
{
    science.Set(50);
    Win(Card("RS0004"), 2);
    // Reads the id and plants another in its place, so that a write by the level-up or by the
    // ordinary card would show.
    EXPECT_EQ(std::exchange(game.Game->LastEarnedSupremeId, "other"), "RS0004");
    LevelUp(Card("RS0004"));
    Win(Card("RS0002"), 1);
    EXPECT_EQ(game.Game->LastEarnedSupremeId, "other");
}

TEST_F(Researchers, ADrawPassesOverTheLockedTheExcludedAndTheFull)
{
    EXPECT_EQ(service.GetRankUnlockedResearcherFromRarity(Rarity::Epic, {}, true), nullptr);
    // 14 cards are the full 2 + 4 + 8. The last argument of the draw decides whether such a card
    // may still come up.
    Win(Card("RS0001"), 14);
    EXPECT_EQ(service.GetRankUnlockedResearcherFromRarity(Rarity::Common, {"RS0005"}, false), nullptr);
    EXPECT_EQ(service.GetRankUnlockedResearcherFromRarity(Rarity::Common, {"RS0005"}, true), Card("RS0001"));
}

TEST_F(Researchers, ANewPayoutReplacesTheOld)
{
    const auto card = Hire(ModType::GeneratorPayoutMultiplier, {"farmer"}, 2.5, 3);
    EXPECT_EQ(farmer.PayoutMultiplier().Value(), 2.5);
    // 3 takes the place of 2.5; stacking the two would give 7.5.
    LevelUp(card);
    EXPECT_EQ(farmer.PayoutMultiplier().Value(), 3);
    service.UnequipResearcher(*card);
    EXPECT_EQ(farmer.PayoutMultiplier().Value(), 1);
    EXPECT_EQ(service.GetActiveResearcherControllerById(card->Id), nullptr);
}

TEST_F(Researchers, ADiscountNeverRaisesAPriceAndSparesTheCrew)
{
    const auto card = Hire(ModType::GeneratorCostReduction, {"farmer", "freight"}, 0.5, 4);
    const GeneratorCostCollection& cost = game.Generator("freight")->Cost;
    // Dividing by 0.5 would raise the price to 200, so it stays at 100. The next power, 4, gives
    // 100 / 4 = 25.
    EXPECT_EQ(cost[0].DiscountedCost(), 100);
    LevelUp(card);
    EXPECT_EQ(cost[0].DiscountedCost(), 25);
    LevelUp(card);
    EXPECT_DOUBLE_EQ(cost[0].DiscountMultiplier(), 7.5);
    // The second cost entry keeps its multiplier of 1 although its generator is a target.
    EXPECT_EQ(cost[1].DiscountMultiplier(), 1);
}

TEST_F(Researchers, CriticalChanceAddsUp)
{
    // The generator's own chance stays in the sum: 0.1 + 0.07 = 0.17, with the 0.05 of the level
    // before taken out.
    farmer.CritBonus.ChancePercent = 0.1f;
    LevelUp(Hire(ModType::GeneratorCritChance, {"farmer"}, 0.05, 0.07));
    EXPECT_FLOAT_EQ(farmer.CritBonus.ChancePercent, 0.17f);
}

TEST_F(Researchers, CriticalPowerMultipliesByWholeNumbers)
{
    farmer.CritBonus.Multiplier = 5;
    // Fractions are dropped, not rounded: 2.75 counts as 2 and turns 5 into 10, and 3.25 counts as
    // 3. The final 15 is worked from the original 5, not from the 10.
    const auto card = Hire(ModType::GeneratorCritPowerMult, {"farmer"}, 2.75, 3.25);
    EXPECT_EQ(farmer.CritBonus.Multiplier, 10);
    LevelUp(card);
    EXPECT_EQ(farmer.CritBonus.Multiplier, 15);
}

TEST_F(Researchers, AManagerStartsOnlyAGeneratorThatThePlayerOwns)
{
    farmer.Unlocked.Set(UnlockState::Unlocked);
    game.OnHand("farmer").Set(1);
    GeneratorModel& commune = *game.Generator("commune");
    commune.Unlocked.Set(UnlockState::Unlocked);

    LevelUp(Hire(ModType::GenManagerAndSpeedMult, {"farmer", "commune"}, 2, 4));
    EXPECT_EQ(farmer.CurrentState.Value(), GeneratorState::Running);
    EXPECT_EQ(farmer.RealCompletionTime().Value(), 0.5f);
    // The manager makes this generator automatic as well, but does not start it.
    EXPECT_EQ(commune.GeneratorType, GeneratorModel::Type::Automatic);
    EXPECT_EQ(commune.CurrentState.Value(), GeneratorState::Idle);
}

TEST_F(Researchers, ATraderRaisesOnlyTheirOwnTrade)
{
    const auto card = Hire(ModType::TradePayoutMultiplier, {"turnip"}, 2, 3);
    const TradeCollection& trades = *game.Game->TradeCollection;
    LevelUp(card);
    EXPECT_EQ(trades[0]->CompoundRewardMultiplier, 81);
    EXPECT_EQ(trades[1]->CompoundRewardMultiplier, 1);
    service.UnequipResearcher(*card);
    EXPECT_EQ(trades[0]->CompoundRewardMultiplier, 1);
}

TEST_F(Researchers, EachCapsuleBonusIsReplacedAtALevelUpAndCanBeTakenBack)
{
    const GachaLootTableModel& wood = *game.Balance->GachaLootTable->Get("wood");
    const auto bonuses = [&] {
        return std::vector<double>{wood.GetCombinedScienceMultiplier(), wood.GetCombinedCardCountMultiplier(),
                                   wood.GetResourceMultiplier("turnip")};
    };
    // Science and card count start from 1 and the resource from 0, so a power of 0.5 gives 1.5 or
    // 0.5. If the first level's 0.25 were left in, the results would be 1.75 or 0.75.
    const std::pair<ModType, std::vector<double>> cases[]{
        {ModType::GachaSciencePayoutMultiplier, {1.5, 1, 0}},
        {ModType::GachaCardsPayoutMultiplier, {1, 1.5, 0}},
        {ModType::GachaResourcePayoutMultiplier, {1, 1, 0.5}}};
    for (const auto& [kind, expected] : cases) {
        const auto card = Hire(kind, {"wood"}, 0.25, 0.5);
        LevelUp(card);
        EXPECT_EQ(bonuses(), expected) << EnumName(kind);
        // The next case hires the same card, which therefore has to be unowned and at level 0
        // again. A bonus left behind would show up among that case's neutral values.
        service.UnequipResearcher(*card);
        card->IsOwned.Set(false);
        card->Level.Set(0);
    }
}

using ResearchersInTheGame = GameFixture;

TEST_F(ResearchersInTheGame, AManagerAndAPayoutSurviveARestart)
{
    // Looks the generator up on each call, so that the checks after the restart read the model as
    // it then stands.
    const auto farmer = [] { return Model().GeneratorCollection->Get("farmer"); };
    const auto anglerPayout = [] {
        return Model().GeneratorCollection->Get("angler")->PayoutMultiplier().Value();
    };
    Boot();
    Model().Resources->ById("farmer")->Set(1);
    Model().Resources->ById("scientist")->Set(1e6);
    const auto payout = Model().ResearcherCollection->Get("RS0054");
    // Set before the card is won, so that its first effect is already that of level 2.
    payout->Level.Set(2);
    Resolve<ResearcherService>()->AddResearcherQuantity(payout, 1, 1);
    Resolve<ResearcherService>()->AddResearcherQuantity(
        Resolve<ResearcherService>()->GetManagerForGenerator(*farmer()), 1, 1);
    EXPECT_EQ(anglerPayout(), 2.5);
    Send(ResearcherRankUpCommand{payout});
    EXPECT_EQ(anglerPayout(), 3);
    EXPECT_EQ(farmer()->CurrentState.Value(), GeneratorState::Running);

    Restart();
    EXPECT_EQ(anglerPayout(), 3);
    const double turnips = Model().Resources->ById("turnip")->Value();
    // Nothing in the test starts the farmer after the restart, so the yield shows that the manager
    // is back at work. The extra 0.2 seconds give the third run room to finish.
    Advance(3 * farmer()->RealCompletionTime().Value() + 0.2);
    EXPECT_GE(Model().Resources->ById("turnip")->Value(), turnips + 3 * farmer()->YieldAmount().Value());
}

} // namespace
} // namespace Tovrik
