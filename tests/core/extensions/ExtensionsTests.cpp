#include "core/extensions/Base36Helper.h"
#include "core/extensions/CollectionExtensions.h"
#include "core/extensions/TaskResult.h"

#include <gmock/gmock.h>

#include <limits>
#include <map>

namespace Tovrik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Base36Helper, IdsSurviveTheTripUpToTheirFieldsLimit)
{
    const std::pair<std::string, std::int64_t> cases[] = {
        {"0", 0}, {"Z", 35}, {"10", 36}, {"ZIK0ZJ", 2'147'483'647}, {"1Z141Z3", 4'294'967'295}};
    for (const auto& [id, value] : cases) {
        EXPECT_EQ(Base36Helper::ToString(value), id);
        EXPECT_EQ(Base36Helper::ToUint(id), value);
        EXPECT_EQ(Base36Helper::ToLong(id), value);
    }
    EXPECT_THROW(Base36Helper::ToString(-1), std::out_of_range);
}

TEST(Base36Helper, OddTextsWrapInsteadOfFailing)
{
    EXPECT_EQ(Base36Helper::ToInt("ZIK0ZK"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(Base36Helper::ToInt(""), 0);
    EXPECT_EQ(Base36Helper::ToInt("00A"), 10);
    EXPECT_EQ(Base36Helper::ToInt("1a"), 35);
}

TEST(TaskResult, RunsOnlyTheActionsOfItsOutcome)
{
    const auto actionsRun = [](const TaskResult<int, std::runtime_error>& result) {
        std::string run;
        result.OnSuccess([&] { run += "done "; })
            .OnSuccess([&](int value) { run += std::to_string(value); })
            .OnSuccess(std::function<void()>())
            .OnFail([&](const std::runtime_error& error) { run += error.what(); });
        return run;
    };
    EXPECT_EQ(actionsRun(7), "done 7");
    EXPECT_EQ(actionsRun(std::runtime_error("broken")), "broken");
    EXPECT_EQ(actionsRun(TaskResultStatus::Cancelled), "");
}

TEST(CollectionExtensions, MapHelpersNeverAddOrReplaceUnasked)
{
    std::map<std::string, int> map{{"a", 1}};
    EXPECT_EQ(TryGetValue(map, "b", 9), 9);
    EXPECT_EQ(map.size(), 1u);

    TryAddValue(map, "a", 2, false);
    EXPECT_EQ(TryGetValue(map, "a"), 1);
    TryAddValue(map, "a", 3, true);
    EXPECT_EQ(TryGetValue(map, "a"), 3);
}

TEST(CollectionExtensions, PairwiseNeedsTwoElements)
{
    const auto step = [](int first, int second) { return second - first; };
    EXPECT_THAT(Pairwise(std::vector{1, 4, 9}, step), ElementsAre(3, 5));
    EXPECT_THAT(Pairwise(std::vector{7}, step), IsEmpty());
    EXPECT_THAT(Pairwise(std::vector<int>{}, step), IsEmpty());
}

} // namespace
} // namespace Tovrik
