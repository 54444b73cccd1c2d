#include "engine/widgets/TextField.h"

#include "engine/EngineLog.h"
#include "engine/qt/QtInternals.h"
#include "engine/widgets/qt/ControlItems.h"
#include "engine/widgets/qt/TextBlock.h"

namespace Tovrik {
namespace {

TextFieldItem& Item(const TextField& field)
{
    return RequireItem<TextFieldItem>(field);
}

QQuickItem& EditorOf(const TextField& field)
{
    return QtInternals::TextEditorIn(Item(field));
}

void Dress(QQuickItem& editor, const TextFieldItem& item)
{
    editor.setPosition({item.padding(), 0});
    editor.setSize({item.width() - 2 * item.padding(), item.height()});
    QtInternals::DressTextEditor(editor, ToQtFont(item.font().toStdString(), item.size()), item.color(),
                                 item.horizontalAlignment(), item.maximumLength());
    editor.setEnabled(!item.disabled());
}

/// As `Follow` does, for a signal that only the editor's own type names.
std::function<void()> WhileAlive(Component& widget, std::function<void()> action)
{
    return [owner = Handle(widget), action = std::move(action)] {
        if (owner)
            EngineLog::Guard("A widget's change", action);
    };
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
    QQuickItem& editor = QtInternals::MakeTextEditor(item, item.integer());
    QtInternals::SetText(editor, item.text());
    Dress(editor, item);

    using Signal = void (TextFieldItem::*)();
    for (const Signal signal : std::initializer_list<Signal>{
             &TextFieldItem::widthChanged, &TextFieldItem::heightChanged, &TextFieldItem::fontChanged,
             &TextFieldItem::sizeChanged, &TextFieldItem::colorChanged, &TextFieldItem::paddingChanged})
        Follow(*this, item, signal, [&] { Dress(editor, item); });
    Follow(*this, item, &SelectableItem::disabledChanged, [&] { Dress(editor, item); });

    QtInternals::OnTextChanged(editor,
                               WhileAlive(*this, [&] { item.set_text(QtInternals::TextOf(editor)); }));
    Follow(*this, item, &TextFieldItem::textChanged, [this, &editor, &item] {
        if (QtInternals::TextOf(editor) != item.text())
            QtInternals::SetText(editor, item.text());
        valueChanged.OnNext(Text());
    });
    Follow(*this, editor, &QQuickItem::activeFocusChanged,
           [&] { item.set_editing(editor.hasActiveFocus()); });
    QtInternals::OnEditingFinished(editor, WhileAlive(*this, [this] { editEnded.OnNext(Text()); }));
}

} // namespace Tovrik
