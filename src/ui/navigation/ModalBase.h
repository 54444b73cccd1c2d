#pragma once

#include "engine/Injected.h"
#include "ui/navigation/INavigationService.h"

namespace Tovrik {

class Button;
enum class NavResult;

enum class ModalStackingType {
    /// Has a tint of its own under it.
    Tint,
    /// Has the iris wipe under it.
    VerticalWipe,
    /// Waits, hidden, until no other modal is open.
    DoNotStack
};

/// The base of every dialog. It is made hidden, shows once the navigation service has registered it, and
/// after closing unregisters and destroys itself. The root's animations "Intro" and "Outro" play if it has
/// them. An override of a virtual calls the one here.
class ModalBase : public Component {
public:
    Setting<Tovrik::ModalStackingType> ModalStackingType{
        this, "modalStackingType", Tovrik::ModalStackingType::Tint, {"Tint", "VerticalWipe", "DoNotStack"}};
    Setting<bool> AllowDuplicateModals{this, "allowDuplicateModals"};
    Setting<bool> IgnoreBackButton{this, "ignoreBackButton"};
    /// What the analytics call this modal, and the place it was opened from.
    Setting<std::string> NavElementName{this, "navElementName"};
    Setting<std::string> NavOrigin{this, "navOrigin"};

    virtual void Init();
    virtual void OnModalRegistered();
    /// Takes no more taps from here on. Closing again does nothing.
    virtual void CloseModal();
    virtual void OnIntroFinished() {}
    virtual void OnOutroFinished();
    virtual void SetOrigin(std::string origin) { NavOrigin = std::move(origin); }

    bool IsClosing() const { return closing; }

    void SendClickNavAction();
    void SendCancelNavAction();
    void SendNavActionEvent(NavResult result);

protected:
    void OnCreated() override;

    /// Makes a tap on the button close the modal.
    void CloseOnClick(const Handle<Button>& button);
    /// The player's answer: runs `action`, if there is one, and closes. Only the first answer counts, and
    /// the action may open another modal of this kind.
    void CloseWith(std::function<void()> action);

    Injected<INavigationService> navigationService{this};

private:
    void BeginClosing();

    bool closing = false;
    bool outroStarted = false;
    bool finished = false;
    Subscription animationEnds;
};

/// The dimming under a modal. The navigation service keeps tints apart from its registered modals.
class TintModal final : public ModalBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Modals/TintModal";

    void OnOutroFinished() override { Object().Destroy(); }
};

/// A spinner that keeps the player waiting during a server call. Whoever opens it closes it.
class LoadingModal final : public ModalBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Modals/LoadingModal";
};

} // namespace Tovrik
