#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Handle.h"
#include "engine/Template.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tovrik {

class SceneObject;

/// What a QML property holds: nothing, a truth value, a number, a text, a colour, a point, an object, a
/// template, a list or a record. Reading it as something it is not throws `SceneError`.
class Value {
public:
    enum class Kind { None, Bool, Number, Text, Color, Point, Object, Template, List, Record };

    Value() = default;
    Value(bool value) : kind(Kind::Bool), number(value) {}
    Value(int value) : kind(Kind::Number), number(value) {}
    Value(double value) : kind(Kind::Number), number(value) {}
    Value(std::string value) : kind(Kind::Text), text(std::move(value)) {}
    Value(const char* value) : Value(std::string(value)) {}
    Value(Color value) : kind(Kind::Color), color(value) {}
    Value(Vector2 value) : kind(Kind::Point), point(value) {}
    Value(Handle<SceneObject> value) : kind(Kind::Object), object(std::move(value)) {}
    Value(Template value) : kind(Kind::Template), source(std::move(value)) {}
    Value(std::vector<Value> values) : kind(Kind::List), items(std::move(values)) {}
    Value(std::vector<std::string> keys, std::vector<Value> values);

    Kind Type() const { return kind; }
    bool IsNone() const { return kind == Kind::None; }

    /// The entries of a list, or the values of a record. Nothing counts as an empty list.
    const std::vector<Value>& Items() const;
    const std::vector<std::string>& Keys() const { return keys; }
    /// A field of a record; nothing if it has none of that name.
    const Value& operator[](std::string_view key) const;

    /// `T` is bool, a number, an enumeration (by number), `std::string`, `Color`, `Vector2`, `Template` (a
    /// `Component` or a path), a `Handle` to an object or to one of its components, a `std::vector` of any
    /// of these, or a class with `static T FromValue(const Value&)`.
    template <class T>
    T As() const
    {
        if constexpr (requires { T::FromValue(*this); }) {
            return T::FromValue(*this);
        } else if constexpr (std::is_enum_v<T> || (std::is_integral_v<T> && !std::is_same_v<T, bool>)) {
            return static_cast<T>(WholeNumber());
        } else {
            T result{};
            Read(result);
            return result;
        }
    }

    template <class T>
    T Or(T fallback) const
    {
        return IsNone() ? fallback : As<T>();
    }

private:
    long long WholeNumber() const;
    void Expect(Kind wanted) const;

    void Read(Value& result) const { result = *this; }
    void Read(bool& result) const;
    void Read(float& result) const;
    void Read(double& result) const;
    void Read(std::string& result) const;
    void Read(Color& result) const;
    void Read(Vector2& result) const;
    void Read(Template& result) const;
    void Read(Handle<SceneObject>& result) const;

    template <class T, class Object = SceneObject>
    void Read(Handle<T>& result) const
    {
        if (const auto target = As<Handle<Object>>())
            result = target->template Require<T>();
    }

    template <class T>
    void Read(std::vector<T>& result) const
    {
        for (const Value& item : Items())
            result.push_back(item.As<T>());
    }

    Kind kind = Kind::None;
    double number = 0;
    std::string text;
    Color color;
    Vector2 point;
    Handle<SceneObject> object;
    Template source;
    std::vector<std::string> keys;
    std::vector<Value> items;
};

} // namespace Tovrik
