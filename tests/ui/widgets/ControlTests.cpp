#include "engine/Screen.h"
#include "model/GameModel.h"
#include "model/ads/AdEvents.h"
#include "model/ui/UiEvents.h"
#include "runtime/MessageBroker.h"
#include "support/UiFixture.h"
#include "ui/theme/ThemeAssets.h"
#include "ui/widgets/QelButton.h"
#include "ui/widgets/RootUIDragHandler.h"
#include "ui/widgets/ScreenAdaptation.h"
#include "ui/widgets/SmallAnimations.h"
#include "ui/widgets/SmallControls.h"
#include "ui/widgets/TabGroup.h"

namespace Tovrik {
namespace {

class KitControls : public UiFixture {
protected:
    Handle<SceneObject> Make(const std::string& qml) { return LoadText("Item { " + qml + " }"); }
    void SetFlag(const std::string& name, std::uint8_t value)
    {
        container.Resolve<GameModel>()->Flags.Set(name, value);
    }
};

TEST_F(KitControls, HoldingAButtonRepeatsAndReleasingAddsNothing)
{
    Make("PrimaryButton { id: buy }");
    int events = 0;
    ButtonRxExtensions::MouseDownRepeated(Find("buy")->Require<Button>(), 0.1f, 0.2f)
        .Subscribe([&] { ++events; })
        .AddTo(lifetime);
    for (const auto& [seconds, expected] : {std::pair{0.24, 1}, {0.56, 3}, {0.02, 1}}) {
        probe.Hold("buy", TimeSpan::FromSeconds(seconds));
        Settle();
        EXPECT_EQ(std::exchange(events, 0), expected) << seconds;
    }
    probe.PointerDown(probe.Reach("buy"));
    probe.PointerUp({0, 0});
    Settle();
    EXPECT_EQ(events, 0);
}

TEST_F(KitControls, AThemedButtonHasAColourForEachStateAndShrinksWhenPressed)
{
    Make("PrimaryButton { id: buy; text: 'Buy' }");
    const auto button = Find("buy")->Require<QelButton>();
    const auto face = button->TargetGraphic();
    const auto red = [](float amount) {
        return std::make_shared<ThemedTriColor>(ThemedTriColor{{amount, 0, 0, 1}});
    };
    button->ApplyTheme(
        std::make_shared<QelButtonTheme>(QelButtonTheme{{0.75f, 1, 1, 1}, red(1), {}, red(0.25f)}));
    EXPECT_NEAR(face->GetColor().R, 1, 0.01);

    probe.PointerDown(probe.Reach("buy"));
    Advance(0.1);
    EXPECT_EQ(button->CurrentButtonState().Value(), ButtonState::Pressed);
    EXPECT_NEAR(face->GetColor().R, 0.75, 0.01);
    EXPECT_FLOAT_EQ(face->Object().Scale().X, 0.98f);
    button->SetInteractable(false);
    Advance(0.1);
    EXPECT_NEAR(face->GetColor().R, 0.25, 0.01);
    EXPECT_FLOAT_EQ(face->Object().Scale().X, 1);
}

TEST_F(KitControls, ASecondThemeRecoloursEveryBoxOfTheKit)
{
    const auto gallery = Load("Scenes/KitGallery");
    std::vector<std::pair<Handle<RoundedBox>, Color>> before;
    for (const auto& box : gallery->GetAllInChildren<RoundedBox>())
        if (box->Alpha() > 0.5f)
            before.emplace_back(box, box->GetColor());
    ASSERT_GT(before.size(), 50u);
    theme->SetTheme("tropic", {}, [](const std::exception_ptr& error) { std::rethrow_exception(error); });
    Step();
    for (const auto& [box, color] : before)
        EXPECT_NE(box->GetColor(), color) << box->Object().Path();
}

TEST_F(KitControls, FlagsShowEnableAndMoveThings)
{
    const auto root = Make(R"(
        Panel { id: panel; width: 9; height: 9
            Behaviour { type: "ToggleActiveStateWhenFlagChanges"; property string flagKeyToMonitor: "A" } }
        PrimaryButton { id: buy
            Behaviour { type: "Pulse" }
            Behaviour { type: "ToggleButtonInteractableWhenFlagChanges"; property string flagKeyToMonitor: "B"
                        property Item buttonToToggle: buy }
            Behaviour { type: "ToggleComponentEnabledWhenFlagChanges"; property string flagKeyToMonitor: "A"
                        property list<Item> componentsToEnable: [buy]; property string componentType: "Pulse" }
            Behaviour { type: "OffsetObjectWhenFlagChanges"; property string flag: "A"
                        property var offsets: [{ flagValue: 1, offset: Qt.point(0, -80) }] } })");
    const auto button = Find("buy")->Require<Button>();
    EXPECT_TRUE(container.Resolve<GameModel>()->Flags.ContainsKey("A"));
    EXPECT_TRUE(button->Interactable());
    for (const std::uint8_t value : {1, 2, 1, 0}) {
        SetFlag("A", value);
        SetFlag("B", value);
        EXPECT_EQ(root->Find("panel")->IsActive(), value == 1);
        EXPECT_EQ(button->Interactable(), value == 1);
        EXPECT_EQ(button->Get<Pulse>()->IsEnabled(), value == 1);
        EXPECT_EQ(button->Object().Displacement().Y, value == 1 ? -80 : 0);
    }
}

TEST_F(KitControls, TabsShowOnePanelAndStayInTheirPlaces)
{
    Make(R"(TabBar { width: 600
            Behaviour { type: "TabGroup"; property bool selectedOnTop: true
                        property list<Item> toggles: [first, second]; property list<Item> panels: [one, two] }
            Tab { id: first; isOn: true }
            Tab { id: second } }
        Panel { id: one; y: 200; width: 9; height: 9 }
        Panel { id: two; y: 200; width: 9; height: 9 })");
    EXPECT_TRUE(IsShown("one") && !IsShown("two"));
    EXPECT_LT(Find("first")->Position().X, Find("second")->Position().X);
    Tap("second");
    EXPECT_TRUE(!IsShown("one") && IsShown("two"));
}

TEST_F(KitControls, ADragRaisesThePanelBeforeItScrollsTheList)
{
    const auto root = Make(R"(
        Item { id: strip; width: 100; height: 100; Behaviour { type: "CollapsibleContextPresenter" } }
        Item { id: outterScrollRect; anchors.fill: parent
            Behaviour { type: "RootUIDragHandler"; property real minAnchorPosition: 0.5
                        property real maxAnchorPosition: 0.6
                        property var aspectRatioToAnchorPosition: [Qt.point(2, 0.7), Qt.point(1.78, 0.8)] }
            ScrollView { id: innerScroll; anchors.fill: parent; Item { width: 750; height: 3000 } } })");
    const auto panel = Find("outterScrollRect");
    const auto list = Find("innerScroll")->Require<ScrollView>();
    const auto drag = [&](float upwards) {
        probe.PointerDown({0, -300});
        for (int step = 1; step <= 40; ++step) {
            probe.PointerMove({0, -300 + upwards * static_cast<float>(step) / 40});
            Step();
        }
        Settle();
        probe.PointerUp({0, -300 + upwards});
        Settle();
    };
    drag(600);
    EXPECT_EQ(panel->AnchorMax().Y, 0.5f);

    SetFlag(RootUIDragHandler::TV_BUTTONS_ACTIVE_FLAG, 1);
    drag(600);
    EXPECT_EQ(panel->AnchorMax().Y, 0.8f);
    EXPECT_GT(list->Offset().Y, 50);
    EXPECT_EQ(root->Find("strip")->Displacement().Y, -100);

    drag(-360);
    drag(-360);
    EXPECT_NEAR(list->Offset().Y, 0, 0.01);
    EXPECT_EQ(panel->AnchorMax().Y, 0.5f);
    EXPECT_FALSE(IsShown("strip"));

    for (int turn = 0; turn < 3; ++turn) {
        probe.Wheel("innerScroll", -2);
        Settle();
    }
    EXPECT_EQ(panel->AnchorMax().Y, 0.8f);
    EXPECT_GT(list->Offset().Y, 0);
}

TEST_F(KitControls, FittersFollowTheTextUpToTheirBounds)
{
    Make(R"(Item { id: bubble; x: 300; y: 300
            Behaviour { type: "RichTextFitter"; property point textPadding: Qt.point(20, 10)
                        property point maxTextSize: Qt.point(200, 80) }
            Label { id: label; text: "Hi"; wrap: true } }
        RowLayout { y: 600; Label { id: line; text: "Hi"
            Behaviour { type: "RichTextSizeFitter"; property bool horizontalFit: true; property real maxWidth: 300 } } })");
    EXPECT_LT(Find("bubble")->Width(), 80);
    for (const char* name : {"label", "line"})
        Find(name)->Require<Label>()->SetText(
            "Herring, herring and herring again, then more herring for tea");
    Step(2);
    EXPECT_LE(Find("bubble")->Width(), 220);
    EXPECT_EQ(Find("bubble")->Height(), 90);
    EXPECT_EQ(Find("line")->Width(), 300);
}

