/*
 * Checks operations, daily gifts, reward tracks and the schedule of timed events against the
 * town's balance. CheckOperations walks the ranks from the one that unlocks operations to the last
 * and looks for gaps in what the tables cover. CheckSchedule hands its arguments to ScheduleRules,
 * which first follows the references of each row to balances, themes, rewards and leaderboards,
 * then plays the calendar forward to find events that start on one date. Broken rules are reported
 * through rows, and checking goes on after them.
 */
#include "check/Rules.h"

#include "model/progression/ConditionModel.h"

namespace Tovrik::Content {
namespace {

/// Reports the first rank from `first` on that breaks the rule, which gets the rank as its argument.
void RequireAtEveryRank(const Balance& town, const Row& row, int first, fmt::format_string<int&> rule,
                        const std::function<bool(int rank)>& holds)
{
    // Stopping at the first failure keeps a gap of many ranks to one problem. If `first` lies
    // above the last rank, nothing is checked.
    for (int rank = first; rank <= town.LastRank(); ++rank)
        if (!row.Require(holds(rank), rule, rank))
            return;
}

bool Covers(const auto& row, int rank)
{
    // Both ends belong to the range: 5 to 10 covers 5 and 10.
    return row.RankMin <= rank && rank <= row.RankMax;
}

void CheckTasks(const Balance& town)
{
    const SpecOpsSystemConfig& config = *town.Data.SpecOpsSystemConfig;
    const auto& rewards = *town.Data.SpecOpsRewardSizeConfig;
    for (const auto& task : *town.Data.SpecOpsData) {
        const Row row = town.File.At("SpecOpsData", task->Id);
        town.CheckGoal(row, task->Condition);
        RequireAtEveryRank(
            town, row, config.SpecOpsUnlockRank, "there is no reward of its size at rank {}", [&](int rank) {
                // Ranks outside the task's own range pass. A task for ranks 5 to 20 whose size has
                // rewards for 5 to 10 and 12 to 20 is reported at rank 11, if operations are
                // unlocked by then.
                return !Covers(*task, rank) || std::ranges::any_of(rewards, [&](const auto& reward) {
                    return reward->RewardSize == task->RewardSize && Covers(*reward, rank);
                });
            });
    }
    for (const auto& reward : rewards)
        town.CheckReward(town.File.At("SpecOpsRewardSizeConfig", reward->Id), reward->Reward);

    const auto& types = *town.Data.SpecOpsTypeSelection;
    town.File.At("SpecOpsTypeSelection")
        .Require(std::ranges::any_of(
                     types, [&](const auto& type) { return type->UnlockRank <= config.SpecOpsUnlockRank; }),
                 "a type must be open when operations unlock");
    // The slots of the pass count too, so the rule holds for a player with the most slots. With 3
    // slots and 1 extra, a type needs at least 5 distinct conditions.
    const int slots = config.MaxActiveSpecOps + town.Data.SupremePassConfig.NumExtraSpecOpsSlots;
    for (const auto& type : types) {
        RequireAtEveryRank(
            town, town.File.At("SpecOpsTypeSelection", EnumName(type->SpecOpsType)),
            std::max(type->UnlockRank, config.SpecOpsUnlockRank),
            "it needs more distinct conditions than there are slots at rank {}", [&](int rank) {
                // Tasks that share a ConditionId count once, and tasks without a condition do not
                // count. The set is built anew for each rank, because the tasks that cover it
                // change.
                std::set<std::string> conditions;
                for (const auto& task : *town.Data.SpecOpsData)
                    if (task->SpecOpsType == type->SpecOpsType && Covers(*task, rank) && task->Condition)
                        conditions.insert(task->Condition->ConditionId);
                return std::ssize(conditions) > slots;
            });
    }
}

void CheckGifts(const Balance& town, int firstRank)
{
    const auto& gifts = *town.Data.DailyGifts;
    for (const DailyGiftSelectionJson& set : gifts) {
        const Row row = town.File.At("DailyGifts", set.GroupId);
        // More gifts than the count are accepted; fewer are not.
        row.Require(std::ssize(set.Rewards) >= DailyGiftsDataModel::DAILY_GIFT_COUNT,
                    "a set must have three gifts");
        for (const RewardModel& reward : set.Rewards)
            town.CheckReward(row, reward);
    }
    // Coverage is judged on the groups that the model's own factory builds, not on the raw rows,
    // so the ranks are read as the factory reads them.
    const auto groups = DailyGiftsBalanceFactory::Build(gifts);
    RequireAtEveryRank(town, town.File.At("DailyGifts"), firstRank, "no set covers rank {}", [&](int rank) {
        return std::ranges::any_of(groups, [&](const auto& group) { return group.RankInRange(rank); });
    });
}

void CheckTracks(const Balance& town, int firstRank)
{
    const auto& tiers = *town.Data.SpecOpsRewardTrackTiers;
    const auto& segments = *town.Data.SpecOpsRewardTrackSegments;
    for (const auto& tier : tiers) {
        const Row row = town.File.At("SpecOpsRewardTrackTiers", tier->RewardId());
        // A requirement of 0 or less is rejected, for tiers here and for the extra track below.
        row.Require(tier->PointsRequirement > 0, "it must cost points");
        town.CheckReward(row, tier->Reward);
        town.CheckReward(row, tier->PremiumReward);
    }
    town.File.At("SpecOpsRewardTrackSystemConfig")
        .Require((*town.Data.SpecOpsRewardTrackSystemConfig).ExtraTrackRequiredPoints > 0,
                 "it must cost points");
    for (const SpecOpsRewardTrackSegment& segment : segments) {
        const Row row = town.File.At("SpecOpsRewardTrackSegments", segment.Id);
        row.Require(!segment.RewardTrackIds.empty(), "it must have a track");
        // Tiers name their track, so a track exists if at least one tier carries its id.
        for (const std::string& track : segment.RewardTrackIds)
            row.Require(std::ranges::count(tiers, track, &SpecOpsRewardTrackTierData::RewardTrackId) > 0,
                        "there is no track [{}]", track);
    }
    RequireAtEveryRank(town, town.File.At("SpecOpsRewardTrackSegments"), firstRank,
                       "no segment covers rank {}", [&](int rank) {
                           return std::ranges::any_of(
                               segments, [&](const auto& segment) { return segment.RankInRange(rank); });
                       });
}

/// The rules of the schedule. Its rewards and operations belong to the town.
class ScheduleRules {
public:
    // Keeps references, not copies, so the four arguments must outlive the object. CheckSchedule
    // meets this by running a temporary within one statement.
    ScheduleRules(const Row& file, const LteScheduleJsonData& schedule, const Balance& town,
                  const Balances& all)
        : file(file), schedule(schedule), town(town), all(all)
    {}

