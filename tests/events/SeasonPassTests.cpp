/*
 * Checks how a season and the pass bought for it run together: when they begin, how long they
 * last, what the pass gives and what is left when it ends. The tests boot the real game, move time
 * with Restart, Advance or the timers, and read the outcome from the models that SeasonFixture
 * reaches. The purchase is played through its modals, with a cancelled payment and a crash.
 */
#include "SeasonFixture.h"
#include "core/IDateTimeService.h"
#include "core/TimerService.h"
#include "events/ILteStateService.h"
#include "events/pass/views/SupremePassModals.h"
#include "model/economy/ExperimentModel.h"
#include "model/events/LteCommands.h"
#include "model/rewards/GachaModels.h"
#include "rewards/capsules/FreeGachaService.h"

namespace Tovrik {
namespace {

using State = ESupremePassPurchaseState;

class SeasonPass : public SeasonFixture {
protected:
    static double DaysLeft() { return TimeSpan::FromTicks(Season().TicksRemaining.Value()).TotalDays(); }
    static bool IsRadioAlwaysOn()
    {
        return Model().ExperimentCollection->TryGetValue("EX210")->Active.Value();
    }

    void OpenOffer()
    {
        Resolve<INavigationService>()->CreateModal<SupremePassPurchaseModal>();
        WaitFor("SupremePassPurchaseModal");
    }

