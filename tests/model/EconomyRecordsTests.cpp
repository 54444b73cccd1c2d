/*
 * Checks the economy records through their public calls: the registry of resources, generators
 * with their yield, payout, speed and costs, and trades. The registry is static state that
 * outlives a test, so the registry tests empty it with Clear(). Generators, cost collections and
 * trades are built afresh in each test. Most checks change one input, such as a multiplier or the
 * owned quantity, and then read the value derived from it.
 */
#include "model/economy/GeneratorModel.h"
#include "model/economy/ResourceUtility.h"
#include "model/economy/TradeModel.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Tovrik {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

std::shared_ptr<ResourceModel> MakeResource(std::string id, std::string currencyCode = "")
{
    return std::make_shared<ResourceModel>(ResourceModel{.Id = id, .CurrencyCode = currencyCode});
}

// Ids match in any case, so "TURNIP" replaces "turnip" and inherits its place. None() holds order
// 0, the turnip 1 and gold 2, which leaves 3 for the resource that GetOrAdd creates for an unknown
// id.
TEST(ResourceRegistry, ASecondResourceWithAnIdTakesOverTheFirstOnesOrder)
{
    Resources::Clear();
    const auto gold = MakeResource("gold", "GO");
    const auto secondTurnip = MakeResource("TURNIP");
    Resources::Add(MakeResource("turnip"));
    Resources::Add(gold);
    Resources::Add(secondTurnip);
    const auto unknown = Resources::GetOrAdd("relic");

    EXPECT_THAT(Resources::ResourceList(), ElementsAre(Resources::None(), gold, secondTurnip, unknown));
    EXPECT_EQ(Resources::Get("turnip"), secondTurnip);
    EXPECT_EQ(secondTurnip->Order, 1);
    EXPECT_EQ(unknown->Order, 3);
    EXPECT_EQ(Resources::GetByCurrency("go"), gold);
}

TEST(ResourceRegistry, AnswersForWhatItLacks)
{
    const auto gold = ResourceUtility::Gold();
    EXPECT_EQ(Resources::Get("gold"), gold);
    Resources::Clear();

    // Get() throws for an unknown id, while TryGet() returns null. An empty id and an unknown
    // currency code are no errors: both give None().
    EXPECT_THAT([] { Resources::Get("gold"); },
                ThrowsMessage<KeyNotFoundError>(StrEq("Unable to find resource key [gold]")));
    EXPECT_EQ(Resources::TryGet("gold"), nullptr);
    EXPECT_EQ(Resources::Get(""), Resources::None());
    EXPECT_EQ(Resources::GetByCurrency("GO"), Resources::None());
}

TEST(ResourceModel, IsSingularForExactlyOne)
{
    const ResourceModel turnip{.Singular = "Turnip", .Plural = "Turnips"};
    EXPECT_EQ(turnip.QuantityString(0), "0 Turnips");
    EXPECT_EQ(turnip.QuantityString(1), "1 Turnip");
    EXPECT_EQ(turnip.QuantityString(1'500'000), "1.50 M Turnips");
}

// The yield is owned quantity times output times payout, rounded down to a whole number. Without
// an owned quantity it is 0.
TEST(GeneratorModel, YieldFollowsCountOutputAndPayout)
{
    GeneratorModel generator;
    generator.Generate.Qty = 0.5;
    EXPECT_EQ(generator.YieldAmount().Value(), 0);

    const auto owned = std::make_shared<ResourceOnHandQuantity>(3);
    generator.SetQtyOwned(owned);
    std::vector<double> yields;
    const auto watching = generator.YieldAmount().Subscribe([&](double yield) { yields.push_back(yield); });
    generator.AddPayoutMultiplier("boost", 1.5);
    owned->Add(1);
    generator.AddGenerationQty(1);
    generator.RemoveGenerationQty(1);
    // The subscription first delivers the current value, 3 * 0.5 = 1.5, as 1. The boost gives
    // 2.25, so 2; a fourth unit gives 4 * 0.5 * 1.5 = 3; one more output gives 4 * 1.5 * 1.5 = 9;
    // taking that output back returns to 3.
    EXPECT_THAT(yields, ElementsAre(1, 2, 3, 9, 3));
}

