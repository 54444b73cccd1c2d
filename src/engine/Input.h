#pragma once

#include "engine/Geometry.h"
#include "engine/Handle.h"
#include "runtime/Observable.h"

#include <string>

namespace Tovrik {

class SceneObject;

/// What the finger did. Positions and distances are in the world.
struct PointerEvent {
    Vector2 Position;
    /// The movement since the previous event; for the wheel, the distance to scroll.
    Vector2 Delta;
    Vector2 PressPosition;
    /// The topmost object under the finger when it went down.
    Handle<SceneObject> Hit;
};

/// Printable keys are numbered by their lower-case ASCII character.
// clang-format off
enum class KeyCode {
    None = 0, Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = 32, Minus = 45,
    Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Equals = 61, LeftBracket = 91, RightBracket = 93,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    UpArrow = 256, DownArrow, RightArrow, LeftArrow,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Shift, Control, Alt
};
// clang-format on

/// The name of the enumerator: "A", "Alpha1", "LeftArrow".
std::string KeyName(KeyCode key);

/// The finger and the keys. Pointer events themselves arrive on scene objects (`SceneObject::Clicked`).
struct Input {
    /// The switch for all pointer input. Switching it off ends a press or a drag without a click.
    static bool IsEnabled();
    static void SetEnabled(bool enabled);

    static Vector2 PointerPosition();
    static bool IsPointerHeld();
    /// Every press, whatever it lands on and even while input is switched off.
    static Observable<PointerEvent> PointerPressed();
    /// The object that a press at this point of the world would land on.
    static Handle<SceneObject> ObjectAt(Vector2 position);
    /// Ends the drag in progress and carries it on with `receiver`, which gets `DragBegan` at once.
    static void HandOverDrag(SceneObject& receiver);

    /// True for the one frame after the key went down. Escape is the back key.
    static bool WasKeyPressed(KeyCode key);
    static bool IsKeyHeld(KeyCode key);
    /// Whether any key went down this frame.
    static bool WasAnyKeyPressed();
    static bool IsAnyKeyHeld();
    static Observable<KeyCode> KeyPressed();
};

} // namespace Tovrik
