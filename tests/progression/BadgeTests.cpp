/*
 * Checks when badges show, what they read and when they hide again. Show loads a badge prefab and
 * returns its view; the tests then change model values and compare the label through Reads. Most
 * views are wired to their model by the test, and the changes must reach the label without another
 * step, except where windows open or close and Settle is called.
 */
#include "ProgressionFixture.h"
#include "engine/widgets/Toggle.h"
#include "model/economy/IndustryModel.h"
#include "model/progression/ConditionModel.h"
#include "model/store/StoreEvents.h"
#include "progression/views/StoreBadgeView.h"
#include "runtime/MessageBroker.h"

namespace Tovrik {
namespace {

class Badges : public ProgressionFixture {
protected:
    template <class View = BadgeView>
    Handle<View> Show(const std::string& name)
    {
        // Kept in the fixture because Reads looks at the badge loaded last; Show has to come
        // before Reads.
        badge = Load("Prefabs/Badges/" + name);
        Step();
        return badge->Require<View>();
    }

    /// Empty while the badge is hidden.
    std::string Reads() const
    {
        return badge->IsActive() ? badge->Find("txt_Label")->Require<Label>()->Text() : "";
    }

    Handle<SceneObject> badge;
};

TEST_F(Badges, CountsAreCappedAndHiddenAtZero)
{
    const auto view = Show<GeneratorObjectiveBadgeView>("GeneratorObjectiveBadge");
    // 999 is the last count shown in full and 1000 becomes "999+". The final 0 shows that a
    // visible badge hides again.
    const std::pair<int, const char*> cases[] = {{0, ""}, {1, "1"}, {999, "999"}, {1000, "999+"}, {0, ""}};
    for (const auto& [count, text] : cases) {
        view->Value.Set(count);
        EXPECT_EQ(Reads(), text);
    }
}

TEST_F(Badges, AnIndustryCountsItsGeneratorsWithScienceWaiting)
{
    Show<IndustryBadgeView>("IndustryBadge")->WireData(model.Industries->Get("greenhouses"));
    EXPECT_EQ(Reads(), "");
    game.Generator("farmer")->ObjectiveLevelReached.Set(3);
    game.Generator("commune")->ObjectiveLevelReached.Set(1);
    // Counts generators, not levels: 3 levels on one and 1 on the other make 2. Claiming all 3 of
    // the first leaves 1.
    EXPECT_EQ(Reads(), "2");
    game.Generator("farmer")->ObjectiveLevelClaimed.Set(3);
    EXPECT_EQ(Reads(), "1");
}

TEST_F(Badges, AnIndustryIsMarkedWhenOpenAndAffordableAndWhenItReopensOutOfSight)
{
    const auto fishery = model.Industries->Get("fishery");
    const auto angler = game.Generator("angler");
    // Gives the test a known price: 999 turnips must not be enough, 1000 must be.
    angler->UnlockCondition =
        std::make_shared<ConditionModel>(EConditionType::ResourceQuantity, "turnip", 1000);
    // Loaded before the badge, since WireData below needs the tab's toggle.
    LoadText("Item { Toggle { id: tab; y: 300; width: 100; height: 100 } }");
    Show<IndustryReadyBadgeView>("IndustryReadyBadge")
        ->WireData(fishery, Find("tab")->Require<Toggle>(), game.Game);
    fishery->Interactive.Set(true);
    game.OnHand("turnip").Set(999);
    EXPECT_EQ(Reads(), "");
    game.OnHand("turnip").Set(1000);
    EXPECT_EQ(Reads(), "!");
    fishery->Interactive.Set(false);
    EXPECT_EQ(Reads(), "") << "a tab that its rank keeps shut is not ready";
    fishery->Interactive.Set(true);
    EXPECT_EQ(Reads(), "!");
    // Once the industry is unlocked there is nothing left to afford, so 2000 turnips bring no
    // mark.
    fishery->UnlockedState.Set(UnlockState::Unlocked);
    game.OnHand("turnip").Set(2000);
    EXPECT_EQ(Reads(), "");

    // Locks first, so that setting Unlocked is a real change for the badge to notice.
    const auto reopen = [&] {
        angler->Unlocked.Set(UnlockState::Locked);
        angler->Unlocked.Set(UnlockState::Unlocked);
    };
    reopen();
    EXPECT_EQ(Reads(), "!");
    // Opening the tab counts as having seen the news and clears the mark.
    Tap("tab");
    EXPECT_EQ(Reads(), "");
    // The player is now looking at this industry, so the same reopening must leave no mark.
    model.ActiveIndustry.Set(fishery);
    reopen();
    EXPECT_EQ(Reads(), "");
}

TEST_F(Badges, TradesAddUpTheLevelsWithinReach)
{
    Show("TradeBadge");
    EXPECT_EQ(Reads(), "");
    // Far more than the trades ask for, so that the stock does not limit the sum.
    game.OnHand("turnip").Set(1e9);
    game.OnHand("herring").Set(1e9);
    EXPECT_EQ(Reads(), "20");
}

TEST_F(Badges, TheStoreNamesItsMostPressingNews)
{
    container.Resolve<GachaService>()->Initialize();
    // Takes away the free capsules, so that the badge starts hidden and each piece of news can be
    // added by itself.
    model.AvailableFreeGachaCapsules.Set(0);
    Show<StoreBadgeView>("StoreBadge");
    EXPECT_EQ(Reads(), "");
    MessageBroker::Default()->Publish(DailyDealsSetEvent{});
    EXPECT_EQ(Reads(), "New Cards");
    // Each later piece of news outranks the one before: an offer beats a free capsule, which beats
    // new cards.
    model.AvailableFreeGachaCapsules.Set(1);
    EXPECT_EQ(Reads(), "Free!");
    offers->LastChance.Add(std::make_shared<OfferModel>());
    EXPECT_EQ(Reads(), "Special Offer");

    // The badge hides while a window named "Store" is open, although the offer and the capsule are
    // still there.
    navigation->CreateWindow(Template::FromText(R"(WindowFrame { windowName: "Store" })"), false);
    Settle();
    EXPECT_EQ(Reads(), "");
    // Removes the other two reasons before the window closes, so that only the new cards could
    // bring the badge back.
    offers->LastChance.Clear();
    model.AvailableFreeGachaCapsules.Set(0);
    navigation->CloseWindow();
    Settle();
    EXPECT_EQ(Reads(), "") << "the new cards have been seen";
}

} // namespace
} // namespace Tovrik
