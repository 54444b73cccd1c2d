#pragma once

#include "engine/EngineLog.h"
#include "engine/qt/Items.h"

/// Declares a QML property with `name()`, `set_name()` and `nameChanged()`. `reaction` is a statement that
/// runs after each change. Every property has its own signal, or binding one to another would be a loop.
// clang-format off
#define ITEM_PROPERTY(Type, name, initial, reaction) \
    Q_PROPERTY(Type name READ name WRITE set_##name NOTIFY name##Changed) \
public: \
    Type name() const { return name##Stored; } \
    void set_##name(Type replacement) \
    { \
        if (name##Stored == replacement) \
            return; \
        name##Stored = replacement; \
        reaction; \
        Q_EMIT name##Changed(); \
    } \
    Q_SIGNAL void name##Changed(); \
private: \
    Type name##Stored = initial;
// clang-format on

namespace Tovrik {

/// The item of a widget. Throws when a template has attached the widget to an item of another kind.
template <class Item>
Item& RequireItem(const Component& widget)
{
    Item* item = ItemOf<Item>(widget);
    if (!item)
        throw SceneError(Detail::ClassName(typeid(widget)) + " on [" + widget.Object().Path() + "] needs a " +
                         Item::staticMetaObject.className());
    return *item;
}

/// Sets a property for good: a binding that the template gave it is dropped, where calling the setter would
/// leave it to overwrite the value later.
void Assign(QQuickItem& item, const char* property, const QVariant& value);

/// Runs `action` at each `signal` of the item, for as long as the widget lives.
template <class Item, class Signal>
void Follow(Component& widget, Item& item, Signal signal, std::function<void()> action)
{
    QObject::connect(&item, signal, [owner = Handle(widget), action = std::move(action)] {
        if (owner)
            EngineLog::Guard("A widget's change", action);
    });
}

} // namespace Tovrik
