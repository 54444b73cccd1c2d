/*
 * Sends pointer and key input through a probe into a small scene and checks which objects and
 * handlers hear of it. The fixture lays out a button inside a draggable list, with a panel, a
 * hidden cover and a text field beside them, and notes pointer events as words in a string. Tests
 * compare that string after each gesture, so both the events and their order count.
 */
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

namespace Tovrik {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class Pointer : public EngineFixture {
protected:
    Pointer()
    {
        root = LoadText(R"(Item {
            Item { id: list; anchors.fill: parent
                Item { id: button; anchors.centerIn: parent; width: 200; height: 100
                    Text { anchors.centerIn: parent; text: "Buy" } } }
            Item { id: panel; width: 100; height: 100 }
            Item { id: tint; anchors.fill: parent; visible: false; property bool blocksInput: true }
            TextInput { id: field; y: 200; width: 200; height: 50 }
        })");
        button = root->Find("button");
        Record(button->PointerDown(), "down");
        Record(button->PointerUp(), "up");
        Record(button->Clicked(), "click");
        Record(root->Find("list")->DragBegan(), "begin");
        Record(root->Find("list")->DragEnded(), "end");
    }

    // Subscribes for the fixture's lifetime. The name is copied into the callback, which outlives
    // this call.
    void Record(const Observable<PointerEvent>& events, std::string name)
    {
        events.Subscribe([this, name] { trace += name + " "; }).AddTo(lifetime);
    }

    std::string TakeTrace() { return std::exchange(trace, {}); }

    Handle<SceneObject> root;
    Handle<SceneObject> button;
    std::string trace;
};

TEST_F(Pointer, APressIsAClickUnlessItTurnsIntoADrag)
{
    // The quotes make the probe look for a shown text instead of an id. The press lands on the
    // label and reaches the button that holds it.
    Tap("\"Buy\"");
    EXPECT_EQ(TakeTrace(), "down up click ");

    Vector2 dragged;
    root->Find("list")
        ->Dragged()
        .Subscribe([&](const PointerEvent& event) { dragged += event.Delta; })
        .AddTo(lifetime);
    probe.Drag("button", {0, 40});
    // The press is given up with an "up" before the list's drag begins, and so no click follows.
    EXPECT_EQ(TakeTrace(), "down up begin end ");
    EXPECT_NEAR(dragged.Y, 40, 0.01);
}

TEST_F(Pointer, ADragCanBeHandedOver)
{
    const auto panel = root->Find("panel");
    Record(panel->DragBegan(), "panel-begin");
    Record(panel->DragEnded(), "panel-end");
    // The list's drag ends at the first handover and the panel's begins, so one gesture gives each
    // object a single begin and end.
    root->Find("list")->Dragged().Subscribe([&] { Input::HandOverDrag(*panel); }).AddTo(lifetime);
    probe.Drag("button", {0, 100});
    EXPECT_EQ(trace, "down up begin end panel-begin panel-end ");
}

TEST_F(Pointer, WhatIsCoveredHiddenOrSwitchedOffGetsNothing)
{
    root->Find("tint")->SetActive(true);
    // A tap by name refuses a covered target and says what covers it, whereas TapAt below presses
    // whatever is there.
    EXPECT_THAT([&] { Tap("button"); }, ThrowsMessage<ProbeError>(HasSubstr("covered by Inline/tint")));
    probe.TapAt({});
    // The cover now lets presses through, so only the input being switched off can stop the next
    // tap.
    root->Find("tint")->SetReceivesInput(false);
    Input::SetEnabled(false);
    probe.TapAt({});
    EXPECT_EQ(TakeTrace(), "");

    Input::SetEnabled(true);
    // The empty position is the middle of the screen, where the button is centred.
    probe.PointerDown({});
    // Switching input off in the middle of a press costs it its click, even though input is on
    // again by the release.
    Input::SetEnabled(false);
    Input::SetEnabled(true);
    probe.PointerUp({});
    EXPECT_EQ(TakeTrace(), "down up ");

    button->SetActive(false);
    EXPECT_THAT([&] { Tap("button"); }, ThrowsMessage<ProbeError>(HasSubstr("not on screen")));
}

TEST_F(Pointer, AHandlerMayDestroyItsObjectOrThrow)
{
    button->PointerDown()
        .Subscribe([&] {
            // Destroys the pressed button along with the root while its event is still being
            // delivered. No "up" or "click" may follow.
            root->DestroyNow();
            throw std::logic_error("broken handler");
        })
        .AddTo(lifetime);
    Tap("button");
    EXPECT_EQ(trace, "down ");
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("broken handler")));
}

TEST_F(Pointer, KeysLastOneFrameAndTypingIsNoShortcut)
{
    Application::Updated()
        .Subscribe([&] {
            if (Input::WasKeyPressed(KeyCode::G))
                trace += Input::IsKeyHeld(KeyCode::Shift) ? "G" : "g";
        })
        .AddTo(lifetime);
    // The shortcut is noted once, as a capital because Shift counts as held in the frame in which
    // G is pressed.
    probe.PressKeys({KeyCode::Shift, KeyCode::G});
    EXPECT_FALSE(Input::IsAnyKeyHeld());

    Tap("field");
    // The text contains a "g", but while the field has the focus it must not trigger the handler
    // above.
    probe.Type("go ö");
    EXPECT_EQ(TextOf("field"), "go ö");
    // A tap away from the field takes the focus from it, so the next G is a shortcut again.
    probe.TapAt({300, -600});
    probe.PressKeys({KeyCode::G});
    EXPECT_EQ(trace, "Gg");
}

TEST_F(Pointer, AKeyIsKnownByItsPlaceWhateverTheLayoutPrintsOnIt)
{
    std::vector<KeyCode> pressed;
    Application::Updated()
        .Subscribe([&] {
            // Z is watched though it is never pressed: the German "z" printed on the Y key must
            // not be taken for it.
            for (const KeyCode key : {KeyCode::Alpha1, KeyCode::Y, KeyCode::Z, KeyCode::Equals})
                if (Input::WasKeyPressed(key))
                    pressed.push_back(key);
        })
        .AddTo(lifetime);
    // A French keyboard prints "&" on the 1, a German one "Z" where the Y is and an accent on the equals.
    for (const auto& [key, printed] :
         {std::pair{KeyCode::Alpha1, U'&'}, {KeyCode::Y, U'z'}, {KeyCode::Equals, U'´'}}) {
        probe.KeyDown(key, printed);
        // The handler looks once a frame, so each press needs a frame of its own before the
        // release.
        Step();
        probe.KeyUp(key, printed);
        Step();
    }
    EXPECT_EQ(pressed, (std::vector{KeyCode::Alpha1, KeyCode::Y, KeyCode::Equals}));
    EXPECT_FALSE(Input::IsAnyKeyHeld());
}

} // namespace
} // namespace Tovrik