    void Run() const
    {
        for (const LteData& data : schedule.LteBalanceData) {
            const Row row = file.At("LteBalanceData", data.BalanceId);
            CheckVoyage(row, data.BalanceId, data.ThemeId, data.SpecOpsIds);
            // Both bounds are excluded: 1 to 167 whole hours pass, 168 does not.
            row.Require(data.DurationHours > 0 && data.DurationHours < 7 * 24,
                        "it must last less than a week");
        }
        for (const LteReward& set : schedule.LteRewards) {
            CheckRewards(file.At("LteRewards", set.RewardId), set.Rewards);
            CheckRewards(file.At("LteRewards", set.RewardId), set.FeaturedRewards);
        }
        for (const LteLeaderboard& board : schedule.LteLeaderboards)
            CheckBrackets(board);
        for (const LteSchedule& weekly : schedule.LteSchedule)
            CheckRecurrence(weekly);
        for (const LteOneOff& event : schedule.LteOneOff) {
            const Row row = file.At("LteOneOff", event.Id);
            CheckVoyage(row, event.BalanceId, event.ThemeId, event.SpecOpsIds);
            // A one-off has a single reward set and a single leaderboard; they are wrapped in
            // lists to share the check with the weekly rotations.
            RequireSets(row, {event.RewardId}, {event.LeaderboardId});
            row.Require(event.StartTime < event.EndTime, "it must end after it starts");
        }
        CheckStartDates();
    }

private:
    void CheckVoyage(const Row& row, const std::string& balanceId, const std::string& theme,
                     const std::string& operations) const
    {
        // The map holds loaded balances only, so an event is also reported here when its balance
        // file exists but failed to load.
        row.Require(all.contains(balanceId), "there is no balance [{}] that loads", balanceId);
        row.Require(town.Assets.Has("themes/" + theme + "/bundle.json"), "there is no theme [{}]", theme);
        town.Assets.RequireTexts(row, "lte." + theme, {".name", ".desc"});
        // The picture's name is the theme followed directly by the word: theme "winter" needs
        // "wintericon", "winterimage" and "wintersplash".
        for (const char* picture : {"icon", "image", "splash"})
            town.Assets.RequireHistoryPicture(row, theme + picture);
        // Operations are looked up in the town's table, not in that of the event's balance.
        for (const int id : LteModel::ParseSpecOpsCsv(operations))
            row.Require(std::ranges::count(*town.Data.SpecOpsData, id, &SpecOpsData::Id) > 0,
                        "there is no operation [{}]", id);
    }

