/*
 * Tests rewards and prompts around the player's friends and platform account: invitations,
 * achievements, the referral prompt and the ad tracking status. The tests boot a game, put a rank,
 * mission or title data in place where they need one, and trigger the behaviour by a command, a
 * restart or by initialising a service again. RestartAfter lets days pass between sessions, and
 * Invite measures what one invitation pays.
 */
#include "model/BalanceModel.h"
#include "model/ads/AdEvents.h"
#include "model/progression/MissionModel.h"
#include "model/progression/ProgressionEvents.h"
#include "model/progression/RankModel.h"
#include "model/social/SocialCommands.h"
#include "platform/sdk/AdTrackingService.h"
#include "runtime/MessageBroker.h"
#include "social/referral/Referral.h"
#include "standins/signin/RecoveryCodeSignIn.h"
#include "support/GameFixture.h"

namespace Tovrik {
namespace {

struct Social : GameFixture {
    /// Past the welcome back.
    void RestartAfter(int days)
    {
        Restart(TimeSpan::FromDays(days));
        WaitFor("WelcomeBackModal");
        Tap("WelcomeBackModal/btn_Continue");
        Advance(3);
    }

    /// The gold that an invitation brings.
    double Invite(const char* answer)
    {
        const auto gold = Model().Resources->ById("gold");
        const double before = gold->Value();
        Send(ShowReferralDialogueCommand{});
        WaitFor("InviteModal");
        Tap(answer);
        Advance(3);
        return gold->Value() - before;
    }
};

TEST_F(Social, OnlyTheFirstCompletedInvitationPays)
{
    Boot();
    // Declining comes first to show that it neither pays nor uses up the one reward.
    EXPECT_EQ(Invite("InviteModal/btn_Close"), 0);
    EXPECT_EQ(Invite("btn_CopyInvitation"), Resolve<BalanceModel>()->MiscBalance.ReferralReward);
    EXPECT_EQ(Invite("btn_CopyInvitation"), 0);
}

TEST_F(Social, AClaimedMissionUnlocksItsAchievement)
{
    Boot();
    Model().Rank.Set(Resolve<RankCollection>()->Get(2));
    Restart();
    const auto signIn = Resolve<RecoveryCodeSignIn>();
    signIn->ChooseIdentity(RecoveryCode::Generate());
    const auto mission = Model().Missions->TryGetValue("M02A");
    Send(UnlockMissionCommand{mission});
    // Unlocking alone earns nothing; the claim completes the achievement, and the unrelated one
    // stays at 0.
    EXPECT_EQ(signIn->Progress("first_promotion"), 0);
    Send(ClaimMissionCommand{mission});
    EXPECT_EQ(signIn->Progress("first_promotion"), 100);
    EXPECT_EQ(signIn->Progress("timber"), 0);
}

// A mission claimed while no code was linked is told to the platform at the next start.
TEST_F(Social, AnAchievementEarnedBeforeSigningInIsReportedAtTheNextStart)
{
    Boot();
    Model().Rank.Set(Resolve<RankCollection>()->Get(2));
    Restart();
    const auto mission = Model().Missions->TryGetValue("M02A");
    Send(UnlockMissionCommand{mission});
    Send(ClaimMissionCommand{mission});
    // Without a linked code the claim leaves no progress, so the later 100 comes from the restart.
    EXPECT_EQ(Resolve<RecoveryCodeSignIn>()->Progress("first_promotion"), 0);

    Resolve<RecoveryCodeSignIn>()->ChooseIdentity(RecoveryCode::Generate());
    Restart();
    EXPECT_EQ(Resolve<RecoveryCodeSignIn>()->Progress("first_promotion"), 100);
    EXPECT_EQ(Resolve<RecoveryCodeSignIn>()->Progress("timber"), 0);
}

TEST_F(Social, TheReferralPromptComesOnceAWeekFromItsRankUntilAFriendIsInvited)
{
    Boot();
    // Rank 4 is one short of the rank that brings the prompt.
    Model().Rank.Set(Resolve<RankCollection>()->Get(4));
    Restart();
    Advance(3);
    EXPECT_FALSE(IsShown("ReferralModal"));

    Model().Rank.Set(Resolve<RankCollection>()->Get(5));
    Restart();
    DismissReferralPrompt();
    EXPECT_EQ(Model().Flags.ValueOr(ReferralModal::REFERRAL_OFFER_SEEN_FLAG), 1);
    // Six days after the prompt are too few; the two days added below make eight, past the week.
    RestartAfter(6);
    EXPECT_FALSE(IsShown("ReferralModal"));

    RestartAfter(2);
    WaitFor("ReferralModal");
    const double gold = Model().Resources->ById("gold")->Value();
    Tap("btn_CreateReferral");
    WaitFor("InviteModal");
    Tap("btn_CopyInvitation");
    // A finished invitation closes the prompt that led to it as well.
    WaitUntil([this] { return !IsShown("ReferralModal") && !IsShown("InviteModal"); });
    Advance(3);
    EXPECT_EQ(Model().Resources->ById("gold")->Value(),
              gold + Resolve<BalanceModel>()->MiscBalance.ReferralReward);

    // More than a week later the prompt stays away, because the invitation was completed.
    RestartAfter(8);
    EXPECT_FALSE(IsShown("ReferralModal"));
}

TEST_F(Social, TheTrackingStatusFollowsTheDeviceWhereTheTitleAllowsAsking)
{
    Boot();
    std::vector<std::string> changes;
    const Subscription watch = MessageBroker::Default()->Receive<AdTrackingStatusChangedEvent>().Subscribe(
        [&](const AdTrackingStatusChangedEvent& event) { changes.push_back(event.NewValue); });
    // A reference into the login result, so the edits below are what the service finds when it is
    // initialised again.
    auto& titleData = Resolve<IPlatformAccount>()->LastLoginResult()->InfoResultPayload.TitleData;
    Model().AdTrackingStatus = "authorized";
    // None of these counts as permission to ask: "1" and "yes" are not taken for true.
    for (const char* allowed : {"yes", "1", "false"}) {
        titleData["EnableIDFA"] = allowed;
        Resolve<IAdTrackingService>()->Initialize();
    }
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(Model().AdTrackingStatus, "authorized");
    // Case and surrounding spaces are ignored. The second call finds the status unchanged and
    // publishes nothing more.
    titleData["EnableIDFA"] = " True ";
    Resolve<IAdTrackingService>()->Initialize();
    Resolve<IAdTrackingService>()->Initialize();
    EXPECT_EQ(changes, std::vector<std::string>{""});
    EXPECT_EQ(Model().AdTrackingStatus, "");
}

} // namespace
} // namespace Tovrik
