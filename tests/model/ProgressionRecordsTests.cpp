/*
 * Checks the texts that conditions produce, and the achievement and statistic records beside them.
 * A condition picks a translation key by its kind and fills the placeholders with its threshold
 * and the name of its target, which it takes from the resource registry. Both the registry and the
 * translator are global, so the fixture sets them up for each test. The statistic tests cover how
 * entries are created, found again and reset.
 */
#include "engine/EngineLog.h"
#include "model/Translate.h"
#include "model/analytics/TypedStatisticMap.h"
#include "model/economy/ResourceModel.h"
#include "model/progression/ConditionModel.h"
#include "model/progression/MissionModel.h"
#include "model/progression/StatisticModel.h"

#include <gmock/gmock.h>

namespace Tovrik {
namespace {

using enum EConditionType;

/// Translates each key to itself, followed by its placeholders if it is a sentence.
class ConditionTexts : public testing::Test {
protected:
    ConditionTexts()
    {
        Resources::Clear();
        // The names begin with a letter outside ASCII, so lowercasing that handles only A to Z
        // would fail the checks.
        Resources::Add(
            std::make_shared<ResourceModel>(ResourceModel{.Id = "eel", .Singular = "Ål", .Plural = "Åler"}));
        SetTranslator([](std::string key) {
            const std::string_view stem = ConditionModel::PRE_CONDITION_TOKEN;
            // Cutting off the common prefix keeps the expected texts short. A key without that
            // prefix comes back unchanged and shows no placeholders.
            return key.starts_with(stem) ? key.substr(stem.size()) + " {0}|{1}" : key;
        });
    }

