#include "engine/widgets/TextField.h"

#include "engine/widgets/qt/ControlItems.h"
#include "engine/widgets/qt/TextBlock.h"

#include <QtGui/QRegularExpressionValidator>
#include <QtQuick/private/qquicktextinput_p.h>

namespace Tovrik {
namespace {

TextFieldItem& Item(const TextField& field)
{
    return RequireItem<TextFieldItem>(field);
}

QQuickTextInput& EditorOf(const TextField& field)
{
    return *Item(field).findChild<QQuickTextInput*>();
}

void Dress(QQuickTextInput& editor, const TextFieldItem& item)
{
    editor.setPosition({item.padding(), 0});
    editor.setSize({item.width() - 2 * item.padding(), item.height()});
    editor.setFont(ToQtFont(item.font().toStdString(), item.size()));
    editor.setColor(item.color());
    editor.setHAlign(static_cast<QQuickTextInput::HAlignment>(item.horizontalAlignment()));
    editor.setMaxLength(item.maximumLength());
    editor.setEnabled(!item.disabled());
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
    auto& editor = *new QQuickTextInput(&item);
    editor.setVAlign(QQuickTextInput::AlignVCenter);
    editor.setClip(true);
    editor.setSelectByMouse(true);
    if (item.integer())
        editor.setValidator(new QRegularExpressionValidator(QRegularExpression("-?[0-9]*"), &editor));
    editor.setText(item.text());
    Dress(editor, item);

    using Signal = void (TextFieldItem::*)();
    for (const Signal signal : std::initializer_list<Signal>{
             &TextFieldItem::widthChanged, &TextFieldItem::heightChanged, &TextFieldItem::fontChanged,
             &TextFieldItem::sizeChanged, &TextFieldItem::colorChanged, &TextFieldItem::paddingChanged})
        Follow(*this, item, signal, [&] { Dress(editor, item); });
    Follow(*this, item, &SelectableItem::disabledChanged, [&] { Dress(editor, item); });

    Follow(*this, editor, &QQuickTextInput::textChanged, [&] { item.set_text(editor.text()); });
    Follow(*this, item, &TextFieldItem::textChanged, [this, &editor, &item] {
        if (editor.text() != item.text())
            editor.setText(item.text());
        valueChanged.OnNext(Text());
    });
    Follow(*this, editor, &QQuickTextInput::activeFocusChanged,
           [&] { item.set_editing(editor.hasActiveFocus()); });
    Follow(*this, editor, &QQuickTextInput::editingFinished, [this] { editEnded.OnNext(Text()); });
}

} // namespace Tovrik
