/*
 * Builds small scenes from markup text, plays pointer, wheel and key input into them through the
 * fixture's probe, and checks the state and events of the widgets that result. Note ties a short
 * mark to an event and Heard hands back the marks collected so far, so one string comparison
 * covers which events came, how often and in what order. The scrolling tests share one scene with
 * a horizontal view nested in a vertical one, and need frames to be stepped for motion to develop
 * and settle.
 */
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/Toggle.h"
#include "support/EngineFixture.h"

namespace Tovrik {
namespace {

struct Controls : EngineFixture {
    template <class T>
    Handle<T> Widget(std::string_view name)
    {
        return Find(name)->Require<T>();
    }

    template <class T>
    void Note(const Observable<T>& events, std::string mark)
    {
        // The subscription captures this fixture, and adding it to the lifetime bounds how long it
        // can write to heard.
        events.Subscribe([this, mark] { heard += mark; }).AddTo(lifetime);
    }

    // Taking the marks also empties the string, so each check sees only what came since the
    // previous one.
    std::string Heard() { return std::exchange(heard, {}); }

    std::string heard;
};

TEST_F(Controls, AButtonClicksOnlyWhileUsableButAlwaysFeelsTheFinger)
{
    const auto root = LoadText(
        "Item { anchors.fill: parent; Button { id: b; width: 90; height: 90; anchors.centerIn: parent } }");
    const auto button = Widget<Button>("b");
    Note(button->PointerDown(), "d");
    Note(button->PointerUp(), "u");
    Note(button->Clicked(), "C");
    Note(button->PointerClicked(), "c");

    // The button is centred and the origin is the middle of the screen, so an empty vector lands
    // on it.
    probe.PointerDown({});
    EXPECT_TRUE(Find("b")->Property("pressed").As<bool>());
    probe.PointerUp({});
    EXPECT_FALSE(Find("b")->Property("pressed").As<bool>());
    // The button's own click is announced before the raw pointer click.
    EXPECT_EQ(Heard(), "duCc");

    button->SetInteractable(false);
    Tap("b");
    EXPECT_EQ(Heard(), "duc");

    button->SetInteractable(true);
    // The group flag on a parent overrules the button's own flag, which is on again here.
    root->SetGroupInteractable(false);
    Tap("b");
    EXPECT_EQ(Heard(), "duc");
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Disabled);
}

TEST_F(Controls, AGroupKeepsExactlyOneToggleOn)
{
    const auto group = LoadText(R"(Row {
        Behaviour { type: "ToggleGroup" }
        Toggle { id: a; width: 90; height: 90; isOn: true }
        Toggle { id: b; width: 90; height: 90 } })")
                           ->Get<ToggleGroup>();
    Note(Widget<Toggle>("a")->ValueChanged(), "a");
    Note(Widget<Toggle>("b")->ValueChanged(), "b");
    Note(group->Changed(), "G");

    Tap("b");
    Tap("b");
    // The first tap turns a off, then b on, then tells the group. The second tap adds nothing,
    // because the group refuses to switch off its only active toggle.
    EXPECT_EQ(Heard(), "abG");
    EXPECT_EQ(group->SelectedToggle(), Widget<Toggle>("b"));
    EXPECT_FALSE(Widget<Toggle>("a")->IsOn());

    group->AllowSwitchOff = true;
    Tap("b");
    EXPECT_FALSE(group->SelectedToggle());
}

TEST_F(Controls, ASliderFollowsTheFingerAndAGaugeLetsItThrough)
{
    const auto root = LoadText(R"(Button { anchors.fill: parent
        Slider { id: s; anchors.centerIn: parent; width: 440; height: 90; handleWidth: 40; to: 10 }
        Slider { id: gauge; width: 440; height: 90; interactable: false } })");
    probe.Drag("s", {100, 0});
    // The handle can travel 440 - 40 = 400, so 100 to the right of the middle adds a quarter of
    // the range: 5 + 2.5 = 7.5.
    EXPECT_NEAR(Widget<Slider>("s")->Value(), 7.5, 0.05);
    probe.Drag("s", {-300, 0});
    // A drag beyond the end of the track is held at the lowest value.
    EXPECT_EQ(Widget<Slider>("s")->Value(), 0);

    Note(root->Get<Button>()->Clicked(), "C");
    // A slider that is not interactable leaves the tap to the button behind it.
    probe.TapAt(Find("gauge")->Position());
    EXPECT_EQ(Heard(), "C");
}

TEST_F(Controls, AnIntegerFieldTakesOnlyDigits)
{
    LoadText("Item { anchors.fill: parent; TextField { id: f; width: 300; height: 90; integer: true } }");
    const auto field = Widget<TextField>("f");
    Note(field->EditEnded(), "E");
    Tap("f");
    probe.Type("4x2");
    probe.PressKeys({KeyCode::Return});
    EXPECT_EQ(field->Text(), "42");
    EXPECT_EQ(Heard(), "E");
    field->SetText("7");
    probe.Type("1");
    // Keys still reach the field after Return, and typing continues behind the text that was set
    // by code.
    EXPECT_EQ(TextOf("f"), "71");
}

