/*
 * Exercises the navigation object with small modal and window templates built from text, and
 * checks what is open, in which sorting order and under which name. Modal and Screen write the
 * markup, Create opens a modal, and Layers lists the active modal roots from the bottom up.
 * Opening and closing take time, so a test calls Settle, directly or through CloseTop, before it
 * looks at a finished state; a check made before that looks at the transition or the queue itself.
 */
#include "model/analytics/AnalyticsEvents.h"
#include "runtime/MessageBroker.h"
#include "support/UiFixture.h"
#include "ui/navigation/ModalBase.h"
#include "ui/navigation/Window.h"

#include <gmock/gmock.h>

namespace Tovrik {
namespace {

using ::testing::ElementsAre;

class Navigation : public UiFixture {
protected:
    // The extra text lands inside the Behaviour block, so it can add properties to the modal. In
    // Screen it lands in the frame itself and can add child elements as well.
    static Template Modal(const std::string& name, const std::string& stacking = "Tint",
                          const std::string& more = "")
    {
        return Template::FromText("ModalFrame { Behaviour { type: 'ModalBase'; property string "
                                  "modalStackingType: '" +
                                      stacking + "'; " + more + " } }",
                                  name);
    }
    static Template Screen(const std::string& name, const std::string& more = "")
    {
        return Template::FromText("WindowFrame { windowName: '" + name + "'; " + more + " }", name);
    }
    // A modal that is refused comes back as an empty handle, which tests as false.
    Handle<SceneObject> Create(const Template& source) { return navigation->CreateModal(source).OrNone(); }
    void CloseTop()
    {
        navigation->CloseModal();
        Settle();
    }
    static std::vector<std::string> Layers()
    {
        // The map sorts by sorting order, which gives the list from bottom to top. Names are
        // appended, so two roots with the same order show up as one joined name instead of one
        // hiding the other.
        std::map<int, std::string> shown;
        for (const auto& root : Scenes::Roots())
            if (root->IsActive() && root->Get<ModalBase>())
                shown[root->SortingOrder()] += root->Name();
        std::vector<std::string> layers;
        layers.reserve(shown.size());
        for (const auto& [order, name] : shown)
            layers.push_back(std::to_string(order) + " " + name);
        return layers;
    }
};

TEST_F(Navigation, TintedModalsStackAndAModalThatDoesNotWaitsForBoth)
{
    Create(Modal("A"));
    Create(Modal("B"));
    Create(Modal("Patient", "DoNotStack"));
    Settle();
    // Each tinted modal takes two numbers, one for its tint and one for itself: 20 and 21 for A,
    // 22 and 23 for B. Patient is created but not listed, as it waits for both to go.
    EXPECT_THAT(Layers(), ElementsAre("20 TintModal", "21 A", "22 TintModal", "23 B"));
    EXPECT_TRUE(navigation->IsModalOrWindowActive("A"));
    // With true the answer is no for A, which is open but lies under B.
    EXPECT_FALSE(navigation->IsModalOrWindowActive("A", true));

    CloseTop();
    EXPECT_THAT(Layers(), ElementsAre("20 TintModal", "21 A"));
    EXPECT_EQ(navigation->CurrentModalName().Value(), "B");
    CloseTop();
    // Patient has the number after B's 23 although A and B are gone, while its tint is back at 20.
    // Once nothing is open the numbering starts again, so the A created at the end gets 21.
    EXPECT_THAT(Layers(), ElementsAre("20 TintModal", "24 Patient"));
    EXPECT_FALSE(navigation->IsOnRoot().Value());
    CloseTop();
    EXPECT_TRUE(navigation->IsOnRoot().Value());
    EXPECT_EQ(navigation->CurrentModalName().Value(), "");
    EXPECT_EQ(Create(Modal("A"))->SortingOrder(), 21);
}

TEST_F(Navigation, AnOpenModalIsHandedOutAgainUnlessItIsClosingOrAllowsDuplicates)
{
    int made = 0;
    navigation->ModalOpened().Subscribe([&] { ++made; }).AddTo(lifetime);
    const Template single = Modal("Single");
    const auto first = Create(single);
    EXPECT_EQ(Create(single), first);
    EXPECT_EQ(made, 1);

    // The second call comes during the outro and must do no harm. The first modal is still there
    // but closing, so Create has to make a new one; after Settle the old handle is empty and the
    // new one holds.
    navigation->CloseModal();
    navigation->CloseModal();
    const auto second = Create(single);
    Settle();
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    CloseTop();
    EXPECT_THAT(Layers(), ElementsAre());

    const Template many = Modal("Many", "Tint", "property bool allowDuplicateModals: true");
    EXPECT_NE(Create(many), Create(many));
}

TEST_F(Navigation, AModalClosedWhileQueuedOrDestroyedWithItsSceneHoldsNothingUp)
{
    const auto top = Create(Modal("A"));
    // This modal is closed before it was ever shown. It must leave the queue, or it would come up
    // when A closes.
    Create(Modal("Queued", "DoNotStack"))->Require<ModalBase>()->CloseModal();
    CloseTop();
    EXPECT_THAT(Layers(), ElementsAre());

    Create(Modal("A"));
    // The roots go without CloseModal being called. ModalOpen must notice this by itself, and a
    // modal that does not stack must be shown at once, not queued behind the dead one.
    for (const auto& root : Scenes::Roots())
        root->DestroyNow();
    EXPECT_FALSE(navigation->ModalOpen());
    EXPECT_TRUE(Create(Modal("Next", "DoNotStack"))->IsActive());
}

TEST_F(Navigation, WipingModalsShareOneIrisThatOutlastsThemBoth)
{
    Create(Modal("A", "VerticalWipe"));
    Create(Modal("B", "VerticalWipe"));
    Create(Modal("C"));
    Settle();
    // Wiping modals bring no tint, so A and B take one number each, above the shared iris at 20.
    // The iris is a child of IrisWipeView and no root, so Layers does not list it and it is looked
    // up separately.
    EXPECT_THAT(Layers(), ElementsAre("21 A", "22 B", "23 TintModal", "24 C"));
    const auto iris = Find("IrisWipeView")->Children().at(0);
    EXPECT_EQ(iris->SortingOrder(), 20);
    CloseTop();
    CloseTop();
    EXPECT_THAT(Layers(), ElementsAre("21 A"));
    EXPECT_TRUE(iris->IsActive());
    CloseTop();
    EXPECT_FALSE(iris->IsActive());

    // There is no Settle between opening and closing, so the close arrives during the wipe in. The
    // iris must still end up switched off.
    Create(Modal("Brief", "VerticalWipe"));
    CloseTop();
    Settle();
    EXPECT_FALSE(iris->IsActive());
}

TEST_F(Navigation, ATutorialRefusesWhatItHasNotListedAndPinsItsWindow)
{
    const Template store = Screen("Store");
    // From here only the listed template may open. The modal comes back empty, and the callback
    // for the other window fails the test if that window is ever created.
    navigation->EnableAndAddToTracking(store);
    EXPECT_FALSE(Create(Modal("Unlisted")));
    navigation->CreateWindow(Screen("Other"), false, [](SceneObject&) { FAIL(); });
    navigation->CreateWindow(store, false);
    // Switching tracking off does not release the window: CloseWindow has no effect on it until
    // EndTracking has run.
    navigation->SetTrackingEnabled(false);
    navigation->CloseWindow();
    EXPECT_TRUE(navigation->WindowOpen());
    navigation->EndTracking();
    navigation->CloseWindow();
    EXPECT_TRUE(navigation->IsOnRoot().Value());

    EXPECT_TRUE(navigation->CreateModal<LoadingModal>());
    EXPECT_FALSE(navigation->ModalClosableWithBackButton());
    EXPECT_FALSE(navigation->CreateModal("Prefabs/Modals/Nothing"));
}

TEST_F(Navigation, WindowsFollowOrReplaceOneAnotherAndHideTheMainScreenMeanwhile)
{
    const auto main = LoadText("Item { property string tag: 'MainCanvas' }");
    navigation->CreateWindow(Screen("A"), false);
    // The content starts far below its place and slides up to the origin, so this has to be read
    // before Settle.
    EXPECT_LT(Scenes::Find("A/content")->Position().Y, -1300);
    Settle();
    EXPECT_EQ(Find("A/content")->Position(), Vector2());
    EXPECT_EQ(main->GroupAlpha(), 0);

    std::string created;
    // Passing false makes B wait for A to leave. Until then A is still the current window, and the
    // main screen is visible again between the two.
    navigation->CreateWindow<Window>(Screen("B"), false,
                                     [&](Window& window) { created = window.WindowName; });
    EXPECT_EQ(navigation->CurrentWindowName().Value(), "A");
    EXPECT_EQ(main->GroupAlpha(), 1);
    Settle();
    EXPECT_EQ(created, "B");

    // Passing true makes C the current window at once, while B stays visible beneath it until the
    // transition has ended.
    navigation->CreateWindow(Screen("C"), true);
    EXPECT_EQ(navigation->CurrentWindowName().Value(), "C");
    EXPECT_TRUE(IsShown("B"));
    Settle();
    EXPECT_FALSE(IsShown("B"));
    Tap("btn_Close");
    Settle();
    EXPECT_FALSE(IsShown("C"));
    EXPECT_EQ(main->GroupAlpha(), 1);
    EXPECT_TRUE(navigation->IsOnRoot().Value());
}

TEST_F(Navigation, AWindowMayHandClosingToAButtonOfItsOwn)
{
    // With this property set, CloseWindow clicks the window's own button instead of closing. The
    // first call gives click 1 and the window stays; the second gives click 2, whose handler calls
    // CloseWindow again. That nested call must close the window and not click once more, which is
    // why the count ends at 2.
    navigation->CreateWindow(Screen("A", "property bool handleBackButton: true; TapArea { id: "
                                         "overrideBackButton; width: 88; height: 88 }"),
                             false);
    Settle();
    int clicks = 0;
    const auto closeAtSecond = [&] {
        if (++clicks == 2)
            navigation->CloseWindow();
    };
    Find("overrideBackButton")->Require<Button>()->Clicked().Subscribe(closeAtSecond).AddTo(lifetime);
    navigation->CloseWindow();
    EXPECT_TRUE(navigation->WindowOpen());
    navigation->CloseWindow();
    EXPECT_FALSE(navigation->WindowOpen());
    EXPECT_EQ(clicks, 2);
}

TEST_F(Navigation, AnElementSlidesInAfterItsWindow)
{
    navigation->CreateWindow(Screen("A", R"(Item { id: strip; width: 100; height: 200; anchors.top: parent.top
        Behaviour { type: "WindowSubElemTween"; property string animStart: "Top" } })"),
                             false);
    // Two steps in, the strip is still at its start, 200 above the top edge, because it waits for
    // the window. At rest its centre lies half its height of 200 below that edge, hence -100.
    Step(2);
    EXPECT_FLOAT_EQ(Find("strip")->AnchoredPosition().Y, 200);
    Settle();
    EXPECT_FLOAT_EQ(Find("strip")->AnchoredPosition().Y, -100);
}

TEST_F(Navigation, ANavButtonOpensItsTemplateAndNamesTheOrigin)
{
    AddResource("Prefabs/Depot.qml", "import Tovrik\nWindowFrame { bottomInset: 700 }");
    AddResource("Prefabs/Note.qml", "import Tovrik\nModalFrame { Behaviour { type: 'ModalBase'; "
                                    "property string navElementName: 'Note' } }");
    LoadText(R"(Item {
        PrimaryButton { id: btn_Depot; y: 900; Behaviour { type: "NavButton"
            property string templateReference: "Prefabs/Depot"; property bool closeOnSecondClick: true } }
        PrimaryButton { id: btn_Note; y: 1100; Behaviour { type: "NavButton"
            property string templateReference: "Prefabs/Note"; property bool isModal: true
            property string context: "Quay" } } })");
    Tap("btn_Depot");
    EXPECT_TRUE(navigation->WindowOpen());
    Tap("btn_Depot");
    EXPECT_FALSE(navigation->WindowOpen());

    std::string reported;
    MessageBroker::Default()
        ->Receive<NavActionEvent>()
        .Subscribe(
            [&](const NavActionEvent& event) { reported += event.NavElementName + "/" + event.Origin; })
        .AddTo(lifetime);
    // The context set on the button arrives as the event's Origin. The log holds one entry, so the
    // cancel sent after the origin was replaced reports nothing.
    Tap("btn_Note");
    const auto modal = Find("Note")->Require<ModalBase>();
    modal->SendClickNavAction();
    modal->SetOrigin("");
    modal->SendCancelNavAction();
    EXPECT_EQ(reported, "Note/Quay");
}

} // namespace
} // namespace Tovrik
