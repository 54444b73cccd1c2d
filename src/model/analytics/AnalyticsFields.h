#pragma once

#include "core/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace Tovrik {

/// The value of one field. Its type is part of the schema: 5 and 5.0 differ on the wire. The default is null.
using AnalyticsValue =
    std::variant<std::monostate, bool, std::int32_t, std::uint32_t, std::int64_t, double, std::string>;

/// The fields of an analytics event, in the order in which they are sent.
class AnalyticsFields : public OrderedMap<std::string, AnalyticsValue> {
public:
    AnalyticsFields() = default;
    AnalyticsFields(std::initializer_list<std::pair<std::string, AnalyticsValue>> fields);

    /// A key that is already there takes the new value and keeps its place.
    void Merge(const AnalyticsFields& other);

    /// A compact JSON object. Throws when a text is not UTF-8.
    std::string ToJson() const;
    /// "[key]=[value], ...", for the log.
    std::string ToPrettyString() const;
};

AnalyticsValue TextOrNull(const std::optional<std::string>& text);

/// Null is the empty text, for both.
std::string ValueText(const AnalyticsValue& value);
std::string_view ValueTypeName(const AnalyticsValue& value);

} // namespace Tovrik
