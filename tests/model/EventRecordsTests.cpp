/*
 * Checks the records behind timed events: the event schedule, leaderboard brackets and reward
 * amounts, special operations with their reward tiers, and daily gifts. The schedule tests measure
 * against one fixed moment instead of the real clock, so their results do not depend on the day
 * they run. Tables of cases feed the same call with the values at and around each limit. The
 * models with reactive values are changed after they are built, to show that derived values
 * follow.
 */
#include "model/events/AirDropModel.h"
#include "model/events/DailyGifts.h"
#include "model/events/LteModel.h"
#include "model/events/RewardTrack.h"
#include "model/events/SpecOpsModel.h"
#include "model/progression/ConditionModel.h"

#include <gmock/gmock.h>

namespace Tovrik {
namespace {

const DateTime NOW = DateTime::FromDate(2031, 3, 2, 12);

/// Events named "0", "1", ... that run between the given days from now.
LteCollection Schedule(const std::vector<std::pair<int, int>>& days)
{
    LteCollection schedule;
    for (const auto& [start, end] : days) {
        auto lte = std::make_shared<LteModel>();
        // The id is the number of events already added, and thus the row's index in the given
        // list. It is set before the sort, so an expected "2" still means the third row as
        // written.
        lte->Id = std::to_string(schedule.Count());
        lte->StartTime = NOW.AddDays(start);
        lte->EndTime = NOW.AddDays(end);
        schedule.Add(lte);
    }
    schedule.Sort(LteModelComparer());
    return schedule;
}

// A start equal to now counts as running and an end equal to now as over. In the second case event
// 0 has therefore just ended, and event 2, in 7 days, comes before event 1, in 14. When two events
// start together, the one that ends first is chosen.
TEST(LteCollection, WatchesTheActiveEventElseTheNextElseTheLast)
{
    const std::pair<std::vector<std::pair<int, int>>, std::string> cases[] = {
        {{{0, 2}, {7, 9}}, "0"},
        {{{-7, 0}, {14, 16}, {7, 9}}, "2"},
        {{{7, 9}, {7, 10}}, "0"},
        {{{-14, -12}, {-7, -5}}, "1"},
    };
    for (const auto& [days, expected] : cases)
        EXPECT_EQ(Schedule(days).GetActiveOrNextLte(NOW)->Id, expected);
    EXPECT_EQ(Schedule({}).GetActiveOrNextLte(NOW), nullptr);
}

TEST(LteCollection, ALockedScheduleCannotBeRefilled)
{
    auto schedule = Schedule({{0, 2}});
    // A locked schedule ignores both Clear() and Add() without throwing.
    schedule.Locked = true;
    schedule.Clear();
    schedule.Add(LteModel::Evergreen());

    ASSERT_EQ(schedule.Count(), 1);
    EXPECT_EQ(schedule[0]->Id, "0");
}

TEST(LteModel, MakesIdsAndReadsItsChain)
{
    EXPECT_EQ(LteModel::CreateEventId(NOW), "evt_2031_03_02");
    // Spaces around a number and a plus sign are accepted. Entries that are empty, hold other
    // characters, as "x" and "6x" do, or overflow an int are skipped, and the rest of the list is
    // still read.
    EXPECT_THAT(LteModel::ParseSpecOpsCsv("3, 4,x,+5,,6x,99999999999"), testing::ElementsAre(3, 4, 5));
}

TEST(LeaderboardBrackets, PlaceAPosition)
{
    // The flag tells whether a limit is a share of the participants or a place. Each limit is the
    // last position that belongs to its bracket.
    const LeaderboardBracketsCollection places{{false, 1}, {false, 10}, {false, 100}};
    const LeaderboardBracketsCollection shares{{true, 0.01f}, {true, 0.1f}, {true, 0.5f}, {true, 1}};
    // Progress runs from 1 at the best position of a bracket to 0 at its last. The third bracket
    // of places spans 11 to 100, so position 11 gives 1 and position 300 gives 1 - (300 - 11) /
    // (100 - 11), which is below zero: a position past the last limit stays in the last bracket
    // and is not clamped.
    const struct {
        const LeaderboardBracketsCollection& Brackets;
        int Position, Participants, Index, LastOfPrevious;
        float Progress;
    } cases[] = {
        {places, 1, 500, 0, 0, 1},
        {places, 10, 500, 1, 0, 0},
        {places, 11, 500, 2, 9, 1},
        {places, 300, 500, 2, 99, 1 - 289.0f / 89},
        {shares, 1, 10, 3, 0, 1},
        {shares, 101, 1000, 2, 99, 1},
        // A reply without a position must not win first prize.
        {places, 0, 500, 2, 99, 0},
        {shares, 0, 0, 3, 0, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.Position << " of " << each.Participants);
        const auto placement = each.Brackets.GetPlacementData({each.Position, each.Participants});
        EXPECT_EQ(placement.BracketIndex, each.Index);
        EXPECT_EQ(placement.GlobalLastPositionInPrevBracket, each.LastOfPrevious);
        EXPECT_FLOAT_EQ(placement.NormalizedProgressLocalToBracket, each.Progress);
    }
    // A position cannot be greater than the number of participants.
    EXPECT_THROW(places.GetPlacementData({6, 5}), std::invalid_argument);
    EXPECT_THROW(LeaderboardBracketsCollection(true, places, {}), std::invalid_argument);
}

TEST(LeaderboardBrackets, WordThePosition)
{
    const LeaderboardBracketsCollection places{{false, 1}, {false, 500}};
    const LeaderboardBracketsCollection shares{{true, 0.1f}, {true, 0.2f}, {true, 0.5f}, {true, 1}};
    const auto text = [](const auto& brackets, int position, int participants) {
        return brackets.GetPlacementData({position, participants}).GetProgressValueString();
    };

    // Places up to 100 carry an ordinal ending, later ones are bare numbers, and position 0 has no
    // text.
    EXPECT_EQ(text(places, 100, 500), "100th");
    EXPECT_EQ(text(places, 101, 500), "101");
    EXPECT_EQ(text(places, 0, 500), "");
    EXPECT_EQ(text(shares, 50, 1000), "5%");
    // Shares are rounded up to a tenth: 10.001 percent reads 10.1. Rounded down it would read 10,
    // which belongs to the better bracket.
    EXPECT_EQ(text(shares, 10'001, 100'000), "10.1%");
    EXPECT_EQ(text(shares, 22, 44), "50%");
    // 22 of 43 is about 51.2 percent, past the 50 percent limit, and gets no text.
    EXPECT_EQ(text(shares, 22, 43), "");
}

TEST(RewardCalculation, GrowsWithRankInStepsOfFiveWithTiesToEven)
{
    EXPECT_EQ((RewardCalculation{100, 2, 1, 10}.Calculate(0)), 10);
    EXPECT_EQ((RewardCalculation{100, 2, 1, 10}.Calculate(1)), 60);
    // With a first value of 0 the result is the last value rounded to a multiple of 5. 12.5 / 5 =
    // 2.5 goes to the even 2 and gives 10, while 17.5 / 5 = 3.5 goes to 4 and gives 20.
    EXPECT_EQ((RewardCalculation{0, 2, 1, 12.5}.Calculate(1)), 10);
    EXPECT_EQ((RewardCalculation{0, 2, 1, 17.5}.Calculate(1)), 20);
}

// A saved progress of 5 against a threshold of 20 starts at 0.25. The operation writes that
// progress into its own copy of the condition; the task's condition stays at 0, so other
// operations made from the same task are not affected.
TEST(SpecOpsModel, ARestoredOperationStartsAtItsShareOfTheThreshold)
{
    const SpecOpsData task{
        .Condition = std::make_shared<ConditionModel>(EConditionType::TradesSinceSubscription, "any", 20)};
    const SpecOpsModel operation(task, {}, 5, false);

    EXPECT_EQ(operation.Progress.Value(), 0.25f);
    EXPECT_EQ(operation.CompletionConditionModel->InitialProgress, 5);
    EXPECT_EQ(task.Condition->InitialProgress, 0);
}

// Both Unlocked and Available count as waiting, Claimed does not. The tier follows its rewards'
// states after it is built, hence 1, then 2, then 1.
TEST(SpecOpsRewardTrackTierModel, CountsTheRewardsThatWait)
{
    const auto free = std::make_shared<SpecOpsRewardTrackRewardModel>(0, false, RewardModel());
    const auto premium = std::make_shared<SpecOpsRewardTrackRewardModel>(0, true, RewardModel());
    free->RewardState.Set(ERewardState::Unlocked);
    const SpecOpsRewardTrackTierModel tier(0, free, premium);
    EXPECT_EQ(tier.NumRewardsToClaim.Value(), 1);

    premium->RewardState.Set(ERewardState::Available);
    EXPECT_EQ(tier.NumRewardsToClaim.Value(), 2);
    free->RewardState.Set(ERewardState::Claimed);
    EXPECT_EQ(tier.NumRewardsToClaim.Value(), 1);
}

// The first number of a row is its group. Groups keep the order in which they first appear, so 7
// comes before 3. The third row joins group 7 as its second selection, but its ranks 50 to 60 are
// not used: the first row's 1 to 9 hold, both ends included.
TEST(DailyGifts, RowsFormGroupsWhoseFirstRowSetsTheRanks)
{
    const RewardModel gold(RewardType::Resources, "gold", 5);
    const auto groups = DailyGiftsBalanceFactory::Build(
        {{7, 1, 9, {gold}, {10}}, {3, 10, 99, {gold}, {20}}, {7, 50, 60, {gold}, {30}}});

    ASSERT_EQ(groups.size(), 2u);
    EXPECT_TRUE(groups[0].RankInRange(9));
    EXPECT_FALSE(groups[0].RankInRange(50));
    // The bare number 30 from the row becomes a reward of its own kind of resource.
    EXPECT_EQ(groups[0].DailyGiftSelectionModels.at(1).DailyGiftModels.at(0).Points,
              RewardModel(RewardType::Resources, "specops_point", 30));
    // Two rewards with a single points value are refused, as each gift needs its own points.
    EXPECT_THROW(DailyGiftsBalanceFactory::Build({{1, 1, 9, {gold, gold}, {10}}}), std::invalid_argument);
}

TEST(DailyGifts, TheDayEndsOnlyOnceAllThreeAreClaimed)
{
    DailyGiftsDataModel day;
    for (int gift = 0; gift < 3; ++gift) {
        day.OnTimerUpdated();
        EXPECT_TRUE(day.RewardClaimable.Value());
        EXPECT_FALSE(day.ReadyForReset());
        day.OnRewardClaimed();
        day.OnTimerUpdated();
        EXPECT_FALSE(day.RewardClaimable.Value());
        // Claiming starts a wait for the next gift, during which the timer update leaves it
        // unclaimable. Setting the time to zero ends that wait without a clock.
        day.TimeToUnlockReward.Set(0);
    }
    day.OnTimerUpdated();
    EXPECT_FALSE(day.RewardClaimable.Value());
    EXPECT_TRUE(day.ReadyForReset());
}

} // namespace
} // namespace Tovrik
