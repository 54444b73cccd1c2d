#include "core/extensions/BuildArtifact.h"
#include "core/extensions/Countdown.h"
#include "core/extensions/SceneObjectExtensions.h"
#include "core/extensions/SimpleConfigFile.h"
#include "core/extensions/TaskExtensions.h"
#include "core/extensions/TemplateObjectPool.h"
#include "core/extensions/Text.h"
#include "core/extensions/ThrottledAction.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

namespace Tovrik {
namespace {

using UtilitiesTest = EngineFixture;
using namespace testing;

TEST(Countdown, ShowsTheTwoLargestUnits)
{
    FormatExtensions::GenerateTimeStrings("s", "m", "h", "d");
    constexpr double DAY = 86'400;
    const std::pair<double, std::string> cases[] = {
        {-5, "0s"},           {59.9, "59s"},        {60, "1m 0s"},       {3599.5, "59m 59s"},
        {3600, "1h 0m"},      {DAY - 1, "23h 59m"}, {DAY, "1d 0h"},      {100 * DAY + 5 * 3600, "100+d 5h"},
        {101 * DAY, "100+d"}, {1e300, "100+d"},     {std::nan(""), "0s"}};
    for (const auto& [seconds, blanked] : cases) {
        const std::string text = ReplaceAll(blanked, " ", "\u00A0");
        EXPECT_EQ(ToCountdown(seconds), text);
        EXPECT_EQ(ToCountdown(TimeSpan::FromSeconds(seconds)), text);
        EXPECT_EQ(Countdown().ToString(seconds), text);
    }
    EXPECT_EQ(ToCountdown(180 * TICKS_PER_SECOND), "3m\u00A00s");
    EXPECT_EQ(ToCountdown(TimeSpan::FromSeconds(DAY + 3723), AlwaysShow::Minutes), "1d\u00A01h\u00A02m");
    EXPECT_EQ(ToCountdown(TimeSpan::FromSeconds(3723), AlwaysShow::Seconds), "1h\u00A02m\u00A03s");
}

TEST(Countdown, KeepsItsTextUntilTheWholeSecondChanges)
{
    FormatExtensions::GenerateTimeStrings("s", "m", "h", "d");
    Countdown countdown;
    EXPECT_EQ(countdown.ToString(-1.0), "0s");
    EXPECT_EQ(countdown.ToString(10.2), "10s");
    FormatExtensions::GenerateTimeStrings("sec", "m", "h", "d");
    EXPECT_EQ(countdown.ToString(10.9), "10s");
    EXPECT_EQ(countdown.ToString(11.0), "11sec");
}

TEST_F(UtilitiesTest, ConfigTextsAreTrimmedPairsWhoseKeysIgnoreCase)
{
    constexpr const char* TEXT = "a=1\n#c=2\n  b = x=y \r\n\r\n #d\nA=3";
    const auto config = SimpleConfigFile::LoadConfigString(TEXT);
    EXPECT_THAT(std::vector(config.begin(), config.end()),
                ElementsAre(Pair("a", "3"), Pair("b", "x=y"), Pair("#d", "")));
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("Duplicate key [A] found, overwriting old value.")));

    EXPECT_EQ(SimpleConfigFile::LoadConfigString(TEXT, false).At("A"), "1");
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("Duplicate key [A] found, ignoring")));

    EXPECT_THROW(SimpleConfigFile::LoadConfig("no-such-text"), std::runtime_error);
}

TEST_F(UtilitiesTest, TheBuildDescribesItselfAndBadDescriptionsAreSurvived)
{
    EXPECT_EQ(BuildArtifact::Load().value().Version, Application::Version());

    for (const char* text : {"", "not json", "[1]", R"({"project":"x","version":3})"}) {
        EXPECT_EQ(BuildArtifact::Load(text).value().Version, "<unknown>") << text;
        EXPECT_THAT(TakeProblems(), Not(IsEmpty())) << text;
    }
    EXPECT_FALSE(BuildArtifact::Load(R"({"version":"1"})"));
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("Build artifact [build.artifact] is null")));
}

TEST_F(UtilitiesTest, ThrottledActionKeepsItsDistance)
{
    int runs = 0;
    ThrottledAction action(1, [&] { ++runs; });
    EXPECT_TRUE(action.ExecuteIfNotThrottled());
    Advance(0.5);
    EXPECT_FALSE(action.ExecuteIfNotThrottled());
    action.ExecuteWhenReady();
    action.ExecuteWhenReady();
    EXPECT_EQ(runs, 1);
    Advance(0.6);
    EXPECT_EQ(runs, 2);

    action.ExecuteWhenReady();
    action.ExecuteImmediately();
    Advance(3);
    EXPECT_EQ(runs, 3);
}

Task<> FailOnceChanged(const int* value)
{
    const Observable<Unit> changed = WaitForValueChange([value] { return *value; });
    co_await changed;
    throw std::runtime_error("changed");
}

TEST_F(UtilitiesTest, AForgottenTaskRunsOnAndReportsItsFailure)
{
    int value = 0;
    std::vector<std::string> failures;
    const auto report = [&](const std::exception_ptr& error) { failures.push_back(MessageOf(error)); };
    Lifetime ended;
    FireAndForget(FailOnceChanged(&value), lifetime, report);
    FireAndForget(FailOnceChanged(&value), ended, report);
    Step(2);
    ended.Dispose();
    EXPECT_THAT(failures, IsEmpty());

    value = 1;
    Step();
    EXPECT_THAT(failures, ElementsAre("changed"));
}

TEST_F(UtilitiesTest, APoolNeverHandsOutAnInstanceTwiceOrADestroyedOne)
{
    const Handle<SceneObject> list = SceneObject::Create("List");
    TemplateObjectPool<SceneObject> pool(
        Template::FromText("Item {}"), [](auto row) { row->SetActive(true); },
        [](auto row) { row->SetActive(false); });
    const auto first = pool.SetParent(list).Get();
    const auto second = pool.Get();
    EXPECT_EQ(first->Parent(), list);

    pool.Release(first);
    pool.Release(second);
    pool.Release(first);
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("already released")));
    EXPECT_FALSE(first->IsActive());

    second->DestroyNow();
    EXPECT_EQ(pool.Get(), first);
    EXPECT_TRUE(first->IsActive());
    const auto third = pool.Get();
    EXPECT_EQ(pool.CountAll(), 3);

    pool.Release(third);
    pool.Dispose();
    Step();
    EXPECT_THAT(list->Children(), ElementsAre(first));
}

TEST_F(UtilitiesTest, ChildrenAreDestroyedFromAnIndexOrAtOnce)
{
    const Handle<SceneObject> panel = SceneObject::Create("Panel");
    for (const char* name : {"A", "B", "C", "D"})
        SceneObject::Create(name, panel);

    DestroyChildrenFromIndex(panel, 9);
    DestroyChildrenFromIndex(panel, 2);
    Step();
    ASSERT_THAT(panel->Children(), SizeIs(2));
    EXPECT_EQ(GetPath(*panel->Children()[1]), "/Panel/B");
    EXPECT_EQ(GetHierarchyPathToObject(*panel->Children()[1]), "Panel > B");

    DestroyChildrenImmediate(panel);
    EXPECT_THAT(panel->Children(), IsEmpty());
}

} // namespace
} // namespace Tovrik
