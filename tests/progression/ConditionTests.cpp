#include "engine/widgets/Toggle.h"
#include "guidance/TutorialTarget.h"
#include "model/economy/EconomyEvents.h"
#include "model/economy/IndustryModel.h"
#include "model/events/LiveEvents.h"
#include "model/events/SpecOpsModel.h"
#include "model/progression/StatisticModel.h"
#include "model/rewards/ResearcherModel.h"
#include "model/rewards/RewardEvents.h"
#include "model/store/StoreEvents.h"
#include "progression/conditions/ConditionService.h"
#include "progression/conditions/ConditionUtilities.h"
#include "runtime/MessageBroker.h"
#include "support/TestGame.h"
#include "support/UiFixture.h"

#include <gmock/gmock.h>

#include <deque>

namespace Tovrik {
namespace {

using enum EConditionType;
using testing::ElementsAre;
using testing::HasSubstr;

std::shared_ptr<ConditionModel> If(EConditionType type, std::string id = "", double threshold = 0,
                                   double initial = 0)
{
    return std::make_shared<ConditionModel>(type, std::move(id), threshold, initial);
}

template <class Event>
void Publish(const Event& event)
{
    MessageBroker::Default()->Publish(event);
}

/// All that a stream has delivered so far.
template <class T>
struct Heard {
    Heard(const Observable<T>& stream)
        : subscription(stream.Subscribe([this](const T& value) { Values.push_back(value); },
                                        [this](const std::exception_ptr&) { Failed = true; },
                                        [this] { Ended = true; }))
    {}

    bool Fired() const { return Values.size() == 1 && Ended; }

