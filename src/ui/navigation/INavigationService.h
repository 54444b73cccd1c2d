#pragma once

#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "runtime/ReactiveProperty.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace Tovrik {

class ModalBase;

namespace NavigationConstants {
/// Seconds that callers wait before they open a modal by themselves.
inline constexpr float MODAL_DELAY = 0.5f;
inline constexpr const char* LTE_HUB_WINDOW_NAME = "Lte Hub";
inline constexpr const char* RESEARCHER_WINDOW_NAME = "Medal Gallery";
inline constexpr const char* STORE_WINDOW_NAME = "Store";
inline constexpr const char* TRADE_WINDOW_NAME = "TradeModal";
inline constexpr const char* SPEC_OPS_WINDOW_NAME = "SpecOpsWindow";
inline constexpr std::array MainWindowNames{STORE_WINDOW_NAME, RESEARCHER_WINDOW_NAME, TRADE_WINDOW_NAME,
                                            LTE_HUB_WINDOW_NAME, SPEC_OPS_WINDOW_NAME};
} // namespace NavigationConstants

/// The answer to a request for a modal, which a running tutorial may refuse. It has no `->`, so that no
/// caller can forget that. Whoever waits for the modal to close must go on by itself after a refusal.
template <class T>
class MaybeModal {
public:
    MaybeModal() = default;
    explicit MaybeModal(Handle<T> modal) : modal(std::move(modal)) {}

    explicit operator bool() const { return static_cast<bool>(modal); }

    /// Calls `fill(T&)` if there is a modal, and tells whether there was.
    template <class Function>
    bool IfOpened(Function fill) const
    {
        if (!modal)
            return false;
        fill(*modal);
        return true;
    }

    /// For keeping the modal: `if (const auto modal = navigation->CreateModal<X>().OrNone())`.
    [[nodiscard]] Handle<T> OrNone() const { return modal; }

private:
    Handle<T> modal;
};

/// The one authority over what lies on top of the main screen: at most one window, and above it a stack of
/// modals. A tutorial restricts what may be opened by "tracking" a list of allowed templates.
class INavigationService {
public:
    virtual ~INavigationService() = default;

    /// Tints and queued modals do not count.
    virtual bool ModalOpen() const = 0;
    virtual bool WindowOpen() const = 0;
    virtual bool ModalClosableWithBackButton() const = 0;
    virtual const ReactiveProperty<std::string>& CurrentWindowName() const = 0;
    /// The modal registered last. It stays, even after that one has closed, until all have.
    virtual const ReactiveProperty<std::string>& CurrentModalName() const = 0;
    virtual const ReactiveProperty<bool>& IsTrackingAllowedModals() const = 0;
    virtual const ReactiveProperty<bool>& IsOnRoot() const = 0;
    /// After each new modal has been made; not when an open one is handed out again.
    virtual Observable<Unit> ModalOpened() const = 0;

    /// Closes the top modal.
    virtual void CloseModal() = 0;
    /// Does nothing for a window on the tutorial's list.
    virtual void CloseWindow() = 0;
    /// Whether this is the current window's template.
    virtual bool IsTemplateShowing(const Template& source) const = 0;

    /// Opens a modal, or hands out the open one unless its template allows duplicates.
    virtual MaybeModal<SceneObject> CreateModal(const Template& source) = 0;
    virtual MaybeModal<SceneObject> CreateModal(std::string_view path) = 0;

    template <class T>
    MaybeModal<T> CreateModal(const Template& source)
    {
        return Typed<T>(CreateModal(source));
    }
    template <class T>
    MaybeModal<T> CreateModal(std::string_view path = T::TEMPLATE_PATH)
    {
        return Typed<T>(CreateModal(path));
    }

    /// Shows a window. With `replaceTransition` it slides in while the current one slides out, otherwise
    /// after it. The callback gets the window once it exists, and is not called after a refusal.
    virtual void CreateWindow(const Template& source, bool replaceTransition,
                              std::function<void(SceneObject&)> onWindowCreated = {}) = 0;

    template <class T>
    void CreateWindow(const Template& source, bool replaceTransition,
                      std::function<void(T&)> onWindowCreated = {})
    {
        CreateWindow(source, replaceTransition, [onWindowCreated](SceneObject& window) {
            if (onWindowCreated)
                onWindowCreated(*window.Require<T>());
        });
    }
    template <class T>
    void CreateWindow(std::string_view path, bool replaceTransition,
                      std::function<void(T&)> onWindowCreated = {})
    {
        CreateWindow<T>(Template::Require(path), replaceTransition, std::move(onWindowCreated));
    }

    virtual bool IsModalOrWindowActive(const Template& source, bool checkIsOnTop = false) const = 0;
    /// A window goes by its `WindowName`, a modal by the name of its template.
    virtual bool IsModalOrWindowActive(std::string_view name, bool checkIsOnTop = false) const = 0;
    template <class T>
    bool IsModalOrWindowActive(bool checkIsOnTop = false) const
    {
        return IsAnyActive([](const SceneObject& root) { return static_cast<bool>(root.Get<T>()); },
                           checkIsOnTop);
    }

    /// Switches tracking on, even for an empty template.
    virtual void EnableAndAddToTracking(const Template& source) = 0;
    virtual void RemoveModalOrWindowFromTracking(const Template& source) = 0;
    virtual bool IsTracking() const = 0;
    virtual void SetTrackingEnabled(bool enabled) = 0;
    /// Empties the list and switches tracking off.
    virtual void EndTracking() = 0;

    /// For `ModalBase` alone.
    virtual void RegisterModal(Handle<ModalBase> modal) = 0;
    virtual void UnregisterModal(Handle<ModalBase> modal) = 0;

    virtual bool IsMainWindow(std::string_view windowName) const = 0;

protected:
    virtual bool IsAnyActive(const std::function<bool(const SceneObject&)>& matches,
                             bool checkIsOnTop) const = 0;

private:
    template <class T>
    static MaybeModal<T> Typed(const MaybeModal<SceneObject>& opened)
    {
        const Handle<SceneObject> root = opened.OrNone();
        return MaybeModal<T>(root ? root->Get<T>() : Handle<T>());
    }
};

} // namespace Tovrik
