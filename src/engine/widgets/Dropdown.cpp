/*
 * Keeps the options and the chosen index on the item, and builds the open list anew at each Show
 * from the row template. A blocker object just below the list catches taps elsewhere, and its
 * handle also serves as the mark that the list is open. Show and Hide must therefore create and
 * drop blocker and rows together.
 */
#include "engine/widgets/Dropdown.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/qt/ControlItems.h"

namespace Tovrik {
namespace {

/// Above every screen, tooltip and tutorial.
constexpr int LIST_ORDER = 30000;

DropdownItem& Item(const Dropdown& dropdown)
{
    return RequireItem<DropdownItem>(dropdown);
}

} // namespace

std::vector<std::string> Dropdown::Options() const
{
    std::vector<std::string> options;
    for (const QString& option : Item(*this).options())
        options.push_back(option.toStdString());
    return options;
}

void Dropdown::SetOptions(const std::vector<std::string>& options)
{
    QStringList texts;
    for (const std::string& option : options)
        texts += ToQt(option);
    Hide();
    Assign(Item(*this), "options", texts);
    // Runs the old index through the limits of the new list. Index 4 with three options left
    // becomes 2, and nobody is notified.
    SetValueWithoutNotify(Value());
}

int Dropdown::Value() const
{
    return Item(*this).value();
}

void Dropdown::Show()
{
    if (IsOpen())
        return;
    blocker = SceneObject::Create("Blocker");
    blocker->SetSortingOrder(LIST_ORDER - 1);
    blocker->Clicked().Subscribe(Lifetime().Guard([this] { Hide(); })).AddTo(blocker->Lifetime());

    const std::vector<std::string> options = Options();
    for (int index = 0; index < std::ssize(options); ++index) {
        const Handle<Toggle> toggle = row->Instantiate<Toggle>(rows);
        shownRows.emplace_back(toggle->Object());
        toggle->SetGroup({});
        toggle->SetIsOnWithoutNotify(index == Value());
        toggle->Object().GetInChildren<Label>()->SetText(options[index]);
        // Subscribed after the first state is set. Either direction of the toggle counts as a
        // choice, so tapping the row already chosen just closes the list: Set then finds the same
        // index and stays silent.
        toggle->ValueChanged()
            .Subscribe(Lifetime().Guard([this, index] {
                // Closing comes first, so that listeners to the new value find the dropdown closed
                // and may open it again.
                Hide();
                SetValue(index);
            }))
            .AddTo(toggle->Lifetime());
    }
    list->SetActive(true);
    list->SetSortingOrder(LIST_ORDER);
}

void Dropdown::Hide()
{
    // The blocker is empty when the list is closed, and the check in the loop skips it, so Hide
    // may be called at any time. Both members are emptied before anything is destroyed.
    shownRows.push_back(std::exchange(blocker, {}));
    for (const Handle<SceneObject>& object : std::exchange(shownRows, {})) {
        if (object) {
            object->SetActive(false);
            object->Destroy();
        }
    }
    list->SetActive(false);
}

void Dropdown::OnCreated()
{
    Selectable::OnCreated();
    list->SetActive(false);
    list->SetBlocksInput(true);
}

void Dropdown::OnDisable()
{
    Selectable::OnDisable();
    Hide();
}

void Dropdown::Set(int index, bool notify)
{
    // The order of min and max matters for an empty list: the upper limit is then -1, and max
    // lifts the result to 0.
    index = std::max(std::min(index, int(Item(*this).options().size()) - 1), 0);
    if (index == Value())
        return;
    Assign(Item(*this), "value", index);
    if (notify)
        valueChanged.OnNext(index);
}

} // namespace Tovrik