    // The translator is global, so it is taken away again before the next test.
    ~ConditionTexts() override { SetTranslator(nullptr); }
};

// A threshold of 1 takes the singular, 2e6 the plural. Some kinds write 2e6 as "2.00 M" and others
// as "2 M", and some put the name in lower case. The target "any" selects a key of its own and
// leaves {1} unfilled.
TEST_F(ConditionTexts, FillTheTranslatedSentence)
{
    const std::pair<ConditionModel, std::string> descriptions[] = {
        {{ResourceQuantity, "eel", 1}, "resourcequantity.description 1|Ål"},
        {{ResourceQuantity, "eel", 2e6}, "resourcequantity.description 2.00 M|Åler"},
        {{ResourcesEarnedSinceSubscription, "eel", 2e6},
         "resourcesearnedsincesubscription.description 2 M|åler"},
        {{TradesSinceSubscription, "eel", 3}, "tradessincesubscription.description 3|ål"},
        {{AirdropsClaimedSinceSubscription, "any", 3},
         "airdropsclaimedsincesubscription.any.description 3|{1}"},
        {{AirdropsClaimedSinceSubscription, "eel", 3}, "airdropsclaimedsincesubscription.description 3|Åler"},
        {{AirdropsClaimedSinceSubscription, "cod", 3}, "airdropsclaimedsincesubscription.description 3|"},
        {{ResearcherCardsEarnedSinceSubscription, "Rare", 3},
         "researchercardsearnedsincesubscription.description 3|researcher.rarity.rare.name"},
        {{RankReachedInLte, "", 4}, "rankreachedinlte.description 4|{0}"}};
    for (const auto& [condition, expected] : descriptions)
        EXPECT_EQ(condition.Description(), expected);

    const ConditionModel spend(ResourcesSpentSinceSubscription, "eel", 1500);
    EXPECT_EQ(spend.EconomyTransaction(), "Spend 1,500 åler");
    EXPECT_EQ(spend.ProgressDescription("many"), "resourcesspentsincesub.progressdesc many|åler");
    // A resource quantity with an unknown id throws, whereas the airdrop condition above leaves
    // the name empty.
    EXPECT_THROW(ConditionModel(ResourceQuantity, "cod", 1).Description(), KeyNotFoundError);
}

TEST_F(ConditionTexts, CountTradesInTheTableAndKeepCapitalsWhereTheLanguageDoes)
{
    std::string lowercase = "yes";
    // The lambda holds lowercase by reference, so the later change to "no" reaches conditions that
    // already exist. Their texts must therefore be built on each call and not kept.
    SetTranslator([&](std::string key) -> std::string {
        if (key == "conditionmodel.names.lowercase")
            return lowercase;
        // Trades fill a third placeholder with this word, translated separately from the
        // resource's name.
        if (key == "conditionmodel.trade.plural")
            return "Handel";
        return key.ends_with("tradessincesubscription.description") ? "{0} {1}-{2}" : "{0}: {1}";
    });
    const ConditionModel trades(TradesSinceSubscription, "eel", 3);
    const ConditionModel earned(ResourcesEarnedSinceSubscription, "eel", 2e6);
    EXPECT_EQ(trades.Description(), "3 ål-Handel");
    EXPECT_EQ(earned.Description(), "2 M: åler");
    lowercase = "no";
    EXPECT_EQ(trades.Description(), "3 Ål-Handel");
    EXPECT_EQ(earned.Description(), "2 M: Åler");
    EXPECT_EQ(earned.ProgressDescription("5"), "5: Åler");
}

TEST_F(ConditionTexts, ExistForEveryKindAndOnlyThose)
{
    int errors = 0;
    const auto counting = EngineLog::Messages().Subscribe([&] { ++errors; });
    // Walks through the named values of the enum, so a new kind without a text fails here under
    // its own name.
    for (const auto& [type, name] : EnumNames(None)) {
        const ConditionModel condition(type, "eel", 2);
        EXPECT_THAT(condition.Description() + condition.EconomyTransaction(),
                    testing::Not(testing::HasSubstr("missing")))
            << name;
    }
    EXPECT_EQ(errors, 0);

    // 99 is not a named kind. It yields a marked text instead of throwing, and logs exactly one
    // message.
    const ConditionModel unknown(static_cast<EConditionType>(99), "");
    EXPECT_EQ(unknown.Description(), "<color=#FF00B9FF>[missing condition description]</color>");
    EXPECT_EQ(errors, 1);
}

TEST(MissionModel, FindsItsAchievementByPlatform)
{
    const MissionModel::AchievementData ids{"a", "b", "c"};
    EXPECT_EQ(ids.AchievementId("GooglePlay"), "b");
    EXPECT_THROW(ids.AchievementId("Console"), KeyNotFoundError);
}

TEST(StatisticMap, ARestoredStatisticKeepsItsValueAndFlag)
{
    StatisticMap stats;
    stats.Set("Game.Sessions.Total", std::make_shared<StatisticModel>(7, false));
    // Ids match in any case, so this finds the restored entry. The true passed here applies to a
    // new entry only and does not overwrite the stored false.
    const auto sessions = stats.GetOrAdd("game.sessions.total", true);
    EXPECT_EQ(sessions->Value(), 7);
    EXPECT_FALSE(sessions->IsSavedInSharedData);
}

TEST(TypedStatisticMap, AKeyKeepsItsTypeAndStaysListedThroughAReset)
{
    TypedStatisticMap map;
    const auto count = map.GetLong("a");
    EXPECT_FALSE(count->IsSet);
    // Setting through one handle is visible through a second GetLong(), since both refer to the
    // same entry.
    count->Set(3);
    EXPECT_TRUE(map.GetLong("a")->IsSet);
    // A key first used for a long cannot be read as a string: the call returns null and adds
    // nothing. Keys are case-sensitive here, so "A" is a different key and may hold one. The empty
    // check must come before that call, which adds a string.
    EXPECT_EQ(map.GetString("a"), nullptr);
    EXPECT_TRUE(map.Container().Strings.empty());
    EXPECT_NE(map.GetString("A"), nullptr);

    // Reset() clears the entry in place. Handles taken earlier stay valid and the container still
    // lists them.
    map.Reset();
    EXPECT_FALSE(count->IsSet);
    EXPECT_EQ(count->Value(), 0);
    EXPECT_THAT(map.Container().Longs, testing::ElementsAre(count));
}

} // namespace
} // namespace Tovrik
