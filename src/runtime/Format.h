#pragma once

#include "runtime/Time.h"

#include <array>
#include <concepts>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace Tovrik {

/// One value for a placeholder: a text, a number, a flag, a time, or anything with a `ToString`
/// (as a member or as a free function). An empty pointer or optional prints as nothing.
class FormatArgument {
public:
    FormatArgument() = default;

    template <class Value>
    FormatArgument(const Value& value)
    {
        if constexpr (std::is_same_v<Value, bool>) {
            text = value ? "True" : "False";
        } else if constexpr (std::is_same_v<Value, char>) {
            text = value;
        } else if constexpr (std::is_floating_point_v<Value>) {
            kind = std::is_same_v<Value, float> ? Kind::Float : Kind::Double;
            real = value;
        } else if constexpr (std::is_integral_v<Value>) {
            kind = Kind::Integer;
            text = std::to_string(value);
        } else if constexpr (std::is_same_v<Value, DateTime>) {
            kind = Kind::Date;
            date = value;
        } else if constexpr (std::is_convertible_v<const Value&, std::string_view>) {
            text = std::string_view(value);
        } else if constexpr (requires { value.ToString(); }) {
            text = value.ToString();
        } else if constexpr (requires { ToString(value); }) {
            text = ToString(value);
        } else if constexpr (std::is_enum_v<Value>) {
            *this = FormatArgument(static_cast<long long>(value));
        } else if constexpr (requires { value.what(); }) {
            text = value.what();
        } else if constexpr (requires { value.string(); }) {
            text = value.string();
        } else {
            if (value)
                *this = FormatArgument(*value);
        }
    }

    /// The value in a style: "D2", "F1", "N0", "P0", "X4", "R", a picture such as "0.#" or "#,##0", or
    /// for a date a pattern of DateTime::ToString. Without one, a double has up to 15 significant
    /// digits and a float up to 7. Ties round away from zero; separators are "," and ".".
    std::string Text(std::string_view style = {}) const;

private:
    enum class Kind { Text, Integer, Float, Double, Date };

    Kind kind = Kind::Text;
    std::string text;
    double real = 0;
    DateTime date;
};

/// Fills the placeholders of `pattern`: "{0}", "{0:D2}", "{0,8}" (padded on the left; negative, on
/// the right) and "{name}". Each new name takes the next argument. "{{" and "}}" stand for braces.
/// Patterns come from string tables and so can be wrong: a bad placeholder stays as it is written.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

template <class... Values>
std::string Format(std::string_view pattern, const Values&... values)
{
    const std::array<FormatArgument, sizeof...(Values)> arguments{FormatArgument(values)...};
    return FormatList(pattern, arguments);
}

/// The text of one value, as "{0}" or "{0:style}" would show it.
inline std::string ToText(const FormatArgument& value, std::string_view style = {})
{
    return value.Text(style);
}

} // namespace Tovrik
