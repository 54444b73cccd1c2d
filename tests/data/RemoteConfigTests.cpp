#include "core/ReplayBroker.h"
#include "core/logging/QelLogger.h"
#include "data/config/AbTestingService.h"
#include "data/config/ClientOverrideService.h"
#include "data/import/DataImportPlayFab.h"
#include "engine/EngineRandom.h"
#include "model/GameModel.h"
#include "model/UniverseModel.h"
#include "model/guidance/GuidanceEvents.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

namespace Tovrik {
namespace {

using namespace ::testing;

/// "A" is the default and has no share; "B" has them all.
AbTestConfigJson Running(std::string id)
{
    return {.Id = std::move(id),
            .IsActive = true,
            .IsAssigning = true,
            .TestConstraints = {},
            .TestGroups = {{"A", 0, "", true}, {"B", 100, "", false}}};
}

class AbTests : public Test {
protected:
    AbTestingService& Enrol(const AbTestConfigCollection& tests, std::vector<std::string> saved = {},
                            bool isNew = false)
    {
        game->AbTestGroups = std::move(saved);
        service.emplace(game).SetAbTestConfig(tests);
        service->Init(isNew);
        return *service;
    }

    std::shared_ptr<GameModel> game = std::make_shared<GameModel>();
    std::optional<AbTestingService> service;
};

TEST_F(AbTests, TheRollFollowsTheSharesAndWhatIsLeftOverGoesToTheDefault)
{
    auto test = Running("T");
    test.TestGroups = {
        {"never", 0, "", false}, {"first", 30, "", false}, {"second", 30, "", false}, {"rest", 0, "", true}};
    for (std::uint64_t seed = 0; seed < 500; ++seed) {
        EngineRandom::Seed(seed);
        const int roll = EngineRandom::Range(1, 101);
        EngineRandom::Seed(seed);
        EXPECT_EQ(Enrol({test}).GetTestGroup("T"), roll <= 30   ? "first"
                                                   : roll <= 60 ? "second"
                                                                : "rest")
            << roll;
    }
}

TEST_F(AbTests, SavedEnrolmentsStayUnlessTheirTestSaysOtherwise)
{
    AbTestConfigCollection tests{Running("new"), Running("kept"), Running("forced"), Running("over"),
                                 Running("closed")};
    tests[2].ForceDefault = tests[3].IsDeprecated = true;
    tests[4].IsAssigning = false;
    EXPECT_EQ(Enrol(tests, {"kept|A", "gone|B", "forced|B", "over|B"}).ListAbTestGroups(),
              "kept|A,forced|A,new|B");
    EXPECT_THAT(game->AbTestGroups, ElementsAre("kept|A", "forced|A", "new|B"));
    EXPECT_EQ(Enrol({}).ListAbTestGroups(), "None");
}

TEST_F(AbTests, OnlyTheExactConstraintLetsANewPlayerIn)
{
    const std::tuple<const char*, bool, bool> cases[] = {{"NewUser", true, true},
                                                         {"NewUser", false, false},
                                                         {"NewUser,NewUser", true, true},
                                                         {"NewUser, NewUser", true, false},
                                                         {"Payer", true, false}};
    for (const auto& [constraints, isNew, enrolled] : cases) {
        auto test = Running("T");
        test.TestConstraints = constraints;
        EXPECT_EQ(Enrol({test}, {}, isNew).GetTestGroup("T").has_value(), enrolled) << constraints;
    }
}

TEST_F(AbTests, MembersOfARunningTestSeeTheirGroupAndOthersTheDefault)
{
    AbTestConfigCollection tests{Running("member"), Running("outside"), Running("paused")};
    tests[1].IsAssigning = tests[2].IsActive = false;
    const AbTestingService& player = Enrol(tests);
    for (const char* tag : {"member|B", "outside|A", "paused|A"})
        EXPECT_TRUE(player.ShouldItemShow(tag)) << tag;
    for (const char* tag : {"member|A", "outside|B", "paused|B", "unknown|A", "member"})
        EXPECT_FALSE(player.ShouldItemShow(tag)) << tag;
}

TEST_F(AbTests, ATestWithoutADefaultFailsAndLeavesTheSavedEnrolments)
{
    auto broken = Running("T");
    broken.TestGroups[0].IsDefaultGroup = false;
    EXPECT_THROW(Enrol({broken}, {"old|B"}), KeyNotFoundError);
    EXPECT_THAT(game->AbTestGroups, ElementsAre("old|B"));
}

class Overrides : public EngineFixture {
protected:
    Overrides()
    {
        universe->Reset();
        QelLogger& logger = QelLogger::GetLogger<ClientOverrideService>();
        lifetime.OnEnd([&logger, level = logger.CurrentLevel()] { logger.SetLevel(level); });
        logger.SetLevel(LogLevel::Warning);
        QelLogger::LogPublished()
            .Subscribe([this](const LogEntry& entry) { complaints.push_back(entry.GetFormattedMessage()); })
            .AddTo(lifetime);
    }
    ~Overrides() override { ReplayBroker::Default()->Reset(); }

    const std::shared_ptr<UniverseModel> universe = std::make_shared<UniverseModel>();
    ClientOverrideService service{universe};
    std::vector<std::string> complaints;
};

TEST_F(Overrides, TheOlderKeysCountEvenBesideUnreadableJsonAndTheTutorialsHearOfThemLater)
{
    service.SetClientOverrides(
        {{"overrides", {"{\"Hacks\": tru"}}, {"hacks", {"TRUE"}}, {"bypassFTUE", {"True"}}});
    EXPECT_THAT(complaints, ElementsAre("Failed to deserialize client overrides"));
    EXPECT_TRUE(universe->ClientOverrides.Hacks);
    EXPECT_TRUE(universe->ActiveGameModel->HacksEnabled);
    bool bypassed = false;
    ReplayBroker::Default()
        ->Receive<BypassFTUEEvent>()
        .Subscribe([&](BypassFTUEEvent) { bypassed = true; })
        .AddTo(lifetime);
    EXPECT_TRUE(bypassed);

    // An operator who takes the hacks away leaves them with this game until it is set up again.
    service.SetClientOverrides({{"overrides", {R"({"Location": {"City": "Tromsø", "CountryCode": "NO"}})"}}});
    EXPECT_FALSE(universe->ClientOverrides.Hacks);
    EXPECT_TRUE(universe->ActiveGameModel->HacksEnabled);
    ASSERT_EQ(universe->Locations.size(), 1u);
    EXPECT_EQ(universe->Locations[0].City, "Tromsø");
    EXPECT_EQ(universe->Locations[0].CountryCode, "NO");
}

TEST(MinimumVersion, ComparesTheThreeNumbersInTurn)
{
    EXPECT_TRUE(MeetsMinimumVersion("1.0.0", ""));
    EXPECT_TRUE(MeetsMinimumVersion("1.10.0", "1.10"));
    EXPECT_TRUE(MeetsMinimumVersion("2.0.0", "1.100.0"));
    EXPECT_FALSE(MeetsMinimumVersion("1.9.9", "1.10"));
    EXPECT_FALSE(MeetsMinimumVersion("1.100.0", "2.0.0"));
    EXPECT_THROW(MeetsMinimumVersion("1.0.0", "soon"), std::invalid_argument);
}

} // namespace
} // namespace Tovrik
