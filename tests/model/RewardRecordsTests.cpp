/*
 * Checks the records behind rewards: how a reward is named and compared, how researcher cards
 * compute power, copy themselves and resolve their targets, what ranks cost, and how bonuses
 * combine on a loot table. Reward names come from the global resource registry, so that test fills
 * it first. The remaining tests build their data locally.
 */
#include "model/economy/ResourceModel.h"
#include "model/rewards/GachaModels.h"
#include "model/rewards/ResearcherModel.h"
#include "model/rewards/RewardModel.h"

#include <gmock/gmock.h>

namespace Tovrik {
namespace {

using testing::ElementsAre;
using Ids = std::vector<std::string>;

TEST(RewardModel, NamesWhatItPays)
{
    Resources::Clear();
    Resources::Add(std::make_shared<ResourceModel>(
        ResourceModel{.Id = "gold", .Singular = "Pearl", .Plural = "Pearls", .CurrencyCode = "GO"}));

    // The shown name comes from the registry, not from the id: "gold" reads as Pearl. Virtual
    // currency is found by its code in any case. A gacha reward has no name here, and an unknown
    // resource throws.
    EXPECT_EQ(RewardModel(RewardType::Resources, "gold", 1).Name(), "1 Pearl");
    EXPECT_EQ(RewardModel(RewardType::VirtualCurrency, "go", 1200).Name(), "1,200 Pearls");
    EXPECT_EQ(RewardModel(RewardType::Gacha, "wood", 1).Name(), "");
    EXPECT_THROW(RewardModel(RewardType::Resources, "silver", 1).Name(), KeyNotFoundError);
}

TEST(RewardModel, BeingGeneratedIsNeitherComparedNorCloned)
{
    RewardModel generated(RewardType::Resources, "scientist", 1);
    generated.IsGenerated = true;

    EXPECT_EQ(generated, generated.Clone());
    EXPECT_FALSE(generated.Clone().IsGenerated);
    // Amounts are compared exactly, so even a tiny difference makes two rewards unequal.
    EXPECT_NE(generated, RewardModel(RewardType::Resources, "scientist", 1.0000001));
}

TEST(ResearcherModel, PowerCountsLevelZeroAsTheFirst)
{
    ResearcherModel card;
    card.BasePower = 0.5;
    card.UpgradePower = 0.1;
    card.CurveModifier = 0.2;
    // 0.8 is 0.5 + 0.1 + 0.2: the three parts count in full at level 0, and the unset exponential
    // part adds nothing.
    EXPECT_DOUBLE_EQ(card.GetPowerForLevel(0), 0.8);

    card.ExpoMultiplier = 3;
    card.ExpoGrowth = 2;
    EXPECT_DOUBLE_EQ(card.GetPowerForLevel(2), 2 + 3 * 8);
}

// The copy has its own plain fields but shares the reactive Level with its source, so a level set
// on one shows on both. It co-owns that level, which stays alive after the source is gone.
TEST(ResearcherModel, ACopySharesTheLevelAndOutlivesItsSource)
{
    auto row = std::make_shared<ResearcherModel>();
    const auto card = row->ShallowCopy();
    card->Level.Set(4);
    card->IsNewCard = true;

    EXPECT_EQ(row->Level.Value(), 4);
    EXPECT_FALSE(row->IsNewCard);
    row.reset();
    EXPECT_EQ(card->Level.Value(), 4);
}

TEST(ResearcherModel, ExpandsTargetsAndFindsTheirIndustries)
{
    const IdsByIndustry generators{{"FISH", {"G1", "g2"}}, {"Salt", {"g3"}}};
    const IdsByIndustry resources{{"FISH", {"cod"}}, {"Salt", {"brine"}}};
    // An industry's name expands to its generators, in lower case and without duplicates, so "g2"
    // with "fish" gives g2 and g1. One entry may hold several ids separated by commas. An id found
    // nowhere stays exactly as written. In the fourth row the first mod value, brine, alone
    // decides the industry.
    const struct {
        Ids Written, ModData, Targets, Industries;
    } cases[] = {
        {{"Fish"}, {}, {"g1", "g2"}, {"fish"}},
        {{"G2, G3 ,brine"}, {}, {"g2", "g3", "brine"}, {"fish", "salt"}},
        {{"g2", "fish"}, {}, {"g2", "g1"}, {"fish"}},
        {{"wood"}, {"Brine, cod"}, {"wood"}, {"salt"}},
        {{"wood"}, {}, {"wood"}, {}},
        {{"Nobody"}, {}, {"Nobody"}, {}},
    };
    for (const auto& [written, modData, targets, industries] : cases) {
        ResearcherModel card;
        card.TargetIds = written;
        card.ModDataValues = modData;
        // The mod values are parsed before the targets, whose industries may come from them, as
        // the two "wood" rows show.
        ResearcherModel::ParseGenModDataValues(card);
        ResearcherModel::ParseResearcherTargets(card, generators, resources, {"wood"});

        EXPECT_EQ(card.TargetIds, targets) << written[0];
        EXPECT_EQ(card.TargetIndustries, industries) << written[0];
    }
}

TEST(ResearcherRankCostModel, AStepTakesOneCardButRangesSumTheTable)
{
    const ResearcherRankCostModel cost{Rarity::Rare, {1, 2, 5}, {10, 20, 40, 999}};

    // A range includes its start and excludes its end: 1 to 3 sums 2 + 5 = 7. An end past the
    // table is cut to it, while a negative start gives 0.
    EXPECT_EQ(cost.QuantityCost(3), 1);
    EXPECT_THAT((std::array{cost.QuantityCost(1, 3), cost.QuantityCost(2, 2), cost.QuantityCost(-1, 3),
                            cost.QuantityCost(0, 99)}),
                ElementsAre(7, 0, 0, 8));
    // Level 3 reads the third entry, 40. The 999 has no matching card entry and is never charged:
    // level 4 costs 0 and the total is 10 + 20 + 40 = 70.
    EXPECT_THAT((std::array{cost.ScienceCost(0), cost.ScienceCost(3), cost.ScienceCost(4),
                            cost.ScienceCost(1, 99), cost.TotalScienceCost()}),
                ElementsAre(0, 40, 0, 60, 70));
}

TEST(GachaLootTableModel, BonusesMultiplyOncePerSource)
{
    GachaLootTableModel table;
    table.AddScienceMultiplier("A", 0.5f);
    table.AddScienceMultiplier("B", 1);
    // Each bonus is a fraction on top of 1, so the two give 1.5 * 2 = 3.
    EXPECT_EQ(table.GetCombinedScienceMultiplier(), 3);
    EXPECT_EQ(table.GetCombinedCardCountMultiplier(), 1);

    // A source may be present once, and a bonus must lie from 0 to 1. After "A" returns with 0.25
    // the product is 1.25 * 2 = 2.5, so the refused calls left nothing behind.
    EXPECT_THROW(table.AddScienceMultiplier("A", 0.1f), std::invalid_argument);
    EXPECT_THROW(table.AddScienceMultiplier("C", 1.01f), std::invalid_argument);
    EXPECT_THROW(table.AddScienceMultiplier("C", -0.01f), std::invalid_argument);
    table.RemoveScienceMultiplier("A");
    table.AddScienceMultiplier("A", 0.25f);
    EXPECT_EQ(table.GetCombinedScienceMultiplier(), 2.5);

    table.AddResourceMultiplier("cod", 4);
    EXPECT_EQ(table.GetResourceMultiplier("cod"), 4);
    // Without an entry a resource's multiplier is 0, unlike the combined ones, which are 1 when
    // empty.
    EXPECT_EQ(table.GetResourceMultiplier("salt"), 0);
}

} // namespace
} // namespace Tovrik
