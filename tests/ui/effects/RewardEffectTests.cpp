/*
 * Drives the reward effects through simulated time and checks what ends up on the screen: icon
 * bursts that land on counters, the gain texts that float there, flip books, rings, foreground
 * animations and store cards. Most tests load a small scene snippet, start an effect, then move
 * the clock with Advance or Step and look at the scene between the waits. A burst finds its
 * counter by id, so the id given to SetEndTarget has to match the targetId of an item that was
 * loaded. The waits are chosen to fall just before or after an event, so a changed effect duration
 * also moves the checks.
 */
#include "core/ITickObservable.h"
#include "core/NumberFormat.h"
#include "core/TimerService.h"
#include "model/BalanceModel.h"
#include "support/UiFixture.h"
#include "ui/effects/EffectsModule.h"
#include "ui/effects/FloatingGains.h"
#include "ui/effects/ForegroundAnimationService.h"
#include "ui/effects/IndicatorRingEffectView.h"
#include "ui/effects/ParticleCanvas.h"
#include "ui/effects/ParticleCanvasTarget.h"
#include "ui/effects/SpriteAnimatorCallbackView.h"
#include "ui/effects/StoreItemParticleCelebrationView.h"
#include "ui/navigation/GenericModals.h"

#include <map>
#include <set>

namespace Tovrik {
namespace {

using AnimType = ForegroundAnimationService::ForegroundAnimType;

class RewardEffects : public UiFixture {
protected:
    RewardEffects()
    {
        // The store card test pays out in this same currency id and expects the icons to fly then
        // too.
        const auto balance = std::make_shared<BalanceModel>();
        balance->MiscBalance.SoftCurrencyId = "scientist";
        container.Instance<BalanceModel>(balance);
        // The foreground animation test resolves this very instance to push game time forward by
        // hand, which Advance does not do for those animations.
        container.Instance<TimerService>(
            std::make_shared<TimerService>(std::make_shared<HotTickObservable>()));
        BindEffectsModule(container);
    }