    // Takes the rewards by value because it changes their type before checking them; the schedule
    // itself must stay as it was read.
    void CheckRewards(const Row& row, std::vector<RewardModel> rewards) const
    {
        for (RewardModel& reward : rewards) {
            // A Researcher reward of the schedule is checked by the rules for ResearcherByRarity,
            // so passing it on unchanged would apply the wrong check.
            if (reward.Reward == RewardType::Researcher)
                reward.Reward = RewardType::ResearcherByRarity;
            town.CheckReward(row, reward);
        }
    }

    void CheckBrackets(const LteLeaderboard& board) const
    {
        const Row row = file.At("LteLeaderboards", board.LeaderboardId);
        row.Require(board.Brackets.size() == board.BracketRewards.size(),
                    "each bracket must have one reward");
        CheckRewards(row, board.BracketRewards);
        // Pairs compare the flag first, and false sorts before true, so places come before
        // percentages whatever their values.
        const auto bound = [](const auto& bracket) { return std::pair(bracket.IsPercentage, bracket.Value); };
        // Looks for a neighbour that is not greater than the one before it, so equal brackets fail
        // too. Places 1 and 10, then 5 and 25 percent pass; 10 and 10 do not.
        row.Require(std::ranges::adjacent_find(board.Brackets, std::ranges::greater_equal(), bound) ==
                        board.Brackets.end(),
                    "its brackets must ascend, places before percentages");
        // Texts go by position, not by value: three brackets need the names of index 0, 1 and 2.
        for (std::size_t index = 0; index < board.Brackets.size(); ++index)
            town.Assets.RequireTexts(row, fmt::format("leaderboard.index.{}", index), {".name"});
    }

    void RequireSets(const Row& row, const std::vector<std::string>& rewardIds,
                     const std::vector<std::string>& leaderboardIds) const
    {
        for (const std::string& id : rewardIds)
            row.Require(std::ranges::count(schedule.LteRewards, id, &LteReward::RewardId) > 0,
                        "there is no reward set [{}]", id);
        for (const std::string& id : leaderboardIds)
            row.Require(std::ranges::count(schedule.LteLeaderboards, id, &LteLeaderboard::LeaderboardId) > 0,
                        "there is no leaderboard [{}]", id);
    }

    void CheckRecurrence(const LteSchedule& weekly) const
    {
        const Row row = file.At("LteSchedule", weekly.Id);
        row.Require(WeekdayOf(weekly) < 7, "there is no day [{}]", weekly.StartDayOfTheWeek);
        // An empty rotation has nothing to pick from for a week.
        row.Require(!weekly.LteBalanceIds.empty() && !weekly.LteRewardIds.empty() &&
                        !weekly.LteLeaderboardIds.empty(),
                    "its rotations must not be empty");
        // DurationOf finds an event's length in this table; without a row the length would be zero
        // and overlaps with one-offs would be misjudged.
        for (const std::string& id : weekly.LteBalanceIds)
            row.Require(std::ranges::count(schedule.LteBalanceData, id, &LteData::BalanceId) > 0,
                        "there is no row of LteBalanceData for [{}]", id);
        RequireSets(row, weekly.LteRewardIds, weekly.LteLeaderboardIds);
    }