TEST(GeneratorModel, PayoutAddsWithinAPoolAndMultipliesAcrossPools)
{
    GeneratorModel generator;
    const auto payout = [&] { return generator.PayoutMultiplier().Value(); };
    generator.AddPayoutMultiplier("x", 2);
    generator.AddPayoutMultiplier("x", 3);
    // A negative multiplier is ignored, so the pool stays at 2 + 3 = 5.
    generator.AddPayoutMultiplier("x", -1);
    EXPECT_EQ(payout(), 5);
    // A multiplier below 1 scales its pool instead of adding to it: 5 * 0.5 = 2.5. It stays a
    // separate factor, so taking away the 2 later gives (5 - 2) * 0.5 = 1.5, and 6 with the 4 of
    // pool "y".
    generator.AddPayoutMultiplier("x", 0.5);
    EXPECT_EQ(payout(), 2.5);
    generator.SetPayoutMultiplier("y", 7);
    // Setting replaces what the pool held, where adding would have made it 11.
    generator.SetPayoutMultiplier("y", 4);
    EXPECT_EQ(payout(), 10);
    generator.RemovePayoutMultiplier("x", 2);
    EXPECT_EQ(payout(), 6);
    generator.RemovePayoutMultiplierPool("x");
    EXPECT_EQ(payout(), 4);
    generator.RemovePayoutMultiplier("y", 4);
    // Removing from a pool that does not exist changes nothing, and with no multipliers left the
    // payout is back at 1.
    generator.RemovePayoutMultiplier("absent", 4);
    EXPECT_EQ(payout(), 1);
}

TEST(GeneratorModel, SpeedKeepsARunningCycleAsFarAlong)
{
    GeneratorModel generator;
    generator.BaseCompletionTime = 10;
    generator.TimeRemaining.Set(6);
    // A total speed below 1 does not slow the generator down: the cycle still takes 10 seconds.
    generator.AddSpeedMultiplier(0.5f);
    EXPECT_EQ(generator.RealCompletionTime().Value(), 10);

    // The speeds add up to 2, which halves the cycle to 5 seconds. The remaining 6 seconds shrink
    // with it to 3, so the completed share stays at 1 - 3 / 5 = 0.4.
    generator.AddSpeedMultiplier(1.5f);
    EXPECT_EQ(generator.RealCompletionTime().Value(), 5);
    EXPECT_FLOAT_EQ(generator.TimeRemaining.Value(), 3);
    EXPECT_FLOAT_EQ(generator.PercentageCompleted().Value(), 0.4f);

    // A speed of 20 makes the cycle 0.5 seconds, which is not yet the minimum. At 21 it is about
    // 0.476 and the flag turns on.
    generator.AddSpeedMultiplier(18);
    EXPECT_FALSE(generator.AtMinimumRealTimePrecision().Value());
    generator.AddSpeedMultiplier(1);
    EXPECT_TRUE(generator.AtMinimumRealTimePrecision().Value());
}

TEST(GeneratorModel, ResetLocksAllButHiddenGenerators)
{
    GeneratorModel generator;
    generator.Reset();
    EXPECT_EQ(generator.Unlocked.Value(), UnlockState::Hidden);

    // Reset() replaces the combined flags with plain Locked, so the New flag goes as well.
    generator.Unlocked.Set(UnlockState::Unlocked | UnlockState::New);
    generator.CurrentState.Set(GeneratorState::Running);
    generator.ObjectiveLevelClaimed.Set(2);
    generator.Reset();
    EXPECT_EQ(generator.Unlocked.Value(), UnlockState::Locked);
    EXPECT_EQ(generator.CurrentState.Value(), GeneratorState::Idle);
    EXPECT_EQ(generator.ObjectiveLevelClaimed.Value(), 0);
}

