/*
 * Declares the properties that the control components read and write and that templates can bind
 * to. The controls that can be pressed share SelectableItem; ScrollViewItem stands apart from it.
 * Derived values, such as the slider's progress and the dropdown's current text, are worked out
 * here from the properties they depend on, so they hold whether a template or a component made the
 * change.
 */
#pragma once

#include "engine/widgets/qt/ItemProperty.h"

namespace Tovrik {

// The items of the controls only hold state, for templates to set and to bind their looks to. What the
// controls do is in their components.

class SelectableItem : public QQuickItem {
    Q_OBJECT
    ITEM_PROPERTY(bool, interactable, true, {})
    ITEM_PROPERTY(QQuickItem*, targetGraphic, nullptr, {})
    ITEM_PROPERTY(bool, pressed, false, {})
    ITEM_PROPERTY(bool, disabled, false, {})
};

// Adds no state, but gives buttons a type to be registered under.
class ButtonItem : public SelectableItem {
    Q_OBJECT
};

// A null group makes the toggle look for one among its parents.
class ToggleItem : public SelectableItem {
    Q_OBJECT
    ITEM_PROPERTY(bool, isOn, false, {})
    ITEM_PROPERTY(QQuickItem*, group, nullptr, {})
};

class SliderItem : public SelectableItem {
    Q_OBJECT
    ITEM_PROPERTY(float, value, 0, Place())
    ITEM_PROPERTY(float, from, 0, Place())
    ITEM_PROPERTY(float, to, 1, Place())
    ITEM_PROPERTY(bool, wholeNumbers, false, {})
    ITEM_PROPERTY(float, handleWidth, 0, {})
    ITEM_PROPERTY(float, progress, 0, {})

    void Place()
    {
        // The share of the range that lies below the value: 5 in a range from 0 to 20 gives 0.25.
        // An empty or reversed range gives 0 instead of a division by zero, and the clamp covers a
        // value set before its range.
        set_progress(to() > from() ? std::clamp((value() - from()) / (to() - from()), 0.f, 1.f) : 0);
    }
};

class TextFieldItem : public SelectableItem {
    Q_OBJECT
    ITEM_PROPERTY(QString, text, {}, {})
    ITEM_PROPERTY(QString, font, "Body", {})
    ITEM_PROPERTY(int, size, 28, {})
    ITEM_PROPERTY(QColor, color, Qt::black, {})
    ITEM_PROPERTY(qreal, padding, 16, {})
    ITEM_PROPERTY(int, horizontalAlignment, Qt::AlignLeft, {})
    ITEM_PROPERTY(int, maximumLength, 32767, {})
    ITEM_PROPERTY(bool, integer, false, {})
    ITEM_PROPERTY(bool, editing, false, {})
};

// Both the options and the value refresh the text, so either may be set first. An index outside
// the list gives an empty text: with "Low" and "High", 1 gives "High" and 2 gives nothing.
class DropdownItem : public SelectableItem {
    Q_OBJECT
    ITEM_PROPERTY(QStringList, options, {}, set_currentText(options().value(value())))
    ITEM_PROPERTY(int, value, 0, set_currentText(options().value(value())))
    ITEM_PROPERTY(QString, currentText, {}, {})
};

class ScrollViewItem : public QQuickItem {
    Q_OBJECT
    ITEM_PROPERTY(QQuickItem*, content, nullptr, {})
    ITEM_PROPERTY(bool, vertical, true, {})
    ITEM_PROPERTY(bool, horizontal, false, {})
    ITEM_PROPERTY(bool, elastic, true, {})
    ITEM_PROPERTY(bool, inertia, true, {})
    ITEM_PROPERTY(float, sensitivity, 1, {})
    ITEM_PROPERTY(float, progress, 0, {})
    ITEM_PROPERTY(float, visibleShare, 1, {})

public:
    // Qt Quick items do not clip by default, and content larger than the view would be drawn
    // outside it.
    ScrollViewItem() { setClip(true); }
};

} // namespace Tovrik
