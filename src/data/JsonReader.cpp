/*
 * Walks a parsed JSON document and converts its values into typed variables. A reader is a light
 * view: it points at a node and at the reader it came from, and holds the name of the step between
 * them, so the tree and the parent readers must outlive it. Failed conversions end in one error
 * function, which follows those links back to the root to say where the bad value stands.
 */
#include "data/JsonReader.h"

#include "engine/TextCase.h"
#include "model/progression/ConditionModel.h"
#include "model/rewards/RewardModel.h"
#include "runtime/Format.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace Tovrik {

using Json = nlohmann::ordered_json;

JsonReader::JsonReader(const Json& value, const JsonReader* parent, std::string step)
    : value(&value), parent(parent), step(std::move(step))
{}

// The tree lives on this function's stack, so a reader kept after `read` returns would dangle.
// `read` runs outside the try block, and its own errors reach the caller unchanged.
void JsonReader::Parse(std::string_view text, const std::function<void(const JsonReader&)>& read)
{
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::exception& error) {
        throw JsonFormatError(Format("The document is not valid JSON: [{0}]", error.what()));
    }
    read(JsonReader(root, nullptr, ""));
}

std::optional<JsonReader> JsonReader::Member(std::string_view name) const
{
    if (!value->is_object())
        Fail("record", "an object is expected");
    std::string key(name);
    const auto member = value->find(key);
    if (member == value->end() || member->is_null())
        return std::nullopt;
    return JsonReader(*member, this, std::move(key));
}

// Unlike the null members of an object, null elements are passed on, so [1, null] read as integers
// fails at step 1.
void JsonReader::ForEachElement(const std::function<void(const JsonReader&)>& read) const
{
    if (!value->is_array())
        Fail("list", "an array is expected");
    for (std::size_t index = 0; index < value->size(); ++index)
        read(JsonReader((*value)[index], this, std::to_string(index)));
}

void JsonReader::ForEachMember(const std::function<void(const std::string&, const JsonReader&)>& read) const
{
    if (!value->is_object())
        Fail("map", "an object is expected");
    for (const auto& [name, member] : value->items())
        if (!member.is_null())
            read(name, JsonReader(member, this, name));
}

std::string JsonReader::AsText(std::string_view type) const
{
    if (!value->is_string())
        Fail(type, "a text is expected");
    return value->get<std::string>();
}

double JsonReader::AsNumber(std::string_view type) const
{
    if (value->is_number())
        return value->get<double>();
    // The whole text must be a number: "1.5" is read, while "1.5x", " 1" and "+1" fail. from_chars
    // also accepts "inf" and "nan", which the isfinite test turns away.
    if (const auto* text = value->get_ptr<const std::string*>()) {
        double number = 0;
        const char* end = text->data() + text->size();
        const auto parsed = std::from_chars(text->data(), end, number);
        if (parsed.ec == std::errc() && parsed.ptr == end && std::isfinite(number))
            return number;
    }
    Fail(type, "a number is expected");
}

// The range is tested on the double, but an integer in the document is then taken from the tree
// itself: 9007199254740993 would come out of the double as 9007199254740992. 3.0 and "3" pass as
// whole numbers, 3.5 does not.
std::int64_t JsonReader::AsInteger(std::int64_t min, std::int64_t max) const
{
    const double number = AsNumber("integer");
    if (number != std::trunc(number) || number < static_cast<double>(min) ||
        number > static_cast<double>(max))
        Fail("integer", Format("a whole number from {0} to {1} is expected", min, max));
    // A double cannot hold every 64-bit integer.
    if (value->is_number_unsigned())
        return Saturate<std::int64_t>(value->get<std::uint64_t>());
    return value->is_number_integer() ? value->get<std::int64_t>() : Saturate<std::int64_t>(number);
}

// A text is lower-cased before the test, so "TRUE" and "False" are read too.
bool JsonReader::AsBool() const
{
    if (value->is_boolean())
        return value->get<bool>();
    const std::string text = value->is_string() ? ToLower(value->get<std::string>()) : "";
    if (text != "true" && text != "false")
        Fail("bool", "true or false is expected");
    return text == "true";
}

void JsonReader::Fail(std::string_view type, std::string_view problem) const
{
    // Texts and plain values are shown as they are, but an object or array by its type name, which
    // keeps a whole table out of the message.
    const std::string shown = value->is_string()      ? value->get<std::string>()
                              : value->is_primitive() ? value->dump()
                                                      : value->type_name();
    throw JsonFormatError(Format("Unable to deserialize value [{0}] to type [{1}]: [{2} at {3}]", shown, type,
                                 problem, parent ? Path() : "the root"));
}

// Built by recursion, from the root down, when an error needs it: the third element of a member
// Generators contributes "/Generators/2".
std::string JsonReader::Path() const
{
    return parent ? parent->Path() + "/" + step : "";
}

void ReadJson(const JsonReader& json, std::string& target)
{
    target = json.AsText("string");
}

void ReadJson(const JsonReader& json, bool& target)
{
    target = json.AsBool();
}

void ReadJson(const JsonReader& json, float& target)
{
    const double number = json.AsNumber("float");
    // Converting a double beyond the float range is undefined in C++, so 1e39 is refused before
    // the cast.
    if (std::abs(number) > std::numeric_limits<float>::max())
        json.Fail("float", "the number is too large");
    target = static_cast<float>(number);
}

void ReadJson(const JsonReader& json, double& target)
{
    target = json.AsNumber("double");
}

void ReadJson(const JsonReader& json, DateTime& target)
{
    const auto time = DateTime::Parse(json.AsText("DateTime"));
    if (!time)
        json.Fail("DateTime", "an ISO 8601 date is expected");
    target = *time;
}

// JSON_FIELD takes the document's name from the member, so renaming a member changes the name
// looked for, and the old one is then ignored without an error.
void ReadJson(const JsonReader& json, ConditionModel& condition)
{
    json.Read(JSON_FIELD(condition, ConditionType), JSON_FIELD(condition, ConditionId),
              JSON_FIELD(condition, Threshold), JSON_FIELD(condition, InitialProgress));
}

void ReadJson(const JsonReader& json, RewardModel& reward)
{
    json.Read(JSON_FIELD(reward, Reward), JSON_FIELD(reward, RewardId), JSON_FIELD(reward, Value));
}

} // namespace Tovrik
