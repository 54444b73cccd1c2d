#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "check/GameData.h"

namespace Tovrik::Content {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

/// Sets what a JSON pointer names, or removes it when there is no value, and says what must be reported.
struct Breakage {
    const char* Pointer;
    const char* Value;
    const char* Problem;
};

class GameDataTest : public testing::Test {
protected:
    std::vector<std::string> ProblemsOf(const GameDocuments& edited) const
    {
        Problems problems;
        CheckGameData(edited, tree, strings, problems);
        return problems.All();
    }

    /// The breakages are made together, so they must not hide one another.
    void ExpectReported(const std::string& path, const std::vector<Breakage>& breakages) const
    {
        Json document = Json::parse(documents.at(path));
        for (const Breakage& breakage : breakages) {
            const Json::json_pointer pointer(breakage.Pointer);
            if (breakage.Value)
                document[pointer] = Json::parse(breakage.Value);
            else if (Json& parent = document.at(pointer.parent_pointer()); parent.is_array())
                parent.erase(std::stoul(pointer.back()));
            else
                parent.erase(pointer.back());
        }
        GameDocuments edited = documents;
        edited[path] = document.dump();
        const std::vector<std::string> problems = ProblemsOf(edited);
        for (const Breakage& breakage : breakages)
            EXPECT_THAT(problems, Contains(HasSubstr(breakage.Problem))) << breakage.Pointer;
    }

    const std::string town = "balance/evergreen.json";
    const std::string voyage = "balance/polar.json";
    const std::string schedule = "live/schedule.json";

