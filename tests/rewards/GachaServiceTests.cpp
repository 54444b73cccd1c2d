#include "rewards/capsules/GachaService.h"

#include "core/ITickObservable.h"
#include "core/RandomExtensions.h"
#include "core/TimerService.h"
#include "engine/EngineRandom.h"
#include "model/economy/IndustryModel.h"
#include "model/events/SupremePass.h"
#include "model/rewards/ResearcherModel.h"
#include "model/rewards/RewardEvents.h"
#include "rewards/capsules/CardDropRoller.h"
#include "rewards/capsules/FreeGachaService.h"
#include "runtime/MessageBroker.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

#include <set>

namespace Tovrik {
namespace {

using testing::ElementsAre;

/// The test balance's "wood" holds 10 cards: 2 rare, half an epic and a tenth of a supreme one.
class Capsules : public testing::Test {
protected:
    explicit Capsules(const std::shared_ptr<LteModel>& lte = nullptr) : game(lte)
    {
        EngineRandom::Seed(7);
        for (const auto& rank : *balance.Ranks)
            rank->NormalGachaMultiplier = rank->PremiumGachaMultiplier = 1;
        game.SetRank(3);
        balance.GachaGoldCycle->Cycle.clear();
    }

    std::vector<RewardModel> Open(const std::string& id)
    {
        return gacha.OpenGacha(gacha.GetLootTable(id)).Rewards;
    }

    std::shared_ptr<ResearcherModel> AddResearcher(std::string id, Rarity rarity)
    {
        auto researcher = std::make_shared<ResearcherModel>();
        researcher->Id = std::move(id);
        researcher->Rarity = rarity;
        game.Game->ResearcherCollection->Add(researcher);
        return researcher;
    }

    static double Total(const std::vector<RewardModel>& rewards, const std::string& id)
    {
        double total = 0;
        for (const RewardModel& reward : rewards)
            total += reward.RewardId == id ? reward.Value : 0;
        return total;
    }

    static std::vector<std::string> Describe(const std::vector<CardDrop>& drops)
    {
        std::vector<std::string> piles;
        piles.reserve(drops.size());
        for (const CardDrop& drop : drops)
            piles.push_back(Format("{0} {1}", EnumName(drop.Card->Rarity), drop.Quantity));
        return piles;
    }

