/*
 * Runs components through templates and scenes and checks what reaches them, from creation to the
 * end of their owner. Recorder appends the hooks it receives to one shared string, so a test acts,
 * lets frames pass with Step and compares the text. Gauge instead declares fields of many kinds,
 * which templates fill, leave out or get wrong. The fixture's constructor registers these types by
 * name and empties the string, which would otherwise carry over from one test to the next.
 */
#include "support/EngineFixture.h"

#include "engine/Injected.h"
#include "engine/TemplateTheme.h"
#include "runtime/Scheduler.h"

#include <gmock/gmock.h>

namespace Tovrik {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// Shared by all recorders, including those that a template creates, so with several in one scene
// their words mix in the order of the calls.
std::string trace;

struct Recorder final : Component {
    void OnCreated() override { Note("created"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    // A space ends each entry, so a prefix of "x" would give "xstart ". Tests that leave the
    // prefix unset expect the bare hook names.
    void Note(const char* hook) { trace += *prefix + hook + " "; }

    Setting<std::string> prefix{this, "prefix"};
};

struct Thrower final : Component {
    void Start() override { throw std::logic_error("no fuel"); }
};

// Not registered with the others, as no template names it: it is added from code, for the sake of
// its lifetime.
struct Idle final : Component {};

enum class Side { Left, Right };

struct Gauge final : Component {
    // Required: a template with no go_Needle fails to instantiate, while the optional references
    // below may stay empty.
    Ref<SceneObject> go_Needle{this, "go_Needle"};
    OptionalRef<SceneObject> go_Lamp{this, "go_Lamp"};
    // Declared as "Recorder" but written as "recorder" in the template, as "Delay" is written
    // "delay": the capital does not keep a name from matching.
    OptionalRef<Recorder> recorder{this, "Recorder"};
    Setting<float> delay{this, "Delay", 0.25f};
    // The names stand in the order of the enumerators, and a text that is none of them is refused
    // with a message that lists them.
    Setting<Side> side{this, "side", Side::Left, {"Left", "Right"}};
    Setting<Color> tint{this, "tint"};
    Setting<std::vector<int>> marks{this, "marks"};
    Setting<Value> extra{this, "extra"};
    Refs<SceneObject> ticks{this, "ticks"};
    Setting<Template> row{this, "row"};
    // Tests that register no string still load a Gauge, so a missing service does not keep the
    // component from being built.
    Injected<std::string> service{this};
};

class Components : public EngineFixture {
protected:
    Components()
    {
        RegisterComponents<Recorder, Thrower, Gauge>();
        trace.clear();
    }

    // Empties the string as it returns it, so the next check sees only the hooks called since.
    static std::string TakeTrace() { return std::exchange(trace, {}); }
};

TEST_F(Components, HooksRunInOrderAndStartWaitsForTheCreator)
{
    const auto root = Template::FromText(R"(Item { Behaviour { type: "Recorder" } })").Instantiate();
    // Start is absent although the object is complete: it comes with the next frame, which leaves
    // the creator time to set things up.
    EXPECT_EQ(TakeTrace(), "created enable ");
    Step();
    EXPECT_EQ(TakeTrace(), "start update late ");

    root->SetActive(false);
    Step();
    root->SetActive(true);
    root->Get<Recorder>()->SetEnabled(false);
    Step();
    root->Get<Recorder>()->SetEnabled(true);
    // The object's switch gives the first pair and the component's own switch the second. The
    // frames stepped while either was off add nothing, and start does not come again.
    EXPECT_EQ(TakeTrace(), "disable enable disable enable ");

    root->Destroy();
    // Destroy only marks the object. It lives through the coming frame, which is why update and
    // late still precede disable and destroy below.
    EXPECT_TRUE(root);
    Step();
    EXPECT_EQ(TakeTrace(), "update late disable destroy ");
    EXPECT_THROW(root->Name(), SceneError);
}

TEST_F(Components, AnInactiveChildIsCreatedButStartsOnlyWhenShown)
{
    const auto root = LoadText(R"(Item { Item { id: panel; visible: false
        Item { Behaviour { type: "Recorder" } } } })");
    // Created runs even under a hidden parent, but enable and start wait until the panel is shown.
    EXPECT_EQ(TakeTrace(), "created ");
    root->Find("panel")->SetActive(true);
    Step();
    EXPECT_EQ(TakeTrace(), "enable start update late ");
}

TEST_F(Components, NothingCallsBackOnceItsOwnerIsGone)
{
    const auto root =
        LoadText(R"(Item { width: 9; Item { width: parent.width; Behaviour { type: "Recorder" } } })");
    // Its width is bound to the parent's, so a binding that still ran after the parent's end would
    // read an object that is gone.
    const auto nested = Template::FromText("Item { width: parent.width }").Instantiate(root);
    const auto recorder = root->GetInChildren<Recorder>();
    int calls = 0;
    // One subscription for each kind of lifetime: the object's, the component's, and the time for
    // which the component is enabled.
    for (Lifetime* owner : {&root->Lifetime(), &recorder->Lifetime(), &recorder->EnabledLifetime()})
        Scheduler::EveryFrame().Subscribe([&] { ++calls; }).AddTo(*owner);

    root->Destroy(0.03f);
    Step(2);
    // Three subscriptions over two frames make 6. The delayed destruction takes effect only after
    // the second frame's calls, and the third frame must add none.
    EXPECT_EQ(calls, 6);
    EXPECT_FALSE(root || nested || recorder);
    Step();
    EXPECT_EQ(calls, 6);
}

TEST_F(Components, AChildThatItsDyingParentMovesAwayLivesOn)
{
    const auto root = LoadText(R"(Item { Item { id: card; Behaviour { type: "Recorder" } } })");
    const auto card = root->Find("card");
    // Runs while the root is being destroyed, and takes the card out from under it before the
    // children go too.
    root->Add<Idle>()->Lifetime().OnEnd([card] { card->SetParent({}); });
    root->Destroy();
    Step();
    // Drops what was noted up to and including the root's last frame, so that the check sees one
    // frame of the card alone.
    TakeTrace();
    Step();
    EXPECT_EQ(TakeTrace(), "update late ");
    // The card is alive but the root is not, and a dead object cannot become a parent.
    EXPECT_THROW(card->SetParent(root), SceneError);
}

TEST_F(Components, AHookThatThrowsIsLoggedAndHoldsNobodyUp)
{
    LoadText(R"(Item { Behaviour { type: "Thrower" } Behaviour { type: "Recorder" } })");
    // The problem has to carry the exception's own text as well as the component and hook that
    // threw.
    EXPECT_THAT(TakeProblems(), ElementsAre(AllOf(HasSubstr("no fuel"), HasSubstr("Thrower.Start"))));
    // The recorder comes after the thrower on the same object, so its hooks show that the
    // exception did not end the frame.
    EXPECT_THAT(trace, HasSubstr("start update"));
}

TEST_F(Components, FieldsAreFilledFromTheTemplate)
{
    container.Instance<std::string>(std::make_shared<std::string>("fuel"));
    const auto root = LoadText(R"(Item {
        property string side: "Right"
        Behaviour {
            type: "Gauge"
            property real delay: 2
            property color tint: Theme.colors.amber
            property var marks: [3, 5]
            property var extra: ({ at: Qt.point(1, 2), target: b })
            property list<Item> ticks: [b, go_Needle]
            property Item recorder: b
            property Component row: Item { objectName: "Row"; width: b.width }
        }
        Item { id: go_Needle }
        Item { id: b; width: 40; Behaviour { type: "Recorder" } }
    })");
    const Gauge& gauge = *root->Get<Gauge>();
    EXPECT_EQ(gauge.go_Needle->Path(), "Inline/go_Needle");
    EXPECT_FALSE(gauge.go_Lamp);
    // The template gives the item b, and the field finds the Recorder on it. The same conversion
    // lets "target" be read as a recorder below.
    EXPECT_EQ(gauge.recorder->Object().Name(), "b");
    EXPECT_EQ(gauge.delay, 2);
    // Set on the enclosing Item and not in the Behaviour, so the object's own properties serve as
    // settings too.
    EXPECT_EQ(*gauge.side, Side::Right);
    EXPECT_EQ(gauge.tint->ToHex(), TemplateTheme::FindColor("amber")->ToHex());
    EXPECT_THAT(*gauge.marks, ElementsAre(3, 5));
    EXPECT_EQ((*gauge.extra)["at"].As<Vector2>(), (Vector2{1, 2}));
    EXPECT_EQ((*gauge.extra)["target"].As<Handle<Recorder>>(), gauge.recorder);
    // The list is [b, go_Needle], so index 1 is the needle.
    EXPECT_EQ(gauge.ticks[1], gauge.go_Needle);
    // The row's width is bound to b.width, an id outside the row: a copy made later still reads
    // the 40 from there.
    EXPECT_EQ(gauge.row->Instantiate(root)->Width(), 40);
    EXPECT_EQ(*gauge.service, "fuel");
}

