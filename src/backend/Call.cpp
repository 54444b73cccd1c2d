#include "backend/Call.h"

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

namespace Tovrik::Backend {
namespace {

constexpr int MAX_JSON_DEPTH = 32;

/// Refuses what is nested too deeply, and takes from `budget` the values that parsing would make: at most one
/// for each bracket, comma and colon outside the strings, and one more.
void CheckShape(std::string_view text, std::size_t& budget)
{
    int depth = 0;
    bool inString = false;
    std::size_t values = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"')
            inString = !inString;
        else if (inString)
            i += c == '\\' ? 1 : 0;
        else if (c == '[' || c == '{') {
            if (++depth > MAX_JSON_DEPTH)
                throw Refusal(Errors::INVALID_REQUEST, "The body is nested too deeply");
            ++values;
        } else if (c == ']' || c == '}') {
            --depth;
        } else if (c == ',' || c == ':') {
            ++values;
        }
    }
    if (values > budget)
        throw Refusal(Errors::INVALID_REQUEST, "The body holds too many values");
    budget -= values;
}

[[noreturn]] void RefuseField(const char* name, std::string_view expected)
{
    throw Refusal(Errors::INVALID_PARAMS, fmt::format("{} must be {}", name, expected));
}

std::string ReadName(const Json& value, const char* name)
{
    const auto* text = value.get_ptr<const std::string*>();
    if (!text || text->empty() || text->size() > Fields::MAX_NAME_LENGTH)
        RefuseField(name, fmt::format("a text of 1 to {} bytes", Fields::MAX_NAME_LENGTH));
    return *text;
}

} // namespace

Timestamp ToTimestamp(std::chrono::system_clock::time_point time)
{
    return std::chrono::floor<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

std::string ToIso8601(Timestamp time)
{
    const std::chrono::milliseconds sinceEpoch(time);
    const auto seconds = std::chrono::floor<std::chrono::seconds>(sinceEpoch);
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03}Z", fmt::gmtime(seconds.count()),
                       (sinceEpoch - seconds).count());
}

Json ParseUntrusted(std::string_view text)
{
    std::size_t budget = MAX_JSON_VALUES;
    return ParseUntrusted(text, budget);
}

Json ParseUntrusted(std::string_view text, std::size_t& budget)
{
    CheckShape(text, budget);
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded())
        throw Refusal(Errors::INVALID_REQUEST, "The body is not valid JSON");
    return json;
}

std::string ToText(const Json& json)
{
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Fields::Fields(const Json& object) : object(object)
{
    if (!object.is_object() && !object.is_null())
        RefuseField("The request", "an object");
}

bool Fields::Has(const char* name) const
{
    return !Value(name).is_null();
}

const Json& Fields::Value(const char* name) const
{
    static const Json ABSENT;
    const auto member = object.find(name);
    return member == object.end() ? ABSENT : *member;
}

std::string Fields::Name(const char* name) const
{
    return ReadName(Value(name), name);
}

int Fields::Int(const char* name, int min, int max) const
{
    const Json& value = Value(name);
    if (!value.is_number_integer() || value.get<double>() < min || value.get<double>() > max)
        RefuseField(name, fmt::format("a whole number from {} to {}", min, max));
    return value.get<int>();
}

bool Fields::Flag(const char* name) const
{
    if (Has(name) && !Value(name).is_boolean())
        RefuseField(name, "true or false");
    return Value(name) == true;
}

std::vector<std::string> Fields::Names(const char* name) const
{
    if (Has(name) && !Value(name).is_array())
        RefuseField(name, "a list");
    std::vector<std::string> names;
    for (const Json& element : Value(name))
        names.push_back(ReadName(element, name));
    return names;
}

Fields Fields::Object(const char* name) const
{
    if (Has(name) && !Value(name).is_object())
        RefuseField(name, "an object");
    return Fields(Value(name));
}

} // namespace Tovrik::Backend