    /// 0 is Monday, as day 0 of the calendar is; 7 is no day.
    static std::int64_t WeekdayOf(const LteSchedule& weekly)
    {
        // The order gives the numbers, and the spelling must match exactly: "Thursday" is 3,
        // "thursday" is 7.
        const std::array DAYS{"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
        return std::find(DAYS.begin(), DAYS.end(), weekly.StartDayOfTheWeek) - DAYS.begin();
    }

    /// An event's id is made from its start date, and a second event of one id fails the whole schedule.
    /// A week that a one-off overlaps is dropped, so a one-off may take the place of a weekly event.
    void CheckStartDates() const
    {
        // Whole days since the calendar began. The division drops the time of day, so starts at
        // 08:00 and 20:00 of one date collide.
        const auto dayOf = [](DateTime time) { return time.Ticks() / TimeSpan::FromDays(1).Ticks(); };
        std::map<std::int64_t, std::string> starts;
        const auto take = [&](const Row& row, DateTime start, const std::string& name) {
            // An occupied date keeps its first event, whose name goes into the message.
            const auto [first, isFree] = starts.try_emplace(dayOf(start), name);
            return row.Require(isFree, "it starts on the same UTC date as [{}]: {}", first->second,
                               LteModel::CreateEventId(start));
        };
        // One-offs take their dates first, so that the last day below includes them and a weekly
        // event is tested against them.
        for (const LteOneOff& event : schedule.LteOneOff)
            take(file.At("LteOneOff", event.Id), event.StartTime, event.Id);

        // A row repeats for ever, so it is followed only a week past the last date on which anything begins.
        std::int64_t lastDay = starts.empty() ? 0 : starts.rbegin()->first;
        // The latest beginning of a row counts too, or an early row would not be followed to the
        // dates of one that begins later.
        for (const LteSchedule& weekly : schedule.LteSchedule)
            lastDay = std::max(lastDay, dayOf(weekly.StartTime));
        for (const LteSchedule& weekly : schedule.LteSchedule) {
            // Moves to the first wanted weekday on or after the start date. A start on a Thursday
            // (3) with Monday (0) wanted gives (0 - 3 + 7) % 7 = 4 days on. The added 7 keeps the
            // remainder from being negative. An unknown day, 7, counts as Monday here;
            // CheckRecurrence reports it.
            const std::int64_t firstDay =
                dayOf(weekly.StartTime) + (WeekdayOf(weekly) - dayOf(weekly.StartTime) % 7 + 7) % 7;
            // One extra week is enough for two rows to meet: if one begins on day 700 and the
            // other on day 721, the last day is 721 and the first row is followed to 728, past
            // their shared date.
            for (std::int64_t day = firstDay; day <= lastDay + 7; day += 7) {
                const DateTime start =
                    DateTime() + TimeSpan::FromDays(day) + TimeSpan::FromHours(weekly.StartHourUTC);
                // The week number counts from the row's first event and includes replaced weeks,
                // so a one-off does not shift the rotation.
                const DateTime end = start + DurationOf(weekly, (day - firstDay) / 7);
                const bool isReplaced = std::ranges::any_of(schedule.LteOneOff, [&](const LteOneOff& event) {
                    return DateRange::Overlaps(start, end, event.StartTime, event.EndTime);
                });
                // A replaced week takes no date and the row goes on. A collision ends the row, so
                // it is reported once and not again for each later week.
                if (start >= weekly.EndTime ||
                    (!isReplaced && !take(file.At("LteSchedule", weekly.Id), start, weekly.Id)))
                    break;
            }
        }
    }

    TimeSpan DurationOf(const LteSchedule& weekly, std::size_t week) const
    {
        const auto& ids = weekly.LteBalanceIds;
        // The rotation wraps round: with 3 ids, week 4 uses ids[1]. The test for an empty list
        // must come first, as the remainder by zero is undefined. No match gives a length of zero.
        for (const LteData& data : schedule.LteBalanceData)
            if (!ids.empty() && data.BalanceId == ids[week % ids.size()])
                return TimeSpan::FromHours(data.DurationHours);
        return {};
    }

    const Row& file;
    const LteScheduleJsonData& schedule;
    const Balance& town;
    const Balances& all;
};

} // namespace

void CheckOperations(const Balance& town)
{
    // Gifts and tracks need to cover no rank below this one, since operations are still locked
    // there.
    const int firstRank = (*town.Data.SpecOpsSystemConfig).SpecOpsUnlockRank;
    CheckTasks(town);
    CheckGifts(town, firstRank);
    CheckTracks(town, firstRank);
}

void CheckSchedule(const Row& file, const LteScheduleJsonData& schedule, const Balance& town,
                   const Balances& all)
{
    ScheduleRules(file, schedule, town, all).Run();
}

} // namespace Tovrik::Content