    std::vector<T> Values;
    bool Ended = false;
    bool Failed = false;
    Subscription subscription;
};

class Conditions : public UiFixture {
protected:
    TestGame game{container};
    GameModel& model = *game.Game;
    std::shared_ptr<IConditionService> service = container.Create<ConditionService>();
};

TEST_F(Conditions, StateKindsFireAtTheirStepAndNotAtANearMiss)
{
    struct Case {
        std::shared_ptr<ConditionModel> Condition;
        std::function<void()> NearMiss, Hit;
    };
    const auto commune = game.Generator("commune");
    auto& fishery = model.Industries->Get("fishery")->UnlockedState;
    auto& level = model.ResearcherCollection->Get("RS0001")->Level;
    const auto visits = model.Stats->GetOrAdd("Visits", false);
    const Case cases[] = {
        {If(ResourceQuantity, "Turnip", 100), [&] { game.OnHand("turnip").Set(99.9); },
         [&] { game.OnHand("turnip").Set(100); }},
        {If(IndustryUnlocked, "fishery"), [&] { fishery.Set(UnlockState::Unlocked | UnlockState::New); },
         [&] { fishery.Set(UnlockState::Unlocked); }},
        {If(GeneratorUnlocked, "commune"), [&] { commune->Unlocked.Set(UnlockState::Locked); },
         [&] { commune->Unlocked.Set(UnlockState::Unlocked | UnlockState::New); }},
        {If(GeneratorObjectiveLevelReached, "commune", 2), [&] { commune->ObjectiveLevelReached.Set(2); },
         [&] { commune->ObjectiveLevelClaimed.Set(2); }},
        {If(RankReached, "", 3), [&] { game.SetRank(2); }, [&] { game.SetRank(3); }},
        {If(ResearcherRankReached, "RS0001", 2), [&] { level.Set(1); }, [&] { level.Set(2); }},
        {If(Statistic, "visits", 2), [&] { visits->Add(1); }, [&] { visits->Add(1); }},
        {If(FlagValue, "added", 257.5), [&] { model.Flags.Set("Added", 1); },
         [&] { model.Flags.Set("added", 1); }},
        {If(FlagValue, "replaced", 1), [&] { model.Flags.Set("replaced", 2); },
         [&] { model.Flags.Set("replaced", 1); }},
        {If(TutorialCompleted, "b"), [&] { model.CompletedTutorials.Add("B"); },
         [&] { model.CompletedTutorials.Add("b"); }},
        {If(ModalOrWindowOpened, "LoadingModal"), [] {},
         [&] { navigation->CreateModal("Prefabs/Modals/LoadingModal"); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Condition->ToString());
        const Heard monitor(service->MonitorCondition(each.Condition));
        each.NearMiss();
        EXPECT_FALSE(monitor.Fired() || service->CheckCondition(each.Condition));
        each.Hit();
        EXPECT_TRUE(monitor.Fired());
        EXPECT_TRUE(service->CheckCondition(each.Condition));
    }
}

TEST_F(Conditions, WhatCannotBeWatchedCountsAsMetAndIsReported)
{
    for (const auto& unknown : {If(Statistic, "nothing", 1), If(ResourceQuantity, "nothing", 1),
                                If(ResourcesSpentSinceSubscription, "nothing", 1), If(EConditionType(99))}) {
        EXPECT_TRUE(service->CheckCondition(unknown));
        EXPECT_EQ(service->CheckConditionProgress(unknown), 1);
        EXPECT_THAT(TakeProblems(),
                    ElementsAre(HasSubstr("Unsupported condition"), HasSubstr("Unsupported")));
    }
    EXPECT_TRUE(service->CheckConditions({nullptr, If(None), If(FlagValue, "absent", 0)}));
    EXPECT_FALSE(service->CheckCondition(If(Never)));
    EXPECT_EQ(service->CheckConditionProgress(If(Never)), 0);
    EXPECT_THROW(service->CheckConditionProgress(If(RankReached, "", 1)), std::logic_error);
}

TEST_F(Conditions, ListsFireForEachAnyOrAllTogether)
{
    using enum ConditionActivationType;
    const ConditionList both{If(ResourceQuantity, "turnip", 10), If(ResourceQuantity, "herring", 10)};
    const Heard<Unit> each(service->Monitor(both, Standard)), any(service->Monitor(both, Any)),
        together(service->Monitor(both, Simultaneous));

    game.OnHand("turnip").Set(10);
    EXPECT_TRUE(any.Fired());
    EXPECT_FALSE(each.Fired());
    game.OnHand("turnip").Set(0);
    game.OnHand("herring").Set(10);
    EXPECT_TRUE(each.Fired());
    EXPECT_FALSE(together.Fired());
    game.OnHand("turnip").Set(10);
    EXPECT_TRUE(together.Fired());

    for (const auto activation : {Standard, Any, Simultaneous})
        EXPECT_TRUE(Heard(service->Monitor({}, activation)).Fired());
}

TEST_F(Conditions, AGeneratorsUnitsShowAsProgressOnlyOnceItIsUnlocked)
{
    const Heard progress(service->MonitorConditionProgress(If(ResourceQuantity, "commune", 10)));
    game.OnHand("commune").Set(15);
    game.Generator("commune")->Unlocked.Set(UnlockState::Unlocked);
    EXPECT_THAT(progress.Values, ElementsAre(0, 0, 1.5f));
    EXPECT_TRUE(progress.Ended);
}

TEST_F(Conditions, RisesAreEarnedAndFallsAreSpentFromTheMomentOfSubscribing)
{
    const auto earning =
        service->MonitorConditionProgress(If(ResourcesEarnedSinceSubscription, "turnip", 200));
    game.OnHand("turnip").Set(10);
    const Heard earned(earning);
    const Heard spent(
        service->MonitorConditionProgress(If(ResourcesSpentSinceSubscription, "turnip", 25, 5)));
    for (const double amount : {50, 30, 80})
        game.OnHand("turnip").Set(amount);

    EXPECT_THAT(earned.Values, ElementsAre(0, 0.2f, 0.45f));
    EXPECT_THAT(spent.Values, ElementsAre(0.2f, 1));
    EXPECT_TRUE(spent.Ended && !earned.Ended);
    EXPECT_EQ(Heard(earning).Values.back(), 0);
}

TEST_F(Conditions, EventCountersCountOnlyWhatMatches)
{
    const std::pair<std::shared_ptr<ConditionModel>, float> cases[] = {
        {If(ResearchersUpgradedSinceSubscription, "ignored", 100), 1},
        {If(TradesSinceSubscription, "turnip", 100), 5},
        {If(TradesSinceSubscription, "nothing", 100), 0},
        {If(ResearcherCardsEarnedSinceSubscription, "Rare", 100), 7},
        {If(ResearcherCardsEarnedSinceSubscription, "any", 100), 9},
        {If(GachaOpenedSinceSubscription, "wood", 100), 1},
        {If(GachaOpenedSinceSubscription, "Any", 100), 0},
        {If(FreeGachaOpenedSinceSubscription, "Any", 100), 1},
        {If(ResearchersInCardStoreClaimedSinceSubscription, "Rare", 100), 4},
        {If(ResearchersInCardStoreClaimedSinceSubscription, "Epic", 100), 0},
        {If(AirdropsClaimedSinceSubscription, "gold", 100), 1},
        {If(AirdropsClaimedSinceSubscription, "any", 100, 10), 12},
        {If(SpecOpsClaimedSinceSubscription, "Trades", 100), 1},
        {If(SpecOpsClaimedSinceSubscription, "any", 100), 1},
    };
    std::deque<Heard<float>> heard;
    for (const auto& [condition, count] : cases)
        heard.emplace_back(service->MonitorConditionProgress(condition));

    const auto common = model.ResearcherCollection->Get("RS0001"),
               rare = model.ResearcherCollection->Get("RS0002");
    const auto operation =
        std::make_shared<SpecOpsModel>(SpecOpsData{.SpecOpsType = SpecOpsType::Trades, .Condition = If(None)},
                                       SpecOpsRewardSizeConfig{}, 0, false);
    Publish(ResearcherUpgradedEvent{common});
    Publish(TradeEvent{Resources::Get("turnip"), 9, 5});
    Publish(TradeEvent{Resources::Get("herring"), 1, 1});
    Publish(ResearchersAddedEvent{rare, 1, 7});
    Publish(ResearchersAddedEvent{common, 2, 2});
    Publish(GachaOpenedEvent{.GachaId = "wood"});
    Publish(GachaOpenedEvent{.GachaId = "iron"});
    Publish(FreeGachaOpenedEvent{"wood"});
    Publish(ResearcherDailyDealPurchaseEvent{rare, 50, 4});
    Publish(AirDropEvent{.ResourceId = "gold", .Result = AirDropEvent::EResult::Claimed});
    Publish(AirDropEvent{.ResourceId = "gold", .Result = AirDropEvent::EResult::Doubled});
    Publish(AirDropEvent{.ResourceId = "turnip", .Result = AirDropEvent::EResult::Claimed});
    Publish(SpecOpsEvent{operation, SpecOpsEvent::EEventType::Unlocked});
    Publish(SpecOpsEvent{operation, SpecOpsEvent::EEventType::Completed});
    Publish(SpecOpsEvent{operation, SpecOpsEvent::EEventType::Claimed});

    for (std::size_t index = 0; index < heard.size(); ++index)
        EXPECT_FLOAT_EQ(heard[index].Values.back() * 100, cases[index].second)
            << cases[index].first->ToString();
    EXPECT_TRUE(service->CheckCondition(If(TradesSinceSubscription, "turnip", 3, 3)));
}

TEST(ProgressRules, ForgiveOnlyAHairsShortfall)
{
    const auto absolute = [](double total, double threshold) {
        return ConditionUtilities::GetNormalizedProgressWithinTolerance(
            total, threshold, ConditionUtilities::FLOATING_POINT_TOLERANCE);
    };
    EXPECT_EQ(absolute(0.99995, 1), 1);
    EXPECT_EQ(absolute(0.9998, 1), 0.9998f);
    EXPECT_EQ(absolute(0, 0), 1);
    EXPECT_EQ(absolute(9999.99995, 10000), 1);

    const auto relative = [](double total, double threshold, float tolerance) {
        return ConditionService::GetNormalizedProgressWithinTolerance(total, threshold, tolerance,
                                                                      1.0 / tolerance);
    };
    EXPECT_EQ(relative(999.95, 1000, ConditionService::FLOATING_POINT_HIGH_TOLERANCE), 1);
    EXPECT_EQ(relative(1999.99, 2000, ConditionService::FLOATING_POINT_LOW_TOLERANCE), 0.999995f);
    EXPECT_LT(relative(2'999'999, 3'000'000, ConditionService::FLOATING_POINT_LOW_TOLERANCE), 1);
}

TEST_F(Conditions, ADelayRunsFromEachSubscription)
{
    EXPECT_FALSE(service->CheckCondition(If(Delay, "", 0)));
    const auto delay = service->MonitorCondition(If(Delay, "", 1));
    Advance(0.8);
    const Heard monitor(delay);
    Advance(0.8);
    EXPECT_FALSE(monitor.Fired());
    Advance(0.3);
    EXPECT_TRUE(monitor.Fired());
}

TEST_F(Conditions, TheEventRankIsASnapshot)
{
    model.SpecOpsLteProgressModel->LteId = "voyage";
    model.LteProgressCollection->UpdateProgress("voyage", 4);
    const auto fifth = If(RankReachedInLte, "", 5);
    const Heard monitor(service->MonitorCondition(fifth));
    EXPECT_EQ(service->CheckConditionProgress(fifth), 0.8f);

    model.LteProgressCollection->UpdateProgress("voyage", 5);
    EXPECT_FALSE(monitor.Ended);
    EXPECT_TRUE(service->CheckCondition(fifth));
}

TEST_F(Conditions, TargetKindsWaitForTheirTargetAndThenForThePlayer)
{
    const Heard<Unit> click(service->MonitorCondition(If(TutorialTargetInteractionClick, "buy"))),
        touch(service->MonitorCondition(If(TutorialTargetInteractionTouch, "Buy"))),
        toggled(service->MonitorCondition(If(TutorialTargetToggleOn, "Tab"))),
        buttonless(service->MonitorCondition(If(TutorialTargetInteractionClick, "Tab")));
    const auto screen = LoadText(R"(Item {
        Button { id: btn; width: 100; height: 100 }
        Toggle { id: tab; y: 200; width: 100; height: 100 } })");
    TutorialTarget::Assign(*Find("btn"), "Buy");
    TutorialTarget::Assign(*Find("tab"), "Tab");
    EXPECT_TRUE(buttonless.Fired());
    EXPECT_FALSE(click.Fired() || touch.Fired() || toggled.Fired());
    EXPECT_TRUE(Heard(service->MonitorConditionsSimultaneous({If(TutorialTargetToggleOn, "Buy")})).Failed);

    Tap("btn");
    Tap("tab");
    EXPECT_TRUE(click.Fired() && touch.Fired() && toggled.Fired());

    // A duplicate neither takes the name nor removes it.
    TutorialTarget::Assign(*Find("tab"), "buy")->Unregister();
    EXPECT_EQ(TutorialTarget::Get("Buy"), Find("btn"));
    screen->DestroyNow();
    EXPECT_EQ(TutorialTarget::Targets().Count(), 0);
}

} // namespace
} // namespace Tovrik
