/*
 * Joins a text field's item, which holds the text and the look, to a Qt Quick editor placed inside
 * it, which takes the typing. OnCreated makes the editor, copies the item's state to it and then
 * links the two in both directions. Typed text goes from the editor to the item, whose change
 * signal informs the listeners; text set by code starts at the item and goes on to the editor. The
 * other methods look the editor up again, so they need OnCreated to have run.
 */
#include "engine/widgets/TextField.h"

#include "engine/EngineLog.h"
#include "engine/qt/Items.h"
#include "engine/qt/SignalRelay.h"
#include "engine/widgets/qt/ControlItems.h"
#include "engine/widgets/qt/TextBlock.h"

#include <QtQml/QQmlComponent>
#include <fmt/format.h>

namespace Tovrik {
namespace {

TextFieldItem& Item(const TextField& field)
{
    return RequireItem<TextFieldItem>(field);
}

/// Whether `item` is an editor that `MakeEditor` made: Qt Quick's own `TextInput`, whose C++ type Qt keeps
/// to itself, so that the editor is made from QML and set and followed by the names of its properties.
bool IsEditor(const QQuickItem* item)
{
    return item->inherits("QQuickTextInput");
}

QQuickItem& MakeEditor(QQuickItem& parent, bool integer)
{
    QQmlComponent type(&TemplateEngine());
    // The pattern for integers also accepts an empty text and a lone minus sign, so whoever parses
    // the text must expect both.
    type.setData(
        integer ? "import QtQuick\n"
                  "TextInput { verticalAlignment: TextInput.AlignVCenter; clip: true; selectByMouse: true\n"
                  "    validator: RegularExpressionValidator { regularExpression: /-?[0-9]*/ } }"
                : "import QtQuick\n"
                  "TextInput { verticalAlignment: TextInput.AlignVCenter; clip: true; selectByMouse: true }",
        {});
    auto* editor = qobject_cast<QQuickItem*>(type.create(qmlContext(&parent)));
    if (!editor || !IsEditor(editor))
        throw SceneError(
            fmt::format("A text field's editor could not be made: {}", type.errorString().toStdString()));
    // The first parent owns the editor and deletes it with the field; the second puts it in the
    // scene, and among the child items that EditorOf searches.
    editor->setParent(&parent);
    editor->setParentItem(&parent);
    return *editor;
}

QQuickItem& EditorOf(const TextField& field)
{
    // Found by its class, since a template may give the field other children.
    for (QQuickItem* child : Item(field).childItems())
        if (IsEditor(child))
            return *child;
    throw SceneError("A text field has no editor");
}

QString TextOf(const QQuickItem& editor)
{
    return editor.property("text").toString();
}

void Dress(QQuickItem& editor, const TextFieldItem& item)
{
    editor.setPosition({item.padding(), 0});
    // Padding is taken off both sides: a field 300 wide with padding 16 leaves 268, starting at
    // 16. The height stays whole, and the editor centres its line in it.
    editor.setSize({item.width() - 2 * item.padding(), item.height()});
    editor.setProperty("font", ToQtFont(item.font().toStdString(), item.size()));
    editor.setProperty("color", item.color());
    editor.setProperty("horizontalAlignment", item.horizontalAlignment());
    editor.setProperty("maximumLength", item.maximumLength());
    editor.setEnabled(!item.disabled());
}

/// As `Follow` does, for a signal of the editor, which only its name reaches.
void FollowEditor(Component& widget, QQuickItem& editor, const char* signal, std::function<void()> action)
{
    // The handle is tested at each signal, so the action is skipped once the widget is gone.
    auto* relay = new SignalRelay(editor, [owner = Handle(widget), action = std::move(action)] {
        if (owner)
            EngineLog::Guard("A widget's change", action);
    });
    QObject::connect(&editor, signal, relay, SLOT(Fire()));
}

} // namespace

std::string TextField::Text() const
{
    return Item(*this).text().toStdString();
}

void TextField::SetText(std::string_view text)
{
    Assign(Item(*this), "text", ToQt(text));
}

void TextField::Focus()
{
    EditorOf(*this).forceActiveFocus();
}

bool TextField::IsFocused() const
{
    return EditorOf(*this).hasActiveFocus();
}

void TextField::OnCreated()
{
    Selectable::OnCreated();
    TextFieldItem& item = Item(*this);
    // The kind of editor is settled here, because the validator is part of the QML it is made
    // from.
    QQuickItem& editor = MakeEditor(item, item.integer());
    // Filled before the signals are followed, so that this first copy is not announced as a
    // change.
    editor.setProperty("text", item.text());
    Dress(editor, item);

    using Signal = void (TextFieldItem::*)();
    for (const Signal signal : std::initializer_list<Signal>{
             &TextFieldItem::widthChanged, &TextFieldItem::heightChanged, &TextFieldItem::fontChanged,
             &TextFieldItem::sizeChanged, &TextFieldItem::colorChanged, &TextFieldItem::paddingChanged})
        Follow(*this, item, signal, [&] { Dress(editor, item); });
    Follow(*this, item, &SelectableItem::disabledChanged, [&] { Dress(editor, item); });

    FollowEditor(*this, editor, SIGNAL(textChanged()), [&] { item.set_text(TextOf(editor)); });
    Follow(*this, item, &TextFieldItem::textChanged, [this, &editor, &item] {
        // After typing, the two already agree and the editor is left alone. They differ when the
        // item was changed from elsewhere.
        if (TextOf(editor) != item.text())
            editor.setProperty("text", item.text());
        valueChanged.OnNext(Text());
    });
    // Mirrors the keyboard focus on the item, where a template can bind its look to it.
    Follow(*this, editor, &QQuickItem::activeFocusChanged,
           [&] { item.set_editing(editor.hasActiveFocus()); });
    FollowEditor(*this, editor, SIGNAL(editingFinished()), [this] { editEnded.OnNext(Text()); });
}

} // namespace Tovrik