    void EnterEvent()
    {
        Send(SetLteCommand{Resolve<ILteStateService>()->MonitoredLte().Value(), true, true});
        WaitForGame();
        // A failed assertion ends this helper alone; the test that called it goes on.
        ASSERT_FALSE(Resolve<BalanceModel>()->IsEvergreen);
    }
};

TEST_F(SeasonPass, BothBeginAtTheEvergreenUnlockRankAndNotInAnEvent)
{
    Boot();
    SetRank(UNLOCK_RANK - 1);
    OpenOffer();
    EXPECT_TRUE(IsShown("go_Locked"));
    EXPECT_FALSE(IsShown("btn_Purchase"));
    EXPECT_FALSE(IsShown("SupremePassPurchaseModal/txt_TimeRemaining"));

    EnterEvent();
    // The rank is reached inside the event, where it opens nothing: the pass stays Locked and the
    // season at -1. The same rank set after the restart does count.
    SetRank(UNLOCK_RANK);
    EXPECT_EQ(Pass().PurchaseState.Value(), State::Locked);
    EXPECT_EQ(Season().CurrentSeason.Value(), -1);

    Restart();
    SetRank(UNLOCK_RANK);
    EXPECT_EQ(Pass().PurchaseState.Value(), State::Available);
    EXPECT_EQ(Season().CurrentSeason.Value(), 0);
    // Nothing advances the game between the unlock and this line, so the thirty days can be
    // compared exactly.
    EXPECT_EQ(DaysLeft(), 30);
}

TEST_F(SeasonPass, LastsItsSeasonAndALongAbsenceCostsOnlyOne)
{
    BootUnlocked();
    GrantPass();
    Restart(TimeSpan::FromDays(29));
    EXPECT_NEAR(DaysLeft(), 1, 0.01);
    EXPECT_EQ(Pass().PurchaseState.Value(), State::Active);
    EXPECT_EQ(Pass().NumExtraSpecOpsSlots.Value(), 1);
    EXPECT_EQ(Pass().SpecOpsTimeReduction.Value(), 1);
    EXPECT_EQ(Model().AvailableFreeGachaCapsules.Value(),
              Resolve<BalanceModel>()->FreeGachaData->MaxStackCount + 1);
    EXPECT_TRUE(IsRadioAlwaysOn());

    // Now 104 days have gone by since the season began, more than three times its thirty. The
    // count still moves by one, from 0 to 1, and the new season starts with its full length. The
    // pass ends with its season and takes its extras along.
    Restart(TimeSpan::FromDays(75));
    EXPECT_EQ(Season().CurrentSeason.Value(), 1);
    EXPECT_NEAR(DaysLeft(), 30, 0.01);
    EXPECT_EQ(Pass().PurchaseState.Value(), State::Available);
    EXPECT_EQ(Pass().NumExtraSpecOpsSlots.Value(), 0);
    EXPECT_EQ(Pass().SpecOpsTimeReduction.Value(), 0);
    EXPECT_EQ(Pass().NumExtraFreeGachaCapsule, 0);
    EXPECT_FALSE(Pass().HasFreeSpecOpsReRoll.Value());
    EXPECT_EQ(Pass().FreeRerollRefreshTimeRemaining.Value(), 0);
    EXPECT_FALSE(IsRadioAlwaysOn());
}

// The season began while the clock ran a year ahead; putting the clock right must not leave a year of it.
TEST_F(SeasonPass, AClockPutRightLeavesNoMoreThanASeasonToRun)
{
    BootUnlocked();
    GrantPass();
    // Counted from the corrected clock, the old end would be 365 + 30 = 395 days off. The rest is
    // cut to thirty, so the next 31 days are enough to end the season.
    Restart(TimeSpan::FromDays(-365));
    EXPECT_EQ(Season().CurrentSeason.Value(), 0);
    EXPECT_NEAR(DaysLeft(), 30, 0.01);
    EXPECT_EQ(Pass().PurchaseState.Value(), State::Active);
    Restart(TimeSpan::FromDays(31));
    EXPECT_EQ(Season().CurrentSeason.Value(), 1);
    EXPECT_EQ(Pass().PurchaseState.Value(), State::Available);
}

TEST_F(SeasonPass, OneGrantedBeforeTheUnlockIsGoodForTheFirstSeason)
{
    // A pass granted at a locked rank is kept until season 0 begins with the unlock, and it ends
    // with that season.
    Boot();
    GrantPass();
    SetRank(UNLOCK_RANK);
    EXPECT_EQ(Pass().PurchaseState.Value(), State::Active);
    EndSeason();
    EXPECT_EQ(Pass().PurchaseState.Value(), State::Available);
}

TEST_F(SeasonPass, TheFreeReplacementReturnsAtEightInTheMorning)
{
    BootUnlocked();
    GrantPass();
    // A minute before eight the wait is 60 seconds. A minute after, it runs to the next morning:
    // 86,400 - 60 = 86,340.
    for (const auto& [usedAt, wait] :
         {std::pair{"2026-01-06T07:59:00Z", 60.0}, {"2026-01-06T08:01:00Z", 86'340.0}}) {
        ASSERT_TRUE(Pass().HasFreeSpecOpsReRoll.Value());
        // The clock is set before the replacement is used up, because the wait is reckoned from
        // the moment of use.
        Resolve<IDateTimeService>()->SetNow(*DateTime::Parse(usedAt));
        Pass().HasFreeSpecOpsReRoll.Set(false);
        EXPECT_NEAR(Pass().FreeRerollRefreshTimeRemaining.Value(), wait, 0.1);
        // Stops one second short, where the replacement must still be missing; the 1.2 seconds of
        // Advance then cross the mark. The check at the head of the next round, or after the loop,
        // sees it back.
        Resolve<TimerService>()->AddTime(TimerService::Timer::Standard, TimeSpan::FromSeconds(wait - 1),
                                         true);
        EXPECT_FALSE(Pass().HasFreeSpecOpsReRoll.Value());
        Advance(1.2);
    }
    EXPECT_TRUE(Pass().HasFreeSpecOpsReRoll.Value());
}

TEST_F(SeasonPass, TheWaitForAReplacementGoesOnWhileTheGameIsClosed)
{
    BootUnlocked();
    GrantPass();
    Pass().HasFreeSpecOpsReRoll.Set(false);
    // From the fixture's starting time, the next eight o'clock falls between the nineteenth and
    // the twentieth hour.
    Restart(TimeSpan::FromHours(19));
    EXPECT_FALSE(Pass().HasFreeSpecOpsReRoll.Value());
    Restart(TimeSpan::FromHours(1));
    EXPECT_TRUE(Pass().HasFreeSpecOpsReRoll.Value());
}

TEST_F(SeasonPass, ACancelledPaymentBuysNothingAndAPaidOneSurvivesACrash)
{
    BootUnlocked();
    OpenOffer();
    Tap("btn_Purchase");
    WaitFor("BillingSheet");
    Tap("BillingSheet/btn_Cancel");
    Advance(1);
    EXPECT_EQ(Pass().PurchaseState.Value(), State::Available);

    // The offer is still open after the cancelled payment, so it is not opened again.
    Tap("btn_Purchase");
    WaitFor("BillingSheet");
    Tap("BillingSheet/btn_Buy");
    WaitFor("SupremePassPurchasedModal");
    EXPECT_FALSE(IsShown("SupremePassPurchaseModal"));
    // No Save comes before Kill: the purchase has to be stored by the time its modal is shown.
    Kill();
    Boot();
    EXPECT_EQ(Pass().PurchaseState.Value(), State::Active);
}

} // namespace
} // namespace Tovrik
