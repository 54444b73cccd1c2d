/*
 * Plays on the main screen as a user would, with taps, holds and drags, and compares what it shows
 * with the model behind it. Tests set quantities and ranks directly in the model, or publish the
 * events that the game would, then let time pass so that animations and bindings catch up before
 * they read labels and rectangles. Several follow floating texts frame by frame, since an overlap
 * may last only a moment. Others widen figures to their longest form or walk through reboots,
 * sleeps, voyages and promotions.
 */
#include "core/NumberFormat.h"
#include "economy/views/GeneratorParticlePresenter.h"
#include "engine/Screen.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"
#include "events/ILteStateService.h"
#include "guidance/TutorialTarget.h"
#include "guidance/bars/ResourceQuantityOffsetPresenter.h"
#include "model/BalanceModel.h"
#include "model/UniverseModel.h"
#include "model/economy/CreateResourceParticlesCommand.h"
#include "model/economy/EconomyEvents.h"
#include "model/economy/IndustryModel.h"
#include "model/economy/PromotionModel.h"
#include "model/events/LteCommands.h"
#include "model/events/LteModel.h"
#include "model/guidance/GuidanceEvents.h"
#include "model/lifecycle/LifecycleCommands.h"
#include "model/progression/ProgressionEvents.h"
#include "model/progression/RankModel.h"
#include "model/rewards/ResearcherModel.h"
#include "model/rewards/RewardCommands.h"
#include "platform/store/CatalogStoreItem.h"
#include "rewards/researchers/ResearcherService.h"
#include "runtime/MessageBroker.h"
#include "store/offers/IStoreOfferService.h"
#include "support/Contrast.h"
#include "support/GameFixture.h"
#include "ui/effects/ParticleCanvasTarget.h"
#include "ui/navigation/INavigationService.h"
#include "ui/widgets/TriColorGraphics.h"

#include <regex>

namespace Tovrik {
namespace {

using testing::HasSubstr;

/// What a label draws, in the middle of its box, or else the box; lines that merely touch do not overlap.
Rect Drawn(const SceneObject& object)
{
    // Null for an object without a label, in which case its own box is used. The one unit taken
    // off each side length keeps neighbours apart: two boxes 20 high that share an edge are
    // measured as 19 high and leave a gap.
    const Handle<Label> label = object.Get<Label>();
    const Vector2 size = (label ? label->RenderedSize() : object.Size()) - Vector2{1, 1};
    const Vector2 middle = object.WorldRect().Center();
    return Rect{middle.X - size.X / 2, middle.Y - size.Y / 2, size.X, size.Y};
}

bool Inside(const Rect& inner, const Rect& outer)
{
    // Half a unit of slack on each side absorbs rounding in the layout: with an outer left edge at
    // 10, an inner one at 9.6 passes and one at 9.4 fails.
    return inner.Left() >= outer.Left() - 0.5f && inner.Right() <= outer.Right() + 0.5f &&
           inner.Bottom() >= outer.Bottom() - 0.5f && inner.Top() <= outer.Top() + 0.5f;
}

/// How a floating amount reads against its chip, which must hide whatever lies under it.
double ContrastOnItsChip(const SceneObject& gain)
{
    const Handle<RoundedBox> chip = gain.GetInChildren<RoundedBox>();
    // The contrast is worked out from the chip's colour alone, which is right only if nothing
    // shines through it.
    EXPECT_EQ(chip->GetColor().A, 1) << "a chip that lets the ground through";
    return Contrast(FaceOf(*gain.Require<Label>()), chip->GetColor());
}

class MainScreen : public GameFixture {
protected:
    void SetUp() override
    {
        Boot();
        Advance(0.5);
    }

    // Looks the resource up in the current game at each call. A reference kept over a reboot would
    // point into a game that has been freed.
    static ResourceOnHandQuantity& OnHand(const std::string& id) { return *Model().Resources->ById(id); }
    static GeneratorModel& Generator(const std::string& id) { return *Model().GeneratorCollection->Get(id); }
    // Sets the rank alone. Tests that need the prestige announced publish its event themselves.
    static void SetRank(int rank) { Model().Rank.Set(Resolve<BalanceModel>()->Ranks->Get(rank)); }