    Problems fileProblems;
    const ContentTree tree{{TOVRIK_CONTENT, TOVRIK_GENERATED_CONTENT}, fileProblems};
    const StringTables strings{tree, fileProblems};
    const GameDocuments documents = ReadGameDocuments(tree);
};

TEST_F(GameDataTest, TheGamesOwnDataIsSound)
{
    EXPECT_THAT(ProblemsOf(documents), IsEmpty());
}

TEST_F(GameDataTest, ReportsWhatTheGameCannotLoad)
{
    for (const Breakage& breakage : std::vector<Breakage>{
             {"/Generators/1/Cost/0/Qty", R"("many")", "/Generators/1/Cost/0/Qty"},
             {"/Missions/0/Id", R"("m1")", "balance/polar.json: The mission id [m1] cannot be saved"},
             {"/FreeGachaData", nullptr, "The balance has no [FreeGachaData]"},
             {"/AirDropsConfig", "[]", "[AirDropsConfig] is empty"}})
        ExpectReported(voyage, {breakage});
    ExpectReported(town, {{"/SpecOpsData/0/Id", "70000", "The operation id [70000] cannot be saved"}});
    EXPECT_THAT(ProblemsOf({}), testing::IsSupersetOf({HasSubstr(town), HasSubstr(schedule)}));
}

TEST_F(GameDataTest, ReportsIdsThatLeadNowhere)
{
    ExpectReported(
        town,
        {{"/Missions/0/Condition/ConditionId", R"("framer")",
          "balance/evergreen.json: Missions[M01A]: there is no resource [framer]"},
         {"/Missions/1/Reward/RewardId", R"("oak")", "Missions[M01B]: there is no capsule [oak]"},
         {"/Generators/2/IndustryId", R"("farms")", "Generators[commune]: there is no industry [farms]"},
         {"/Generators/3/Visible/0/Threshold", "99", "Generators[freight]: there is no rank [99]"},
         {"/Researchers/1/TargetIds/0", R"("farmer, shed")",
          "Researchers[RS0001]: there is no generator [shed]"},
         {"/GachaScripts/0/Card/0/Id", R"("RS9")", "GachaScripts[first1]: there is no researcher [RS9]"},
         {"/OfferPools/0/OfferDataList/0/ItemId", R"("x")", "there is no store item [x]"},
         {"/Store/0/AbTestConfig", R"("Test|b")", "there is no A/B group [Test|b]"},
         {"/SpecOpsRewardTrackSegments/0/RewardTrackIds/0", R"("x")", "there is no track [x]"}});
}

TEST_F(GameDataTest, ReportsMissingPicturesSoundsAndTexts)
{
    ExpectReported(
        voyage,
        {// A voyage does not see the pictures of another.
         {"/Resources/-", R"({"Id": "lemon"})", "Resources[lemon]: the picture [icons/lemon] is missing"},
         {"/Researchers/0/Id", R"("RS0999")", "the token [researcher.RS0999.name] has no English text"},
         {"/Ranks/0/SpriteName", R"("career9")", "the picture [portraits/career9-female] is missing"},
         {"/Industries/0/Id", R"("BaseCamp")", "the sound [industry.BaseCamp] is missing"}});
}

TEST_F(GameDataTest, ReportsTheLackOfWhatTheCodeAsksForByName)
{
    ExpectReported(voyage,
                   {{"/Ads", "[]", "the game needs the ad [AD011]"},
                    {"/Experiments/1/Id", R"("SCH2")", "the game needs the boost [EX210]"},
                    {"/Experiments/1/Name", R"("")", "Experiments[SCH2]: this id is reserved"},
                    {"/SupremePassConfig", nullptr, "the game needs a SupremePassConfig"},
                    {"/Resources/17/Id", R"("cup")", "the game needs the resource [trophy]"},
                    {"/Resources/18/SharedData", "false",
                     "Resources[timehack_1]: it is shared, so the balance [polar] must"},
                    {"/ResearcherRankCosts/0", nullptr,
                     "ResearcherRankCosts[Common]: every rarity must have card costs"},
                    {"/CardStoreCost/1", nullptr, "CardStoreCost[Rare]: every rarity must have card costs"}});
    ExpectReported(town, {{"/Store", "[]", "a store item whose id contains [starter]"},
                          {"/Researchers/0", nullptr, "the game needs the researcher [RS0056]"},
                          {"/Experiments/2", nullptr, "the game needs the boost [EX167]"},
                          {"/Generators/3", nullptr, "the game needs the generator [freight]"},
                          {"/GachaLootTable/1", nullptr, "the game needs the capsule [stone]"}});
}

TEST_F(GameDataTest, ReportsBrokenRulesOfProductionAndCareer)
{
    ExpectReported(
        town,
        {{"/Generators/0/GeneratorType", R"("Manual")", "the primary generator must be automatic"},
         {"/Resources/1/StartingQty", "0", "must be resettable and start at 1"},
         {"/Generators/4/Id", R"("Boiler")", "Generators[Boiler]: its id must be in lower case"},
         {"/Generators/5/Id", R"("vault")", "Generators[vault]: its id must be that of its resource"},
         {"/Generators/2/Name", R"("Gardener")", "Generators[commune]: its Name is a save key"},
         {"/Generators/1/Cost", "[]", "it must have a cost"},
         {"/Generators/1/Unlock", nullptr, "it must have an unlock condition"},
         {"/Generators/1/Crit", nullptr, "its crit multiplier must be at least 1"},
         {"/Researchers/1", nullptr, "Generators[commune]: it must have a manager"},
         {"/Trades/0/CostExponent", "1", "Trades[turnip]: its exponent must be above 1"},
         {"/Trades/1/CostExponent", "1.07", "Trades[herring]: its exponent must be exact in 32 bits"},
         {"/Ranks/9/Rank", "100", "Ranks[100]: ranks must run from 1"},
         {"/Ranks/0/ActiveMissionCount", "4", "Ranks[1]: it must have 1 to 3 active missions"},
         {"/Ranks/1/Missions", "6", "Ranks[2]: reaching it takes 6 missions, and the rank before offers 5"},
         {"/Ranks/2/EpicGachaMultiplier", nullptr, "Ranks[3]: its capsule multipliers must be above 0"},
         {"/Missions/0/Condition/ConditionType", R"("RankReached")", "[RankReached] reports no progress"},
         {"/Missions/1/Condition/Threshold", nullptr, "Missions[M01B]: its threshold must be above 0"}});
    ExpectReported(voyage, {{"/Ranks/1/Missions", "9",
                             "Ranks[20]: reaching it takes 3 missions, and the rank before offers 0"}});
}

TEST_F(GameDataTest, ReportsMissionsOfferedTogetherThatReadAlike)
{
    // A second mission on the same goal among those a game can offer together asks for names of its own: in
    // the town a rank's, on a voyage any later one, which can come in beside one left unclaimed.
    ExpectReported(
        town, {{"/Missions/5/Rank", "1",
                "Missions[M02A]: the token [mission.resourcequantity.commune.2.name] has no English text"}});
    ExpectReported(
        voyage, {{"/Missions/59/Condition/ConditionId", R"("cook")",
                  "Missions[M20C]: the token [mission.resourcequantity.cook.7.name] has no English text"}});

    // And those names must tell them apart in every language, here in German.
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "tovrik-check-names";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "strings/German");
    std::ofstream(root / "strings/German/aa-same-name.txt")
        << "mission.resourcequantity.farmer.3.simplename = Gärtner einstellen\n"
           "mission.resourcequantity.farmer.3.name = Gärtner einstellen\n"
           "mission.resourcequantity.cook.3.simplename = Feldköche einstellen\n"
           "mission.resourcequantity.cook.3.name = Feldköche einstellen\n";
    Problems ignored;
    const ContentTree renamed{{TOVRIK_CONTENT, TOVRIK_GENERATED_CONTENT, root}, ignored};
    const StringTables renamedStrings{renamed, ignored};
    Problems problems;
    CheckGameData(documents, renamed, renamedStrings, problems);
    std::filesystem::remove_all(root);
    EXPECT_THAT(
        problems.All(),
        Contains(HasSubstr("balance/evergreen.json: Missions[M01E]: in German it has the name of [M01A], "
                           "which it can be offered beside, [Gärtner einstellen]")));
    // M02C is rank 2's: it meets M01A of rank 1 when that is left unclaimed.
    EXPECT_THAT(problems.All(),
                Contains(HasSubstr("balance/polar.json: Missions[M02C]: in German it has the name of [M01A], "
                                   "which it can be offered beside, [Feldköche einstellen]")));
    // The town's M06D, on gardeners too, is of another rank and never beside them.
    EXPECT_THAT(problems.All(), testing::Not(Contains(HasSubstr("Missions[M06D]"))));
    EXPECT_THAT(problems.All(), testing::Not(Contains(HasSubstr("in English it has the name"))));
}

