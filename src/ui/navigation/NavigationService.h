/*
 * Declares the service that tracks which window and modals are on screen, and keeps its state in
 * one place for the whole user interface. There is room for one current window, while modals,
 * tints and waiting modals each have a list of their own. Callers read names and flags through
 * const references to reactive properties, so they can watch them but not set them; tracking is
 * the exception, since SetTrackingEnabled lets a caller switch it. The using-declarations keep the
 * base class's other overloads visible, which the overrides here would otherwise hide.
 */
#pragma once

#include "ui/navigation/INavigationService.h"
#include "ui/navigation/IrisWipeController.h"

#include <deque>
#include <vector>

namespace Tovrik {

class QelLogger;
class Window;

/// Keeps the window, the modals and their tints, and hands out rising draw orders so that each new layer
/// lies above the last. The orders start again once nothing is left.
class NavigationService final : public INavigationService {
public:
    static constexpr int DRAW_ORDER_BASE = 20;

    NavigationService();

    using INavigationService::CreateModal;
    using INavigationService::CreateWindow;
    using INavigationService::IsModalOrWindowActive;

    bool ModalOpen() const override;
    // There is a single handle, so a new window takes the place of the old one here even if the
    // old one is still sliding out.
    bool WindowOpen() const override { return static_cast<bool>(currentWindow); }
    bool ModalClosableWithBackButton() const override;
    const ReactiveProperty<std::string>& CurrentWindowName() const override { return currentWindowName; }
    const ReactiveProperty<std::string>& CurrentModalName() const override { return currentModalName; }
    const ReactiveProperty<bool>& IsTrackingAllowedModals() const override { return isTrackingAllowedModals; }
    const ReactiveProperty<bool>& IsOnRoot() const override { return isOnRoot; }
    Observable<Unit> ModalOpened() const override { return modalOpened; }

    void CloseModal() override;
    void CloseWindow() override;
    bool IsTemplateShowing(const Template& source) const override;
    MaybeModal<SceneObject> CreateModal(const Template& source) override;
    MaybeModal<SceneObject> CreateModal(std::string_view path) override;
    void CreateWindow(const Template& source, bool replaceTransition,
                      std::function<void(SceneObject&)> onWindowCreated = {}) override;
    bool IsModalOrWindowActive(const Template& source, bool checkIsOnTop = false) const override;
    bool IsModalOrWindowActive(std::string_view name, bool checkIsOnTop = false) const override;

    void EnableAndAddToTracking(const Template& source) override;
    void RemoveModalOrWindowFromTracking(const Template& source) override;
    bool IsTracking() const override { return isTrackingAllowedModals.Value(); }
    // Flips the flag alone; the list of allowed templates stays as it is.
    void SetTrackingEnabled(bool enabled) override { isTrackingAllowedModals.Set(enabled); }
    void EndTracking() override;

    void RegisterModal(Handle<ModalBase> modal) override;
    void UnregisterModal(Handle<ModalBase> modal) override;
    bool IsMainWindow(std::string_view windowName) const override;

private:
    bool IsAnyActive(const std::function<bool(const SceneObject&)>& matches,
                     bool checkIsOnTop) const override;
    bool IsListed(const Template& source) const;
    Handle<ModalBase> TopModal() const;
    Handle<ModalBase> GetExistingModal(const Template& source) const;
    void ForgetDestroyed();
    void CreateBackdrop(const ModalBase& modal, const Template& source);
    void CreateTint();
    void RemoveTint();
    void ShowWindow(const Template& source, bool replaceTransition);
    void SetMainCanvasAlpha(float alpha);

    // A reference, so the logger has to outlive the service, and the service cannot be assigned.
    QelLogger& logger;
    Subject<Unit> modalOpened;
    ReactiveProperty<std::string> currentWindowName;
    ReactiveProperty<std::string> currentModalName;
    // Starts true, which matches a service that has neither window nor modal yet.
    ReactiveProperty<bool> isOnRoot{true};
    ReactiveProperty<bool> isTrackingAllowedModals{false};
    Template currentTemplate;
    // Handles do not own what they point at. One tests false after its object is destroyed, so
    // check it before use, here and in the lists below.
    Handle<Window> currentWindow;
    std::vector<Handle<ModalBase>> activeModals;
    std::vector<Handle<ModalBase>> activeTints;
    std::deque<Handle<ModalBase>> pendingModals;
    std::vector<Template> allowedModalsOrWindows;
    Handle<SceneObject> mainCanvas;
    Template tintModalTemplate;
    IrisWipeController irisWipeController;
    int drawOrderIndex = DRAW_ORDER_BASE;
    // Declared last and so destroyed first: what is tied to it ends while the fields above still
    // exist. Add new fields before it.
    Lifetime lifetime;
};

} // namespace Tovrik
