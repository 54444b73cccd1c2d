/*
 * Binds the members of the schedule structs to the fields of the JSON document, one ReadJson
 * overload for each struct. Parse starts at the whole document, whose lists hold the row types
 * that the other overloads read.
 */
#include "data/ScheduleDocument.h"

#include "data/JsonReader.h"

// Works only where the struct being filled is called row.
#define FIELD(member) JSON_FIELD(row, member)

namespace Tovrik {

static void ReadJson(const JsonReader& json, LteSchedule& row)
{
    json.Read(FIELD(Id), FIELD(BalanceType), FIELD(StartDayOfTheWeek), FIELD(StartHourUTC), FIELD(StartTime),
              FIELD(EndTime), FIELD(LteBalanceIds), FIELD(LteRewardIds), FIELD(LteLeaderboardIds));
}

static void ReadJson(const JsonReader& json, LteData& row)
{
    json.Read(FIELD(BalanceId), FIELD(DurationHours), FIELD(ThemeId), FIELD(SpecOpsIds));
}

static void ReadJson(const JsonReader& json, LteReward& row)
{
    json.Read(FIELD(RewardId), FIELD(Rewards), FIELD(FeaturedRewards));
}

// Reads no reward: those stand in the set's separate BracketRewards list, and BuildEvent hands
// both lists to LeaderboardBracketsCollection.
static void ReadJson(const JsonReader& json, LeaderboardBracketModel& row)
{
    json.Read(FIELD(IsPercentage), FIELD(Value));
}

static void ReadJson(const JsonReader& json, LteLeaderboard& row)
{
    json.Read(FIELD(LeaderboardId), FIELD(BracketsActive), FIELD(Brackets), FIELD(BracketRewards));
}

static void ReadJson(const JsonReader& json, LteOneOff& row)
{
    json.Read(FIELD(Id), FIELD(BalanceType), FIELD(BalanceId), FIELD(StartTime), FIELD(EndTime),
              FIELD(ThemeId), FIELD(RewardId), FIELD(LeaderboardId), FIELD(SpecOpsIds));
}

static void ReadJson(const JsonReader& json, LteScheduleJsonData& row)
{
    json.Read(FIELD(LteSchedule), FIELD(LteBalanceData), FIELD(LteRewards), FIELD(LteLeaderboards),
              FIELD(LteOneOff));
}

LteScheduleJsonData LteScheduleJsonData::Parse(std::string_view text)
{
    return ParseJson<LteScheduleJsonData>(text);
}

} // namespace Tovrik
