#pragma once

#include "core/EnumNames.h"
#include "runtime/Time.h"
#include "runtime/TypeName.h"

#include <nlohmann/json_fwd.hpp>

#include <concepts>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tovrik {

struct ConditionModel;
struct RewardModel;

/// A downloaded document is malformed, or holds a value that does not fit its place.
struct JsonFormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A member's name in the document and the variable that takes its value.
template <class T>
struct JsonField {
    std::string_view Name;
    T& Target;
};

/// Pairs a member of `record` with the document's member of the same name.
#define JSON_FIELD(record, member)                                                                           \
    JsonField<decltype((record).member)>                                                                     \
    {                                                                                                        \
#member, (record).member                                                                             \
    }

/// One value of a document on its way into a record; the balance, the event schedule and the A/B
/// configuration are all read with it. A record becomes readable through an overload of `ReadJson`:
///
///     void ReadJson(const JsonReader& json, Row& row) { json.Read(JSON_FIELD(row, Id), JSON_FIELD(row,
///     Qty)); }
///
/// Names match exactly. Members that are absent or null leave their variable as it is, and members
/// that nobody asks for are ignored. Anything else that does not fit throws `JsonFormatError`, which
/// says where in the document it is.
class JsonReader {
public:
    /// Hands the root of `text` to `read`. Readers are good only during that call.
    static void Parse(std::string_view text, const std::function<void(const JsonReader&)>& read);

    template <class... Ts>
    void Read(const JsonField<Ts>&... fields) const
    {
        (Read(fields.Name, fields.Target), ...);
    }

    template <class T>
    void Read(std::string_view name, T& target) const
    {
        if (const auto member = Member(name))
            ReadJson(*member, target);
    }

    std::optional<JsonReader> Member(std::string_view name) const;
    void ForEachElement(const std::function<void(const JsonReader&)>& read) const;
    void ForEachMember(const std::function<void(const std::string& name, const JsonReader&)>& read) const;

    // `type` names the target in the error. Numbers and flags may also be written as texts.
    std::string AsText(std::string_view type) const;
    double AsNumber(std::string_view type) const;
    std::int64_t AsInteger(std::int64_t min, std::int64_t max) const;
    bool AsBool() const;

    [[noreturn]] void Fail(std::string_view type, std::string_view problem) const;

private:
    JsonReader(const nlohmann::ordered_json& value, const JsonReader* parent, std::string step);

    std::string Path() const;

    const nlohmann::ordered_json* value;
    const JsonReader* parent;
    std::string step;
};

void ReadJson(const JsonReader& json, std::string& target);
void ReadJson(const JsonReader& json, bool& target);
void ReadJson(const JsonReader& json, float& target);
void ReadJson(const JsonReader& json, double& target);
/// ISO 8601; UTC unless it says otherwise.
void ReadJson(const JsonReader& json, DateTime& target);
void ReadJson(const JsonReader& json, ConditionModel& condition);
void ReadJson(const JsonReader& json, RewardModel& reward);

template <std::integral Integer>
void ReadJson(const JsonReader& json, Integer& target)
{
    using Limits = std::numeric_limits<Integer>;
    target = static_cast<Integer>(json.AsInteger(Limits::min(), Saturate<std::int64_t>(Limits::max())));
}

/// Enumerations are written by name, in exact letter case.
template <class Enum>
requires std::is_enum_v<Enum>
void ReadJson(const JsonReader& json, Enum& target)
{
    static const std::string type = TypeName(typeid(Enum));
    const auto member = ParseEnum<Enum>(json.AsText(type));
    if (!member)
        json.Fail(type, "there is no such member");
    target = *member;
}

template <class T>
void ReadJson(const JsonReader& json, std::optional<T>& target)
{
    ReadJson(json, target.emplace());
}

template <class T>
void ReadJson(const JsonReader& json, std::shared_ptr<T>& target)
{
    target = std::make_shared<T>();
    ReadJson(json, *target);
}

template <class T>
void ReadJson(const JsonReader& json, std::vector<T>& target)
{
    target.clear();
    json.ForEachElement([&](const JsonReader& element) { ReadJson(element, target.emplace_back()); });
}

template <class T>
void ReadJson(const JsonReader& json, std::map<std::string, T>& target)
{
    target.clear();
    json.ForEachMember(
        [&](const std::string& name, const JsonReader& member) { ReadJson(member, target[name]); });
}

/// Reads a whole document into a new record.
template <class Record>
Record ParseJson(std::string_view text)
{
    Record record;
    JsonReader::Parse(text, [&](const JsonReader& root) { ReadJson(root, record); });
    return record;
}

} // namespace Tovrik