TEST_F(KitControls, AnimationsComeBackToWhereTheyBegan)
{
    Make(R"(Item { id: thing; x: 300; y: 300; width: 50; height: 50
        Behaviour { type: "Bounce" } Behaviour { type: "PunchScale" } }
        Item { id: tfrm_Character; width: 50; height: 50; Graphic { id: img_Shadow }
            Behaviour { type: "CharacterIdleAnimation"; property point positionOffset: Qt.point(0, 20) } })");
    const auto thing = Find("thing");
    for (int time = 0; time < 2; ++time) {
        thing->Get<Bounce>()->Play();
        thing->Get<PunchScale>()->Punch();
        Advance(0.1);
    }
    EXPECT_GT(thing->Displacement().Y, 0);
    EXPECT_GT(thing->Scale().X, 1);
    thing->Get<Bounce>()->Stop();
    Advance(1.3);
    EXPECT_EQ(thing->Displacement(), Vector2());
    EXPECT_FLOAT_EQ(thing->Scale().X, 1);
    EXPECT_GT(Find("tfrm_Character")->Displacement().Y, 10) << "on its second hop";
}

TEST_F(KitControls, PressedChildrenFollowTheFingerOffAndOnTheButton)
{
    Make(R"(Button { id: key; width: 100; height: 100; Item { id: cap; anchors.fill: parent }
        Behaviour { type: "ScaleChildrenOnButtonDown"; property point adjustment: Qt.point(0.25, 0.25) } })");
    const Vector2 inside = probe.Reach("key");
    probe.PointerDown(inside);
    for (const bool on : {true, false, true}) {
        probe.PointerMove(on ? inside : Vector2());
        Step();
        EXPECT_EQ(Find("cap")->Scale().X, on ? 0.75f : 1);
    }
    probe.PointerUp(inside);
    EXPECT_EQ(Find("cap")->Scale().X, 1);
}

