#include "economy/EconomyFixture.h"
#include "economy/GeneratorRunnerService.h"

namespace Tovrik {
namespace {

/// One farmer, who yields 3 turnips in 2 seconds.
class GeneratorRunner : public EconomyFixture {
protected:
    void Start(const std::shared_ptr<GeneratorModel>& generator,
               GeneratorModel::Type type = GeneratorModel::Type::Automatic)
    {
        generator->GeneratorType = type;
        game.OnHand(generator->Id).Set(1);
        generator->Unlocked.Set(UnlockState::Unlocked);
        Get<GeneratorRunnerService>().WireGenerator(generator);
    }

    std::vector<GeneratorCompleteEvent>& completions = Record<GeneratorCompleteEvent>();
    std::vector<GeneratorCritDisplay>& displays = Record<GeneratorCritDisplay>();
};

TEST_F(GeneratorRunner, AnAutomaticGeneratorCarriesTheRestOfASpanIntoItsNextCycle)
{
    Start(farmer);
    Pass(1.5);
    EXPECT_TRUE(completions.empty());
    Pass(5);
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_EQ(completions[0].Qty, 3);
    EXPECT_EQ(completions[0].TotalYield, 9);
    EXPECT_EQ(farmer->TimeRemaining.Value(), 1.5f);
    Pass(1.5);
    EXPECT_EQ(completions.size(), 2u);
    EXPECT_EQ(farmer->TimeRemaining.Value(), 2);
}

TEST_F(GeneratorRunner, AManualGeneratorCompletesOnceForEachRun)
{
    Start(farmer, GeneratorModel::Type::Manual);
    Pass(10);
    EXPECT_TRUE(completions.empty());
    farmer->CurrentState.Set(GeneratorState::Running);
    Pass(10);
    Pass(10);
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_EQ(completions[0].Qty, 1);
    EXPECT_EQ(farmer->CurrentState.Value(), GeneratorState::Idle);
}

TEST_F(GeneratorRunner, ManyCompletionsCritAtTheExpectedRate)
{
    commune->CritBonus = {0.1f, 3};
    Start(commune);
    Pass(1500);
    ASSERT_EQ(completions.size(), 2u);
    EXPECT_EQ(completions[0].Qty, 135);
    EXPECT_TRUE(completions[1].CriticalHit);
    EXPECT_EQ(completions[1].TotalYield, 45);
    ASSERT_EQ(displays.size(), 1u);
    EXPECT_EQ(displays[0].Generator, farmer);
}

TEST_F(GeneratorRunner, ACritOfAVeryFastCycleIsPaidButNotShown)
{
    farmer->CritBonus = {1, 2};
    farmer->AddSpeedMultiplier(8);
    Start(farmer);
    Pass(0.25);
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_EQ(completions[0].TotalYield, 6);
    EXPECT_TRUE(displays.empty());
}

TEST_F(GeneratorRunner, WeeksOfAFastCyclePayMoreCompletionsThanAnIntHolds)
{
    farmer->AddSpeedMultiplier(8192);
    Start(farmer);
    Pass(30 * 86'400);
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_EQ(completions[0].Qty, std::numeric_limits<int>::max());
    EXPECT_NEAR(completions[0].TotalYield / (3.0 * 4096 * 30 * 86'400), 1, 1e-6);
}

TEST_F(GeneratorRunner, TheChainIsWalkedFromItsTop)
{
    Start(commune);
    Start(farmer);
    Pass(10);
    ASSERT_EQ(completions.size(), 2u);
    EXPECT_EQ(completions[0].Generator, commune);
}

TEST_F(GeneratorRunner, LockingStopsAGeneratorAndUnlockingStartsItAfresh)
{
    Start(farmer);
    Pass(1);
    farmer->Unlocked.Set(UnlockState::Locked);
    Pass(10);
    farmer->Unlocked.Set(UnlockState::Unlocked | UnlockState::New);
    Pass(1.5);
    EXPECT_TRUE(completions.empty());
    Pass(0.5);
    EXPECT_EQ(completions.size(), 1u);
}

TEST_F(GeneratorRunner, AGeneratorThatNobodyOwnsWaitsPartWayThroughItsCycle)
{
    commune->CritBonus = {1, 2};
    Start(commune);
    Pass(1);
    const float remaining = commune->TimeRemaining.Value();
    game.OnHand("commune").Set(0);
    Pass(100);
    EXPECT_TRUE(completions.empty());
    EXPECT_TRUE(displays.empty());
    EXPECT_EQ(commune->TimeRemaining.Value(), remaining);
    EXPECT_EQ(commune->CurrentState.Value(), GeneratorState::Running);

    game.OnHand("commune").Set(1);
    Pass(remaining);
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_GT(completions[0].TotalYield, 0);
}

} // namespace
} // namespace Tovrik
