#include "model/analytics/AnalyticsFields.h"

#include <nlohmann/json.hpp>

namespace Tovrik {
namespace {

template <class Result>
Result Convert(const AnalyticsValue& value)
{
    return std::visit(
        []<class T>(const T& held) {
            if constexpr (std::is_same_v<T, std::monostate>)
                return Result();
            else
                return Result(held);
        },
        value);
}

} // namespace

AnalyticsFields::AnalyticsFields(std::initializer_list<std::pair<std::string, AnalyticsValue>> fields)
{
    for (const auto& [key, value] : fields)
        Set(key, value);
}

void AnalyticsFields::Merge(const AnalyticsFields& other)
{
    for (const auto& [key, value] : other)
        Set(key, value);
}

std::string AnalyticsFields::ToJson() const
{
    auto json = nlohmann::ordered_json::object();
    for (const auto& [key, value] : *this)
        json[key] = Convert<nlohmann::ordered_json>(value);
    return json.dump();
}

std::string AnalyticsFields::ToPrettyString() const
{
    std::string text;
    for (const auto& [key, value] : *this)
        text += (text.empty() ? "" : ", ") + Format("[{0}]=[{1}]", key, ValueText(value));
    return text;
}

AnalyticsValue TextOrNull(const std::optional<std::string>& text)
{
    return text ? AnalyticsValue(*text) : AnalyticsValue();
}

std::string ValueText(const AnalyticsValue& value)
{
    return Convert<FormatArgument>(value).Text();
}

std::string_view ValueTypeName(const AnalyticsValue& value)
{
    static constexpr std::array<std::string_view, std::variant_size_v<AnalyticsValue>> NAMES{
        "", "Boolean", "Int32", "UInt32", "Int64", "Double", "String"};
    return NAMES[value.index()];
}

} // namespace Tovrik
