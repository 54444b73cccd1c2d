#include "ui/widgets/QelToggle.h"

namespace Tovrik {

void QelToggle::OnCreated()
{
    Toggle::OnCreated();
    Value().Subscribe([this](bool on) { OnValueChanged(on); }).AddTo(Lifetime());
}

void QelToggle::OnValueChanged(bool on)
{
    if (go_Selected)
        go_Selected->SetActive(on);
    if (go_Unselected)
        go_Unselected->SetActive(!on);
}

void QelToggle::ApplyTheme(std::shared_ptr<const QelButtonTheme> theme)
{
    if (!theme)
        return;
    look.Theme = std::move(theme);
    DoThemeColor(CurrentSelectionState());
}

void QelToggle::OnStateChanged(SelectionState state, bool instant)
{
    if (look.Theme)
        DoThemeColor(state);
    else if (!keepColors)
        DoDefaultColor(state);
    look.DoScaleTween(Object(), state, instant);
}

void ImageToggle::OnCreated()
{
    Require<Toggle>()->Value().Subscribe([this](bool on) { OnValueChanged(on); }).AddTo(Lifetime());
}

} // namespace Tovrik