TEST_F(Components, ATemplateThatDoesNotFitNamesItselfAndTheFault)
{
    // Each template is paired with a part of the message that it must cause. The faults are, in
    // turn, a missing reference, an unknown component, a wrong type, an unknown enumerator and an
    // unknown element.
    const std::pair<const char*, const char*> cases[] = {
        {R"(Item { Behaviour { type: "Gauge" } })", "[go_Needle] of Gauge"},
        {R"(Item { Behaviour { type: "Gouge" } })", "[Gouge]"},
        {R"(Item { id: go_Needle; Behaviour { type: "Gauge"; property string delay } })",
         "expected a number"},
        {R"(Item { id: go_Needle; Behaviour { type: "Gauge"; property string side: "Up" } })", "Left, Right"},
        {"Item { Nonsense {} }", "Nonsense"},
    };
    for (const auto& [qml, fault] : cases)
        EXPECT_THAT([qml = qml] { Template::FromText(qml, "Prefabs/Broken").Instantiate(); },
                    ThrowsMessage<SceneError>(AllOf(HasSubstr("Prefabs/Broken"), HasSubstr(fault))));
    // A template that fails halfway leaves no root behind in the scene.
    EXPECT_TRUE(Scenes::Roots().empty());
    // A template that does not exist gives an empty result here, where a broken one throws.
    EXPECT_FALSE(Template::Load("Prefabs/Nowhere"));

    // A property that matches no setting is only reported, and the object is still loaded.
    LoadText(R"(Item { id: go_Needle; Behaviour { type: "Gauge"; property real dealy } })");
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("no setting [dealy]")));
}

