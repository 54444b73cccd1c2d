#pragma once

#include "engine/Input.h"
#include "engine/qt/Node.h"

#include <set>

class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

namespace Tovrik {

/// Turns the window's mouse and key events into a finger's events on scene objects. Qt's own delivery is
/// left only the text inputs, which need it for their cursor and selection.
class InputRouter {
public:
    InputRouter();
    ~InputRouter();

    /// Throws `SceneError` when no application is running.
    static InputRouter& Current();

    /// Returns whether the event is to be kept from Qt.
    bool Route(QEvent& event);
    /// Ends the press or the drag in progress, without a click.
    void Cancel();
    void HandOverDrag(SceneObject& receiver);
    void ReleaseKeys() { HeldKeys.clear(); }
    void EndFrame() { PressedKeys.clear(); }

    bool Enabled = true;
    bool PointerHeld = false;
    PointerEvent Pointer;
    std::set<KeyCode> HeldKeys;
    std::set<KeyCode> PressedKeys;

private:
    bool RouteMouse(const QMouseEvent& event);
    void RouteWheel(const QWheelEvent& event);
    void RouteKey(const QKeyEvent& event);
    void Press();
    void Move();
    void Release();

    Handle<SceneObject> pressed;
    Handle<SceneObject> dragReceiver;
    bool dragging = false;
    bool pressedTextInput = false;
};

/// The Qt key that produces `key` on a US layout.
int ToQtKey(KeyCode key);
/// The native scan code of the place of `key` on the keyboard, as X11 and Wayland report it; 0 for none.
int ToScanCode(KeyCode key);

} // namespace Tovrik
