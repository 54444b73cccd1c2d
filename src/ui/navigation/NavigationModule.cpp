/*
 * Connects the navigation code to the container and to the component registry that templates draw
 * on.
 */
#include "ui/navigation/NavigationModule.h"

#include "ui/navigation/GenericModals.h"
#include "ui/navigation/NavButton.h"
#include "ui/navigation/NavigationService.h"
#include "ui/navigation/SmallModals.h"
#include "ui/navigation/Window.h"

namespace Tovrik {

void BindNavigationModule(Container& container)
{
    // One instance serves all who inject the interface, so they share the same modal lists,
    // tutorial restrictions and draw order.
    container.Singleton<INavigationService, NavigationService>();
}

void RegisterNavigationComponents()
{
    RegisterComponents<ModalBase, TintModal, LoadingModal, Window, WindowSubElemTween, NavButton,
                       CloseButton>();
    RegisterComponents<PopupModal, QuestionModal, ConfirmationPopupModal, ShowOnceInfoModal>();
    RegisterComponents<PromotionModal, LeaveGameConfirmationModal, TimeHackRewardModal>();
}

} // namespace Tovrik
