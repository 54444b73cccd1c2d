/*
 * Translates between Qt's property values and `Value`, and hands a `Value` out as the C++ type a
 * caller asks for. `ReadProperty` brings a property in through `FromVariant` and `FromObject`,
 * which turn lists and records into nested values, and `ToVariant` goes the other way. `As<T>`
 * picks a `Read` overload or `WholeNumber`, and a wrong kind ends in `Expect` as a `SceneError`.
 */
#include "engine/Value.h"

#include "engine/qt/Node.h"
#include "engine/qt/QmlRuntime.h"

#include <QtGui/QVector2D>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlListReference>
#include <fmt/format.h>

namespace Tovrik {
namespace {

const char* KindName(Value::Kind kind)
{
    // The kind is the index, so the order must be that of `Value::Kind`: `Kind::Point` is 5 and
    // gives "a point". A new kind needs its name at the same place.
    constexpr std::array NAMES{"nothing", "a truth value", "a number",   "a text", "a colour",
                               "a point", "an object",     "a template", "a list", "a record"};
    return NAMES.at(static_cast<std::size_t>(kind));
}

Value FromObject(QObject* object)
{
    if (auto* component = qobject_cast<QQmlComponent*>(object))
        return TemplateOf(component);
    // A behaviour stands for the object it belongs to, so its parent is looked at instead. A null
    // pointer fails each cast and ends as nothing.
    if (qobject_cast<Behaviour*>(object))
        object = object->parent();
    if (auto* item = qobject_cast<QQuickItem*>(object))
        return Handle(ObjectOf(item));
    return {};
}

Value FromVariant(const QVariant& variant)
{
    const auto point = [](qreal x, qreal y) { return Vector2{static_cast<float>(x), static_cast<float>(y)}; };
    switch (variant.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr: return {};
    case QMetaType::Bool: return variant.toBool();
    case QMetaType::QString:
    case QMetaType::QUrl: return variant.toString().toStdString();
    case QMetaType::QColor:
        return variant.value<QColor>().isValid() ? FromQt(variant.value<QColor>()) : Value();
    case QMetaType::QPointF: return point(variant.toPointF().x(), variant.toPointF().y());
    case QMetaType::QSizeF: return point(variant.toSizeF().width(), variant.toSizeF().height());
    case QMetaType::QVector2D: return point(variant.value<QVector2D>().x(), variant.value<QVector2D>().y());
    default: break;
    }

    // A script value is unwrapped and sorted again, so a JavaScript array ends as a list and a
    // plain object as a record.
    if (variant.metaType() == QMetaType::fromType<QJSValue>())
        return FromVariant(variant.value<QJSValue>().toVariant());
    if (variant.metaType().flags() & QMetaType::PointerToQObject)
        return FromObject(variant.value<QObject*>());

    std::vector<Value> values;
    if (variant.typeId() == QMetaType::QVariantMap) {
        std::vector<std::string> keys;
        const QVariantMap fields = variant.toMap();
        for (auto field = fields.begin(); field != fields.end(); ++field) {
            keys.push_back(field.key().toStdString());
            values.push_back(FromVariant(field.value()));
        }
        return {std::move(keys), std::move(values)};
    }
    if (variant.canConvert<QVariantList>()) {
        for (const QVariant& entry : variant.value<QVariantList>())
            values.push_back(FromVariant(entry));
        return values;
    }
    return variant.toDouble();
}

} // namespace

Value ReadProperty(QObject* object, int index)
{
    const QMetaProperty property = object->metaObject()->property(index);
    // The entries of a QML list property are reached through a list reference, not as a variant
    // list. An entry that `FromObject` cannot place becomes nothing but keeps its position.
    if (!(property.metaType().flags() & QMetaType::IsQmlList))
        return FromVariant(property.read(object));

    const QQmlListReference list(object, property.name());
    std::vector<Value> values;
    for (qsizetype i = 0; i < list.count(); ++i)
        values.push_back(FromObject(list.at(i)));
    return values;
}

QVariant ToVariant(const Value& value)
{
    switch (value.Type()) {
    case Value::Kind::None: return {};
    case Value::Kind::Bool: return value.As<bool>();
    case Value::Kind::Number: return value.As<double>();
    case Value::Kind::Text: return ToQt(value.As<std::string>());
    case Value::Kind::Color: return ToQt(value.As<Color>());
    case Value::Kind::Point: return QPointF(value.As<Vector2>().X, value.As<Vector2>().Y);
    case Value::Kind::Object: {
        const auto object = value.As<Handle<SceneObject>>();
        return QVariant::fromValue(object ? ItemOf(*object) : nullptr);
    }
    // A template leaves as the text of its path, which `Read(Template&)` accepts in turn.
    case Value::Kind::Template: return ToQt(value.As<Template>().Path());
    case Value::Kind::List: {
        QVariantList list;
        for (const Value& item : value.Items())
            list.append(ToVariant(item));
        return list;
    }
    case Value::Kind::Record: {
        QVariantMap fields;
        for (const std::string& key : value.Keys())
            fields.insert(ToQt(key), ToVariant(value[key]));
        return fields;
    }
    }
    return {};
}

// `keys[i]` names `items[i]`, so both must have the same length; `operator[]` searches the one and
// indexes the other.
Value::Value(std::vector<std::string> keys, std::vector<Value> values)
    : kind(Kind::Record), keys(std::move(keys)), items(std::move(values))
{}

const std::vector<Value>& Value::Items() const
{
    if (kind != Kind::None && kind != Kind::Record)
        Expect(Kind::List);
    return items;
}

const Value& Value::operator[](std::string_view key) const
{
    // Static, because the result is a reference. As nothing may be indexed too, lookups chain:
    // `value["a"]["b"]` gives nothing when there is no `a`.
    static const Value NOTHING;
    if (kind != Kind::None)
        Expect(Kind::Record);
    const auto found = std::ranges::find(keys, key);
    return found == keys.end() ? NOTHING : items.at(static_cast<std::size_t>(found - keys.begin()));
}

void Value::Expect(Kind wanted) const
{
    if (kind != wanted)
        throw SceneError(fmt::format("expected {} but found {}", KindName(wanted), KindName(kind)));
}

long long Value::WholeNumber() const
{
    Expect(Kind::Number);
    // Beyond 2^53 a double cannot tell all neighbouring whole numbers apart. So 3.0 gives 3 and
    // 2.5 throws; NaN fails the first test, as it equals nothing, and infinity fails the second.
    if (number != std::trunc(number) || std::abs(number) > 0x1p53)
        throw SceneError(fmt::format("expected a whole number but found [{}]", number));
    return static_cast<long long>(number);
}

void Value::Read(bool& result) const
{
    Expect(Kind::Bool);
    result = number != 0;
}

void Value::Read(float& result) const
{
    result = static_cast<float>(As<double>());
}

void Value::Read(double& result) const
{
    Expect(Kind::Number);
    result = number;
}

void Value::Read(std::string& result) const
{
    Expect(Kind::Text);
    result = text;
}

void Value::Read(Color& result) const
{
    // The text is tried before the kind is checked, so "red" reads as a colour. A text that names
    // none falls through to `Expect`, which reports that it found a text.
    if (const QColor named(ToQt(text)); named.isValid()) {
        result = FromQt(named);
        return;
    }
    Expect(Kind::Color);
    result = color;
}

void Value::Read(Vector2& result) const
{
    Expect(Kind::Point);
    result = point;
}

void Value::Read(Template& result) const
{
    if (kind == Kind::Text) {
        result = text.empty() ? Template() : Template::Require(text);
        return;
    }
    // Nothing reads as an empty template, and below as an empty handle, whereas reading it as a
    // number or a text throws.
    if (kind != Kind::None)
        Expect(Kind::Template);
    result = source;
}

void Value::Read(Handle<SceneObject>& result) const
{
    if (kind != Kind::None)
        Expect(Kind::Object);
    result = object;
}

} // namespace Tovrik