TEST_F(Components, KitFilesShareIdsWithWhatIsBuiltOnThemButNotWithTheirSurroundings)
{
    AddResource("Dial.qml", R"(import Tovrik
        Item { Behaviour { type: "Gauge" } Item { id: go_Needle } })");
    AddResource("Frame.qml", "import Tovrik\nItem { Item { id: go_Needle } }");
    // Three needles are in play: the one that Screen inherits from Frame and one inside each Dial.
    // Each Gauge has to find the one of its own item.
    AddResource("Screen.qml", R"(import Tovrik
        Frame {
            Behaviour { type: "Gauge" }
            Dial { id: plain }
            Dial { id: lit; property real delay: 3; Item { id: go_Lamp } }
        })");
    const auto root = Load("Screen");
    EXPECT_EQ(root->Get<Gauge>()->go_Needle->Path(), "Screen/go_Needle");
    const auto plain = root->Find("plain")->Get<Gauge>();
    EXPECT_EQ(plain->go_Needle->Path(), "Screen/plain/go_Needle");
    // The file does hold a go_Lamp, but inside the other dial, so this one must not pick it up.
    EXPECT_FALSE(plain->go_Lamp);
    const auto lit = root->Find("lit")->Get<Gauge>();
    // The lamp is added where the dial is used, yet the Gauge declared in Dial.qml finds it, as it
    // does the delay set there.
    EXPECT_EQ(lit->go_Lamp->Path(), "Screen/lit/go_Lamp");
    EXPECT_EQ(lit->delay, 3);
}

