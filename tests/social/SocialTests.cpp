#include "model/BalanceModel.h"
#include "model/progression/MissionModel.h"
#include "model/progression/ProgressionEvents.h"
#include "model/social/SocialCommands.h"
#include "runtime/MessageBroker.h"
#include "standins/signin/RecoveryCodeSignIn.h"
#include "support/GameFixture.h"

namespace Tovrik {
namespace {

struct Social : GameFixture {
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
    EXPECT_EQ(Invite("InviteModal/btn_Close"), 0);
    EXPECT_EQ(Invite("btn_CopyInvitation"), Resolve<BalanceModel>()->MiscBalance.ReferralReward);
    EXPECT_EQ(Invite("btn_CopyInvitation"), 0);
}

TEST_F(Social, AClaimedMissionUnlocksItsAchievement)
{
    Boot();
    const auto signIn = Resolve<RecoveryCodeSignIn>();
    signIn->ChooseIdentity(RecoveryCode::Generate());
    MessageBroker::Default()->Publish(MissionClaimedEvent{Model().Missions->TryGetValue("M02A")});
    EXPECT_EQ(signIn->Progress("first_promotion"), 100);
    EXPECT_EQ(signIn->Progress("timber"), 0);
}

} // namespace
} // namespace Tovrik
