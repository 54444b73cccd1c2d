/*
 * Plays operations from drawing to claim: how slots refill, how a wait or a task is bought off,
 * how the chain follows the events, and how the daily gifts are timed. Most tests call Unlock,
 * reduce the slots to one known task with OnlyEarnScience, and then act through the window or the
 * service. Time moves either with Advance, while the game runs on, or with Wait, which adds it to
 * the timers in one go. The purchases that analytics hears of are gathered as lines of text and
 * compared at the end.
 */
#include "SeasonFixture.h"
#include "core/TimerService.h"
#include "engine/widgets/ScrollView.h"
#include "events/gifts/DailyGiftsService.h"
#include "events/specops/SpecOpsCommandHandlers.h"
#include "events/specops/SpecOpsService.h"
#include "model/analytics/AnalyticsEvents.h"
#include "model/events/LteModel.h"
#include "model/progression/ConditionModel.h"
#include "progression/IConditionService.h"
#include "runtime/MessageBroker.h"
#include "ui/navigation/INavigationService.h"

namespace Tovrik {
namespace {

class SpecOps : public SeasonFixture {
protected:
    void Unlock()
    {
        Boot();
        SetRank(UNLOCK_RANK);
        // Listening starts after the unlock, so purchases holds what the test itself buys. A line
        // reads like "GO 29 fastforward_operation ", where an empty summary leaves the space at
        // the end.
        MessageBroker::Default()
            ->Receive<GameplayPurchaseEvent>()
            .Subscribe([this](const GameplayPurchaseEvent& purchase) {
                purchases.push_back(purchase.Currency + " " + std::to_string(std::lround(purchase.Cost)) +
                                    " " + purchase.Context + " " + purchase.Summary);
            })
            .AddTo(listening);
    }

    static auto& Operations() { return Model().ActiveSpecOps; }
    static SpecOpsLteProgressModel& Chain() { return *Model().SpecOpsLteProgressModel; }
    // Hides the OnHand of SeasonFixture: this one gives the amount itself, not the quantity that
    // can be set.
    static double OnHand(const std::string& id) { return Model().Resources->ById(id)->Value(); }
    static void Wait(double seconds)
    {
        Resolve<TimerService>()->AddTimeToAll(TimeSpan::FromSeconds(seconds), true);
    }

    /// Leaves one operation in the slots: to earn ten science, for some gold.
    static SpecOpsModelPtr OnlyEarnScience()
    {
        // The slots are emptied first, so the operation added below is at index 0 and the
        // remaining slots are free to refill.
        while (!Operations().IsEmpty())
            Operations().RemoveAt(0);
        const auto balance = Resolve<BalanceModel>();
        // This search and the one for gold rely on the balance having such a row; neither result
        // is checked before use.
        const auto task = *std::ranges::find_if(*balance->SpecOpsData, [](const auto& row) {
            return row->Condition->ConditionType == EConditionType::ResourcesEarnedSinceSubscription &&
                   row->Condition->ConditionId == "scientist";
        });
        // Written into the row of the running game's balance, not into a copy, and before the
        // operation is built from that row.
        task->Condition->Threshold = 10;
        const auto reward = *std::ranges::find(*balance->SpecOpsRewardSizeConfig, "gold",
                                               [](const auto& row) { return row->Reward.RewardId; });
        auto operation = std::make_shared<SpecOpsModel>(*task, *reward, 0, true);
        Operations().Add(operation);
        // The operation was put into its slot by hand and not by the service, so its condition has
        // to be wired by hand too, or play would not move its progress.
        Resolve<ISpecOpsService>()->WireSpecOpsConditionMonitor(operation);
        return operation;
    }

    void OpenWindow(SpecOpsTarget target = SpecOpsTarget::SpecOps)
    {
        Send(ShowSpecOpsCommand{target});
        Advance(1.5);
    }

    void ScrollToEnd()
    {
        // The position is normalized, and 0 is the end of the list. Tests scroll there before they
        // tap a card or the button to skip.
        probe->Find("list_Operations/scroll")->Require<ScrollView>()->SetVerticalNormalizedPosition(0);
        Advance(0.2);
    }

