#pragma once

#include "engine/Component.h"
#include "engine/widgets/Graphic.h"
#include "runtime/Subject.h"

namespace Tovrik {

/// A finger neither hovers nor leaves a selection behind, so the engine itself reports only `Normal`,
/// `Pressed` and `Disabled`.
enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

/// The base of the controls: it knows whether it is pressed and whether it may be. The look is the
/// template's, bound to the item's `pressed` and `disabled`.
///
/// A derived class attached with `Behaviour { type: "Derived" }` takes the place of the item's own widget;
/// its hooks must then call those of its base.
class Selectable : public Component {
public:
    bool Interactable() const;
    void SetInteractable(bool interactable);
    /// Whether it answers the player: it is interactable and enabled, and so is every group above it.
    bool IsUsable() const;
    SelectionState CurrentSelectionState() const { return state; }

    /// The graphic that stands for the control: the item's `targetGraphic`, else its first child with one.
    Handle<Graphic> TargetGraphic() const;

    /// These three come whether or not the control is usable.
    Observable<PointerEvent> PointerDown() const { return Object().PointerDown(); }
    Observable<PointerEvent> PointerUp() const { return Object().PointerUp(); }
    Observable<PointerEvent> PointerClicked() const { return Object().Clicked(); }

protected:
    void OnCreated() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    /// At each change, and each time the control appears; `instant` is set when nobody saw the state before.
    virtual void OnStateChanged(SelectionState /*state*/, bool /*instant*/) {}
    /// A click while it is usable.
    virtual void OnClicked() {}
    /// Whether it stops the pointer from the start, or only once it is interactable.
    virtual bool ListensWhileDisabled() const { return true; }
    /// Runs once, when it starts to listen.
    virtual void Listen();

private:
    void RefreshState(bool instant);

    SelectionState state = SelectionState::Normal;
    bool held = false;
    bool listening = false;
};

class Button : public Selectable {
public:
    /// Each click while the button is usable.
    Observable<Unit> Clicked() const { return clicked; }
    /// Clicks it from code, if it is usable and active.
    void Click();

protected:
    void OnClicked() override { clicked.OnNext({}); }

private:
    Subject<Unit> clicked;
};

} // namespace Tovrik
