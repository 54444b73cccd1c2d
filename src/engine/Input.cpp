/*
 * Turns Qt's window events into signals on scene objects and into key state. `Route` sorts the
 * events, and the mouse path finds the topmost item under the pointer, then its nearest ancestor
 * that listens. A press chooses the receivers of the click and of the drag; moves and the release
 * act on these until `Cancel` drops them. The `Input` functions that read or change state go
 * through the one live router, while the two streams live apart from it.
 */
#include "engine/Input.h"

#include "engine/EngineLog.h"
#include "engine/qt/InputRouter.h"
#include "engine/qt/Placement.h"
#include "engine/qt/Stage.h"

#include <fmt/format.h>
#include <ranges>

namespace Tovrik {
namespace {

// How far the pointer must get from where it was pressed before a drag begins. Until then a
// release can still click.
constexpr float DRAG_THRESHOLD = 16;
/// Canvas units for each eighth of a degree; a notch of the wheel is 120 of those.
constexpr float WHEEL_STEP = 1;

struct NamedKey {
    KeyCode Code;
    int QtKey;
    const char* Name;
};

// Lookups take the first match, so the order matters: both `Key_Return` and `Key_Enter` lead to
// `Return`, but `ToQtKey` turns `Return` into `Key_Return`.
constexpr NamedKey NAMED_KEYS[] = {
    {KeyCode::Backspace, Qt::Key_Backspace, "Backspace"},
    {KeyCode::Tab, Qt::Key_Tab, "Tab"},
    {KeyCode::Return, Qt::Key_Return, "Return"},
    {KeyCode::Return, Qt::Key_Enter, "Return"},
    {KeyCode::Escape, Qt::Key_Escape, "Escape"},
    {KeyCode::Space, Qt::Key_Space, "Space"},
    {KeyCode::Minus, Qt::Key_Minus, "Minus"},
    {KeyCode::Equals, Qt::Key_Equal, "Equals"},
    {KeyCode::LeftBracket, Qt::Key_BracketLeft, "LeftBracket"},
    {KeyCode::RightBracket, Qt::Key_BracketRight, "RightBracket"},
    {KeyCode::Delete, Qt::Key_Delete, "Delete"},
    {KeyCode::UpArrow, Qt::Key_Up, "UpArrow"},
    {KeyCode::DownArrow, Qt::Key_Down, "DownArrow"},
    {KeyCode::RightArrow, Qt::Key_Right, "RightArrow"},
    {KeyCode::LeftArrow, Qt::Key_Left, "LeftArrow"},
    {KeyCode::Shift, Qt::Key_Shift, "Shift"},
    {KeyCode::Control, Qt::Key_Control, "Control"},
    {KeyCode::Alt, Qt::Key_Alt, "Alt"},
};

/// Where the keys lie on a keyboard, by Linux's key numbers, which X11 and Wayland report 8 higher as the
/// native scan code. A key is known by its place, so that the shortcuts work on any layout.
constexpr int SCAN_CODE_OFFSET = 8;
// Keys that exist twice are listed twice, and `ToScanCode` finds the first: `Return` is 28, not
// 96, and gives 36.
constexpr std::pair<int, KeyCode> PHYSICAL_KEYS[] = {
    {1, KeyCode::Escape},       {2, KeyCode::Alpha1},       {3, KeyCode::Alpha2},
    {4, KeyCode::Alpha3},       {5, KeyCode::Alpha4},       {6, KeyCode::Alpha5},
    {7, KeyCode::Alpha6},       {8, KeyCode::Alpha7},       {9, KeyCode::Alpha8},
    {10, KeyCode::Alpha9},      {11, KeyCode::Alpha0},      {12, KeyCode::Minus},
    {13, KeyCode::Equals},      {14, KeyCode::Backspace},   {15, KeyCode::Tab},
    {16, KeyCode::Q},           {17, KeyCode::W},           {18, KeyCode::E},
    {19, KeyCode::R},           {20, KeyCode::T},           {21, KeyCode::Y},
    {22, KeyCode::U},           {23, KeyCode::I},           {24, KeyCode::O},
    {25, KeyCode::P},           {26, KeyCode::LeftBracket}, {27, KeyCode::RightBracket},
    {28, KeyCode::Return},      {29, KeyCode::Control},     {30, KeyCode::A},
    {31, KeyCode::S},           {32, KeyCode::D},           {33, KeyCode::F},
    {34, KeyCode::G},           {35, KeyCode::H},           {36, KeyCode::J},
    {37, KeyCode::K},           {38, KeyCode::L},           {42, KeyCode::Shift},
    {44, KeyCode::Z},           {45, KeyCode::X},           {46, KeyCode::C},
    {47, KeyCode::V},           {48, KeyCode::B},           {49, KeyCode::N},
    {50, KeyCode::M},           {54, KeyCode::Shift},       {56, KeyCode::Alt},
    {57, KeyCode::Space},       {59, KeyCode::F1},          {60, KeyCode::F2},
    {61, KeyCode::F3},          {62, KeyCode::F4},          {63, KeyCode::F5},
    {64, KeyCode::F6},          {65, KeyCode::F7},          {66, KeyCode::F8},
    {67, KeyCode::F9},          {68, KeyCode::F10},         {87, KeyCode::F11},
    {88, KeyCode::F12},         {96, KeyCode::Return},      {97, KeyCode::Control},
    {100, KeyCode::Alt},        {103, KeyCode::UpArrow},    {105, KeyCode::LeftArrow},
    {106, KeyCode::RightArrow}, {108, KeyCode::DownArrow},  {111, KeyCode::Delete},
};

// Set for as long as a router lives, and not owned.
InputRouter* router = nullptr;

// Made at first use and kept apart from the router, so subscribing needs no running application.
Subject<PointerEvent>& Presses()
{
    static Subject<PointerEvent> presses;
    return presses;
}

Subject<KeyCode>& KeyPresses()
{
    static Subject<KeyCode> presses;
    return presses;
}

// Counts from the start of a run of keys, so letters, digits and function keys must each be
// numbered without gaps.
int Distance(KeyCode key, KeyCode first)
{
    return static_cast<int>(key) - static_cast<int>(first);
}

KeyCode FromQtKey(int key)
{
    // With Shift held Qt reports the symbol, while shortcuts are bound to the key under it.
    constexpr std::string_view SHIFTED = ")!@#$%^&*(_+{}";
    // Paired with the string above by index: `_` is at 10 and becomes `-`. The two must stay
    // equally long.
    constexpr std::string_view PLAIN = "0123456789-=[]";
    // Without the limit, `Key_Control`, 0x01000021, would be cut down to `!` and read as the key
    // 1.
    if (const std::size_t index = key < 128 ? SHIFTED.find(static_cast<char>(key)) : SHIFTED.npos;
        index != SHIFTED.npos)
        key = static_cast<unsigned char>(PLAIN[index]);

    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return static_cast<KeyCode>(key);
    // Qt numbers letters by their capitals and `KeyCode` by the small ones: `Key_C` is 67 and
    // gives 99.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return static_cast<KeyCode>(key - Qt::Key_A + 'a');
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return static_cast<KeyCode>(key - Qt::Key_F1 + static_cast<int>(KeyCode::F1));
    const auto named = std::ranges::find(NAMED_KEYS, key, &NamedKey::QtKey);
    return named == std::end(NAMED_KEYS) ? KeyCode::None : named->Code;
}

/// By its place on the keyboard when the platform tells it, else by what it prints.
KeyCode FromKeyEvent(const QKeyEvent& event)
{
    // A platform that tells no scan code reports 0, which becomes -8, matches no row and falls
    // through to the Qt key.
    const auto scanCode = static_cast<int>(event.nativeScanCode()) - SCAN_CODE_OFFSET;
    const auto physical = std::ranges::find(PHYSICAL_KEYS, scanCode, &std::pair<int, KeyCode>::first);
    return physical != std::end(PHYSICAL_KEYS) ? physical->second : FromQtKey(event.key());
}

// Asks by class name, because Qt keeps these classes private. Null is no text input.
bool IsTextInput(const QQuickItem* item)
{
    return item && (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"));
}

bool StopsPointer(const QQuickItem* item, QPointF point)
{
    // A `HitTest` that refuses the point overrules everything else, even a text input.
    // `BlocksInput`, where set, goes before the item's `blocksInput` property, and an item without
    // that property lets the pointer through.
    const Node* node = Node::Find(item);
    if (node && node->HitTest && !node->HitTest(point))
        return false;
    if (IsTextInput(item) || (node && node->StopsPointer()))
        return true;
    return node && node->BlocksInput ? *node->BlocksInput : item->property("blocksInput").toBool();
}

/// The children of `item` in the order that they are drawn: by their `z`, and as they come where it is equal.
QList<QQuickItem*> PaintOrder(const QQuickItem* item)
{
    QList<QQuickItem*> children = item->childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    return children;
}

// Searches depth first, with the child drawn last tried first and the item itself after its
// children. `point` is in the item's own coordinates. Hidden or disabled items take their whole
// subtree out of the search.
QQuickItem* TopmostAt(QQuickItem* item, QPointF point)
{
    if (!item->isVisible() || !item->isEnabled())
        return nullptr;
    const bool inside = QRectF({}, item->size()).contains(point);
    // Only a clipping item ends the search here, since children of any other may reach outside it
    // and still be hit.
    if (item->clip() && !inside)
        return nullptr;

    const QList<QQuickItem*> children = PaintOrder(item);
    for (QQuickItem* child : children | std::views::reverse) {
        // An item scaled to nothing has no inverse and is skipped.
        const QTransform toParent = child->itemTransform(item, nullptr);
        if (QQuickItem* hit =
                toParent.isInvertible() ? TopmostAt(child, toParent.inverted().map(point)) : nullptr)
            return hit;
    }
    return inside && StopsPointer(item, point) ? item : nullptr;
}

// Climbs from the hit to the nearest object that hears one of the wanted signals, so a press on a
// label inside a button reaches the button. Empty when nobody listens.
Handle<SceneObject> Receiver(const Handle<SceneObject>& hit, std::initializer_list<PointerSignal> wanted)
{
    for (const QQuickItem* item = hit ? ItemOf(*hit) : nullptr; item; item = ParentOf(item)) {
        const Node* node = Node::Find(item);
        if (node && std::ranges::any_of(wanted, [node](PointerSignal signal) { return node->Hears(signal); }))
            return node->Object;
    }
    return {};
}

// Any of the three signals makes an object the receiver, so one object gets the whole press, even
// if it hears only part of it.
Handle<SceneObject> PressReceiver(const Handle<SceneObject>& hit)
{
    return Receiver(hit, {PointerSignal::Down, PointerSignal::Up, PointerSignal::Click});
}

// The receiver and the event are taken by value, because a handler can change the router's own
// copies, for example by turning input off.
void Send(Handle<SceneObject> receiver, PointerSignal signal, PointerEvent event)
{
    if (!receiver)
        return;
    if (const auto& subject = receiver->Internals().Pointer[static_cast<std::size_t>(signal)])
        EngineLog::Guard("A pointer event on " + receiver->Path(), [&] { subject->OnNext(event); });
}

Vector2 WorldPoint(const QSinglePointEvent& event)
{
    return CanvasToWorld(Stage::Current().Canvas().mapFromScene(event.position()));
}

} // namespace

// Gives 0 for a key without a listed place.
int ToScanCode(KeyCode key)
{
    const auto physical = std::ranges::find(PHYSICAL_KEYS, key, &std::pair<int, KeyCode>::second);
    return physical == std::end(PHYSICAL_KEYS) ? 0 : physical->first + SCAN_CODE_OFFSET;
}

int ToQtKey(KeyCode key)
{
    if (key >= KeyCode::A && key <= KeyCode::Z)
        return Qt::Key_A + Distance(key, KeyCode::A);
    if (key >= KeyCode::F1 && key <= KeyCode::F12)
        return Qt::Key_F1 + Distance(key, KeyCode::F1);
    const auto named = std::ranges::find(NAMED_KEYS, key, &NamedKey::Code);
    // Digits are not in the table. Their number passes unchanged, just as `FromQtKey` casts it.
    return named == std::end(NAMED_KEYS) ? static_cast<int>(key) : named->QtKey;
}

std::string KeyName(KeyCode key)
{
    if (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9)
        return fmt::format("Alpha{}", Distance(key, KeyCode::Alpha0));
    if (key >= KeyCode::A && key <= KeyCode::Z)
        return {static_cast<char>('A' + Distance(key, KeyCode::A))};
    // The distance starts at 0, so `F5` is 4 away from `F1` and gets 1 added.
    if (key >= KeyCode::F1 && key <= KeyCode::F12)
        return fmt::format("F{}", Distance(key, KeyCode::F1) + 1);
    const auto named = std::ranges::find(NAMED_KEYS, key, &NamedKey::Code);
    return named == std::end(NAMED_KEYS) ? "None" : named->Name;
}

InputRouter::InputRouter()
{
    router = this;
}

InputRouter::~InputRouter()
{
    router = nullptr;
}

InputRouter& InputRouter::Current()
{
    if (!router)
        throw SceneError("No application is running");
    return *router;
}

// True claims the event. Keys are never claimed, and mouse events are not while the last press was
// on a text input, so that Qt can still edit the text.
bool InputRouter::Route(QEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: return RouteMouse(static_cast<QMouseEvent&>(event));
    // A window gets this on top of the second press, which has already been routed.
    case QEvent::MouseButtonDblClick: return !pressedTextInput;
    case QEvent::Wheel: RouteWheel(static_cast<QWheelEvent&>(event)); return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: RouteKey(static_cast<QKeyEvent&>(event)); return false;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        // Qt turns touches that nobody accepts into mouse events.
        event.ignore();
        return true;
    default: return false;
    }
}

bool InputRouter::RouteMouse(const QMouseEvent& event)
{
    const Vector2 position = WorldPoint(event);
    // Other buttons leave before `Pointer` changes, so they cannot disturb a press or a drag.
    if (event.type() != QEvent::MouseMove && event.button() != Qt::LeftButton)
        return true;
    Pointer.Delta = position - Pointer.Position;
    Pointer.Position = position;

    if (event.type() == QEvent::MouseButtonPress)
        Press();
    else if (event.type() == QEvent::MouseMove)
        Move();
    else
        Release();
    return !pressedTextInput;
}

void InputRouter::Press()
{
    // Ends a press whose release never came, so its receivers still hear `Up` and `DragEnded`.
    Cancel();
    PointerHeld = true;
    // The jump from the last known position is no movement of this press.
    Pointer.Delta = {};
    Pointer.PressPosition = Pointer.Position;
    Pointer.Hit = Enabled ? Input::ObjectAt(Pointer.Position) : nullptr;

    pressedTextInput = Pointer.Hit && IsTextInput(ItemOf(*Pointer.Hit));
    // A press elsewhere ends the typing. While a field keeps the focus, `RouteKey` drops every key
    // press but Escape.
    if (QQuickItem* focused = Stage::Current().Window().activeFocusItem();
        IsTextInput(focused) && !pressedTextInput)
        focused->setFocus(false);

    EngineLog::Guard("A press", [this] { Presses().OnNext(Pointer); });
    // Asked only after the stream has run, because its handlers may turn input off. The stream
    // itself also reports presses while input is off, with no hit.
    if (!Enabled)
        return;
    pressed = PressReceiver(Pointer.Hit);
    // May be another object than `pressed`, such as a list that scrolls around the button that was
    // pressed.
    dragReceiver =
        Receiver(Pointer.Hit, {PointerSignal::DragBegan, PointerSignal::Dragged, PointerSignal::DragEnded});
    Send(pressed, PointerSignal::Down, Pointer);
}

void InputRouter::Move()
{
    if (!dragReceiver)
        return;
    if (!dragging) {
        // Moving by 10 and 12 is a distance of about 15.6 and no drag yet; 12 and 12 is about 17
        // and starts one.
        if ((Pointer.Position - Pointer.PressPosition).Length() < DRAG_THRESHOLD)
            return;
        // The drag goes to another object, so the pressed one is let go and loses its click.
        if (pressed != dragReceiver)
            Send(std::exchange(pressed, {}), PointerSignal::Up, Pointer);
        dragging = true;
        // Covers the whole way from the press, so the deltas of `Dragged` add up to the full
        // distance and the part below the threshold is not lost.
        Pointer.Delta = Pointer.Position - Pointer.PressPosition;
        Send(dragReceiver, PointerSignal::DragBegan, Pointer);
    }
    Send(dragReceiver, PointerSignal::Dragged, Pointer);
}

void InputRouter::Release()
{
    PointerHeld = false;
    // Must be settled before `Cancel` clears `pressed` and `dragging`. It is a click only if no
    // drag began and the object now under the pointer leads to the same receiver.
    const Handle<SceneObject> clicked =
        pressed && !dragging && PressReceiver(Input::ObjectAt(Pointer.Position)) == pressed ? pressed
                                                                                            : nullptr;
    Cancel();
    // Comes after `Up`, whose handler may have turned input off or destroyed the object; either
    // way no click is sent.
    if (Enabled)
        Send(clicked, PointerSignal::Click, Pointer);
}

void InputRouter::Cancel()
{
    // All state is cleared before the first signal goes out, so a handler that ends up here again
    // finds nothing to end and nobody hears an end twice. `DragEnded` goes out only if the drag
    // had passed the threshold.
    const Handle<SceneObject> dragged = std::exchange(dragging, false) ? dragReceiver : nullptr;
    dragReceiver = nullptr;
    Send(std::exchange(pressed, {}), PointerSignal::Up, Pointer);
    Send(dragged, PointerSignal::DragEnded, Pointer);
}

void InputRouter::HandOverDrag(SceneObject& receiver)
{
    const Handle<SceneObject> next = receiver;
    // Does nothing before a drag has begun, or when the receiver already has it.
    if (!dragging || dragReceiver == next)
        return;
    Send(std::exchange(dragReceiver, next), PointerSignal::DragEnded, Pointer);
    // Reads `dragReceiver` again, which is empty if the handler of `DragEnded` cancelled the drag.
    Send(dragReceiver, PointerSignal::DragBegan, Pointer);
}

void InputRouter::RouteWheel(const QWheelEvent& event)
{
    if (!Enabled)
        return;
    const Vector2 position = WorldPoint(event);
    const Vector2 turn{static_cast<float>(event.angleDelta().x()),
                       static_cast<float>(event.angleDelta().y())};
    // An event of its own, so that turning the wheel during a drag leaves `Pointer` alone.
    const PointerEvent wheel{position, turn * WHEEL_STEP, position, Input::ObjectAt(position)};
    Send(Receiver(wheel.Hit, {PointerSignal::Wheel}), PointerSignal::Wheel, wheel);
}

void InputRouter::RouteKey(const QKeyEvent& event)
{
    const KeyCode key = FromKeyEvent(event);
    // Repeats are dropped, so a key held down counts as one press.
    if (key == KeyCode::None || event.isAutoRepeat())
        return;
    // Handled before the check for a text input, so a key held while a field takes the focus does
    // not stay held for ever.
    if (event.type() == QEvent::KeyRelease) {
        HeldKeys.erase(key);
        return;
    }
    // What the player types into a field is no shortcut.
    if (key != KeyCode::Escape && IsTextInput(Stage::Current().Window().activeFocusItem()))
        return;
    HeldKeys.insert(key);
    // A release does not remove it here, so a quick tap still counts as a press.
    PressedKeys.insert(key);
    EngineLog::Guard("A key press", [key] { KeyPresses().OnNext(key); });
}

bool Input::IsEnabled()
{
    return InputRouter::Current().Enabled;
}

void Input::SetEnabled(bool enabled)
{
    // Switched off before `Cancel`, so the handlers of `Up` and `DragEnded` already see input as
    // off. Keys are routed all the same.
    InputRouter::Current().Enabled = enabled;
    if (!enabled)
        InputRouter::Current().Cancel();
}

Vector2 Input::PointerPosition()
{
    return InputRouter::Current().Pointer.Position;
}

bool Input::IsPointerHeld()
{
    return InputRouter::Current().PointerHeld;
}

Observable<PointerEvent> Input::PointerPressed()
{
    return Presses();
}

Handle<SceneObject> Input::ObjectAt(Vector2 position)
{
    // The search reads sizes and positions, so the layout has to be settled first.
    Stage::Current().SettleLayout();
    QQuickItem* hit = TopmostAt(&Stage::Current().Canvas(), WorldToCanvas(position));
    return hit ? &ObjectOf(hit) : nullptr;
}

void Input::HandOverDrag(SceneObject& receiver)
{
    InputRouter::Current().HandOverDrag(receiver);
}

bool Input::WasKeyPressed(KeyCode key)
{
    return InputRouter::Current().PressedKeys.contains(key);
}

bool Input::IsKeyHeld(KeyCode key)
{
    return InputRouter::Current().HeldKeys.contains(key);
}

bool Input::WasAnyKeyPressed()
{
    // Typing into a text field does not count, as `RouteKey` keeps those keys out, except for
    // Escape.
    return !InputRouter::Current().PressedKeys.empty();
}

bool Input::IsAnyKeyHeld()
{
    return !InputRouter::Current().HeldKeys.empty();
}

Observable<KeyCode> Input::KeyPressed()
{
    // Subscribers run after both key sets hold the key, so they can ask for combinations with
    // `IsKeyHeld`.
    return KeyPresses();
}

} // namespace Tovrik
