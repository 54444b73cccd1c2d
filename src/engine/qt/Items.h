#pragma once

// Private to the engine: how a widget's component reaches its Qt item and makes itself known to QML.

#include "engine/Color.h"
#include "engine/Component.h"

#include <QtGui/QColor>
#include <QtQml/qqml.h>
#include <QtQuick/QQuickItem>

namespace Tovrik {

/// Templates say `import Tovrik`, which also brings QtQuick, QtQuick.Layouts and the kit.
inline constexpr const char* QML_MODULE = "Tovrik";

QQuickItem* ItemOf(const SceneObject& object);

/// The item of a widget, or null if the object's item is not an `Item`.
template <class Item>
Item* ItemOf(const Component& component)
{
    return qobject_cast<Item*>(ItemOf(component.Object()));
}

/// The scene object of any item in a scene, made on first use.
SceneObject& ObjectOf(QQuickItem* item);

QQmlEngine& TemplateEngine();

/// Narrows where the pointer hits the object; the point is in the item's own (y-down) coordinates.
void SetHitTest(SceneObject& object, std::function<bool(QPointF)> contains);

/// What a widget shows as text, for the journey driver. It reads these properties of any item:
/// `plainText` (a string without tags) and `overflows` (true when the text does not fit its box). It also
/// calls `missingGlyphs()`, which answers the characters that no font of the item can draw.
inline constexpr const char* PLAIN_TEXT_PROPERTY = "plainText";
inline constexpr const char* OVERFLOWS_PROPERTY = "overflows";
inline constexpr const char* MISSING_GLYPHS_METHOD = "missingGlyphs";

namespace Detail {
struct WidgetType {
    std::unique_ptr<Component> (*Create)();
    bool (*Matches)(const Component&);
};
void RegisterWidget(const QMetaObject& itemType, WidgetType widget);
} // namespace Detail

/// Makes `Item` the QML type `name`. Each such item gets a `Widget` as its first component, with all the
/// usual hooks; `ItemOf<Item>(*this)` works from `OnCreated` on, which runs before that of any Behaviour.
/// A Behaviour whose class derives from `Widget` takes its place.
template <class Item, class Widget>
void RegisterWidget(const char* name)
{
    qmlRegisterType<Item>(QML_MODULE, 1, 0, name);
    Detail::RegisterWidget(
        Item::staticMetaObject,
        {[]() -> std::unique_ptr<Component> { return std::make_unique<Widget>(); },
         [](const Component& component) { return dynamic_cast<const Widget*>(&component) != nullptr; }});
}

/// Registers the widgets' QML types, image providers and fonts. It runs once per process, after Qt has
/// started and before the first template loads.
void RegisterWidgets();

inline QColor ToQt(Color color)
{
    const auto unit = [](float channel) { return std::clamp(channel, 0.0f, 1.0f); };
    return QColor::fromRgbF(unit(color.R), unit(color.G), unit(color.B), unit(color.A));
}

inline Color FromQt(const QColor& color)
{
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

inline QString ToQt(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace Tovrik