    /// What the purchases of the modal told analytics: currency, cost, context and summary.
    std::vector<std::string> purchases;
    // Declared after purchases and therefore destroyed before it, as the subscription writes into
    // that vector.
    Tovrik::Lifetime listening;
};

TEST_F(SpecOps, OneIsCompletedByPlayAndClaimedFromItsCard)
{
    Unlock();
    EXPECT_EQ(Operations().Count(), 3);
    const SpecOpsModelPtr operation = OnlyEarnScience();
    OpenWindow();
    ScrollToEnd();
    Model().Resources->ById("scientist")->Add(2.5);
    // Progress is shown rounded down: 2.5 reads as 2. The next 8 make 10.5, which passes the
    // threshold of 10.
    EXPECT_EQ(TextOf("OperationCard/bar_Progress"), "2/10");
    Model().Resources->ById("scientist")->Add(8);
    EXPECT_EQ(TextOf("badge_Operations"), "2") << "with the first gift";
    EXPECT_EQ(Model().Flags.ValueOr(SpecOpsConstants::CLAIM_READY_FLAG), 1);

    const double gold = OnHand("gold");
    Step();
    Tap("OperationCard/btn_Claim");
    EXPECT_EQ(OnHand("gold"), gold + operation->MainReward.Value);
    // Compared with the bare reward, since the player has no points before this first claim.
    EXPECT_EQ(OnHand("specops_point"), operation->PointsReward.Value);
    EXPECT_TRUE(Operations().IsEmpty());
    EXPECT_EQ(Model().Flags.ValueOr(SpecOpsConstants::CLAIM_READY_FLAG), 0);
}

// An absence reaches the refill countdown as one long tick, which fills a slot for each period it spans.
TEST_F(SpecOps, AnAbsenceAddsAnOperationForEachPeriodWhileASlotIsFree)
{
    Unlock();
    // The game's own service must stop first, or two services would fill the same slots from the
    // same timer.
    Resolve<SpecOpsService>()->Dispose();
    // A copy, so the shorter period applies to the service built below and the balance stays as it
    // is.
    SpecOpsSystemConfig config = *Resolve<BalanceModel>()->SpecOpsSystemConfig;
    config.SpecOpsUnlockTime = 3600;
    SpecOpsService service(Resolve<TimerService>(), Resolve<IConditionService>(), Resolve<GameModel>(),
                           Resolve<ICommandHandler<BuildSpecOpsCommand>>(),
                           Resolve<ICommandHandler<UpdateSpecOpsTypeSelectionWeightsCommand>>(),
                           Resolve<ICommandHandler<ClaimSpecOpsCommand>>());
    service.Wire(config);

    // The countdown runs out at 10, 3610 and 7210 seconds, three times within 8000. With no
    // operation kept, all three find a slot, and the next period has run for 790 seconds: 3600 -
    // 790 = 2810 are left. With one kept, two fill the slots, the third finds none free, and the
    // countdown rests at 0.
    for (const auto& [kept, count, left] : {std::tuple{1, 3, 0.0}, {0, 3, 2810.0}}) {
        while (Operations().Count() > kept)
            Operations().RemoveAt(Operations().Count() - 1);
        Model().SpecOpsUnlockTimeRemaining.Set(10);
        Wait(8000);
        EXPECT_EQ(Operations().Count(), count) << kept << " kept";
        EXPECT_NEAR(Model().SpecOpsUnlockTimeRemaining.Value(), left, 0.1) << kept << " kept";
    }
    service.Dispose();
}

TEST_F(SpecOps, TimeAwayFillsOnlyTheFreeSlotsAndProgressComesBackWhole)
{
    Unlock();
    OnlyEarnScience();
    // Seven tenths is not exact as a float.
    Model().Resources->ById("scientist")->Add(7);
    Model().SpecOpsUnlockTimeRemaining.Set(10);
    const int period = Resolve<BalanceModel>()->SpecOpsSystemConfig->SpecOpsUnlockTime;
    // The countdown would run out three times, at 10, period + 10 and 2 * period + 10 seconds. Two
    // slots are free, so two operations are added and the countdown stops at 0.
    Restart(TimeSpan::FromSeconds(2 * period + 800));

    ASSERT_EQ(Operations().Count(), 3);
    EXPECT_EQ(Operations()[0]->CompletionConditionModel->InitialProgress, 7);
    EXPECT_FALSE(Operations()[0]->IsNew);
    EXPECT_EQ(Model().SpecOpsUnlockTimeRemaining.Value(), 0);

    // The countdown is already at 0, so the slot that the claim frees is filled without a new
    // wait. A full period then begins, and the one second of Wait is taken from it.
    Resolve<ISpecOpsService>()->ClaimSpecOps(Operations()[0]);
    Wait(1);
    EXPECT_EQ(Operations().Count(), 3);
    EXPECT_NEAR(Model().SpecOpsUnlockTimeRemaining.Value(), period - 1, 0.1);
}

TEST_F(SpecOps, TheWaitIsSkippedForGoldButNotWithoutIt)
{
    Unlock();
    OnlyEarnScience();
    Model().Resources->ById("gold")->Set(0);
    OpenWindow();
    ScrollToEnd();
    Tap("btn_Skip");
    WaitFor("SpecOpsPurchaseModal");
    EXPECT_EQ(TextOf("txt_Cost"), "29");
    // Without gold the purchase changes nothing, and no line is added to purchases either.
    Tap("SpecOpsPurchaseModal/btn_Purchase");
    Advance(1);
    EXPECT_EQ(Operations().Count(), 1);

    // The refusal has put another modal on top. Closing that one leaves the offer beneath it open,
    // which is why its button can be tapped again without a new btn_Skip.
    Resolve<INavigationService>()->CloseModal();
    Advance(1);
    Model().Resources->ById("gold")->Set(30);
    Tap("SpecOpsPurchaseModal/btn_Purchase");
    Advance(1);
    EXPECT_EQ(Operations().Count(), 2);
    EXPECT_EQ(OnHand("gold"), 1);
    EXPECT_FALSE(IsShown("SpecOpsPurchaseModal"));
    EXPECT_THAT(purchases, testing::ElementsAre("GO 29 fastforward_operation "));
}

TEST_F(SpecOps, AReplacementIsPaidInGoldAndToldWithItsTask)
{
    Unlock();
    const SpecOpsModelPtr replaced = OnlyEarnScience();
    const int cost = Resolve<BalanceModel>()->SpecOpsSystemConfig->ReplaceSpecOpsCost;
    // Five more than the price, so that the rest proves the exact amount taken.
    Model().Resources->ById("gold")->Set(cost + 5);
    OpenWindow();
    ScrollToEnd();
    Tap("OperationCard/btn_Refresh");
    WaitFor("SpecOpsPurchaseModal");
    EXPECT_EQ(TextOf("txt_Cost"), std::to_string(cost));
    EXPECT_TRUE(IsShown("SpecOpsPurchaseModal/btn_Pass"));
    EXPECT_FALSE(IsShown("txt_NextFree")) << "the timer is for holders of the pass";
    Tap("SpecOpsPurchaseModal/btn_Purchase");
    ASSERT_EQ(Operations().Count(), 1);
    EXPECT_NE(Operations()[0], replaced);
    EXPECT_EQ(OnHand("gold"), 5);
    const std::string task = std::to_string(replaced->SpecOpsDataBalanceId);
    // The pattern allows any number of zeros before the task; the length check below settles how
    // many. Task 7 must read S007, four characters from the S on, while a task of four digits
    // takes five and gets no zeros.
    EXPECT_THAT(purchases, testing::ElementsAre(testing::MatchesRegex("GO " + std::to_string(cost) +
                                                                      " replace_operation S0*" + task)));
    EXPECT_EQ(purchases[0].size() - purchases[0].rfind('S'), std::max<std::size_t>(4, task.size() + 1))
        << "the task in three digits at least";
}

TEST_F(SpecOps, ThePassFillsItsSlotsAndReplacesOneForFree)
{
    Unlock();
    Resolve<ISupremePassService>()->SupremePassPurchased();
    // The extra slots are filled as soon as the pass is granted, with no wait in between.
    EXPECT_EQ(Operations().Count(), 3 + Resolve<BalanceModel>()->SupremePassConfig->NumExtraSpecOpsSlots);

    const SpecOpsModelPtr replaced = OnlyEarnScience();
    const double gold = OnHand("gold");
    OpenWindow();
    ScrollToEnd();
    EXPECT_FALSE(IsShown("card_Pass"));
    Tap("btn_FreeRefresh");
    WaitFor("go_FreePrice");
    Tap("SpecOpsPurchaseModal/btn_Purchase");
    // One step is too short for the modal to be gone. The free replacement is already used up at
    // this point, yet the modal must not change over to the price in gold or to the timer.
    Step();
    EXPECT_TRUE(IsShown("SpecOpsPurchaseModal/go_FreePrice"))
        << "on its way out the modal shows what was paid";
    EXPECT_FALSE(IsShown("SpecOpsPurchaseModal/go_GoldPrice"));
    EXPECT_FALSE(IsShown("SpecOpsPurchaseModal/txt_NextFree"));
    ASSERT_EQ(Operations().Count(), 1);
    EXPECT_NE(Operations()[0], replaced);
    EXPECT_EQ(OnHand("gold"), gold);
    EXPECT_FALSE(Model().SupremePassModel->HasFreeSpecOpsReRoll.Value());
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_THAT(purchases[0], testing::StartsWith("GO 0 replace_operation_free S"));
}

TEST_F(SpecOps, DrawingNeverRepeatsATaskAndEndsWhenNoneIsLeft)
{
    Unlock();
    std::vector<SpecOpsModelPtr> drawn;
    std::set<int> tasks;
    // What has been drawn so far goes into each command as the operations to avoid. Once no task
    // is left, the callback is not called, so drawn stops growing before the thirtieth round, and
    // the failed draws are reported as problems.
    for (int draw = 0; draw < 30; ++draw)
        Send(BuildSpecOpsCommand{[&](const SpecOpsModelPtr& operation, SpecOpsType) {
                                     drawn.push_back(operation);
                                     tasks.insert(operation->SpecOpsDataBalanceId);
                                 },
                                 UNLOCK_RANK, Model().SpecOpsTypeSelectionWeights, drawn});
    // A set drops duplicates, so equal sizes mean that no task came twice.
    EXPECT_EQ(tasks.size(), drawn.size());
    EXPECT_GT(drawn.size(), 10u);
    EXPECT_LT(drawn.size(), 30u);
    EXPECT_FALSE(TakeProblems().empty());

    // Covers the whole balance and not just the drawn tasks. It follows TakeProblems, so a problem
    // raised by a name is not taken for the expected one about drawing.
    for (const auto& task : *Resolve<BalanceModel>()->SpecOpsData)
        Translate(Format("spec.ops.{0}.{1}.name", EnumName(task->SpecOpsType), task->Condition->ConditionId));
}

TEST_F(SpecOps, TheChainKeepsACompletedOperationPastItsEventAndThenJoinsTheNext)
{
    Unlock();
    const std::string first = Chain().LteId;
    // Six is enough to complete the first operation of the chain, which the restart then finds
    // done.
    Model().LteProgressCollection->UpdateProgress(first, 6);
    Restart();
    ASSERT_TRUE(Chain().SpecOpsModel.Value()->Completed.Value());
    // Claiming an ordinary operation must leave the chain where it is; the claim of its own
    // operation moves it on.
    Resolve<ISpecOpsService>()->ClaimSpecOps(Operations()[0]);
    EXPECT_EQ(Chain().Index, 0);
    Resolve<ISpecOpsService>()->ClaimSpecOps(Chain().SpecOpsModel.Value());
    EXPECT_EQ(Chain().Index, 1);

    // A week later the first event is over, but its completed operation is still waiting to be
    // claimed. The claim lets go of that event, and the chain begins at 0 with the one running
    // now.
    Restart(TimeSpan::FromDays(7));
    EXPECT_EQ(Chain().LteId, first);
    Resolve<ISpecOpsService>()->ClaimSpecOps(Chain().SpecOpsModel.Value());
    const std::string second = Chain().LteId;
    EXPECT_NE(second, first);
    EXPECT_EQ(Chain().Index, 0);
    EXPECT_FALSE(Chain().SpecOpsModel.Value()->Completed.Value());

    // Between two events the unfinished one is dropped.
    Restart(TimeSpan::FromDays(1));
    EXPECT_EQ(Chain().SpecOpsModel.Value(), nullptr);
    EXPECT_EQ(Chain().LteId, "");
}

TEST_F(SpecOps, GiftsComeAtZeroFourAndEightHoursAndTheNextSetAfterADay)
{
    Unlock();
    const auto gifts = Resolve<DailyGiftsService>();
    const DailyGiftsDataModel& day = *Model().DailyGiftsDataModel;
    // Each round claims a gift, tries again one second before the four hours are up, and then lets
    // that second pass. The early claim must not count: in the second round the index is 2, not 3.
    for (int claimed = 1; claimed <= 3; ++claimed) {
        gifts->ClaimReward();
        Wait(4 * 3600 - 1);
        gifts->ClaimReward();
        EXPECT_EQ(day.RewardIndex.Value(), claimed);
        Wait(1);
    }
    // The loop took 3 * 4 = 12 hours. Another twelve complete the day since the first gift, and
    // the last second is held back to show that the set does not come early.
    Wait(12 * 3600 - 1);
    EXPECT_FALSE(day.RewardClaimable.Value());
    Wait(1);
    EXPECT_TRUE(day.RewardClaimable.Value());
    EXPECT_EQ(day.CycleIndex, 1);

    // Three more days pass with the new gifts untouched.
    Wait(72 * 3600);
    EXPECT_EQ(day.CycleIndex, 1) << "unclaimed gifts hold the next day back";
}

TEST_F(SpecOps, TheWindowOpensOnTheTabThatIsAskedFor)
{
    Unlock();
    // The target names the tab to start with. One view is shown at a time, and tapping the other
    // tab swaps them.
    OpenWindow(SpecOpsTarget::Rewards);
    EXPECT_TRUE(IsShown("rewardTrackView"));
    EXPECT_FALSE(IsShown("specOpsView"));
    Tap("tab_Operations");
    Step();
    EXPECT_FALSE(IsShown("rewardTrackView"));
    EXPECT_TRUE(IsShown("specOpsView"));
}

TEST_F(SpecOps, TheOfferToSkipTheWaitClosesWhenTheWaitEndsByItself)
{
    Unlock();
    OnlyEarnScience();
    OpenWindow();
    ScrollToEnd();
    Tap("OperationCard/btn_Refresh");
    WaitFor("SpecOpsPurchaseModal");
    // The refill brings the count from 1 to 2 and leaves a slot free. The same modal serves
    // replacing and skipping, and here it was opened to replace, so it stays.
    Model().SpecOpsUnlockTimeRemaining.Set(1);
    Advance(1.5);
    EXPECT_EQ(Operations().Count(), 2);
    EXPECT_TRUE(IsShown("SpecOpsPurchaseModal")) << "a replacement is offered whatever comes in";

    Resolve<INavigationService>()->CloseModal();
    Advance(1);
    Tap("btn_Skip");
    WaitFor("SpecOpsPurchaseModal");
    // Opened with btn_Skip this time, the modal has nothing left to sell once the wait is over,
    // and it closes by itself.
    Model().SpecOpsUnlockTimeRemaining.Set(1);
    Advance(1.5);
    EXPECT_EQ(Operations().Count(), 3);
    EXPECT_FALSE(IsShown("SpecOpsPurchaseModal"));
}

// Needs no game, as the handler is built on a small collection of its own. GachaOpened is the
// drawn type and drops from 5 to 0; Trades goes from 3 to 3 + 2 = 5. AirdropsClaimed opens at rank
// 40 and still gains, from 0 to 4. The handler changes the weights it is given.
TEST(SpecOpsWeights, TheDrawnTypeFallsToZeroAndEveryOtherGainsAlsoBeforeItsRank)
{
    using enum SpecOpsType;
    const auto types = std::make_shared<SpecOpsTypeSelectionCollection>();
    SpecOpsTypeWeights weights;
    for (const auto& [type, unlockRank, weight, increase] :
         {std::tuple{GachaOpened, 1, 5, 1}, {Trades, 1, 3, 2}, {AirdropsClaimed, 40, 0, 4}}) {
        types->Add(
            std::make_shared<SpecOpsTypeSelection>(SpecOpsTypeSelection{type, unlockRank, 0, increase}));
        weights.Add(type, weight);
    }
    UpdateSpecOpsTypeSelectionWeightsCommandHandler(types).Handle({weights, GachaOpened});
    EXPECT_EQ(weights.ValueOr(GachaOpened), 0);
    EXPECT_EQ(weights.ValueOr(Trades), 5);
    EXPECT_EQ(weights.ValueOr(AirdropsClaimed), 4);
}

} // namespace
} // namespace Tovrik
