/*
 * Turns taps on a button into requests to the navigation service, or into the destruction of a
 * target object.
 */
#include "ui/navigation/NavButton.h"

#include "engine/widgets/Button.h"
#include "ui/navigation/ModalBase.h"

namespace Tovrik {

void NavButton::Start()
{
    if (!templateReference->empty())
        Require<Button>()->Clicked().Subscribe([this] { OnClick(); }).AddTo(Lifetime());
}

void NavButton::OnClick()
{
    if (!IsActiveAndEnabled())
        return;
    const Template source = Template::Require(*templateReference);
    if (!isModal && closeOnSecondClick && navigationService->IsTemplateShowing(source))
        navigationService->CloseWindow();
    else
        Create(source);
}

void NavButton::Create(const Template& source)
{
    if (!isModal) {
        navigationService->CreateWindow(source, useReplaceTransition);
        return;
    }
    // A refused request leaves nothing to fill in. If an open modal is handed out again, its
    // origin is replaced by this button's context.
    navigationService->CreateModal<ModalBase>(source).IfOpened([this](ModalBase& modal) {
        if (!context->empty())
            modal.SetOrigin(context);
    });
}

void CloseButton::OnCreated()
{
    Require<Button>()->Clicked().Subscribe([this] { Destroy(*target); }).AddTo(Lifetime());
}

} // namespace Tovrik