TEST_F(Components, PeekingReadsSettingsWithoutRunningHooks)
{
    const auto source =
        Template::FromText(R"(Item { Behaviour { type: "Recorder"; property string prefix: "x" } })");
    EXPECT_EQ(*source.Peek<Recorder>()->prefix, "x");
    // A component that the template does not have gives null, with no exception.
    EXPECT_EQ(source.Peek<Gauge>(), nullptr);
    Step();
    // Not even "created" is noted, though the prefix could be read.
    EXPECT_EQ(trace, "");
    EXPECT_TRUE(Scenes::Roots().empty());
}

TEST_F(Components, ComponentsComeAndGoAtRunTime)
{
    const auto root = LoadText(R"(Item { property int count: 0; id: list
        Repeater { model: list.count; Item { Behaviour { type: "Recorder" } } } })");
    root->Add<Recorder>()->Remove();
    // Added and removed with no frame between, so there is no start, and removal takes effect at
    // once.
    EXPECT_EQ(TakeTrace(), "created enable disable destroy ");
    EXPECT_FALSE(root->Get<Recorder>());

    root->SetProperty("count", 1);
    Step();
    const auto repeated = root->GetInChildren<Recorder>();
    EXPECT_EQ(TakeTrace(), "created enable start update late ");
    root->SetProperty("count", 0);
    Step(2);
    EXPECT_FALSE(repeated);
    // Two frames pass but no update is noted: the removed item is disabled before its hooks could
    // run again.
    EXPECT_EQ(TakeTrace(), "disable destroy ");
}

TEST_F(Components, ScenesOwnTheirRootsUnlessTheseAreKept)
{
    AddResource("A.qml", "import Tovrik\nItem { Item { property string tag: 'Main' } }");
    AddResource("B.qml", "import Tovrik\nItem {}");
    const auto first = Scenes::Load("A");
    // Belongs to A, the active scene at this point, and so goes when A is unloaded. The next
    // object would go too but for KeepAcrossScenes.
    const auto madeInFirst = SceneObject::Create("Made");
    const auto kept = SceneObject::Create("Kept");
    kept->KeepAcrossScenes();
    const auto second = Scenes::LoadAdditive("B");
    EXPECT_EQ(Scenes::FindByTag("Main")->Parent(), first);
    EXPECT_EQ(second->Size(), (Vector2{750, 1334}));

    Scenes::Unload("A");
    EXPECT_FALSE(first || madeInFirst || Scenes::FindByTag("Main"));
    // Unloading the active scene passes that role to the one that remains.
    EXPECT_EQ(Scenes::Active(), "B");
    EXPECT_THROW(Scenes::Load("Missing"), SceneError);
    // The failed load above must not have cleared the scene that was there.
    EXPECT_TRUE(second);
    Scenes::Load("A");
    // Unlike LoadAdditive, Load replaces the scenes that are loaded.
    EXPECT_FALSE(second);
    EXPECT_TRUE(kept);
}

TEST_F(Components, TemplatesFollowTheTheme)
{
    const auto root = LoadText("Rectangle { color: Theme.colors.amber }");
    TemplateTheme::SetColors({{"amber", Color::FromBytes(1, 2, 3)}});
    // The colours change after loading, so the binding has to be evaluated again. The bytes 1, 2,
    // 3 read 010203, with FF for full opacity.
    EXPECT_EQ(root->Property("color").As<Color>().ToHex(), "010203FF");
}

} // namespace
} // namespace Tovrik