TEST_F(Controls, ADropdownOpensChoosesAndCloses)
{
    LoadText(R"(Item { anchors.fill: parent
        Dropdown { id: d; width: 300; height: 90; options: ["Rank", "Rarity"]
            property Component row: Toggle { width: 300; height: 90; Label { anchors.fill: parent } }
            Item { id: list; y: 90; width: 300; height: 180; Column { id: rows } } } })");
    Tap("d");
    Tap("\"Rarity\"");
    EXPECT_EQ(Widget<Dropdown>("d")->Value(), 1);
    EXPECT_EQ(Find("d")->Property("currentText").As<std::string>(), "Rarity");
    EXPECT_FALSE(IsShown("list"));

    Tap("d");
    // Opening a second time must not add the rows again, so each option appears once.
    EXPECT_EQ(TextOf("list"), "Rank Rarity");
    // A tap outside the list closes it and leaves the choice as it was.
    probe.TapAt({0, -500});
    EXPECT_FALSE(IsShown("list"));
    EXPECT_EQ(Widget<Dropdown>("d")->Value(), 1);
}

struct Scrolling : Controls {
    Scrolling()
    {
        // The content is 1400 high in a view of 400, which leaves 1000 to scroll. At the start the
        // button covers the middle of the view, so a press at the origin lands on it.
        root = LoadText(R"(Item { anchors.fill: parent
            ScrollView { id: view; anchors.centerIn: parent; width: 400; height: 400
                Item { width: 400; height: 1400
                    Button { id: b; y: 150; width: 400; height: 100 }
                    ScrollView { id: strip; y: 300; width: 400; height: 100; horizontal: true; vertical: false
                        Item { width: 900; height: 100 } } } } })");
        view = Widget<ScrollView>("view");
    }

    void Fling(float perFrame)
    {
        probe.PointerDown({});
        // Each move is followed by a frame so that the view can measure a speed. The release
        // repeats the last position, with no idle frame to slow it.
        for (int frame = 1; frame <= 8; ++frame) {
            probe.PointerMove({0, perFrame * frame});
            Step();
        }
        probe.PointerUp({0, perFrame * 8});
    }

    Handle<SceneObject> root;
    Handle<ScrollView> view;
};

TEST_F(Scrolling, ThePositionIsOneAtTheTopAndSurvivesGrowth)
{
    EXPECT_EQ(view->VerticalNormalizedPosition(), 1);
    view->SetVerticalNormalizedPosition(0.75f);
    // At 0.75 the content has moved up by 0.25 * 1000 = 250, and the view's top edge is at 200.
    EXPECT_NEAR(view->Content()->WorldRect().Top(), 450, 0.1);
    view->Content()->SetHeight(900);
    Step();
    // Resizing keeps the offset, not the ratio: 250 of the remaining 500 gives 0.5.
    EXPECT_NEAR(view->VerticalNormalizedPosition(), 0.5, 0.001);

    view->Content()->SetHeight(400);
    Advance(1);
    // Content as high as the view has nothing to scroll, and that counts as being at the top.
    EXPECT_EQ(view->VerticalNormalizedPosition(), 1);
    EXPECT_NEAR(view->Offset().Y, 0, 0.01);
}

TEST_F(Scrolling, AFlingGlidesWithoutClickingAndComesToRestInside)
{
    Note(Widget<Button>("b")->Clicked(), "C");
    Note(view->DragEnded(), "E");
    Fling(60);
    EXPECT_EQ(Heard(), "E");
    EXPECT_GT(view->Velocity().Y, 2000);
    Advance(3);
    EXPECT_EQ(view->VerticalNormalizedPosition(), 0);
    EXPECT_EQ(view->Velocity(), Vector2{});

    Note(view->ValueChanged(), "V");
    Step(5);
    EXPECT_EQ(Heard(), "");
    probe.Wheel("view", 2);
    // Two wheel notches move 240 back from the bottom at 1000.
    EXPECT_NEAR(view->Offset().Y, 760, 0.1);
    EXPECT_EQ(Heard(), "V");
}

TEST_F(Scrolling, PullingPastTheTopResistsAndSpringsBack)
{
    Fling(-30);
    EXPECT_LT(view->Offset().Y, -40);
    // The finger pulls 240 past the top, but resistance keeps the content within 130.
    EXPECT_GT(view->Offset().Y, -130);
    Advance(1.5);
    EXPECT_EQ(view->VerticalNormalizedPosition(), 1);
}

TEST_F(Scrolling, DragsGoToWhoeverCanUseThem)
{
    const auto strip = Widget<ScrollView>("strip");
    probe.Drag("strip", {-150, 0});
    EXPECT_GT(strip->Offset().X, 100);
    EXPECT_NEAR(view->Offset().Y, 0, 0.01);
    // The strip scrolls only sideways, so a vertical drag that starts on it passes to the outer
    // view.
    probe.Drag("strip", {0, 150});
    EXPECT_GT(view->Offset().Y, 100);

    view->SetEnabled(false);
    Note(root->DragBegan(), "B");
    const Vector2 before = view->Offset();
    probe.Drag("b", {0, -100});
    // With the view disabled, the drag travels on up to the root.
    EXPECT_EQ(Heard(), "B");
    EXPECT_EQ(view->Offset(), before);
}

} // namespace
} // namespace Tovrik