    // Loads a bare item that acts as a counter. The id is spliced between two string pieces, and
    // the second piece also closes the behaviour and the item.
    Handle<SceneObject> Counter(const std::string& id = "TopBarGold")
    {
        return LoadText(R"(Item { x: 500; y: 20; width: 200; height: 60
            Behaviour { type: "ParticleCanvasTarget"; property string animationPackage: "Gold"; property string targetId: ")" +
                        id + "\" } }");
    }

    // Prepares a burst but does not start it: the caller still sets the end target and calls
    // Animate. Tests that look at the burst later keep a Handle, which turns false once the canvas
    // has destroyed itself.
    ParticleCanvas& Burst(int count)
    {
        return ParticleCanvas::CreateInstance()->Init(icon).SetParticleCount(count);
    }

    /// The icons of the one burst on the screen.
    static std::size_t IconCount()
    {
        // Each icon is a child of the canvas object, so a burst has to be alive when this is
        // called.
        return Scenes::FindComponent<ParticleCanvas>()->Object().Children().size();
    }

    std::shared_ptr<Sprite> icon = Sprite::Load("effects/fx-sparkle");
};

TEST_F(RewardEffects, ABurstFliesToItsCounterAndClearsUp)
{
    const auto counter = Counter();
    // Filled in by the listener, because the first icon's position is that of the landing only at
    // that moment.
    Vector2 landedAt;
    int completed = 0;
    const Handle canvas = Burst(10).SetEndTarget("TopBarGold").SetRewardAmount(1234);
    canvas
        ->AddFirstParticleAtDestinationListener(
            [&] { landedAt = canvas->Object().Children().front()->Position(); })
        .AddAllParticlesCompleteListener([&] { ++completed; })
        .Animate();
    Advance(0.8);
    EXPECT_EQ(IconCount(), 10u);
    EXPECT_FALSE(IsShown("ParticleCanvasTargetText"));

    // The first landing falls between 0.8 s and 1.04 s: before it all ten icons exist and no text
    // shows, after it the text, the bounce and the spark have begun.
    Advance(0.24);
    EXPECT_LT((landedAt - counter->Position()).Length(), 0.1);
    EXPECT_EQ(counter->GetInChildren<Label>()->Text(), "+1,234");
    EXPECT_GT(counter->Scale().X, 1);
    EXPECT_TRUE(counter->Find("ParticleCanvasTargetSpark")->IsActive());
    Advance(0.4);
    EXPECT_TRUE(counter->Find("ParticleCanvasTargetEnergy")->IsActive());

    Advance(2);
    EXPECT_EQ(completed, 1);
    // The canvas removes itself, while the counter keeps its effect objects and only deactivates
    // them.
    EXPECT_FALSE(canvas);
    EXPECT_EQ(counter->Scale().X, 1);
    for (const Handle<SceneObject>& effect : counter->Children())
        EXPECT_FALSE(effect->IsActive()) << effect->Name();
}

// Two rounds of three arrivals, 0.1 s apart. The pause of 2 s lets the first round's texts finish,
// so the second round can take them again: three labels in the end, where six would mean that none
// was reused. A scale of exactly 1 shows that overlapping bounces do not add up.
TEST_F(RewardEffects, QuickArrivalsShareOneBounceAndReuseTheirTexts)
{
    const auto counter = Counter();
    for (int round = 0; round < 2; ++round) {
        for (int arrival = 0; arrival < 3; ++arrival) {
            counter->Require<ParticleCanvasTarget>()->Animate("+1");
            Advance(0.1);
        }
        Advance(2);
    }
    EXPECT_EQ(counter->GetAllInChildren<Label>().size(), 3u);
    EXPECT_EQ(counter->Scale().X, 1);
}

// Allows half a unit of slack at each edge for rounding. Top is the larger vertical edge here, so
// the vertical checks run from Bottom up to Top.
bool Inside(const Rect& inner, const Rect& outer)
{
    return inner.Left() >= outer.Left() - 0.5f && inner.Right() <= outer.Right() + 0.5f &&
           inner.Bottom() >= outer.Bottom() - 0.5f && inner.Top() <= outer.Top() + 0.5f;
}

TEST_F(RewardEffects, QuickGainsAddUpInsideTheirArea)
{
    const auto counter = LoadText(R"(Item { x: 500; y: 20; width: 200; height: 60
        Behaviour { type: "ParticleCanvasTarget"; property string animationPackage: "Gold"; property string targetId: "TopBarGold"
                    property Item textArea: area_Gain; property string textTemplate: "Prefabs/Effects/GainText" }
        Item { id: area_Gain; y: 60; width: 200; height: 40 } })");
    const auto target = counter->Require<ParticleCanvasTarget>();
    // Where the area is at rest: the texts hold still there while the counter bounces.
    const Rect area = Find("area_Gain")->WorldRect();
    // The whole reward of 6 has been counted by 1.2 s, and the text is still taking in arrivals,
    // so the 30 that follows joins it as 6 + 30 = 36 instead of opening a second text.
    Burst(6).SetEndTarget("TopBarGold").SetRewardAmount(6).Animate();
    Advance(1.2);
    target->Animate("+30", 30);
    ASSERT_EQ(target->FloatingTexts().size(), 1u);
    EXPECT_EQ(target->FloatingTexts()[0]->Text(), "+36");
    // Samples 30 frames of 0.05 s, which is 1.5 s, because the text moves and has to stay inside
    // in each of them. Once the text has gone the inner loop has nothing to check, and the wait
    // after it makes sure that it does go.
    for (int frame = 0; frame < 30; ++frame) {
        for (const Handle<Label>& text : target->FloatingTexts())
            EXPECT_TRUE(Inside(text->Object().WorldRect(), area)) << frame;
        Advance(0.05);
    }
    Advance(0.2);
    EXPECT_TRUE(target->FloatingTexts().empty());
    EXPECT_FALSE(IsShown("GainText"));
}

TEST_F(RewardEffects, ACountersGainIsWholeOnItsChipForTheFirstHalfOfItsLife)
{
    // The chip fades with its text: until the gain is whole, the ground under it shows through both.
    LoadText(R"(Item { x: 500; y: 20; width: 200; height: 60
        Behaviour { type: "ParticleCanvasTarget"; property string animationPackage: "Gold"; property string targetId: "TopBarGold"
                    property Item textArea: area_Gain; property string textTemplate: "Prefabs/Effects/GainText" }
        Item { id: area_Gain; y: 60; width: 200; height: 40 } })");
    // Looked up by id instead of through the loaded item, the way a burst finds it.
    const auto target = ParticleCanvasTarget::TryGetTarget("TopBarGold");
    target->Animate("+5", 5);
    constexpr double LIFE = ParticleCanvasTarget::TEXT_ANIMATION_DURATION;
    // Keeps the latest sampled age at which the text was not yet fully opaque. GroupAlpha is read
    // because the chip and its text fade as one.
    double faded = 0;
    // The age is raised together with the clock, so it is the time since the gain was shown. The
    // samples cover the first half of the life, and the wait after the loop covers the other half
    // plus 0.1 s.
    for (double age = 0; age < LIFE / 2; age += 0.05) {
        const std::vector<Handle<Label>> shown = target->FloatingTexts();
        ASSERT_EQ(shown.size(), 1u) << age;
        if (shown[0]->Object().GroupAlpha() < 1)
            faded = age;
        Advance(0.05);
    }
    EXPECT_LE(faded, 0.25) << "still fading in at " << faded << " s of " << LIFE;
    Advance(LIFE / 2 + 0.1);
    EXPECT_TRUE(target->FloatingTexts().empty());
}

TEST_F(RewardEffects, KindsOfGainStandApartAndTheOldestMakesRoom)
{
    const auto area = LoadText("Item { x: 100; y: 300; width: 240; height: 50 }");
    const Template source = Template::Require("Prefabs/Effects/GainText");
    // The first callable supplies a label when a gain needs one, and the second is handed each
    // label that is done with. Here they create and destroy; the stream test below pools them
    // instead.
    FloatingGains gains([&] { return source.Instantiate<Label>(area); },
                        [](const Handle<Label>& label) { label->Object().Destroy(); }, 1, 0);
    // Builds the formatter that turns a sum into its text. It is given the sum and not a finished
    // text, so that a label can be written again when another gain joins it. The sign is captured
    // by value because the inner lambda outlives the parameter.
    const auto with = [](std::string sign) {
        return [sign](double sum) { return sign + NumberFormat::Convert(sum); };
    };
    // Checks that each label lies inside the area and that no two overlap. Starting j at i + 1
    // compares each pair once and never a label with itself.
    const auto apart = [&] {
        const std::vector<Handle<Label>> shown = gains.Labels();
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_TRUE(Inside(shown[i]->Object().WorldRect(), area->WorldRect())) << shown[i]->Text();
            for (std::size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(shown[i]->Object().WorldRect().Overlaps(shown[j]->Object().WorldRect()))
                    << shown[i]->Text() << " " << shown[j]->Text();
        }
    };
    // Gains with the same key add up while those with another key stand apart: 5 + 2 gives "+7" in
    // the label that was there first, and "-12" keeps its own.
    gains.Show(area, "gain", 5, with("+"), 40);
    gains.Show(area, "spent", 12, with("-"), 40);
    gains.Show(area, "gain", 2, with("+"), 40);
    ASSERT_EQ(gains.Labels().size(), 2u);
    EXPECT_EQ(gains.Labels()[0]->Text(), "+7");
    apart();
    Advance(0.5);
    apart();

    // This text is too wide to share the area, so both earlier labels are taken away at once
    // instead of being overlapped or pushed outside.
    gains.Show(area, "critical", 123'456'789, with("+"), 40);
    EXPECT_EQ(gains.Labels().back()->Text(), "+123,456,789");
    EXPECT_EQ(gains.Labels().size(), 1u) << "too wide to stand beside the others";
    apart();
    Advance(1.1);
    EXPECT_TRUE(gains.Labels().empty());

    // One that grows past the room as it takes in an arrival stays, and an older one of another kind makes
    // room.
    gains.Show(area, "gain", 1, with("+"), 40);
    gains.Show(area, "spent", 10'000, with("-"), 40);
    ASSERT_EQ(gains.Labels().size(), 2u);
    // The sum 1 + 99,999 = 100,000 leaves no room for "-10,000", which goes. The growing label
    // itself is kept, and Show returns that same label, so a caller may hold on to the result.
    const Handle<Label> grown = gains.Show(area, "gain", 99'999, with("+"), 40);
    ASSERT_EQ(gains.Labels().size(), 1u);
    EXPECT_EQ(gains.Labels()[0]->Text(), "+100,000");
    EXPECT_EQ(gains.Labels()[0], grown) << "the label handed back is the one shown";
    apart();
}

TEST_F(RewardEffects, AFastStreamFloatsWhatCameInAMomentAndNeverLingers)
{
    // A row that yields 10 every 0.57 s, watched for half a minute, as its texts float for a second each.
    const auto area = LoadText("Item { x: 100; y: 300; width: 240; height: 50 }");
    const Template source = Template::Require("Prefabs/Effects/GainText");
    // Labels that have finished wait here to be handed out again, so one Label pointer can stand
    // for several texts in turn.
    std::vector<Handle<Label>> spare;
    std::map<Label*, double> appeared;
    double now = 0;
    // Declared after the pool and the map, so it is destroyed before the objects that its
    // callbacks hold by reference.
    FloatingGains gains(
        [&] {
            Handle<Label> label = spare.empty() ? source.Instantiate<Label>(area) : spare.back();
            if (!spare.empty())
                spare.pop_back();
            // Written at each handout, so that the age of a reused label counts from its latest
            // appearance and not from its first.
            appeared[label.Get()] = now;
            return label;
        },
        [&](const Handle<Label>& label) { spare.push_back(label); }, 1, 0);
    const auto plus = [](double sum) { return "+" + NumberFormat::Convert(sum); };
    // Collects each distinct text that was ever visible, so a single frame with "+20" would fail
    // the check at the end.
    std::set<std::string> read;
    double next = 0;
    while (now < 30) {
        // The due time moves on from its own value and not from now, so the delay of waiting for
        // the next 0.03 s frame does not pile up over the 30 s.
        if (now >= next) {
            gains.Show(area, "gain", 10, plus, 40);
            next += 0.57;
        }
        for (const Handle<Label>& label : gains.Labels()) {
            read.insert(label->Text());
            // One second of life plus a little slack for rounding. With an arrival every 0.57 s, a
            // text that was renewed by each arrival would soon exceed it.
            EXPECT_LE(now - appeared.at(label.Get()), 1.01) << label->Text() << " at " << now;
        }
        Advance(0.03);
        now += 0.03;
    }
    EXPECT_EQ(read, std::set<std::string>{"+10"}) << "one cycle at a time, never a growing sum";
}

// Three ways in which a burst can fail to arrive: its target id is unknown, it has no icons, or
// its target is destroyed during the flight.
TEST_F(RewardEffects, BurstsThatCannotFlyLeaveNothingBehind)
{
    const auto counter = Counter();
    const Handle lost = Burst(5).SetEndTarget("Nowhere");
    const Handle empty = Burst(0).SetEndTarget("TopBarGold");
    const Handle orphaned = Burst(5).SetEndTarget("TopBarGold");
    for (const auto& canvas : {lost, empty, orphaned})
        canvas->Animate();
    Step(3);
    // False only if both handles are empty: the first two bursts have to be gone within three
    // frames.
    EXPECT_FALSE(lost || empty);
    // Only a few frames have passed, so the last burst's icons are still on their way. It has to
    // clear itself up without a landing.
    counter->Destroy();
    Advance(2);
    EXPECT_FALSE(orphaned);
}

// A second SetEndTarget must not redirect a burst. The counter that was hit is recognised by the
// effect objects that an arrival adds as its children, and by 1.2 s the single icon has landed.
TEST_F(RewardEffects, TheFirstEndTargetStands)
{
    const auto first = Counter("First");
    const auto second = Counter("Second");
    Burst(1).SetEndTarget("First").SetEndTarget("Second").Animate();
    Advance(1.2);
    EXPECT_FALSE(first->Children().empty());
    EXPECT_TRUE(second->Children().empty());
}

TEST_F(RewardEffects, AModalThatOpensDuringTheFlightCoversTheIcons)
{
    Counter();
    const Handle paying = Open<PopupModal>();
    paying->ShowPopup({.OnActionClicked = [] {}});
    Settle();
    const Handle canvas = Burst(10).SetEndTarget("TopBarGold");
    canvas->Animate();
    Advance(0.2);
    // A burst is drawn above a modal that was already open when it started, so that the reward
    // stays visible over the popup that pays it.
    EXPECT_GT(canvas->Object().SortingOrder(), paying->Object().SortingOrder()) << "the modal that pays";

    navigation->CloseModal();
    Settle();
    Open<QuestionModal>()->Setup({});
    Step();
    // An ASSERT, because the next lines read through the handle, which would be empty if the
    // flight had already ended.
    ASSERT_TRUE(canvas) << "still flying";
    // The icons have to be below the tint as well, or they would show bright between the darkened
    // screen and the modal.
    EXPECT_LT(canvas->Object().SortingOrder(), Find("TintModal")->SortingOrder());
    EXPECT_LT(canvas->Object().SortingOrder(), Find("QuestionModal")->SortingOrder());
    Advance(1.5);
    // Being covered changes only the drawing order; the burst still finishes and removes itself.
    EXPECT_FALSE(canvas) << "it lands all the same";
}

// All three counters share one id. With the first gone the latest one, index 2, is found, and once
// that has gone too the lookup falls back to index 1. DestroyNow is used because no frame runs
// between a removal and the lookup after it.
TEST_F(RewardEffects, TheLatestLivingTargetOfAnIdIsFound)
{
    const std::vector counters{Counter(), Counter(), Counter()};
    const auto found = [] { return ParticleCanvasTarget::TryGetTarget("TopBarGold"); };
    counters[0]->DestroyNow();
    EXPECT_EQ(found(), counters[2]->Get<ParticleCanvasTarget>());
    counters[2]->DestroyNow();
    ASSERT_TRUE(found());
    // Registering under a new id moves the target instead of adding a second name. The other two
    // are gone by now, so nothing answers to the old id.
    found()->Register("fish-tab");
    EXPECT_FALSE(found());
    EXPECT_EQ(ParticleCanvasTarget::TryGetTarget("fish-tab"), counters[1]->Get<ParticleCanvasTarget>());
}

TEST_F(RewardEffects, AFlipBookPlaysAtEachOffsetAndHides)
{
    const auto book = LoadText(R"(Image { width: 10; height: 10; visible: false
        Behaviour { type: "SpriteAnimatorCallbackView"; property real totalTime: 0.2
            property var sprites: ["effects/fx-glow", "effects/fx-smoke"]
            property var offsets: [Qt.point(10, 0), Qt.point(20, 0)] } })");
    std::vector<std::pair<float, bool>> seen;
    int completed = 0;
    // Subscribed before the book is activated, since playing starts with SetActive.
    book->Require<SpriteAnimatorCallbackView>()
        ->OnAnimationComplete()
        .Subscribe([&] { ++completed; })
        .AddTo(lifetime);
    book->SetActive(true);
    // The limit of 50 frames ends the loop even if the book never hides itself.
    for (int frame = 0; frame < 50 && book->IsActive(); ++frame) {
        Step();
        const std::pair now{book->AnchoredPosition().X,
                            book->Require<Image>()->GetSprite() == Sprite::Load("effects/fx-smoke")};
        // Only changes are recorded, so the result does not depend on how many frames each picture
        // lasts.
        if (seen.empty() || seen.back() != now)
            seen.push_back(now);
    }
    // The offsets are the outer loop and the sprites the inner one: both pictures at 10, then both
    // at 20. The step in which the book hides adds no fifth entry.
    EXPECT_EQ(seen, (decltype(seen){{10, false}, {10, true}, {20, false}, {20, true}}));
    EXPECT_EQ(completed, 1);
}

TEST_F(RewardEffects, TheRingHoldsReversesAndSwitchesItselfOff)
{
    const auto ring =
        LoadText("IndicatorRing { width: 100; height: 100 }")->Require<IndicatorRingEffectView>();
    const auto image = ring->Object().GetInChildren<Image>();
    // Each call moves the clock on from the previous one, so the waits below add up.
    const auto alphaAfter = [&](double seconds) {
        Advance(seconds);
        return image->Alpha();
    };
    const Color red{1, 0, 0, 1};
    ring->TriggerPulse(red);
    EXPECT_NEAR(alphaAfter(0.1), 0.5, 0.11);
    Advance(0.5);
    EXPECT_EQ(image->GetColor(), red);
    // A second trigger at full strength extends the pulse: 0.44 s later the ring is still opaque,
    // and at 0.44 + 0.36 = 0.8 s it has faded to about a quarter.
    ring->TriggerPulse(red);
    EXPECT_EQ(alphaAfter(0.44), 1);
    EXPECT_NEAR(alphaAfter(0.36), 0.25, 0.06);
    // Triggered during the fade, the ring rises from where it stands and does not restart at zero:
    // about 0.25 + 0.5 = 0.75 after 0.1 s, where a fresh pulse reaches only 0.5.
    ring->TriggerPulse(red);
    EXPECT_NEAR(alphaAfter(0.1), 0.75, 0.06);
    EXPECT_EQ(alphaAfter(3.2), 0);
    // The object stays active for a while after it has become invisible, and switches itself off
    // later.
    EXPECT_TRUE(ring->Object().IsActive());
    Advance(0.5);
    EXPECT_FALSE(ring->Object().IsActive());
}

TEST_F(RewardEffects, ForegroundAnimationsLastByGameTime)
{
    const auto service = container.Resolve<ForegroundAnimationService>();
    service->CreateAnimation(AnimType::RingSmokeAnimation, nullptr, {100, -50}, {0.5f, 0.5f});
    // Three seconds of scene time do not end the animation, as the lookup that follows shows; it
    // ends by the time that is added through the TimerService.
    Advance(3);
    const auto smoke = Find("RingSmokeAnimation");
    EXPECT_EQ(smoke->WorldRect().Center(), (Vector2{100, -50}));
    EXPECT_EQ(smoke->SortingOrder(), 24);

    // Its later sheet starts at 0.12 s and has 16 frames at 24 a second.
    const auto pass = [&](double seconds) {
        container.Resolve<TimerService>()->AddTimeToAll(TimeSpan::FromSeconds(seconds), true);
        Step();
    };
    pass(0.85);
    EXPECT_TRUE(smoke);
    pass(0.05);
    EXPECT_FALSE(smoke);

    // An enum value without an animation is reported as one problem and does not throw.
    service->CreateAnimation(static_cast<AnimType>(7), nullptr, {});
    EXPECT_EQ(TakeProblems().size(), 1u);
    // A sequence whose sheet has numLoops 0 is refused by Setup with an exception.
    const auto endless =
        LoadText(R"(Image { id: sheet; Behaviour { type: "QelAnimatedSpriteImage"; property int numLoops: 0 }
        Behaviour { type: "ForegroundAnimation"; property var animationSequence: [{ image: sheet }] } })");
    EXPECT_THROW(endless->Require<ForegroundAnimation>()->Setup(nullptr, Subject<TimeSpan>()), SceneError);
}

TEST_F(RewardEffects, AStoreCardSendsItsCoinsToTheTopBar)
{
    Counter("TopBarGold");
    Counter("TopBarScience");
    const auto card = LoadText("Item {}")->Add<StoreItemParticleCelebrationView>();
    // The amount decides the number of icons: 7.9 gives 7, the fraction being dropped, while 250
    // gives only 20. The first entry fixes the tuple type for both.
    for (const auto& [currency, amount, icons] : {std::tuple{"gold", 7.9, 7u}, {"scientist", 250.0, 20u}}) {
        card->Animate(currency, icon, amount, 0.5f);
        // Looks at 0.4 s and 0.7 s, on either side of the 0.5 passed to Animate: no burst before
        // it, one after it.
        Advance(0.4);
        EXPECT_FALSE(Scenes::FindComponent<ParticleCanvas>());
        Advance(0.3);
        EXPECT_EQ(IconCount(), icons);
        EXPECT_TRUE(Scenes::FindComponent<ForegroundAnimation>());
        // Lets the burst finish before the next currency, because the checks above count on there
        // being no other burst on the screen.
        Advance(2);
    }
}

} // namespace
} // namespace Tovrik
