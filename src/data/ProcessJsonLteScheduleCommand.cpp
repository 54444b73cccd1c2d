/*
 * Parses a schedule document and refills the shared collection from it. Handle adds the one-off
 * events first, then runs each recurrence through Generate, which steps week by week, rotates the
 * row's ids and passes the weeks that fit to BuildEvent. A recurring week gives way to whatever
 * the collection already holds, so one-offs beat recurrences and an earlier row beats a later one.
 */
#include "data/ProcessJsonLteScheduleCommand.h"

#include "core/logging/QelLogger.h"
#include "data/ScheduleDocument.h"

#include <algorithm>
#include <array>

namespace Tovrik {
namespace {

constexpr int DAYS_IN_WEEK = 7;

// The result refers into the caller's vector, so it is good only while that vector lives
// unchanged. With duplicate ids the first row wins.
template <class Row>
const Row& Find(const std::vector<Row>& rows, std::string Row::*key, const std::string& id, const char* what)
{
    const auto row = std::ranges::find(rows, id, key);
    if (row == rows.end())
        throw KeyNotFoundError(Format("There is no {0} [{1}].", what, id));
    return *row;
}

// Serves recurring events too: Generate wraps a week in an LteOneOff without an Id, so its id
// comes from the start time.
std::shared_ptr<LteModel> BuildEvent(const LteScheduleJsonData& document, const LteOneOff& event,
                                     const std::string& scheduleId)
{
    const LteReward& rewards = Find(document.LteRewards, &LteReward::RewardId, event.RewardId, "reward set");
    const LteLeaderboard& board = Find(document.LteLeaderboards, &LteLeaderboard::LeaderboardId,
                                       event.LeaderboardId, "leaderboard set");
    auto lte = std::make_shared<LteModel>(
        event.Id.empty() ? LteModel::CreateEventId(event.StartTime) : event.Id, event.BalanceId,
        event.ThemeId, event.RewardId, event.LeaderboardId, event.BalanceType, rewards.Rewards,
        rewards.FeaturedRewards,
        LeaderboardBracketsCollection(board.BracketsActive, board.Brackets, board.BracketRewards),
        event.StartTime, event.EndTime, event.SpecOpsIds);
    lte->ScheduleId = scheduleId;
    return lte;
}

/// The start hour of the first start day from the row's own start on, even if that hour has passed.
DateTime FirstStart(const LteSchedule& row)
{
    static constexpr std::array<std::string_view, DAYS_IN_WEEK> DAYS{
        "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    // A name that is not found is one past Saturday.
    const auto weekday = std::ranges::find(DAYS, row.StartDayOfTheWeek) - DAYS.begin();
    // Adding a week before the remainder keeps it from going negative. From a Wednesday (3) to a
    // Monday (1) it is (1 + 7 - 3) % 7 = 5 days; an unknown name gives (7 + 7 - 3) % 7 = 4, the
    // Sunday.
    const DateTime day = row.StartTime.AddDays(
        static_cast<double>((weekday + DAYS_IN_WEEK - row.StartTime.DayOfWeek()) % DAYS_IN_WEEK));
    // Sets the clock by differences: 15:20:30 with a start hour of 9 moves by -6 hours, -20
    // minutes and -30 seconds to 09:00:00.
    return day.AddHours(row.StartHourUTC - day.Hour()).AddMinutes(-day.Minute()).AddSeconds(-day.Second());
}

std::vector<std::shared_ptr<LteModel>> Generate(const LteScheduleJsonData& document, const LteSchedule& row,
                                                const LteCollection& taken, DateTime horizon)
{
    // The rotation takes a remainder by each list's size, which must not be zero.
    if (row.LteBalanceIds.empty() || row.LteRewardIds.empty() || row.LteLeaderboardIds.empty())
        throw std::invalid_argument(Format("The recurrence [{0}] has an empty list of ids.", row.Id));

    std::vector<std::shared_ptr<LteModel>> events;
    std::size_t week = 0;
    // The rotations go by the week's number, so a dropped week does not shift them.
    const auto turn = [&week](const std::vector<std::string>& ids) { return ids[week % ids.size()]; };
    for (DateTime start = FirstStart(row); start < horizon && start < row.EndTime;
         start = start.AddDays(DAYS_IN_WEEK), ++week) {
        const std::string balanceId = turn(row.LteBalanceIds);
        const LteData& balance = Find(document.LteBalanceData, &LteData::BalanceId, balanceId, "balance row");
        const DateTime end = start.AddHours(balance.DurationHours);
        const auto overlaps = [&](const std::shared_ptr<LteModel>& other) {
            return DateRange::Overlaps(start, end, other->StartTime, other->EndTime);
        };
        // Starts only move forward, so the last accepted event stands for all of this row's own.
        // With a duration of 200 hours, week 0 runs into week 1 (hour 168), which is dropped, and
        // week 2 (hour 336) fits again.
        if ((!events.empty() && overlaps(events.back())) || std::ranges::any_of(taken, overlaps))
            continue;
        events.push_back(BuildEvent(document,
                                    {.BalanceType = row.BalanceType,
                                     .BalanceId = balance.BalanceId,
                                     .StartTime = start,
                                     .EndTime = end,
                                     .ThemeId = balance.ThemeId,
                                     .RewardId = turn(row.LteRewardIds),
                                     .LeaderboardId = turn(row.LteLeaderboardIds),
                                     .SpecOpsIds = balance.SpecOpsIds},
                                    row.Id));
    }
    return events;
}

} // namespace

void ProcessJsonLteScheduleCommandHandler::Handle(const ProcessJsonLteScheduleCommand& cmd)
{
    QelLogger& logger = QelLogger::GetLogger<ProcessJsonLteScheduleCommandHandler>();
    logger.Debug("Processing schedule...");
    try {
        logger.Trace("Deserializing JSON data...");
        // Parsing comes before Clear, so text that cannot be parsed leaves the previous schedule
        // as it was.
        const LteScheduleJsonData document = LteScheduleJsonData::Parse(cmd.JsonData);
        LteCollection& schedule = *cmd.LteCollection;
        schedule.Clear();
        for (const LteOneOff& oneOff : document.LteOneOff)
            schedule.Add(BuildEvent(document, oneOff, "OneOff"));
        // Generate returns a finished list before the first Add, so the collection does not change
        // while it is searched for overlaps.
        for (const LteSchedule& row : document.LteSchedule)
            for (const auto& lte : Generate(document, row, schedule, cmd.Now.AddDays(cmd.NumDaysForSchedule)))
                schedule.Add(lte);
        schedule.Sort(LteModelComparer());
    } catch (const std::exception& cause) {
        // Must be built inside the catch block, because std::nested_exception captures the
        // exception being handled at that moment.
        const LteScheduleProcessException failure(cause);
        const std::exception_ptr error = std::make_exception_ptr(failure);
        logger.Exception("{0}", error, failure.what());
        if (cmd.OnError)
            cmd.OnError(error);
    }
}

} // namespace Tovrik