    TestGame game;
    BalanceModel& balance = *game.Balance;
    GachaLootTableModel& wood = *balance.GachaLootTable->Get("wood");
    std::shared_ptr<IRandomGenerator> random = std::make_shared<EngineRandomGenerator>();
    GachaService gacha{game.Game, game.Balance, game.Universe, random};
    CardDropRoller roller{*game.Game, balance, *random};
};

TEST_F(Capsules, AHundredThousandMatchTheLootTable)
{
    constexpr int OPENINGS = 100'000;
    wood.CardWeight = 45; // 9 rare, 2.25 epic, 0.45 supreme
    wood.GoldMin = 1;
    wood.GoldMax = 4;
    for (const char* id : {"C3", "C4"})
        AddResearcher(id, Rarity::Common);
    for (const auto& [id, rarity] :
         {std::pair{"R2", Rarity::Rare}, {"E2", Rarity::Epic}, {"S2", Rarity::Supreme}})
        AddResearcher(id, rarity);

    std::map<Rarity, double> dropped;
    std::map<std::string, double> piles;
    std::set<double> science;
    std::set<double> gold;
    for (int opening = 0; opening < OPENINGS; ++opening) {
        const std::vector<RewardModel> rewards = Open("wood");
        science.insert(Total(rewards, "SC"));
        gold.insert(Total(rewards, "GO"));

        std::map<Rarity, double> cards;
        std::set<std::string> receivers;
        for (const RewardModel& reward : rewards) {
            if (reward.Reward != RewardType::Researcher)
                continue;
            const Rarity rarity = game.Game->ResearcherCollection->Get(reward.RewardId)->Rarity;
            cards[rarity] += reward.Value;
            dropped[rarity] += reward.Value;
            ++piles[reward.RewardId];
            ASSERT_TRUE(receivers.insert(reward.RewardId).second);
        }
        ASSERT_EQ(cards[Rarity::Common] + cards[Rarity::Rare] + cards[Rarity::Epic] + cards[Rarity::Supreme],
                  45);
        ASSERT_EQ(cards[Rarity::Rare], 9);
        ASSERT_TRUE(cards[Rarity::Epic] == 2 || cards[Rarity::Epic] == 3);
        ASSERT_LE(cards[Rarity::Supreme], 1);
        ASSERT_LE(rewards.size(), 9u);
    }

    EXPECT_NEAR(dropped[Rarity::Epic] / OPENINGS, 2.25, 0.006);
    EXPECT_NEAR(dropped[Rarity::Supreme] / OPENINGS, 0.45, 0.006);
    EXPECT_NEAR(piles["C3"] / piles["RS0001"], 1, 0.02);
    EXPECT_THAT(science, ElementsAre(30, 33, 36, 39, 42, 45, 48, 51, 54, 57));
    EXPECT_THAT(gold, ElementsAre(1, 2, 3));
}

TEST_F(Capsules, ScaleWithRankAndResearchersInSinglePrecision)
{
    RankModel& rank = *game.Game->Rank.Value();
    rank.NormalGachaMultiplier = 1.1f;
    rank.PremiumGachaMultiplier = 1.25f;
    rank.EpicGachaMultiplier = 3;
    rank.PremiumGachaMultiplierScience = 1.5f;
    for (const auto& [type, cards, science] : {std::tuple{GachaType::Normal, 11, 15},
                                               {GachaType::Premium, 13, 8},
                                               {GachaType::Epic, 30, 5},
                                               {GachaType::Fixed, 10, 5}}) {
        wood.Type = type;
        EXPECT_EQ(gacha.CalculateTotalCards(wood, false), cards) << EnumName(type);
        EXPECT_EQ(gacha.GetRankModifiedScience(5, wood, false), science) << EnumName(type);
    }

    wood.AddCardCountMultiplier("a", 0.25f);
    wood.AddScienceMultiplier("b", 0.5f);
    EXPECT_EQ(gacha.CalculateTotalCards(wood, false), 12);
    EXPECT_EQ(gacha.GetRankModifiedScience(5, wood, false), 7);
}

TEST_F(Capsules, PayTrophiesScienceGoldAndAnHourOfProductionBeforeTheCards)
{
    game.Game->Industries->RemoveAll([](const auto& industry) { return industry->Id != "greenhouses"; });
    const auto farmer = game.Generator("farmer");
    farmer->Unlocked.Set(UnlockState::Unlocked);
    farmer->CritBonus = {0.5f, 3};
    wood.AddResourceMultiplier("turnip", 0.5f);
    wood.TrophyMin = wood.GoldMin = 3;
    wood.TrophyMax = wood.GoldMax = 4;
    wood.ScienceMax = 11;
    wood.CardWeight = 0;

    // 1,800 cycles of 3 turnips, doubled by the critical hits and halved by the multiplier.
    EXPECT_THAT(Open("wood"), ElementsAre(RewardModel(RewardType::Resources, "trophy", 3),
                                          RewardModel(RewardType::VirtualCurrency, "SC", 30),
                                          RewardModel(RewardType::VirtualCurrency, "GO", 3),
                                          RewardModel(RewardType::Resources, "turnip", 5400)));

    farmer->Unlocked.Set(UnlockState::Locked);
    wood.TrophyMax = 0;
    EXPECT_EQ(Open("wood").size(), 2u);
}

TEST_F(Capsules, RaiseTheSupremeChanceUntilOneDrops)
{
    wood.SupremeWeightModifier = 2;
    const auto expectation = [&] {
        const CardDropRate rate = gacha.CalculateCardDropRates("wood").Supreme;
        return static_cast<float>(rate.GuaranteedQuantity) + rate.Chance;
    };

    // At the first rank no supreme researcher is unlocked, so none can drop.
    game.SetRank(1);
    for (const float expected : {0.1f, 0.2f, 0.4f, 0.8f, 1.0f, 1.0f}) {
        EXPECT_FLOAT_EQ(expectation(), expected);
        EXPECT_EQ(Total(Open("wood"), "RS0004"), 0);
    }

    game.SetRank(3);
    EXPECT_EQ(Total(Open("wood"), "RS0004"), 1);
    EXPECT_FLOAT_EQ(expectation(), 0.1f);
}

TEST_F(Capsules, TrimPilesToTheBudgetButNeverBelowTwo)
{
    // With the test balance's thresholds, ten cards of a rarity make three piles.
    const CardDropRates rates{.TotalCards = 40, .Rare = {10}, .Epic = {10}, .Supreme = {10}};
    for (const auto& [budget, expected] : {std::pair{12, 12}, {9, 9}, {5, 8}}) {
        const CardDropStacks stacks = roller.CalculateCardDropStacks(rates, budget);
        int piles = 0;
        for (const CardDropStack& stack : {stacks.Common, stacks.Rare, stacks.Epic, stacks.Supreme}) {
            EXPECT_GE(stack.NumberOfStacks, 2);
            EXPECT_EQ(stack.SumOfQuantityInAllStacks, 10);
            piles += stack.NumberOfStacks;
        }
        EXPECT_EQ(piles, expected) << budget;
    }
}

TEST_F(Capsules, FoldPilesOntoTooFewResearchersAndRevealTheBestLast)
{
    auto drops =
        roller.GenerateCardDrops(wood, {.Supreme = {1}, .Epic = {1}, .Rare = {2}, .Common = {28, 3, 2}});
    CardDropRoller::SortCardDrops(drops);
    EXPECT_THAT(Describe(drops), ElementsAre("Common 3", "Rare 2", "Common 30", "Epic 1", "Supreme 1"));
}

TEST_F(Capsules, NeverRepeatTheLastSupremeResearcherWhileThereIsAnother)
{
    game.Game->LastEarnedSupremeId = "RS0004";
    const auto draw = [&] { return roller.GenerateCardDrops(wood, {.Supreme = {1}}).at(0).Card->Id; };
    EXPECT_EQ(draw(), "RS0004");

    AddResearcher("S2", Rarity::Supreme);
    for (int opening = 0; opening < 50; ++opening)
        ASSERT_EQ(draw(), "S2");
}

TEST_F(Capsules, FavourResearchersWhoStillNeedCards)
{
    // The levels take 14 cards: a weight of 14 at the last level, against 28 at the first.
    game.Game->ResearcherCollection->Get("RS0001")->Level.Set(3);
    double fresh = 0;
    for (int opening = 0; opening < 10'000; ++opening)
        fresh += roller.GenerateCardDrops(wood, {.Common = {1}}).at(0).Card->Id == "RS0005";
    EXPECT_NEAR(fresh / 10'000, 2.0 / 3, 0.02);
}

TEST_F(Capsules, PayTheGoldCycleInTurn)
{
    balance.GachaGoldCycle->Cycle["wood"] = {10, 20};
    EXPECT_EQ(gacha.CalculateGoldForCurrentCycle("wood", *balance.GachaGoldCycle), 10);
    for (const int expected : {10, 20, 10, 20})
        EXPECT_EQ(Total(Open("wood"), "GO"), expected);
}

TEST_F(Capsules, PlayScriptsInOrderAndRepeatTheLast)
{
    balance.GachaScripts->push_back({.GachaId = "first", .MimicGachaId = "iron", .Gold = 7, .Trophy = 2});
    const auto first = gacha.GetLootTable("first");
    const GachaResourceAndCardData data =
        GachaUtils::GetGachaResourceAndCardData(*first, gacha, balance, false);
    EXPECT_EQ(std::tuple(data.ScienceMin, data.ScienceMax, data.TotalCards), std::tuple(50, 50, 1));

    EXPECT_EQ(gacha.GetMimickedGachaId("first"), "wood");
    EXPECT_THAT(Open("first"), ElementsAre(RewardModel(RewardType::Resources, "scientist", 50),
                                           RewardModel(RewardType::Researcher, "RS0001", 1)));
    for (int opening = 0; opening < 2; ++opening) {
        const OpenedGachaModel opened = gacha.OpenGacha(first);
        EXPECT_EQ(opened.Gacha->Id, "iron");
        EXPECT_THAT(opened.Rewards, ElementsAre(RewardModel(RewardType::VirtualCurrency, "GO", 7),
                                                RewardModel(RewardType::Resources, "trophy", 2)));
    }
    EXPECT_EQ(gacha.GetMimickedGachaId("nothing"), "");
}

TEST_F(Capsules, GiveAwayTheScriptFirstAndThenTheCycle)
{
    std::vector<std::string> claimed;
    const Subscription listening = MessageBroker::Default()->Receive<FreeGachaOpenedEvent>().Subscribe(
        [&](const FreeGachaOpenedEvent& event) { claimed.push_back(event.GachaId); });
    game.Game->AvailableFreeGachaCapsules.Set(6);

    for (int claim = 0; claim < 5; ++claim) {
        // Each claim is made by a new service, as after a restart.
        GachaService restarted(game.Game, game.Balance, game.Universe, random);
        restarted.Initialize();
        restarted.OpenGacha(restarted.FreeGacha.Value());
        restarted.CommitFreeGacha();
    }
    EXPECT_THAT(claimed, ElementsAre("first", "wood", "wood", "iron", "wood"));
    EXPECT_EQ(game.Game->AvailableFreeGachaCapsules.Value(), 1);
}

class EventCapsules : public Capsules {
protected:
    EventCapsules() : Capsules(TestGame::Event()) {}
};

TEST_F(EventCapsules, HoldTheEventsRaritiesAndCanShowTheTownsRank)
{
    const CardDropStacks stacks = roller.CalculateCardDropStacks({.TotalCards = 10, .LteRare = {3}}, 9);
    EXPECT_EQ(stacks.Common, CardDropStack());
    EXPECT_EQ(stacks.LteRare.SumOfQuantityInAllStacks, 3);
    EXPECT_EQ(stacks.LteCommon.SumOfQuantityInAllStacks, 7);

    EXPECT_EQ(gacha.GetRankModifiedScience(10, wood, false), 30);
    EXPECT_EQ(gacha.GetRankModifiedScience(10, wood, true), 10);
}

TEST(FreeCapsules, FillUpWhileAwayAndFreezeWhenFull)
{
    TestGame game;
    *game.Balance->FreeGachaData = {.TimeBetweenGachas = 3600, .MaxStackCount = 3};
    game.Game->AvailableFreeGachaCapsules.Set(0);
    game.Game->NextFreeGachaTimeRemaining.Set(100);
    const auto timers = std::make_shared<TimerService>(std::make_shared<HotTickObservable>());
    const FreeGachaService service(timers, game.Balance, game.Game);
    const auto after = [&](double seconds) {
        timers->AddTimeToAll(TimeSpan::FromSeconds(seconds), true);
        return std::pair(game.Game->AvailableFreeGachaCapsules.Value(),
                         game.Game->NextFreeGachaTimeRemaining.Value());
    };

    EXPECT_EQ(after(7300), std::pair(3, 3600.0));
    EXPECT_EQ(after(50'000), std::pair(3, 3600.0));

    game.Game->AvailableFreeGachaCapsules.Set(1);
    EXPECT_EQ(after(3700), std::pair(2, 3500.0));

    game.Game->SupremePassModel->NumExtraFreeGachaCapsule = 1;
    EXPECT_EQ(after(50'000), std::pair(4, 3600.0));
}

} // namespace
} // namespace Tovrik
