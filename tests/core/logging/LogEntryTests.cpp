#include "core/logging/LogEntry.h"

#include <gtest/gtest.h>

namespace Tovrik {
namespace {

TEST(LogEntry, PlaceholdersAreFilledOneArgumentAfterTheOther)
{
    const LogEntry entry{
        .LoggerName = "Shop", .Args = {{"a", "{b}"}, {"b", "x{b}"}}, .Message = "{a} {b} {c} {a:N0}"};
    EXPECT_EQ(entry.GetFormattedMessage(), "x{b} x{b} {c} {a:N0}");
    EXPECT_EQ(entry.ToString(), "[Shop]: [Info] {a} {b} {c} {a:N0} [(a, {b}),(b, x{b})]");
}

TEST(LogEntry, JsonEscapesEveryStringAndDropsLineBreaks)
{
    const LogEntry entry{.LoggerName = "A\"B",
                         .Args = {{"k\"", "v\\\n"}},
                         .CommonProperties = {{"LastModal:", "\x01"}, {"q\"", "\xFF"}},
                         .LogLevel = LogLevel::Error,
                         .Message = "one\r\ntwo\t{0}",
                         .Timestamp = DateTime::FromDate(2026, 12, 18, 7, 30, 10),
                         .Exception = "\"bad\"",
                         .EngineStackTrace = "at \"x\"\r\n\nlast\n"};
    EXPECT_EQ(entry.GetJsonString(),
              R"({"Name":"A\"B","Level":"Error","Message":"onetwo\t{0}","Timestamp":"2026-12-18T07:30:10",)"
              R"("StackTrace":["at \"x\"","","last"],"Exception":"\"bad\"","Args":["k\"=v\\"],)"
              R"("c_LastModal:":"\u0001","c_q\"":")"
              "\uFFFD\"}");
}

TEST(LogEntry, JsonLeavesOutWhatTheEntryLacks)
{
    const std::string start = R"({"Name":"","Level":"Info","Message":"","Timestamp":"0001-01-01T00:00:00")";
    EXPECT_EQ(LogEntry().GetJsonString(), start + "}");
    EXPECT_EQ(LogEntry{.EngineStackTrace = ""}.GetJsonString(), start + R"(,"StackTrace":[]})");
    EXPECT_EQ((LogEntry{.StackTrace = CallStack(), .EngineStackTrace = "unused"}.GetJsonString()),
              start + R"(,"StackTrace":[]})");
}

} // namespace
} // namespace Tovrik
