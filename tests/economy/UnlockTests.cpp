#include "economy/EconomyFixture.h"
#include "economy/GeneratorObjectiveService.h"
#include "economy/GeneratorObjectiveViewModel.h"
#include "economy/GeneratorUnlockService.h"
#include "economy/IndustryConditionsService.h"
#include "economy/IndustryViewModel.h"
#include "model/rewards/RewardCommands.h"

namespace Tovrik {
namespace {

using Unlocks = EconomyFixture;

TEST_F(Unlocks, AGeneratorOpensSilentlyAtTheStartAndAsNewDuringPlay)
{
    auto& unlocks = Record<GeneratorUnlockEvent>();
    for (const auto& generator : *game.Game->GeneratorCollection)
        Get<GeneratorUnlockService>().WireGenerator(generator);
    EXPECT_EQ(farmer->Unlocked.Value(), UnlockState::Unlocked);
    EXPECT_EQ(commune->Unlocked.Value(), UnlockState::Locked);
    EXPECT_EQ(game.Generator("freight")->Unlocked.Value(), UnlockState::Hidden);
    EXPECT_TRUE(unlocks.empty());

    game.OnHand("farmer").Set(10);
    game.OnHand("commune").Set(1);
    EXPECT_EQ(commune->Unlocked.Value(), UnlockState::Unlocked | UnlockState::New);
    EXPECT_EQ(game.Generator("freight")->Unlocked.Value(), UnlockState::Locked);

    game.OnHand("farmer").Set(0);
    commune->Reset();
    Get<GeneratorUnlockService>().Reset();
    game.OnHand("farmer").Set(10);
    ASSERT_EQ(unlocks.size(), 2u);
    EXPECT_TRUE(unlocks[0].FirstTime);
    EXPECT_FALSE(unlocks[1].FirstTime);
}

TEST_F(Unlocks, AnIndustryAppearsByItsConditionsAndIsBoughtOpen)
{
    auto& bought = Record<IndustryUnlockedEvent>();
    const auto fishery = game.Game->Industries->Get("fishery");
    Get<IndustryConditionsService>().WireIndustry(fishery);
    EXPECT_EQ(fishery->UnlockedState.Value(), UnlockState::Hidden);
    EXPECT_FALSE(fishery->Interactive.Value());
    game.SetRank(2);
    EXPECT_EQ(fishery->UnlockedState.Value(), UnlockState::Locked);
    EXPECT_TRUE(fishery->Interactive.Value());

    game.OnHand("turnip").Set(1200);
    game.OnHand("angler").Set(5);
    const auto screen = container.Resolve<UnlockIndustryViewModel>();
    screen->Wire(fishery);
    screen->OnUnlockIndustry();
    EXPECT_EQ(fishery->UnlockedState.Value(), UnlockState::Unlocked);
    EXPECT_EQ(game.OnHand("turnip").Value(), 200);
    EXPECT_EQ(game.OnHand("angler").Value(), 1);
    EXPECT_EQ(bought.size(), 1u);
}

/// The farmer's objectives are worth 10 science each, and capped at 3 and 5 in the first two ranks.
class Objectives : public EconomyFixture {
protected:
    struct GrantRecorder final : ICommandHandler<GrantRewardCommand> {
        void Handle(const GrantRewardCommand& cmd) override { Granted.push_back(cmd.RewardModel); }
        std::vector<RewardModel> Granted;
    };

    Objectives()
    {
        container.Borrowed<ICommandHandler<GrantRewardCommand>>(grants);
        Get<GeneratorObjectiveService>().WireData(game.Game->Rank, *game.Game->GeneratorCollection);
        row->WireData(farmer);
    }

    const std::shared_ptr<GrantRecorder> grants = std::make_shared<GrantRecorder>();
    const std::shared_ptr<GeneratorObjectiveViewModel> row = container.Resolve<GeneratorObjectiveViewModel>();
};

TEST_F(Objectives, EachPowerOfTenIsALevelUpToTheRanksCap)
{
    const struct {
        int Rank;
        double Owned;
        int Level;
        float Progress;
    } cases[] = {{1, 9, 0, 0.9f}, {1, 999, 2, 0.999f}, {1, 1e6, 3, 0},
                 {2, 2e6, 5, 0},  {3, 3e6, 6, 0.3f},   {3, 1e308, 306, 0}};
    for (const auto& step : cases) {
        SCOPED_TRACE(step.Owned);
        game.SetRank(step.Rank);
        game.OnHand("farmer").Set(step.Owned);
        EXPECT_EQ(farmer->ObjectiveLevelReached.Value(), step.Level);
        EXPECT_FLOAT_EQ(row->CurrentObjectiveProgress.Value(), step.Progress);
    }
}

TEST_F(Objectives, OneClaimPaysEveryLevelSinceTheLast)
{
    auto& claims = Record<GeneratorObjectiveClaimedEvent>();
    game.OnHand("farmer").Set(10);
    row->ClaimObjectives();
    game.OnHand("farmer").Set(1000);
    EXPECT_EQ(row->RewardQuantityToBeClaimed.Value(), 20);
    EXPECT_TRUE(row->ClaimObjectives());
    EXPECT_FALSE(row->ClaimObjectives());

    EXPECT_THAT(grants->Granted, testing::ElementsAre(RewardModel(RewardType::Resources, "scientist", 10),
                                                      RewardModel(RewardType::Resources, "scientist", 20)));
    EXPECT_EQ(row->RewardQuantityToBeClaimed.Value(), 0);
    ASSERT_EQ(claims.size(), 2u);
    EXPECT_EQ(claims[1].IndustryId, "greenhouses");
    EXPECT_EQ(claims[1].Science, 20);
}

} // namespace
} // namespace Tovrik
