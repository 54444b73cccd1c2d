/*
 * Checks the root model in two ways: what a newly built game holds, and how its collections look
 * up ids. The second test fills each collection with one entry and then asks for it in another
 * case. Each collection has its own rule for case, so a change to one must be checked against the
 * ids that saves and balance data use.
 */
#include "model/GameModel.h"
#include "model/economy/ExperimentModel.h"
#include "model/economy/IndustryModel.h"
#include "model/progression/MissionModel.h"
#include "model/rewards/ResearcherModel.h"
#include "model/store/AdModel.h"

#include <gmock/gmock.h>

namespace Tovrik {
namespace {

TEST(GameModel, StartsEmptyWithItsSettingsAtTheirDefaults)
{
    const GameModel game;
    // A game built without an argument is an Evergreen one.
    EXPECT_EQ(game.BalanceType, BalanceType::Evergreen);
    EXPECT_EQ(GameModel(BalanceType::Lte).BalanceType, BalanceType::Lte);
    EXPECT_EQ(game.DataVersion, 12);
    EXPECT_EQ(game.SaveVersion, 0u);
    EXPECT_TRUE(game.TradeBuyModifier.Value());
    EXPECT_FALSE(game.BuyOnePercent.Value());
    EXPECT_EQ(game.LteGallerySortType, SortType::RARITY);
    EXPECT_EQ(game.Gender.Value(), Gender::Male);
    EXPECT_TRUE(game.AdTrackingStatus.empty());
    EXPECT_TRUE(game.TutorialCheckpoint.empty());
    // The rank is null until one is set, so readers must allow for that, unlike the industry
    // below, which is an empty placeholder.
    EXPECT_EQ(game.Rank.Value(), nullptr);
    // Views bind to the industry in view before any tab has been chosen.
    ASSERT_NE(game.ActiveIndustry.Value(), nullptr);
    EXPECT_TRUE(game.ActiveIndustry.Value()->Generators.IsEmpty());
    EXPECT_TRUE(game.Resources->IsEmpty());
}

TEST(GameModel, FindsIdsInAnyCaseButThoseOfResearchersAndAds)
{
    GameModel game;
    game.Industries->Add(std::make_shared<IndustryModel>(IndustryModel{.Id = "farm"}));
    auto generator = std::make_shared<GeneratorModel>();
    generator->Id = "potato";
    game.GeneratorCollection->Add(generator);
    game.Missions->Add(std::make_shared<MissionModel>(MissionModel{.Id = "1A"}));
    game.ExperimentCollection->Add(std::make_shared<ExperimentModel>(ExperimentModel{.Id = "2B"}));
    auto researcher = std::make_shared<ResearcherModel>();
    researcher->Id = "3C";
    game.ResearcherCollection->Add(researcher);
    game.Ads->Add(std::make_shared<AdModel>(AdModel{.Id = "AD011"}));

    EXPECT_TRUE(game.Industries->ContainsKey("Farm"));
    // The lookup returns the very object that was added, not a copy.
    EXPECT_EQ(game.GeneratorCollection->Get("Potato"), generator);
    EXPECT_TRUE(game.Missions->ContainsKey("1a"));
    EXPECT_TRUE(game.ExperimentCollection->ContainsKey("2b"));
    // Saves name these by number, and a number reads back in capitals only.
    EXPECT_FALSE(game.ResearcherCollection->ContainsKey("3c"));
    EXPECT_FALSE(game.Ads->ContainsKey("ad011"));
    EXPECT_TRUE(game.Ads->ContainsKey("AD011"));
}

} // namespace
} // namespace Tovrik
