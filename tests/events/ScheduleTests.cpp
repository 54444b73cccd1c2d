/*
 * Runs a small JSON schedule through the handler that turns it into dated events and checks which
 * events come out. A test edits the document, Process hands it to the handler together with the
 * shared collection and gives back the text of a reported error, and Lines then shows what the
 * collection holds. A later Process replaces the events of an earlier one.
 */
#include "data/ProcessJsonLteScheduleCommand.h"
#include "model/events/LteModel.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Tovrik {
namespace {

using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// Fridays at 17:00 from Wednesday 3 March 2021, seen from that day.
struct Schedule : ::testing::Test {
    /// Gives the error, if there is one.
    std::string Process(int days = 28)
    {
        std::string message;
        const auto keep = [&](const std::exception_ptr& error) {
            try {
                // An exception_ptr has to be thrown again before its text can be read. An
                // exception of another type would leave this callback uncaught.
                std::rethrow_exception(error);
            } catch (const ProcessJsonLteScheduleCommandHandler::LteScheduleProcessException& failure) {
                message = failure.what();
            }
        };
        ProcessJsonLteScheduleCommandHandler().Handle(
            {events, document.dump(), DateTime::FromDate(2021, 3, 3), keep, days});
        return message;
    }

    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        for (const auto& lte : *events)
            lines.push_back(lte->Id + " " + lte->BalanceId + " " + lte->RewardId + " " + lte->ScheduleId);
        return lines;
    }

    // Balance x has no row in LteBalanceData and the event is accepted all the same; its length
    // follows from its own start and end.
    static json OneOff(const char* start, const char* end)
    {
        return {{"BalanceType", "Lte"}, {"BalanceId", "x"},   {"RewardId", "r0"},
                {"LeaderboardId", "l"}, {"StartTime", start}, {"EndTime", end}};
    }

    std::shared_ptr<LteCollection> events = std::make_shared<LteCollection>();
    json document = json::parse(R"({
        "LteSchedule": [{"Id": "weekly", "BalanceType": "Lte", "StartDayOfTheWeek": "Friday", "StartHourUTC": 17,
            "StartTime": "2021-03-03T10:30:00Z", "EndTime": "2030-01-01T00:00:00Z",
            "LteBalanceIds": ["a", "b", "c"], "LteRewardIds": ["r0", "r1"], "LteLeaderboardIds": ["l"]}],
        "LteBalanceData": [{"BalanceId": "a", "DurationHours": 48, "ThemeId": "ice", "SpecOpsIds": "3, 4,x,5"},
            {"BalanceId": "b", "DurationHours": 48}, {"BalanceId": "c", "DurationHours": 48}],
        "LteRewards": [{"RewardId": "r0"}, {"RewardId": "r1"}],
        "LteLeaderboards": [{"LeaderboardId": "l", "BracketsActive": true, "Brackets": [{"Value": 1}],
            "BracketRewards": [{"Reward": "Gacha", "RewardId": "gold", "Value": 1}]}]})");
};

// Twenty-eight days from 3 March end on the 31st, so four Fridays fit. The fourth has index 3:
// balance 3 mod 3 = 0 gives a, reward 3 mod 2 = 1 gives r1.
TEST_F(Schedule, WeeksRotateTheirListsIndependentlyUpToTheHorizonLatestFirst)
{
    ASSERT_EQ(Process(), "");
    EXPECT_THAT(Lines(), ElementsAre("evt_2021_03_26 a r1 weekly", "evt_2021_03_19 c r0 weekly",
                                     "evt_2021_03_12 b r1 weekly", "evt_2021_03_05 a r0 weekly"));
    const LteModel& first = *events->Get("evt_2021_03_05");
    EXPECT_EQ(first.StartTime, DateTime::FromDate(2021, 3, 5, 17));
    EXPECT_EQ(first.EndTime, DateTime::FromDate(2021, 3, 7, 17));
    EXPECT_EQ(first.ThemeId, "ice");
    // In "3, 4,x,5" the x is no number and is passed over.
    EXPECT_THAT(first.SpecOpsIds, ElementsAre(3, 4, 5));
    EXPECT_EQ(first.LeaderboardBrackets.at(0).Reward.RewardId, "gold");
}

TEST_F(Schedule, ARowStartsOnItsOwnDayEvenAfterTheHourAndAnUnknownDayIsSunday)
{
    json& row = document["LteSchedule"][0];
    // The row begins at 20:00 on a Friday, three hours after the start hour, and that day still
    // counts. Its end is the exact start of the next Friday's event, which is left out.
    row["StartTime"] = "2021-03-05T20:00:00Z";
    row["EndTime"] = "2021-03-12T17:00:00Z";
    Process();
    ASSERT_THAT(Lines(), ElementsAre("evt_2021_03_05 a r0 weekly"));
    EXPECT_EQ(events->At(0)->StartTime.Hour(), 17);

    row["StartDayOfTheWeek"] = "friday";
    Process();
    EXPECT_THAT(Lines(), ElementsAre("evt_2021_03_07 a r0 weekly"));
}

TEST_F(Schedule, AWeekThatTouchesAnotherEventIsDroppedWithoutShiftingTheRotation)
{
    // With 168 hours the event of the 5th ends on the 12th at 17:00, just as b would start, so b
    // is dropped. The event of the 19th would end on the 21st at 17:00, when the one-off begins,
    // and goes too. The 26th still gets a and r1, as if both had run.
    document["LteBalanceData"][0]["DurationHours"] = 168;
    document["LteOneOff"] = {OneOff("2021-03-21T17:00:00Z", "2021-03-22T00:00:00Z")};
    ASSERT_EQ(Process(), "");
    EXPECT_THAT(Lines(), ElementsAre("evt_2021_03_26 a r1 weekly", "evt_2021_03_21 x r0 OneOff",
                                     "evt_2021_03_05 a r0 weekly"));
}

TEST_F(Schedule, ABadDocumentIsReportedWithItsCause)
{
    // The one-off in the last case ends five hours before the weekly event of that day starts;
    // what clashes is the id, which is made from the date.
    const std::tuple<const char*, json, const char*> faults[] = {
        {"/LteSchedule/0/LteBalanceIds", {"nope"}, "nope"},
        {"/LteSchedule/0/LteRewardIds", {"nope"}, "nope"},
        {"/LteSchedule/0/LteLeaderboardIds", json::array(), "empty list"},
        {"/LteSchedule/0/BalanceType", "Weekly", "BalanceType"},
        {"/LteLeaderboards/0/BracketRewards", json::array(),
         "collection length must == bracketRewards length"},
        {"/LteOneOff", json::array({OneOff("2021-03-05T08:00:00Z", "2021-03-05T12:00:00Z")}),
         "evt_2021_03_05"}};
    const json sound = document;
    for (const auto& [where, value, cause] : faults) {
        // Starting again from the sound document keeps the faults from piling up.
        document = sound;
        document[json::json_pointer(where)] = value;
        EXPECT_THAT(Process(), ::testing::AllOf(::testing::StartsWith("Error processing LTE Schedule: "),
                                                HasSubstr(cause)))
            << where;
    }
}

} // namespace
} // namespace Tovrik
