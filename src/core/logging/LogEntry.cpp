/*
 * Turns a log entry into text in three forms: the message with its arguments filled in, a readable
 * line, and a JSON object. The last two keep the message as a template and list the arguments
 * beside it.
 */
#include "core/logging/LogEntry.h"

#include "core/extensions/Text.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Tovrik {
namespace {

using Json = nlohmann::ordered_json;

std::string OneLine(std::string text)
{
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    return text;
}

} // namespace

std::string LogEntry::GetFormattedMessage() const
{
    std::string text = Message;
    // Each argument is applied to the result of the one before, so a value that holds "{b}" is
    // itself filled in when b comes later.
    for (const auto& [key, value] : Args)
        text = ReplaceAll(text, fmt::format("{{{}}}", key), value);
    return text;
}

std::vector<std::string> LogEntry::StackLines() const
{
    if (StackTrace)
        return StackTraceUtilities::StackToLines(*StackTrace);
    std::vector<std::string> lines = Split(EngineStackTrace.value_or(""), '\n');
    // Split gives at least one piece, so back() is valid. The empty piece after a final line break
    // is no frame.
    if (lines.back().empty())
        lines.pop_back();
    return lines;
}

std::string LogEntry::ToString() const
{
    std::vector<std::string> pairs;
    for (const auto& [key, value] : Args)
        pairs.push_back(fmt::format("({}, {})", key, value));
    return fmt::format("[{}]: [{}] {} [{}]", LoggerName, Tovrik::ToString(LogLevel), Message,
                       fmt::join(pairs, ","));
}

std::string LogEntry::GetJsonString() const
{
    Json json;
    json["Name"] = OneLine(LoggerName);
    json["Level"] = Tovrik::ToString(LogLevel);
    json["Message"] = OneLine(Message);
    json["Timestamp"] = Timestamp.ToString("yyyy-MM-ddTHH:mm:ss");
    if (StackTrace || EngineStackTrace) {
        // The reference is used only until the next key is added, since ordered_json keeps its
        // members in a vector that may move them.
        Json& lines = json["StackTrace"] = Json::array();
        for (const std::string& line : StackLines())
            lines.push_back(OneLine(line));
    }
    if (Exception)
        json["Exception"] = OneLine(*Exception);
    for (const auto& [key, value] : Args)
        json["Args"].push_back(OneLine(fmt::format("{}={}", key, value)));
    // The prefix keeps a property named "Level" from replacing the entry's own.
    for (const auto& [key, value] : CommonProperties)
        json[OneLine("c_" + key)] = OneLine(value);
    // Broken UTF-8 in one entry must not cost the whole batch.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace Tovrik