    /// At rank 16 with the first four greenhouse generators open.
    void GrowTheTown()
    {
        SetRank(16);
        for (const char* id : {"comrade", "turnip", "farmer", "commune", "freight"})
            OnHand(id).Set(100'000);
        // Gives the rows that the new rank opens time to appear before a test taps them.
        Advance(0.5);
    }

    void Hold(std::string_view target, double seconds)
    {
        probe->Hold(target, TimeSpan::FromSeconds(seconds));
    }
    std::size_t Count(std::string_view target) const { return probe->FindAll(target).size(); }
};

TEST_F(MainScreen, HeldButtonsRepeatAndLettingGoAddsNothing)
{
    OnHand("turnip").Set(1000);
    OnHand("comrade").Set(1000);
    // One gardener costs 10 turnips and 1 crew, so the 1,000 of each would pay for 100: it is the
    // length of the hold that limits the purchase to 4.
    Hold("farmer/btn_Buy", 0.66);
    Advance(0.5);
    // Read half a second after the release, so that a repeat still pending would show as one too
    // many. The 1 is the gardener that a new game owns.
    EXPECT_EQ(OnHand("farmer").Value(), 1 + 4);

    OnHand("turnip").Set(0);
    Hold("farmer/btn_Run", 4.6);
    // Two cycles of 2 seconds fit into the 4.6, and each brings 4 turnips for each of the 5
    // gardeners: 40. The third cycle is cut short and pays nothing.
    EXPECT_EQ(OnHand("turnip").Value(), 2 * 5 * 4);
}

TEST_F(MainScreen, ADangerousPurchaseStopsTheHoldAndBuysWhatWasAskedAbout)
{
    GrowTheTown();
    Tap("btn_BuyModifier");
    // Kept from before the question. The turnips added while it is open could raise the quantity
    // on the button, but the answer must buy what was asked about.
    const double asked = Generator("farmer").QtyToPurchase.Value();
    Hold("farmer/btn_Buy", 1);
    // A whole second of holding has bought nothing: the first press raised the question and the
    // repeats stopped there.
    EXPECT_EQ(OnHand("farmer").Value(), 100'000);

    OnHand("turnip").Add(100'000);
    Tap("btn_Spend");
    Advance(0.5);
    EXPECT_EQ(OnHand("farmer").Value(), 100'000 + asked);
    Tap("farmer/btn_Buy");
    Advance(0.5);
    // One yes covers one purchase; the next dangerous one asks again.
    EXPECT_TRUE(IsShown("btn_Spend"));
}

TEST_F(MainScreen, AFastCycleShowsARateAndAnUnownedGeneratorKeepsItsYield)
{
    OnHand("farmer").Set(10);
    Generator("commune").AddSpeedMultiplier(2);
    // Nobody owns a glasshouse yet, so the row shows the yield of a single one and not a zero.
    EXPECT_EQ(TextOf("commune/txt_RewardAmount"), "2");

    Generator("farmer").AddSpeedMultiplier(8);
    // Not running yet, so the label gives the yield of a cycle: 10 gardeners at 4 turnips each.
    EXPECT_EQ(TextOf("farmer/txt_RewardAmount"), "40");
    Generator("farmer").CurrentState.Set(GeneratorState::Running);
    Advance(1);
    // At eight times the speed the 2 seconds of a cycle become a quarter, so 40 turnips four times
    // a second read as 160/sec.
    EXPECT_EQ(TextOf("farmer/txt_RewardAmount"), "160/sec");
    EXPECT_TRUE(IsShown("farmer/img_BarberPole"));

    MessageBroker::Default()->Publish(PrestigeEvent{Model().Rank.Value(), Model().Rank.Value()});
    EXPECT_FALSE(IsShown("farmer/img_BarberPole"));
}

TEST_F(MainScreen, ACycleUnderWayNeverReadsZeroAndOneThatNobodyOwnsStandsEmpty)
{
    OnHand("farmer").Set(20);
    OnHand("commune").Set(5);
    GeneratorModel& commune = Generator("commune");
    const auto fill = [this] {
        return probe->Find("commune/bar_Cycle/img_Fill")->Require<FilledGraphic>()->FillAmount();
    };
    // Automatic, so that cycles follow each other without a tap.
    commune.GeneratorType = GeneratorModel::Type::Automatic;
    commune.CurrentState.Set(GeneratorState::Running);
    Advance(2.5);
    EXPECT_EQ(TextOf("commune/txt_TimeRemaining"), "2s");
    EXPECT_GT(fill(), 0.5f);

    // Under a second, before the cycle is fast enough for the striped bar.
    commune.AddSpeedMultiplier(4);
    Advance(0.6);
    // The remaining time is rounded up to whole seconds, so a fraction of a second still reads 1s.
    EXPECT_EQ(TextOf("commune/txt_TimeRemaining"), "1s");

    OnHand("commune").Set(0);
    // Lets the cycle that was under way when the last glasshouse went come to its end. What
    // follows must then stay still.
    Advance(1.5);
    EXPECT_EQ(fill(), 0);
    const double gardeners = OnHand("farmer").Value();
    // Ten looks spread over two seconds, longer than a cycle lasts at this speed, so a cycle that
    // started after all would be caught by its fill or its yield.
    for (int tick = 0; tick < 10; ++tick) {
        Advance(0.2);
        EXPECT_EQ(fill(), 0);
        EXPECT_EQ(TextOf("commune/txt_TimeRemaining"), "1s");
        EXPECT_FALSE(IsShown("farmer/YieldParticle"));
    }
    EXPECT_EQ(OnHand("farmer").Value(), gardeners);

    // Too fast to show: the stripes run only while someone owns one.
    commune.AddSpeedMultiplier(10);
    OnHand("commune").Set(1);
    Advance(0.5);
    EXPECT_TRUE(IsShown("commune/img_BarberPole"));
    OnHand("commune").Set(0);
    Advance(0.1);
    EXPECT_FALSE(IsShown("commune/img_BarberPole"));
    EXPECT_EQ(fill(), 0);
}

TEST_F(MainScreen, APurchaseFloatsWhatWasSpentAndWhatWasBought)
{
    GrowTheTown();
    Tap("commune/btn_Buy");
    // A glasshouse is paid for with 5 gardeners, so the cost floats in the gardeners' row and the
    // gain in its own.
    EXPECT_EQ(TextOf("farmer/YieldParticle"), "-5");
    EXPECT_EQ(TextOf("commune/YieldParticle"), "+1");
    Advance(1.1);
    EXPECT_FALSE(IsShown("YieldParticle"));
}

TEST_F(MainScreen, ARowsGainsAddUpClearOfItsPortraitAndItsTexts)
{
    GrowTheTown();
    for (int purchase = 0; purchase < 3; ++purchase)
        Tap("commune/btn_Buy");
    EXPECT_EQ(TextOf("farmer/YieldParticle"), "-15");
    EXPECT_EQ(TextOf("commune/YieldParticle"), "+3");
    // The three purchases add up in place: 3 times 5 spent and 3 bought make one text in each row,
    // not six in all.
    EXPECT_EQ(Count("YieldParticle"), 2u);

    for (int frame = 0; frame < 20; ++frame) {
        for (const std::string row : {"farmer", "commune"}) {
            // Looked up again in each frame because the text moves. The 20 frames of 0.04 seconds
            // cover 0.8 seconds of its flight.
            const Rect gain = probe->Find(row + "/YieldParticle")->WorldRect();
            EXPECT_TRUE(Inside(gain, probe->Find(row + "/trn_ParticleTarget")->WorldRect()))
                << row << " " << frame;
            EXPECT_TRUE(Inside(gain, probe->Find(row + "/go_Unlocked")->WorldRect())) << row << " " << frame;
            for (const char* face : {"portrait", "img_GeneratedResource"})
                EXPECT_FALSE(gain.Overlaps(probe->Find(row + "/" + face)->WorldRect())) << row << " " << face;
            for (const char* text : {"txt_RewardAmount", "txt_BuyQty", "txt_TimeRemaining"})
                EXPECT_FALSE(gain.Overlaps(Drawn(*probe->Find(row + "/" + text)))) << row << " " << text;
        }
        Advance(0.04);
    }
    // Brings the time since the last purchase to at least 1.3 seconds, by which the text must have
    // gone.
    Advance(0.5);
    EXPECT_FALSE(IsShown("YieldParticle"));
}

TEST_F(MainScreen, EachRowsTextsHangInItsOwnRowAndSayWhatCameApart)
{
    GrowTheTown();
    // The texts floating in a row, taken from the labels that all rows share.
    const auto shown = [&](const std::string& row) {
        std::vector<std::string> texts;
        const Handle<SceneObject> area = probe->Find(row + "/trn_ParticleTarget");
        for (const Handle<Label>& label :
             area->GetInChildren<GeneratorParticlePresenter>()->FloatingTexts()) {
            EXPECT_TRUE(label->Object().IsWithin(*area)) << row << " " << label->Text();
            EXPECT_TRUE(Inside(label->Object().WorldRect(), area->WorldRect()))
                << row << " " << label->Text();
            EXPECT_GE(ContrastOnItsChip(label->Object()), 4.5) << row << " " << label->Text();
            texts.push_back(label->Text());
        }
        return texts;
    };
    const auto buyGardenerThenGlasshouseTwice = [&] {
        for (const char* row : {"farmer", "commune", "commune"}) {
            Tap(std::string(row) + "/btn_Buy");
            // Longer than a text floats, so that the next purchase begins a new text and does not
            // add to the last.
            Advance(1.2);
        }
        Tap("commune/btn_Buy");
        Step();
        EXPECT_EQ(shown("commune"), std::vector<std::string>{"+1"});
        // Stops before the first text is read from an empty list. A fatal assertion leaves just
        // this lambda, so the test itself goes on.
        ASSERT_EQ(shown("farmer").size(), 1u);
        EXPECT_EQ(shown("farmer")[0][0], '-');
        Advance(1.2);
    };
    buyGardenerThenGlasshouseTwice();
    Model().Flags.Set("FTUE_TVButtonsActive", 0);
    probe->Drag("commune/bar_Cycle", {0, 120});
    // Makes sure that the drag moved the list, 1 being its top, because the second round is there
    // to repeat the purchases in a scrolled list.
    ASSERT_LT(probe->Find("childScrollRect")->Require<ScrollView>()->VerticalNormalizedPosition(), 0.9f);
    buyGardenerThenGlasshouseTwice();

    // A gardener bought while the glasshouses' yield floats is a text of its own, as is a critical yield.
    const auto glasshouses = Model().GeneratorCollection->Get("commune");
    // Published by hand to fix the amounts and the critical flag. Glasshouses yield gardeners, so
    // both texts belong in the gardeners' row.
    MessageBroker::Default()->Publish(GeneratorCompleteEvent{glasshouses, 1, 2});
    MessageBroker::Default()->Publish(GeneratorCompleteEvent{glasshouses, 1, 4, true});
    Tap("farmer/btn_Buy");
    Step();
    // In order of arrival and not added up: the plain yield, the critical one and the purchase
    // differ in kind, so 2, 4 and 1 must not become a 7.
    EXPECT_EQ(shown("farmer"), (std::vector<std::string>{"+2", "+4", "+1"}));
    // The critical yield stands out by its size too, although the row is too low for either at its own size.
    const std::vector<Handle<Label>> floating = probe->Find("farmer/trn_ParticleTarget")
                                                    ->GetInChildren<GeneratorParticlePresenter>()
                                                    ->FloatingTexts();
    const Rect plain = floating[0]->Object().WorldRect();
    const Rect critical = floating[1]->Object().WorldRect();
    EXPECT_GT(critical.Height, plain.Height * 1.15f) << plain.Height << " " << critical.Height;
    EXPECT_GT(floating[1]->FontSize(), floating[0]->FontSize() * 1.15f);
}

TEST_F(MainScreen, EachIndustryKeepsItsScrollPositionAndItsTutorialTargets)
{
    GrowTheTown();
    const Handle<ScrollView> list = probe->Find("childScrollRect")->Require<ScrollView>();
    // With the panel held down, the list takes the whole gesture.
    Model().Flags.Set("FTUE_TVButtonsActive", 0);
    probe->Drag("commune/bar_Cycle", {0, 120});
    const float scrolled = list->VerticalNormalizedPosition();
    // A list still at its top would make the check after the return meaningless.
    ASSERT_LT(scrolled, 0.9f);

    Tap("fishery");
    Advance(0.3);
    // The fishery has not been scrolled yet and starts at its top, instead of taking over the
    // greenhouses' position.
    EXPECT_EQ(list->VerticalNormalizedPosition(), 1);
    // The second argument is false because a missing target is an expected answer here: the
    // targets follow the industry on show.
    EXPECT_TRUE(TutorialTarget::Get("angler Buy Button", false));
    EXPECT_FALSE(TutorialTarget::Get("farmer Buy Button", false));
    Tap("greenhouses");
    Advance(0.3);
    EXPECT_NEAR(list->VerticalNormalizedPosition(), scrolled, 0.001);

    Tap("fishery");
    MessageBroker::Default()->Publish(PrestigeEvent{Model().Rank.Value(), Model().Rank.Value()});
    Step();
    EXPECT_EQ(Model().ActiveIndustry.Value()->Id, "greenhouses");
    // A prestige forgets the remembered position, even that of the industry it goes back to.
    EXPECT_EQ(list->VerticalNormalizedPosition(), 1);
}

TEST_F(MainScreen, ChangingTheIndustryDuringTheSlideBuysTheOneThatWasPaidFor)
{
    GrowTheTown();
    Tap("fishery");
    Advance(0.3);
    Tap("btn_PurchaseIndustry");
    Advance(0.3);
    // Input is off while the purchase slides, so a tap could not change the industry. The toggle
    // below is therefore set directly.
    EXPECT_FALSE(Input::IsEnabled());

    probe->Find("timber")->Require<Toggle>()->SetIsOn(true);
    Advance(1);
    // The purchase must hold on to the industry it began with. Reading the selection when the
    // slide ends would have opened the timber instead.
    EXPECT_EQ(Model().Industries->Get("fishery")->UnlockedState.Value(), UnlockState::Unlocked);
    EXPECT_EQ(Model().Industries->Get("timber")->UnlockedState.Value(), UnlockState::Locked);
    EXPECT_EQ(TextOf("unlockIndustryView/txt_IndustryName"), "Timber");
    // The change of industry must not swallow the end of the slide, which gives the input back.
    EXPECT_TRUE(Input::IsEnabled());
}

TEST_F(MainScreen, TheDetailsLevelUpTheGeneratorsResearcher)
{
    const auto researchers = Resolve<ResearcherService>();
    const auto manager = researchers->GetManagerForGenerator(Generator("farmer"));
    researchers->AddResearcherQuantity(manager, 20, 20);
    // Exactly the price of one level, so that nothing may remain after it.
    OnHand("scientist").Set(researchers->GetCostForLevelUp(*manager));
    Step();
    EXPECT_TRUE(IsShown("farmer/img_ManagerReadyArrow"));

    Tap("farmer/btn_PriceTag");
    Advance(0.5);
    const std::string speed = TextOf("stat_Speed/txt_Amount");
    Tap("GeneratorInfoModal/btn_RankUp");
    // Lets the level-up sequence play out before its button is tapped.
    Advance(8);
    Tap("btn_Continue");
    Advance(1);
    EXPECT_EQ(manager->Level.Value(), 1);
    EXPECT_EQ(OnHand("scientist").Value(), 0);
    // The details were open all along and must show the new speed without being opened again.
    EXPECT_NE(TextOf("stat_Speed/txt_Amount"), speed);
}

TEST_F(MainScreen, OneTooltipShowsAtATimeAndATapGivesItsTimeBack)
{
    Tap("pill_Crew");
    Advance(1.5);
    Tap("pill_Crew");
    Advance(1.5);
    // Three seconds after the first tap and 1.5 after the second. The bubble still stands because
    // the second tap restarted its time, and there is one of it, not two.
    ASSERT_EQ(Count("MultilineTooltip"), 1);
    const Rect bubble = probe->Find("tfm_TooltipPosition")->WorldRect();
    EXPECT_GE(bubble.Left(), Screen::Bounds().Left() - 0.5f);
    EXPECT_LE(bubble.Top(), Screen::Bounds().Top());
    Advance(0.6);
    // Now 2.1 seconds after the last tap, so a bubble lasts somewhere between 1.5 and 2.1 seconds.
    EXPECT_EQ(Count("MultilineTooltip"), 0);

    Tap("pill_Crew");
    Tap("farmer/btn_Buy");
    Step();
    EXPECT_EQ(Count("MultilineTooltip"), 0);
    // The price of one gardener, 10 turnips and 1 crew, in a bubble of another kind, which has
    // replaced the first.
    EXPECT_EQ(TextOf("SingleLineTooltip"), "10 1");
    Tap("farmer/btn_PriceTag");
    Step();
    EXPECT_EQ(Count("SingleLineTooltip"), 0);
}

TEST_F(MainScreen, ThePriceAfterAPurchaseIsWhatItSpentAndBeforeOneWhatTheButtonBuys)
{
    OnHand("turnip").Set(1000);
    OnHand("comrade").Set(1000);
    // Each tap moves on to the next quantity. The bound of 8 keeps a button that never reaches MAX
    // from looping forever; the assertion after it then reports the failure.
    for (int tap = 0; tap < 8 && TextOf("btn_BuyModifier") != "MAX"; ++tap)
        Tap("btn_BuyModifier");
    ASSERT_EQ(TextOf("btn_BuyModifier"), "MAX");
    Tap("farmer/btn_Buy");
    Step();
    // The 1,000 turnips pay for 100 gardeners at 10 each. The crew would allow more, so the
    // turnips set the limit.
    ASSERT_EQ(OnHand("farmer").Value(), 1 + 100);
    EXPECT_EQ(TextOf("SingleLineTooltip"), "1,000 100") << "100 gardeners at 10 turnips and 1 crew each";

    Tap("farmer/btn_Buy");
    Step();
    // No turnips are left, so the second tap buys nothing and the bubble turns from what was spent
    // to the price of one.
    EXPECT_EQ(OnHand("farmer").Value(), 1 + 100);
    EXPECT_EQ(TextOf("SingleLineTooltip"), "10 1")
        << "the open bubble tells the price of the one on the button";
}

TEST_F(MainScreen, ACounterHoldsBackAnOffsetAndDrainsItInASecond)
{
    OnHand("scientist").Set(1000);
    ResourceQuantityOffsetPresenter::ApplyOffset("scientist", 600);
    ResourceQuantityOffsetPresenter::ApplyOffset("scientist", 100);
    // Offsets add up: 1,000 less 600 and 100 shows as 300.
    EXPECT_EQ(TextOf("pill_Science"), "300");
    // Drains the 700 held back so far within a second. The 50 applied afterwards is not part of
    // that and stays.
    ResourceQuantityOffsetPresenter::ConsumeOffsets("scientist");
    ResourceQuantityOffsetPresenter::ApplyOffset("scientist", 50);
    Advance(0.5);
    // Halfway, 350 of the 700 are released: 1,000 less 350 and 50 is 600. The tolerance allows for
    // where the last frame fell.
    EXPECT_NEAR(std::stod(TextOf("pill_Science")), 600, 15);
    Advance(0.6);
    EXPECT_EQ(TextOf("pill_Science"), "950");
}

TEST_F(MainScreen, EveryCounterKeepsTheWidestAmountOnOneLineInItsBox)
{
    // The widest text that an amount takes: the largest mantissa with the widest suffix.
    constexpr double WIDEST = 9.9999e287;
    // The figure is 999.99 times ten to the power 285, so it fills three digits, two decimals and
    // the longest suffix. The check fails if the formatting changes and the figure is no longer
    // the widest.
    ASSERT_EQ(CurrencyString(WIDEST), "999.99 MMMMM");
    for (const char* id : {"comrade", "turnip", "farmer", "commune", "scientist", "gold"})
        OnHand(id).Set(WIDEST);
    Advance(0.5);
    EXPECT_THAT(probe->OverflowingTexts(), testing::IsEmpty());
    const auto tab = probe->Find("greenhouses/txt_Qty")->Require<Label>();
    EXPECT_EQ(tab->PlainText(), "999.99 MMMMM");
    EXPECT_EQ(tab->LineCount(), 1);

    // Amounts that play does not take so far, such as prices, written as wide as they can be.
    static const std::regex AMOUNT(R"(\d[\d,.]*( [A-Z]+)?)");
    // Anchored, so it picks labels that are nothing but an amount or a pair of them, while the
    // pattern above finds each amount within. A text "3/10" is taken and both its numbers are
    // widened; "2s" and "+1" are left alone.
    static const std::regex AMOUNTS(R"(^\d[\d,.]*( [A-Z]+)?( ?/ ?\d[\d,.]*( [A-Z]+)?)?$)");
    const auto widen = [this](std::string_view screen) {
        int widened = 0;
        // The labels are changed behind the screen's back, so the overflow check has to follow
        // before the game writes to them again.
        for (const Handle<Label>& label : probe->Find(screen)->GetAllInChildren<Label>(false)) {
            if (!std::regex_match(label->PlainText(), AMOUNTS))
                continue;
            label->SetText(std::regex_replace(label->PlainText(), AMOUNT, "999.99 MMMMM"));
            ++widened;
        }
        return widened;
    };
    // A minimum, because a pattern that matched nothing would let the overflow check pass without
    // testing anything.
    EXPECT_GE(widen("MainScreen"), 10);
    EXPECT_THAT(probe->OverflowingTexts(), testing::IsEmpty());
    Tap("farmer/btn_PriceTag");
    Advance(0.6);
    EXPECT_GE(widen("GeneratorInfoModal"), 2);
    EXPECT_THAT(probe->OverflowingTexts(), testing::IsEmpty());
    Resolve<INavigationService>()->CloseModal();
    Advance(1);
    OnHand("herring").Set(3e6);
    Tap("btn_Trades");
    Advance(0.6);
    EXPECT_GE(widen("TradeGallery"), 5);
    EXPECT_THAT(probe->OverflowingTexts(), testing::IsEmpty());
}

TEST_F(MainScreen, ABottomBarButtonStandsOutWhileItsWindowIsOpen)
{
    // Finds the icon anew at each call, so that its position is the current one.
    const auto height = [this] { return probe->Find("btn_Trades/img_Icon")->Position().Y; };
    const float closed = height();
    Tap("btn_Trades");
    Advance(0.6);
    // Half a second of movement is over by now: the icon stands 18 higher while the window is open
    // and comes back when the second tap closes it.
    EXPECT_NEAR(height(), closed + 18, 0.1);
    Tap("btn_Trades");
    Advance(0.6);
    EXPECT_NEAR(height(), closed, 0.1);
}

TEST_F(MainScreen, TheCardsBadgeSaysWhatItCountsOutsideTheCardsAndInside)
{
    // Two new researchers, and three that can level up, one of which was seen before.
    OnHand("scientist").Set(10'000);
    for (const char* researcher : {"RS0056", "RS0001", "RS0007"})
        Send(GrantRewardCommand{{RewardType::Researcher, researcher, 3}});
    // Three researchers are granted and one is marked as seen, which leaves 2 new ones while 3 can
    // level up.
    Resolve<ResearcherService>()->ClearResearcherNewFlag(*Model().ResearcherCollection->Get("RS0007"));
    Advance(0.5);
    EXPECT_EQ(TextOf("btn_Researchers/obj_NewCardsObject"), "2 new");
    // New cards take precedence outside the gallery. Once inside, the badge turns to those that
    // are ready.
    EXPECT_FALSE(IsShown("btn_Researchers/obj_UpgradeCards"));

    Tap("btn_Researchers");
    Advance(1);
    EXPECT_FALSE(IsShown("btn_Researchers/obj_NewCardsObject"));
    EXPECT_EQ(TextOf("btn_Researchers/obj_UpgradeCards"), "3 ready");
}

TEST_F(MainScreen, TheStoreButtonChangesColourWhileAnOfferRuns)
{
    const auto colorOf = [this](const std::string& button) {
        const auto face = probe->Find(button + "/img_ButtonBackground")->Require<Graphic>();
        return ITriColorPropertyProvider::Of(face)->MainColor();
    };
    // The button for trades is the yardstick: equal colours mean that no offer runs.
    EXPECT_EQ(colorOf("btn_Store"), colorOf("btn_Trades"));

    // Published before the rank is set, because the event carries the old rank along with the new
    // one.
    MessageBroker::Default()->Publish(
        PrestigeEvent{Model().Rank.Value(), Resolve<BalanceModel>()->Ranks->Get(8)});
    SetRank(8);
    Step(2);
    EXPECT_NE(colorOf("btn_Store"), colorOf("btn_Trades"));

    IStoreOfferService& offers = *Resolve<IStoreOfferService>();
    // Ends the first current offer, after which the button must go back to the common colour by
    // itself.
    offers.GetRealMoneyDataById(offers.CurrentOffers()[0]->ItemId)->IsActive.Set(false);
    Step(2);
    EXPECT_EQ(colorOf("btn_Store"), colorOf("btn_Trades"));
}

TEST_F(MainScreen, RewardsFlyToTheirCounterOrTab)
{
    const auto reward = [](const char* id, double value) {
        return RewardModel(RewardType::Resources, id, value);
    };
    // Each amount is different, from 11 to 14, so that a text at the wrong counter cannot be
    // mistaken for the right one.
    Send(CreateResourceParticlesCommand{
        {reward("comrade", 11), reward("SC", 12), reward("turnip", 13)}, {reward("GO", 14)}, {}});
    Advance(1);
    // No reward above flies to the researchers' button, so its target is set off directly, after
    // the flights, to be in sight together with the others.
    ParticleCanvasTarget::TryGetTarget("BottomBarResearchers")->Animate("+1", 1);
    Advance(0.3);
    for (const char* arrival : {"pill_Crew/\"+11\"", "pill_Science/\"+12\"", "greenhouses/\"+13\"",
                                "pill_Gold/\"+14\"", "btn_Researchers/\"+1\""})
        EXPECT_TRUE(IsShown(arrival)) << arrival;

    // Each lands on its counter: in the top bar, above its tab or on its button, clear of the figures and of
    // whatever else is read there, which stays in sight.
    // The top bar, and the gap under it above the missions.
    const Rect bar = probe->Find("topBar")->WorldRect();
    const float slot = probe->Find("barSlot")->WorldRect().Top();
    // A rectangle starts at its lower edge and Y grows upwards: with the slot's top at 1700 and
    // the bar's at 1900 the room is 200 high.
    const Rect top{bar.X, slot, bar.Width, bar.Top() - slot};
    const Rect screen = probe->Find("MainScreen")->WorldRect();
    const std::vector<std::pair<std::string, Rect>> lands{{"pill_Crew", top},
                                                          {"pill_Science", top},
                                                          {"pill_Gold", top},
                                                          {"greenhouses", screen},
                                                          {"btn_Researchers", screen}};
    const std::vector<std::string> read{"pill_Crew/txt_PrimaryResPerSecond", "greenhouses/go_Icon",
                                        "btn_Researchers/txt_Label"};
    std::vector<std::string> clear{"btn_Portrait",
                                   "barSlot",
                                   "pill_Crew/txt_Crew",
                                   "pill_Science/txt_Amount",
                                   "pill_Gold/txt_Amount",
                                   "greenhouses/txt_Qty",
                                   "greenhouses/txt_IndustryName",
                                   "greenhouses/industryBadgeView",
                                   "greenhouses/industryReadyBadgeView"};
    // These texts are held to both rules: nothing may cover them, and they may not fade to make
    // room either.
    clear.insert(clear.end(), read.begin(), read.end());
    for (int frame = 0; frame < 20; ++frame) {
        // Once a counter's texts have gone there is nothing left to check for it. That they were
        // there at all is what the arrivals above have shown.
        for (const auto& [counter, room] : lands)
            for (const Handle<SceneObject>& gain : probe->FindAll(counter + "/ParticleCanvasTargetText")) {
                const Rect box = gain->WorldRect();
                EXPECT_TRUE(Inside(box, room)) << counter << " " << frame;
                EXPECT_GE(ContrastOnItsChip(*gain), 4.5) << counter;
                for (const std::string& other : clear)
                    for (const Handle<SceneObject>& shown : probe->FindAll(other))
                        EXPECT_FALSE(box.Overlaps(Drawn(*shown)))
                            << counter << " over " << other << " " << frame;
            }
        for (const std::string& line : read)
            EXPECT_EQ(probe->Find(line)->GroupAlpha(), 1) << line << " fades at " << frame;
        Advance(0.05);
    }
}

// The ready badge of a locked industry promises a purchase: it waits for the rank that opens the tab, however
// much of the price is on hand.
TEST_F(MainScreen, ALockedIndustryTabIsReadyOnlyOnceItsRankOpensIt)
{
    SetRank(4);
    Restart();
    // Set after the restart and through the new game's model. It covers the price, so the rank is
    // the one thing that holds the badge back.
    Model().Resources->ById("herring")->Set(60000);
    Advance(1);
    ASSERT_TRUE(IsShown("timber/go_Lock"));
    EXPECT_FALSE(IsShown("timber/industryReadyBadgeView"));

    SetRank(5);
    Advance(1);
    ASSERT_FALSE(IsShown("timber/go_Lock"));
    EXPECT_TRUE(IsShown("timber/industryReadyBadgeView"));
}

TEST_F(MainScreen, ATutorialClosesTheWelcomeBackAndTheSequenceGoesOn)
{
    Restart(TimeSpan::FromSeconds(600));
    WaitFor("WelcomeBackModal");
    int announced = 0;
    // The subscription is kept in a variable so that it lasts until the count is checked.
    const Subscription listening =
        MessageBroker::Default()->Receive<PromotionClosed>().Subscribe([&] { ++announced; });
    MessageBroker::Default()->Publish(TutorialEvent{});
    Advance(1);
    EXPECT_FALSE(IsShown("WelcomeBackModal"));
    // The modal was closed by the tutorial and not by the player, yet its closing must be
    // announced, and once, for whatever waits behind it to follow.
    EXPECT_EQ(announced, 1);
}

TEST_F(MainScreen, OnlyARealAbsenceIsWelcomedBackAndEveryStartPaysForItsTime)
{
    // Each step lets the ferry, which brings one crew a second, finish a trip or more in the time it spans.
    const auto welcomesBack = [this] {
        // Gives the modal up to 100 frames to appear. An empty text means that it did not;
        // otherwise it is the time away that the modal stated, and the modal is closed again for
        // the next step.
        for (int frame = 0; frame < 100 && !IsShown("WelcomeBackModal"); ++frame)
            Step();
        if (!IsShown("WelcomeBackModal"))
            return std::string();
        Advance(0.5);
        std::string away = TextOf("txt_OfflineTime");
        Tap("WelcomeBackModal/btn_Continue");
        Advance(1.5);
        return away;
    };
    const auto crew = [] { return OnHand("comrade").Value(); };
    const auto sail = [this](const std::shared_ptr<LteModel>& lte) {
        Send(SetLteCommand{lte, true, true});
        // The old game is still up after the command, so the wait is first for the right voyage
        // and then for its game to be ready.
        WaitUntil([&] { return UniverseModel::Instance()->ActiveGameModel->LteId == lte->Id; });
        WaitForGame();
    };

    double before = crew();
    // Fixes the moment from which the reboot counts. The 5.5 seconds that follow hold five full
    // trips of the ferry, hence the lower bound of 5.
    Resolve<ISaveService>()->Save({}, SaveLocation::Local);
    Advance(5.5);
    Send(RebootCommand{});
    WaitForGame();
    EXPECT_EQ(welcomesBack(), "") << "a soft reboot five seconds after the last save";
    EXPECT_GE(crew() - before, 5) << "the time since the save is paid";

    // Moves the moment of the quit through the second, as rounding a fraction up or down must not
    // turn a plain restart into an absence.
    for (const double played : {0.1, 0.3, 0.5, 0.7, 0.9}) {
        Advance(played);
        Restart();
        EXPECT_EQ(welcomesBack(), "") << "a restart within the second, after " << played << " s";
    }

    SetRank(6);
    Restart();
    DismissReferralPrompt();
    Advance(7);
    sail(Resolve<ILteStateService>()->MonitoredLte().Value());
    EXPECT_EQ(welcomesBack(), "") << "sailing out";
    Advance(7);
    before = crew();
    sail(LteModel::Evergreen());
    EXPECT_EQ(welcomesBack(), "") << "sailing home";
    EXPECT_GE(crew() - before, 7) << "the harbour worked on during the voyage";

    game->Engine().Sleep(TimeSpan::FromHours(1));
    WaitForGame();
    // Only the start of the text is compared, because loading adds some seconds to the hour.
    EXPECT_THAT(welcomesBack(), testing::StartsWith("1h")) << "a long sleep, which reboots";
    Restart(TimeSpan::FromSeconds(90));
    // The 90 seconds read as one minute and some seconds.
    EXPECT_THAT(welcomesBack(), testing::StartsWith("1m")) << "closed";
}

TEST_F(MainScreen, TheMissionTipLeavesTheRankBarThatItTellsOfInSight)
{
    Model().Flags.Set("FTUE_ShowMissions", 1);
    MessageBroker::Default()->Publish(SetMissionBarTipMsg{true, "ftue.claim.tip"});
    Advance(0.5);
    const Rect tip = probe->Find("go_MessageContainer")->WorldRect();
    // The tip may cover neither the rank bar nor the missions below it, so both are compared with
    // its whole container.
    EXPECT_FALSE(tip.Overlaps(probe->Find("barSlot")->WorldRect()));
    EXPECT_FALSE(tip.Overlaps(probe->Find("go_Missions")->WorldRect()));
}

TEST_F(MainScreen, PromotionsShowOneAtATimeFromRankSixAndOnlyOnce)
{
    const PromotionsCollection& promotions = *Resolve<BalanceModel>()->Promotions;
    // Starts each promotion now, so that rank and flags alone decide which one is shown.
    for (const auto& promotion : promotions)
        promotion->StartTime = Clock::UtcNow();
    promotions[0]->TargetLocation = PromotionTargetLocation::TradeGallery;
    promotions[1]->TargetLocation = PromotionTargetLocation::None;
    const auto spawn = [this] {
        Send(SpawnPromotionCommand{});
        Advance(1);
        return IsShown("PromotionModal");
    };
    const auto accept = [this] {
        Tap("btn_GoToTarget");
        Advance(1);
    };

    SetRank(5);
    // One rank too low: nothing may show, although the promotions are running.
    EXPECT_FALSE(spawn());
    SetRank(6);
    ASSERT_TRUE(spawn());
    accept();
    EXPECT_TRUE(IsShown("TradeGallery"));
    // A promotion is marked in the flags when its turn comes. The second has not been shown, so it
    // must not count as seen.
    EXPECT_FALSE(Model().Flags.ContainsKey(promotions[1]->Id));

    ASSERT_TRUE(spawn());
    accept();
    // The second promotion leads nowhere. Accepting it must report just this one problem, which is
    // taken so that it does not count against the test.
    EXPECT_THAT(TakeProblems(), testing::ElementsAre(HasSubstr("Invalid promotion destination.")));

    // Ending at the moment it started makes the first promotion expired.
    promotions[0]->EndTime = promotions[0]->StartTime;
    EXPECT_FALSE(spawn());
    // The mark of an expired promotion is cleared, while that of the second, which is still
    // running, stays and keeps it from showing again.
    EXPECT_FALSE(Model().Flags.ContainsKey(promotions[0]->Id));
    EXPECT_TRUE(Model().Flags.ContainsKey(promotions[1]->Id));
}

TEST_F(MainScreen, AnAcceptedPromotionLeadsToItsScreen)
{
    using enum PromotionTargetLocation;
    // Three of the targets open the same options modal, so the list has seven entries but five
    // screens.
    const std::pair<PromotionTargetLocation, const char*> destinations[] = {
        {Store, "Store"},
        {Career, "OptionsModal"},
        {Connect, "OptionsModal"},
        {Settings, "OptionsModal"},
        {LteHub, "Lte Hub"},
        {News, "News"},
        {ResearchersGallery, "Researchers Gallery"}};
    PromotionModel& promotion = *(*Resolve<BalanceModel>()->Promotions)[0];
    promotion.StartTime = Clock::UtcNow();
    SetRank(6);
    for (const auto& [target, screen] : destinations) {
        SCOPED_TRACE(screen);
        promotion.TargetLocation = target;
        // Takes back the mark that the last round left, without which the promotion would not show
        // a second time.
        Model().Flags.Remove(promotion.Id);
        // A screen left open by the round before would make the check after the tap pass by
        // itself.
        ASSERT_FALSE(IsShown(screen));
        Send(SpawnPromotionCommand{});
        Advance(1);
        Tap("btn_GoToTarget");
        Advance(1);
        EXPECT_TRUE(IsShown(screen));
        // Screens differ in how many Escapes lead out of them, so it presses until the question
        // about leaving appears, three times at most.
        for (int back = 0; back < 3 && !IsShown("LeaveGameConfirmationModal"); ++back) {
            probe->PressKeys({KeyCode::Escape});
            Advance(1);
        }
        ASSERT_TRUE(IsShown("LeaveGameConfirmationModal"));
        // Answers the question with no, which leaves the bare main screen for the next
        // destination.
        probe->PressKeys({KeyCode::Escape});
        Advance(1);
    }
}

} // namespace
} // namespace Tovrik