TEST_F(KitControls, OnlyALinkAnswersATapAndAnimationsReportTheirMarks)
{
    const auto root = Make(R"(id: root; property string animationEvent
        Behaviour { type: "AnimationEvent" }
        SequentialAnimation { objectName: "Wave"; PauseAnimation { duration: 100 }
                              PropertyAction { target: root; property: "animationEvent"; value: "waved" } }
        Label { id: terms; width: 600; height: 90; text: "<link=a>the terms</link>"; Behaviour { type: "HyperlinkText" } })");
    std::string calls;
    Find("terms")->Get<HyperlinkText>()->Setup([&] { calls += "link "; });
    root->Get<AnimationEvent>()
        ->Event()
        .Subscribe([&](const std::string& name) { calls += name; })
        .AddTo(lifetime);
    probe.TapAt(probe.Reach("terms") + Vector2{250, 0});
    Tap("terms");
    root->PlayAnimation("Wave");
    Settle();
    EXPECT_EQ(calls, "link waved");
}

TEST_F(KitControls, TheHitBoxRefreshGivesItsPixelBackAfterAnAdThatAlsoPaused)
{
    const int height = Screen::Height();
    AndroidHitBoxRefreshService service;
    MessageBroker::Default()->Publish(AdStartEvent{});
    application.Sleep(TimeSpan::FromSeconds(30));
    MessageBroker::Default()->Publish(AdFinishEvent{});
    Advance(0.5);
    EXPECT_EQ(Screen::Height(), height - 1);
    Advance(0.6);
    EXPECT_EQ(Screen::Height(), height);
}

} // namespace
} // namespace Tovrik
