/*
 * Turns the selection of a toggle group into visible panels or a published message. The toggle's
 * position in `toggles` is the index into the other lists, so their order must match.
 */
#include "ui/widgets/TabGroup.h"

#include <algorithm>

namespace Tovrik {

void TabGroup::Start()
{
    if (!toggleGroup)
        toggleGroup = Require<ToggleGroup>();
    // Starting with the current selection brings the panels into line at once, without waiting for
    // a change.
    toggleGroup->Changed()
        .StartWith(toggleGroup->SelectedToggle())
        .Subscribe([this](const Handle<Toggle>& toggle) { OnToggleGroupChanged(toggle); })
        .AddTo(Lifetime());
}

void TabGroup::OnToggleGroupChanged(const Handle<Toggle>& toggle)
{
    // An unlisted toggle gives the number of toggles, which matches no panel as long as there are
    // no more panels than toggles.
    const auto chosen = static_cast<std::size_t>(std::ranges::find(*toggles, toggle) - toggles->begin());
    if (*targetType == ETargetType::Message) {
        if (chosen < messageIds->size())
            tabSelected.OnNext((*messageIds)[chosen]);
    } else {
        for (std::size_t i = 0; i < panels.size(); ++i) {
            if (*targetType == ETargetType::SceneObject) {
                panels[i]->SetActive(i == chosen);
            } else {
                panels[i]->SetGroupAlpha(i == chosen ? 1 : 0);
                panels[i]->SetReceivesInput(i == chosen);
            }
        }
    }
    // By depth and not by sibling order, which would move the tab in its row.
    if (selectedOnTop)
        for (const Handle<Toggle>& tab : toggles)
            tab->Object().SetProperty("z", tab == toggle ? 1 : 0);
}

} // namespace Tovrik
