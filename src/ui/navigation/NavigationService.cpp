/*
 * Keeps one current window, a list of registered modals, a queue of waiting ones and a list of
 * tints, and decides from them what may open. CreateModal checks the tutorial's list, places the
 * backdrop and calls the modal's Init, which comes back through RegisterModal. A closing modal
 * ends in UnregisterModal, which releases its backdrop and lets in the next queued modal. Windows
 * go separately from CreateWindow to ShowWindow. A growing draw order puts new tints and modals
 * above earlier ones, and returns to its base when none are left.
 */
#include "ui/navigation/NavigationService.h"

#include "core/logging/QelLogger.h"
#include "engine/Scenes.h"
#include "ui/navigation/ModalBase.h"
#include "ui/navigation/Window.h"

#include <algorithm>

namespace Tovrik {
namespace {

bool Wipes(const Handle<ModalBase>& modal)
{
    return modal && *modal->ModalStackingType == ModalStackingType::VerticalWipe;
}

// Finds the newest modal of that name that may be shared. One that is closing does not count, so a
// request made during its outro gets a fresh instance.
template <class List>
Handle<ModalBase> LastReusable(const List& modals, const std::string& name)
{
    Handle<ModalBase> found;
    for (const Handle<ModalBase>& modal : modals)
        if (modal && modal->Object().Name() == name && !*modal->AllowDuplicateModals && !modal->IsClosing())
            found = modal;
    return found;
}

} // namespace

NavigationService::NavigationService()
    : logger(QelLogger::GetLogger<NavigationService>()),
      tintModalTemplate(Template::Require(TintModal::TEMPLATE_PATH))
{}

bool NavigationService::ModalOpen() const
{
    return static_cast<bool>(TopModal());
}

bool NavigationService::ModalClosableWithBackButton() const
{
    const Handle<ModalBase> top = TopModal();
    return top && !*top->IgnoreBackButton;
}

Handle<ModalBase> NavigationService::TopModal() const
{
    // Goes from the newest back and skips handles whose object is gone, so a list of nothing but
    // dead entries counts as no open modal.
    for (auto modal = activeModals.rbegin(); modal != activeModals.rend(); ++modal)
        if (*modal)
            return *modal;
    return {};
}

// A change of scene takes modals away without closing them. Their entries must not hold up later ones.
void NavigationService::ForgetDestroyed()
{
    const auto isGone = [](const Handle<ModalBase>& modal) { return !modal; };
    if (std::erase_if(activeModals, isGone) > 0)
        logger.Error("A null modal was found in the activeModals list, removing.");
    std::erase_if(activeTints, isGone);
    std::erase_if(pendingModals, isGone);
}

MaybeModal<SceneObject> NavigationService::CreateModal(std::string_view path)
{
    if (path.empty()) {
        logger.Error("Cannot create a modal from an empty template path.");
        return {};
    }
    const Template source = Template::Load(path);
    if (!source) {
        logger.Error("Cannot create a modal: there is no template at [{0}].", path);
        return {};
    }
    return CreateModal(source);
}

MaybeModal<SceneObject> NavigationService::CreateModal(const Template& source)
{
    if (!source) {
        logger.Error("Cannot create a modal from a missing template.");
        return {};
    }
    // The spinner is no place to go but a wait, such as a quit's save, that the player must see.
    if (IsTracking() && !IsListed(source) && source.Path() != LoadingModal::TEMPLATE_PATH) {
        logger.Warning("Navigation Tracking enabled, attempting to open an unallowed modal - " +
                       source.Name());
        return {};
    }
    // This must come before the backdrop is chosen, because CreateBackdrop tests whether
    // activeModals is empty and would take a dead entry for an open modal.
    ForgetDestroyed();
    if (const Handle<ModalBase> existing = GetExistingModal(source))
        return MaybeModal<SceneObject>(existing->Object());

    logger.Debug("Creating [{0}]", source.Name());
    // The instance comes first, so that a faulty template leaves no tint over the game.
    const Handle<SceneObject> instance = source.Instantiate();
    const Handle<ModalBase> modal = instance->Get<ModalBase>();
    if (!modal) {
        logger.Error("Cannot create a modal from [{0}], which has no ModalBase.", source.Name());
        instance->DestroyNow();
        return {};
    }
    // The backdrop comes before Init so that it is drawn underneath: if the index stands at n, the
    // tint takes n and the modal n + 1. It also has to see activeModals before this modal joins
    // it.
    CreateBackdrop(*modal, source);
    modal->Init();

    modalOpened.OnNext({});
    // Tested after the listeners have run, since one of them may already have closed the modal.
    if (!activeModals.empty() || !activeTints.empty())
        isOnRoot.Set(false);
    QelLogger::SetCommonProperty("LastModal:", source.Name());
    return MaybeModal<SceneObject>(instance);
}

Handle<ModalBase> NavigationService::GetExistingModal(const Template& source) const
{
    // The queue is searched as well, so asking twice for a waiting modal does not queue it twice.
    const Handle<ModalBase> open = LastReusable(activeModals, source.Name());
    return open ? open : LastReusable(pendingModals, source.Name());
}

void NavigationService::CreateBackdrop(const ModalBase& modal, const Template& source)
{
    // A wiping modal joins the shared wipe, which takes a new draw order just for its first
    // holder. A Tint modal gets a tint of its own, while a DoNotStack modal gets one only if no
    // modal is open. TintModal itself gets none, or tints would lie under tints.
    const ModalStackingType stacking = modal.ModalStackingType;
    if (stacking == ModalStackingType::VerticalWipe) {
        if (irisWipeController.NumReferences() == 0)
            irisWipeController.SetSortingOrder(drawOrderIndex++);
        irisWipeController.Show();
    } else if ((activeModals.empty() || stacking == ModalStackingType::Tint) &&
               source.Name() != tintModalTemplate.Name()) {
        CreateTint();
    }
}

void NavigationService::CreateTint()
{
    logger.Debug("Creating TintModal");
    const Handle<ModalBase> tint = tintModalTemplate.Instantiate<ModalBase>();
    tint->Object().SetSortingOrder(drawOrderIndex++);
    // Called directly and not through RegisterModal, so the tint stays out of activeModals and
    // never becomes the top modal.
    tint->OnModalRegistered();
    activeTints.push_back(tint);
    isOnRoot.Set(false);
}

void NavigationService::RemoveTint()
{
    logger.Debug("Removing TintModal");
    const Handle<ModalBase> tint = activeTints.back();
    // Needs a tint in the list. The newest is taken off first, since its own OnOutroFinished does
    // not unregister it.
    activeTints.pop_back();
    tint->CloseModal();
}

void NavigationService::RegisterModal(Handle<ModalBase> modal)
{
    if (!modal) {
        logger.Error("Modal is null, ignoring registration.");
        return;
    }
    const std::string name = modal->Object().Name();
    // A queued modal stays hidden, as OnModalRegistered is not called until UnregisterModal
    // registers it again.
    if (ModalOpen() && *modal->ModalStackingType == ModalStackingType::DoNotStack) {
        pendingModals.push_back(modal);
        logger.Trace("Queueing [{0}]", name);
        return;
    }
    modal->Object().SetSortingOrder(drawOrderIndex++);
    // Listed before it is told, so that UnregisterModal finds it if it closes at once.
    activeModals.push_back(modal);
    modal->OnModalRegistered();
    currentModalName.Set(name);
    logger.Trace("Registering [{0}]", name);
}

void NavigationService::UnregisterModal(Handle<ModalBase> modal)
{
    if (!modal) {
        logger.Warning("Tried to unregister a null modal.");
        return;
    }
    logger.Trace("Unregistering [{0}]", modal->Object().Name());
    ForgetDestroyed();
    std::erase(pendingModals, modal);
    // A modal that was only waiting holds no wipe or tint, so nothing needs releasing.
    if (std::erase(activeModals, modal) == 0)
        return;
    // Balances the Show from CreateBackdrop; the wipe stays while another modal still holds it.
    if (Wipes(modal))
        irisWipeController.Hide();

    // The longest waiting modal enters before the tints are counted, so it can take over the tint.
    // If A closes over one tint and B was queued, one modal is left for one tint and the tint
    // stays.
    if (activeModals.empty() && !pendingModals.empty()) {
        const Handle<ModalBase> next = pendingModals.front();
        pendingModals.pop_front();
        RegisterModal(next);
    }
    // Modals that wipe need no tint. With two tinted modals and one that wipes, closing a tinted
    // one gives 2 - 1 = 1 < 2 and a tint goes; closing the wiping one gives 2 - 0 = 2 and both
    // stay.
    if (std::ssize(activeModals) - std::ranges::count_if(activeModals, Wipes) < std::ssize(activeTints))
        RemoveTint();
    if (activeModals.empty() && activeTints.empty()) {
        drawOrderIndex = DRAW_ORDER_BASE;
        isOnRoot.Set(!WindowOpen());
        // Whoever waited for the root may have opened the next modal by now.
        if (activeModals.empty())
            currentModalName.Set("");
    }
}

void NavigationService::CloseModal()
{
    if (const Handle<ModalBase> top = TopModal()) {
        top->CloseModal();
    } else if (!WindowOpen()) {
        drawOrderIndex = DRAW_ORDER_BASE;
        isOnRoot.Set(true);
    }
}

void NavigationService::CreateWindow(const Template& source, bool replaceTransition,
                                     std::function<void(SceneObject&)> onWindowCreated)
{
    if (IsTracking() && !IsListed(source)) {
        logger.Warning("Navigation Tracking enabled, attempting to open a disallowed window");
        return;
    }
    // Reads currentWindow when it runs, so after a delayed change it passes on the new window and
    // not the old one. If the template is already showing, the callback gets the existing window.
    const auto report = [this, onWindowCreated] {
        if (onWindowCreated && currentWindow)
            onWindowCreated(currentWindow->Object());
    };

    if (!IsTemplateShowing(source)) {
        if (currentWindow && !replaceTransition) {
            // The template is captured by copy, because the caller's reference may be gone by the
            // time the outro ends.
            currentWindow->PlayOutroAnim(lifetime.Guard([this, source, report] {
                ShowWindow(source, false);
                report();
            }),
                                         false);
            return;
        }
        if (currentWindow)
            currentWindow->PlayOutroAnim({}, true);
        ShowWindow(source, replaceTransition);
    }
    report();
}

void NavigationService::ShowWindow(const Template& source, bool replaceTransition)
{
    const Handle<SceneObject> instance = source.Instantiate();
    const Handle<Window> window = instance->Get<Window>();
    // Checked before the current window is replaced, so a faulty template leaves the service's
    // record of it unchanged.
    if (!window) {
        instance->DestroyNow();
        throw SceneError("The specified object [" + source.Name() + "] has no Window component.");
    }
    currentTemplate = source;
    currentWindow = window;
    window->PlayIntroAnim(replaceTransition);
    // The main canvas is hidden only after the intro has finished and returns as soon as the outro
    // starts, so it is there to see while the window moves.
    if (window->HideBackground) {
        window->OutroAnimStarted().First().Subscribe([this] { SetMainCanvasAlpha(1); }).AddTo(lifetime);
        window->IntroAnimCompleted().First().Subscribe([this] { SetMainCanvasAlpha(0); }).AddTo(lifetime);
    }
    currentWindowName.Set(window->WindowName);
    isOnRoot.Set(!WindowOpen() && !ModalOpen());
}

void NavigationService::SetMainCanvasAlpha(float alpha)
{
    // The handle empties when the canvas is destroyed, and the next call then looks for a new one.
    if (!mainCanvas)
        mainCanvas = Scenes::FindByTag("MainCanvas");
    if (mainCanvas)
        mainCanvas->SetGroupAlpha(alpha);
}

void NavigationService::CloseWindow()
{
    // HandleClose is asked last, so a listed window never gets the request. If it returns true,
    // the window remains the current one.
    if (!currentWindow || IsListed(currentTemplate) || currentWindow->HandleClose())
        return;
    // Forgotten before anybody is told, since a listener may open the next window.
    currentTemplate = {};
    currentWindow = {};
    currentWindowName.Set("");
    ForgetDestroyed();
    if (activeModals.empty() && activeTints.empty()) {
        drawOrderIndex = DRAW_ORDER_BASE;
        isOnRoot.Set(!WindowOpen());
    }
}

bool NavigationService::IsTemplateShowing(const Template& source) const
{
    return currentWindow && source == currentTemplate;
}

bool NavigationService::IsModalOrWindowActive(const Template& source, bool checkIsOnTop) const
{
    if (!source) {
        logger.Warning("A missing template counts as not active.");
        return false;
    }
    return IsModalOrWindowActive(source.Name(), checkIsOnTop);
}

bool NavigationService::IsModalOrWindowActive(std::string_view name, bool checkIsOnTop) const
{
    return IsAnyActive(
        [name](const SceneObject& root) {
            const Handle<Window> window = root.Get<Window>();
            return (window ? *window->WindowName : root.Name()) == name;
        },
        checkIsOnTop);
}

bool NavigationService::IsAnyActive(const std::function<bool(const SceneObject&)>& matches,
                                    bool checkIsOnTop) const
{
    // A window is on top only while no modal is open. Queued modals and tints are not searched.
    if (currentWindow && matches(currentWindow->Object()))
        return !checkIsOnTop || !ModalOpen();
    for (const Handle<ModalBase>& modal : activeModals)
        if (modal && matches(modal->Object()))
            return !checkIsOnTop || modal == TopModal();
    return false;
}

bool NavigationService::IsListed(const Template& source) const
{
    return std::ranges::find(allowedModalsOrWindows, source) != allowedModalsOrWindows.end();
}

void NavigationService::EnableAndAddToTracking(const Template& source)
{
    // Keeps missing templates and duplicates out of the list.
    if (source && !IsListed(source))
        allowedModalsOrWindows.push_back(source);
    SetTrackingEnabled(true);
}

void NavigationService::RemoveModalOrWindowFromTracking(const Template& source)
{
    // Tracking stays on even if the list is now empty; until EndTracking or
    // SetTrackingEnabled(false), new requests are then refused, except for the LoadingModal.
    std::erase(allowedModalsOrWindows, source);
}

void NavigationService::EndTracking()
{
    allowedModalsOrWindows.clear();
    SetTrackingEnabled(false);
}

bool NavigationService::IsMainWindow(std::string_view windowName) const
{
    // Compares the text and not the pointers, because windowName is a string_view; upper and lower
    // case must match.
    return std::ranges::count(NavigationConstants::MainWindowNames, windowName) > 0;
}

} // namespace Tovrik