TEST_F(GameDataTest, ReportsBrokenRulesOfCapsulesStoreAndOperations)
{
    ExpectReported(
        town,
        {{"/GachaLootTable/0/LteRareWeight", "5", "GachaLootTable[wood]: it can roll the rarity [LteRare]"},
         {"/Researchers/48/CurveModifier", "0.5", "a capsule refuses a power above 1"},
         {"/GachaGoldCycle/0/Cycle/wood", "[]", "GachaGoldCycle[wood]: it must not be empty"},
         {"/GachaFreeCycle/0/Cycle", "[]", "GachaFreeCycle: it must not be empty"},
         {"/CardStoreStackSize/4", nullptr, "CardStoreStackSize[5]: every rank must have stack sizes"},
         {"/AirDrops", "[]", "there must be a drop that needs no ad"},
         {"/Experiments/3/IconKey", R"("timehack_1")", "Store[timehack_4]: a time warp's item id"},
         {"/SupremePassConfig/SupremePassStoreItemId", R"("starter")",
          "Store[starter]: the pass must have no rewards"},
         {"/MiscBalance/RanksToTriggerOffers", R"("4,")", "RanksToTriggerOffers must be a list of numbers"},
         {"/SpecOpsData/0/RankMax", "9",
          "[GachaOpened]: it needs more distinct conditions than there are slots at rank 10"},
         {"/SpecOpsRewardSizeConfig", "[]", "there is no reward of its size at rank 7"},
         {"/DailyGifts/0/RankMax", "11", "DailyGifts: no set covers rank 12"},
         {"/SpecOpsRewardTrackSegments/0/MaxRank", "12", "no segment covers rank 13"}});
}

TEST_F(GameDataTest, ReportsBrokenRulesOfTheScheduleAndTheAbTests)
{
    ExpectReported(
        schedule,
        {{"/LteLeaderboards/0/Brackets/3/Value", "0.05", "LteLeaderboards[fleet]: its brackets must ascend"},
         {"/LteLeaderboards/0/BracketRewards/0", nullptr, "each bracket must have one reward"},
         {"/LteRewards/0/Rewards/3/RewardId", R"("RS0001")", "there is no researcher of the rarity [RS0001]"},
         {"/LteBalanceData/0/SpecOpsIds", R"("7")", "there is no operation [7]"},
         {"/LteBalanceData/1/ThemeId", R"("desert")", "there is no theme [desert]"},
         {"/LteSchedule/0/LteRewardIds/0", R"("x")", "there is no reward set [x]"},
         {"/LteOneOff/-",
          R"({"Id": "morning", "StartTime": "2030-01-03T06:00:00Z", "EndTime": "2030-01-03T12:00:00Z"})",
          "LteSchedule[weekly]: it starts on the same UTC date as [morning]: evt_2030_01_03"}});
    ExpectReported("live/ab-tests.json",
                   {{"/AbTestConfig/0/TestGroups/0/Percentage", "40", "must add up to 100"}});
}

} // namespace
} // namespace Tovrik::Content