// Discounts on one cost multiply: 100 / (2 * 5) = 10, and 100 / 5 = 20 once the 2 is removed. The
// gold discount finds no cost in the collection and is passed over.
TEST(GeneratorCosts, DiscountsDivideDownToOneUnit)
{
    const auto turnip = MakeResource("turnip");
    const auto gold = MakeResource("gold");
    GeneratorCostCollection costs;
    costs.Add(CostModel(turnip, 100));
    const std::vector<ResourceDiscount> half{{turnip, 2}, {gold, 2}};
    CostModel& cost = costs.GetByResource(turnip);

    costs.AddDiscounts(half);
    cost.AddDiscount(5);
    EXPECT_EQ(cost.DiscountedCost(), 10);
    costs.RemoveDiscounts(half);
    // The refused discount of 0 must leave the cost as it was, which the next check shows.
    EXPECT_THROW(cost.AddDiscount(0), std::invalid_argument);
    EXPECT_EQ(cost.DiscountedCost(), 20);
    // 100 / 5000 would be 0.02, but a discounted cost does not drop below 1.
    cost.AddDiscount(1000);
    EXPECT_EQ(cost.DiscountedCost(), 1);

    EXPECT_THROW(costs.GetByResource(gold), KeyNotFoundError);
    EXPECT_THROW(costs.Add(CostModel(turnip, 1)), std::invalid_argument);
}

// From level 0 at exponent 1.5 the levels cost 10, 15, 22.5 and 33.75, together 81.25; the fifth,
// at about 50.6, would pass 100. The last constructor argument caps the level at 10, so level 7
// leaves 3 however large the amount. Exponent 1 has its own row because the closed form of a
// geometric sum would divide by zero there.
TEST(TradeModel, CountsTheLevelsThatAnAmountPaysFor)
{
    const struct {
        double Exponent;
        int Level;
        double Available;
        int Expected;
    } cases[] = {{1.5, 0, 0, 0},   {1.5, 0, 100, 4},       {1.5, 2, 100, 2}, {1.5, 7, 1e300, 3},
                 {1.5, 0, -50, 0}, {1.5, 0, INFINITY, 10}, {1, 0, 35, 3}};
    for (const auto& c : cases) {
        TradeModel trade(nullptr, c.Exponent, 10, 2, 10);
        trade.CurrentLevel = c.Level;
        EXPECT_EQ(trade.CalculateAffordableAmount(c.Available), c.Expected) << c.Available;
    }
    // The expected digits are those of 1.07 held as a float and widened to double. Keeping the
    // exponent as a double would change the cost.
    EXPECT_EQ(TradeModel(nullptr, 1.07, 1, 1, 10).GetTradeCostAtUpgradeLevel(1), 1.0700000524520874);
}

// Multipliers do not combine; the largest one present counts. With 3 the compound is 3 to the
// fourth, 81, whatever happens to 1.5 and 2. Without the 3 the 2 takes over, and its fourth power,
// 16, times 10 makes the reward of 160. A clone starts without multipliers.
TEST(TradeModel, TheStrongestResearcherSetsTheMultiplier)
{
    TradeModel trade(nullptr, 1.5, 10, 2, 10);
    trade.CurrentLevel = 5;
    trade.AddRewardMultiplier(3);
    trade.AddRewardMultiplier(1.5);
    trade.RemoveRewardMultiplier(1.5);
    trade.AddRewardMultiplier(2);
    EXPECT_EQ(trade.CompoundRewardMultiplier, 81);
    EXPECT_EQ(trade.Clone()->CompoundRewardMultiplier, 1);

    trade.RemoveRewardMultiplier(3);
    EXPECT_EQ(trade.GetComradeRewardAtCurrentLevel(), 160);
}

} // namespace
} // namespace Tovrik
