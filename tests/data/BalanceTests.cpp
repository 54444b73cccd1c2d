#include "model/BalanceTables.h"
#include "model/progression/ConditionModel.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>
#include <iterator>

namespace Tovrik {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

template <class Range>
std::vector<std::string> Ids(const Range& records)
{
    std::vector<std::string> ids;
    ids.reserve(std::ranges::distance(records));
    for (const auto& record : records)
        ids.push_back(record->Id);
    return ids;
}

/// What processing reports for this document; empty if it succeeds.
std::string ErrorOf(const std::string& document)
{
    std::string message;
    ProcessJsonBalanceCommandHandler().Handle(
        {std::make_shared<BalanceModel>(), document, [&](const auto& error) { message = MessageOf(error); }});
    return message;
}

TEST(Balance, LinksIndustriesGeneratorsAndResources)
{
    const TestGame game({{"/Generators/2/Crit", R"({"ChancePercent": 25, "Multiplier": 3})"}});
    const auto greenhouses = game.Game->Industries->Get("Greenhouses");
    EXPECT_EQ(greenhouses->UnlockedState.Value(), UnlockState::Unlocked);
    EXPECT_EQ(game.Game->Industries->Get("fishery")->UnlockedState.Value(), UnlockState::Hidden);
    EXPECT_THAT(Ids(greenhouses->Resources), ElementsAre("turnip", "farmer", "commune", "freight"));

    const auto commune = game.Generator("commune");
    EXPECT_EQ(commune->IndustryModel(), greenhouses);
    EXPECT_EQ(commune->Cost.GetByResource(Resources::Get("farmer")).DiscountedCost(), 10);
    EXPECT_EQ(commune->UnlockCondition->Threshold, 10);
    EXPECT_FLOAT_EQ(commune->CritBonus.ChancePercent, 0.25f);
    EXPECT_TRUE(commune->ObjectiveLimits.MaximumObjectivesForRank.empty());
    EXPECT_THAT(game.Generator("farmer")->ObjectiveLimits.MaximumObjectivesForRank, ElementsAre(3, 5));
    EXPECT_EQ(game.Generator("ferry")->IndustryModel(), nullptr);
    EXPECT_FALSE(game.Generator("ferry")->ObjectiveReward);
}

TEST(Balance, DerivesWhatTheDocumentLeavesOut)
{
    const TestGame game;
    const BalanceModel& balance = *game.Balance;
    EXPECT_EQ(balance.Missions->Get("M1")->Token, "resourcequantity.farmer");
    EXPECT_THAT(balance.Researchers->Get("RS0002")->TargetIds, ElementsAre("farmer", "commune", "freight"));
    EXPECT_THAT(balance.Researchers->Get("RS0003")->TargetIndustries, ElementsAre("greenhouses"));
    EXPECT_EQ(balance.StoreItemDataCollection->Get(StoreItemData::GetPrefix() + "STARTER")->Price, 499u);
    EXPECT_EQ(balance.Promotions->Get("launch")->EndTime, DateTime::FromDate(2020, 1, 8));
    const auto rareDeal = balance.DailyDealSlotChance->Get(1)->Chances.at(2);
    EXPECT_EQ(rareDeal.Rarity, Rarity::Rare);
    EXPECT_EQ(rareDeal.Chance, 0.75f);
}

TEST(Balance, MissionsOfferedTogetherOnOneGoalHaveTextsOfTheirOwn)
{
    // M4 is rank 1's second mission on gardeners, M7 rank 3's first. In the town only a rank's missions meet;
    // on a voyage M7 can come in beside M1 left unclaimed, so it takes the texts of its place in the whole
    // list.
    const std::vector<BalanceEdit> edits{{"/Missions/3/Condition/ConditionId", R"("farmer")"},
                                         {"/Missions/6/Condition/ConditionId", R"("farmer")"}};
    const TestGame town(edits);
    const TestGame voyage(TestGame::Event(), edits);
    for (const auto& [game, tokens] :
         {std::pair{&town, std::vector<std::string>{"resourcequantity.farmer", "resourcequantity.farmer.2",
                                                    "resourcequantity.farmer"}},
          std::pair{&voyage, std::vector<std::string>{"resourcequantity.farmer", "resourcequantity.farmer.2",
                                                      "resourcequantity.farmer.3"}}}) {
        const MissionCollection& missions = *game->Balance->Missions;
        EXPECT_EQ(missions.Get("M1")->Token, tokens[0]);
        EXPECT_EQ(missions.Get("M4")->Token, tokens[1]);
        EXPECT_EQ(missions.Get("M7")->Token, tokens[2]) << game->Balance->IsEvergreen;
    }
}

TEST(Balance, GeneratorsAndBoostsFollowTheOrderOfTheResources)
{
    const TestGame game({{"/Resources/3/Id", R"("angler")"}, {"/Resources/7/Id", R"("farmer")"}});
    EXPECT_THAT(Ids(*game.Game->GeneratorCollection),
                ElementsAre("ferry", "angler", "commune", "freight", "farmer"));
    EXPECT_THAT(Ids(game.Game->ExperimentCollection->Get("AD1")->Rewards.at(0).Resources),
                ElementsAre("angler", "commune", "freight", "farmer"));
}

TEST(Balance, ReportsWhatIsWrongAndWhere)
{
    const std::pair<BalanceEdit, std::string> cases[] = {
        {{"/MiscBalance", ""}, "has no [MiscBalance]"},
        {{"/FreeGachaData", "null"}, "has no [FreeGachaData]"},
        {{"/SpecOpsData", ""}, "has no [SpecOpsData]"},
        {{"/GachaFreeCycle", "[]"}, "[GachaFreeCycle] is empty"},
        {{"/Generators/0/GeneratorType", R"("automatic")"}, "Unable to deserialize value [automatic]"},
        {{"/Generators/1/Cost/0/Qty", R"("ten")"}, "at /Generators/1/Cost/0/Qty"},
        {{"/Generators/1/BaseCompletionTime", "1e60"}, "too large"},
        {{"/Store/0/Price", "-1"}, "at /Store/0/Price"},
        {{"/Ranks/0/Rank", "1.5"}, "a whole number"},
        {{"/Ranks/0", "null"}, "at /Ranks/0"},
        {{"/Promotions/0/EndTime", R"("soon")"}, "ISO 8601"},
        {{"/Generators/1/Generate/Resource", R"("swede")"}, "Unable to find resource key [swede]"},
        {{"/Generators/4", ""}, "[fishery] has no generators"},
        {{"/Missions/1/Id", R"("M1")"}, "[M1] is already"},
        {{"/Missions/1/Condition", ""}, "[M2] has no condition"},
        {{"/Missions/0/Id", R"("0A")"}, "mission id [0A] cannot be saved"},
        {{"/Missions/0/Id", R"("ZIK0ZK")"}, "mission id [ZIK0ZK] cannot be saved"},
        {{"/Ads/0/Id", R"("radio")"}, "ad id [radio] cannot be saved"},
        {{"/SpecOpsData/0/Id", "65536"}, "operation id [65536] cannot be saved"},
        {{"/DailyGifts/0/GroupId", "-1"}, "gift group id [-1] cannot be saved"},
        {{"/Experiments/0/Id", R"("")"}, "experiment id [] cannot be saved"},
        {{"/Researchers/0/Id", R"("1Z141Z4")"}, "researcher id [1Z141Z4] cannot be saved"}};
    for (const auto& [edit, expected] : cases)
        EXPECT_THAT(ErrorOf(TestBalanceJson({edit})), HasSubstr(expected)) << edit.Pointer;

    EXPECT_THAT(ErrorOf(R"({"Industries": [)"), HasSubstr("not valid JSON"));
    EXPECT_THAT(ErrorOf("[]"), HasSubstr("at the root"));
}

TEST(Balance, ToleratesWhatIsOptional)
{
    EXPECT_EQ(ErrorOf(TestBalanceJson({{"/Store", ""},
                                       {"/OfferPools", ""},
                                       {"/SupremePassConfig", ""},
                                       {"/DeepLinkCampaigns", ""},
                                       {"/CrossPromoTitles", "null"},
                                       {"/Notes", R"("ignored")"},
                                       {"/Ranks/0/Rank", R"("1")"},
                                       {"/Missions/0/Id", R"("ZIK0ZJ")"},
                                       {"/Researchers/0/Id", R"("1Z141Z3")"}})),
              "");
}

TEST(GameSetUp, StartsANewGameWithItsOwnState)
{
    const TestGame game;
    EXPECT_EQ(game.OnHand("gold").Value(), 5);
    game.OnHand("farmer").Add(3);
    EXPECT_EQ(game.Generator("farmer")->YieldAmount().Value(), 12);

    const auto first = game.Game->Rank.Value();
    EXPECT_EQ(first->Rank, 1);
    EXPECT_FALSE(first->NextRank->IsMaxRank);
    EXPECT_TRUE(first->NextRank->NextRank->IsMaxRank);
    EXPECT_EQ(first->NextRank->NextRank->NextRank, nullptr);

    game.Game->Missions->Get("M1")->State = AwardState::Active;
    game.Game->TradeCollection->At(0)->CurrentLevel = 4;
    game.Game->Flags.Set("seen", 1);
    InitializeGameModelCommandHandler(game.Game).Handle({game.Balance});
    EXPECT_EQ(game.Game->Missions->Get("M1")->State, AwardState::Locked);
    EXPECT_EQ(game.Game->TradeCollection->At(0)->CurrentLevel, 0);
    EXPECT_EQ(game.Game->Flags.Count(), 0);
    EXPECT_EQ(game.Generator("farmer")->YieldAmount().Value(), 3);
}

TEST(GameSetUp, RefusesTwoGeneratorsOfOneResource)
{
    EXPECT_THROW(TestGame({{"/Generators/2/ResourceType", R"("farmer")"}}), std::invalid_argument);
}

TEST(GameSetUp, TablesBoundWhileEmptyAreFilledInPlace)
{
    const TestGame game;
    EXPECT_EQ(game.Services.Resolve<RankCollection>()->Count(), 3);
    EXPECT_EQ(game.Services.Resolve<GachaFreeCycleModel>()->ScriptId, "first");
    EXPECT_EQ(game.Services.Resolve<GachaScriptCollection>()->size(), 1u);
}

TEST(GameSetUp, AGameIsFreedWithItsUniverse)
{
    std::weak_ptr<GeneratorModel> generator;
    {
        const TestGame game;
        generator = game.Generator("farmer");
        generator.lock()->YieldAmount();
    }
    EXPECT_TRUE(generator.expired());
}

TEST(Universe, AnEventLeavesTheEvergreenGameWhole)
{
    const auto midWeek = TestGame::Event();
    midWeek->BalanceType = BalanceType::LteMidWeek;
    const TestGame voyage(midWeek);
    UniverseModel& universe = *voyage.Universe;
    EXPECT_EQ(voyage.Game->BalanceType, BalanceType::Lte);
    EXPECT_EQ(voyage.Game->LteId, "voyage");
    EXPECT_TRUE(voyage.Balance->SpecOpsData->IsEmpty());
    EXPECT_TRUE(voyage.Balance->LegacyIds.empty());
    EXPECT_EQ(universe.EvergreenBalance->SpecOpsData->Count(), 2);

    // The registry has moved on to the event's resources, yet the parked game can still be read.
    const GameModel& parked = *universe.EvergreenGameModel;
    const auto farmer = parked.GeneratorCollection->Get("farmer");
    EXPECT_NE(farmer->ResourceType, Resources::Get("farmer"));
    EXPECT_EQ(parked.Resources->At(farmer->ResourceType)->Value(), 1);

    EXPECT_EQ(universe.GetEvergreenFlag("visited"), 0);
    universe.SetEvergreenFlag("visited", 1);
    EXPECT_EQ(parked.Flags.ValueOr("visited"), 1);
    EXPECT_FALSE(voyage.Game->Flags.ContainsKey("visited"));
}

} // namespace
} // namespace Tovrik
