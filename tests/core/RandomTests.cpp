#include "core/RandomExtensions.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

#include <numeric>

namespace Tovrik {
namespace {

using RandomExtensions::Random;
using RandomTest = EngineFixture;
using namespace testing;

/// How often each index is picked in 4000 draws.
template <class Weight>
std::vector<int> CountPicks(std::vector<Weight> weights)
{
    std::vector<int> counts(weights.size());
    std::vector<std::size_t> indices(weights.size());
    std::iota(indices.begin(), indices.end(), std::size_t(0));
    for (int i = 0; i < 4000; ++i)
        ++counts[Random(indices, [&](std::size_t at) { return weights[at]; })];
    return counts;
}

auto About(int count)
{
    return AllOf(Gt(count - 150), Lt(count + 150));
}

TEST_F(RandomTest, FillSlotsSplitsTheWholeTotal)
{
    EngineRandomGenerator random;
    for (int i = 0; i < 100; ++i) {
        const std::vector<int> parts = random.FillSlots(4, 10);
        ASSERT_THAT(parts, ElementsAre(Gt(0), Ge(0), Ge(0), Gt(0)));
        ASSERT_EQ(std::reduce(parts.begin(), parts.end()), 10);
    }
    EXPECT_THAT(random.FillSlots(1, 10), ElementsAre(10));
    EXPECT_THAT(random.FillSlots(3, 1), ElementsAre(1, 0, 0));
    EXPECT_THAT(random.FillSlots(3, 0), IsEmpty());
    EXPECT_THAT(random.FillSlots(0, 5), IsEmpty());
}

TEST_F(RandomTest, WeightedPicksFollowTheirWeights)
{
    EXPECT_THAT(CountPicks<int>({0, 1, 0, 3}), ElementsAre(0, About(1000), 0, About(3000)));
    EXPECT_THAT(CountPicks<float>({0.1f, 0.3f, 0}), ElementsAre(About(1000), About(3000), 0));
    EXPECT_THAT(CountPicks<int>({0, 0, 0}), ElementsAre(0, 0, 4000));
}

TEST_F(RandomTest, UniformPicksReachEveryElementAndReportAnEmptyCollection)
{
    std::vector<int> counts(3);
    for (int i = 0; i < 3000; ++i)
        ++counts[Random(std::set{0, 1, 2})];
    EXPECT_THAT(counts, Each(About(1000)));

    EXPECT_EQ(Random(std::vector<std::shared_ptr<int>>()), nullptr);
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("empty collection")));
}

} // namespace
} // namespace Tovrik
