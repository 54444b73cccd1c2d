#include "SeasonFixture.h"
#include "events/track/views/RewardTrackModals.h"
#include "events/track/views/RewardTrackView.h"
#include "model/analytics/AnalyticsEvents.h"
#include "model/events/LiveEvents.h"
#include "model/events/RewardTrackId.h"
#include "model/events/SpecOpsCommands.h"
#include "runtime/MessageBroker.h"

namespace Tovrik {
namespace {

using ::testing::ElementsAre;

class RewardTrack : public SeasonFixture {
protected:
    void SetUp() override { BootUnlocked(); }

    static ISpecOpsRewardService& Service() { return *Resolve<ISpecOpsRewardService>(); }
    static ResourceOnHandQuantity& Points() { return OnHand("specops_point"); }

    static void Climb(int tiers)
    {
        while (tiers-- > 0)
            Points().Add(Service().ActivePointsRequirement().Value());
    }

    static void Claim(int tier, bool premium = false)
    {
        const auto& model = *Track().TierModels[tier];
        Service().Claim(premium ? model.PremiumRewardModel : model.FreeRewardModel, {});
    }

    /// The first five rewards of a lane: Locked, Unlocked, Available or Claimed.
    static std::string Lane(bool premium)
    {
        std::string states;
        for (int tier = 0; tier < 5; ++tier) {
            const auto& model = *Track().TierModels[tier];
            const auto& reward = premium ? model.PremiumRewardModel : model.FreeRewardModel;
            states += "LUAC"[static_cast<int>(reward->RewardState.Value())];
        }
        return states;
    }
    static std::string Lanes() { return Lane(false) + " " + Lane(true); }

    void RecordAnnouncements()
    {
        recording = MessageBroker::Default()->Receive<SpecOpsRewardTrackTierRewardActivatedEvent>().Subscribe(
            [this](const auto& event) {
                announced.push_back(std::to_string(event.TierIndex) + event.Description);
            });
    }

    Handle<RewardTrackView> ShowScreen()
    {
        auto view = Template::Require("Prefabs/Track/RewardTrackView").Instantiate<RewardTrackView>();
        view->Object().SetSortingOrder(15);
        view->ShowRewardTrack();
        Advance(0.45);
        return view;
    }

    void OpenSkip()
    {
        Resolve<INavigationService>()->CreateModal<PurchaseRewardTierModal>();
        WaitFor("PurchaseRewardTierModal");
    }

    std::vector<std::string> announced;
    Subscription recording;
};

TEST_F(RewardTrack, PointsClimbSeveralTiersAndKeepTheSurplus)
{
    Points().Add(3 * 40 + 15);
    EXPECT_EQ(Track().TierIndex.Value(), 3);
    EXPECT_EQ(Points().Value(), 15);
    EXPECT_EQ(Service().ActivePointsRequirement().Value(), 60);
    EXPECT_FLOAT_EQ(Service().RewardProgress().Value(), 0.25f);

    Service().SkipTier();
    EXPECT_EQ(Track().TierIndex.Value(), 4);
    EXPECT_EQ(Points().Value(), 15);
}

TEST_F(RewardTrack, RewardsAreClaimedInOrderOnceAndThePassKeepsTheLanesInStep)
{
    RecordAnnouncements();
    EXPECT_FALSE(Service().RewardAvailable().Value());
    Climb(4);
    EXPECT_EQ(Lanes(), "AUUUL LLLLL");
    EXPECT_TRUE(Service().RewardAvailable().Value());

    const double science = OnHand("scientist").Value();
    Claim(2);
    Claim(0, true);
    Claim(0);
    Claim(0);
    EXPECT_EQ(OnHand("scientist").Value(), science + 100);
    EXPECT_EQ(Lanes(), "CAUUL LLLLL");

    GrantPass();
    EXPECT_EQ(Lanes(), "CUUUL AUUUL");
    Claim(0, true);
    EXPECT_EQ(Lanes(), "CAUUL CAUUL");

    Restart();
    EXPECT_EQ(Lanes(), "CAUUL CAUUL");
    EXPECT_THAT(announced, ElementsAre("1free", "2free", "1supreme", "2supreme"));
}

TEST_F(RewardTrack, StacksFollowTheLastTierAndAreClaimedTogether)
{
    const double science = OnHand("scientist").Value();
    Climb(Service().NumTiers());
    ASSERT_TRUE(Service().IsMaxTier().Value());
    Service().ClaimMaxTierReward({});
    EXPECT_EQ(OnHand("scientist").Value(), science);

    Points().Add(320);
    Restart();
    EXPECT_EQ(Track().MaxTierRewardCount.Value(), 3);
    EXPECT_EQ(Points().Value(), 20);
    Service().ClaimMaxTierReward({});
    Service().ClaimMaxTierReward({});
    EXPECT_EQ(OnHand("scientist").Value(), science + 750);
    EXPECT_EQ(Service().MaxTierScienceRewardInfo().Value()->TotalScienceReward.Value(), 250);
}

TEST_F(RewardTrack, EachSeasonBringsTheNextTrackOfTheRanksSegment)
{
    GrantPass();
    Points().Add(90);
    Claim(0, true);
    std::vector<std::string> tracks{Track().RewardTrackId};
    for (const int rank : {15, 15, 15, 16}) {
        SetRank(rank);
        EndSeason();
        tracks.push_back(Track().RewardTrackId);
    }
    EXPECT_THAT(tracks, ElementsAre("frost1", "thaw1", "frost1", "thaw1", "frost16"));
    EXPECT_EQ(Points().Value(), 0);
    EXPECT_EQ(Lanes(), "LLLLL LLLLL");
    EXPECT_TRUE(Track().AvailableRewardIds.empty());
}

TEST_F(RewardTrack, TheExpiryNoticeWaitsForOtherModalsAndTutorials)
{
    const auto navigation = Resolve<INavigationService>();
    Advance(1);
    OpenSkip();
    navigation->SetTrackingEnabled(true);
    EndSeason();
    Advance(2);
    EXPECT_FALSE(IsShown("PurchaseRewardTierModal"));
    EXPECT_FALSE(IsShown("SpecOpsRewardTrackExpiredModal"));
    EXPECT_TRUE(Service().PendingExpiryConfirmationFromUser());

    navigation->EndTracking();
    navigation->CreateModal<LoadingModal>();
    Advance(2);
    EXPECT_FALSE(IsShown("SpecOpsRewardTrackExpiredModal"));
    navigation->CloseModal();
    WaitFor("SpecOpsRewardTrackExpiredModal");
    EXPECT_FALSE(IsShown("go_SupremePassContainer"));
    EXPECT_FALSE(Service().PendingExpiryConfirmationFromUser());
}

TEST_F(RewardTrack, SkippingTakesExactlyItsPriceAndNothingFromAPlayerWhoIsShort)
{
    std::vector<std::string> purchases;
    recording = MessageBroker::Default()->Receive<GameplayPurchaseEvent>().Subscribe(
        [&](const GameplayPurchaseEvent& event) {
            purchases.push_back(event.Context + " " + event.Summary);
        });
    Climb(Service().NumTiers() - 1);
    OnHand("gold").Set(39);
    OpenSkip();
    EXPECT_TRUE(IsShown("go_Max"));
    Tap("btn_Purchase");
    Advance(1);
    EXPECT_EQ(OnHand("gold").Value(), 39);
    Resolve<INavigationService>()->CloseModal();
    Advance(1);

    OnHand("gold").Set(40);
    Tap("btn_Purchase");
    Advance(1);
    EXPECT_EQ(OnHand("gold").Value(), 0);
    EXPECT_TRUE(Service().IsMaxTier().Value());
    EXPECT_FALSE(IsShown("PurchaseRewardTierModal"));
    EXPECT_THAT(purchases, ElementsAre("advance_tier O000:S029"));
    EXPECT_EQ(GetFormattedRewardTrackId(12, "track07"), "O007:S012");
}

TEST_F(RewardTrack, TheScreenLightsNewTiersInTurnAndFollowsANewSeason)
{
    Climb(6);
    Track().LastSeenTierIndex = 2;
    const auto view = ShowScreen();
    const auto isLit = [&](const std::string& row) {
        return view->Object().Find(row + "/verticalFill")->Require<FilledGraphic>()->FillAmount() == 0;
    };
    EXPECT_TRUE(isLit("Tier3"));
    EXPECT_FALSE(isLit("Tier4"));
    Advance(0.4);
    EXPECT_TRUE(isLit("Tier4"));
    EXPECT_FALSE(isLit("Tier6"));
    Advance(0.6);
    EXPECT_TRUE(isLit("Tier6"));
    EXPECT_FALSE(isLit("Tier7"));
    EXPECT_EQ(Track().LastSeenTierIndex, 5);

    Climb(Service().NumTiers() - 5);
    const auto claimStacks = view->Object().Find("btn_ClaimStacks")->Require<Button>();
    EXPECT_FALSE(claimStacks->Interactable());
    for (const auto& tier : Track().TierModels)
        tier->FreeRewardModel->RewardState.Set(ERewardState::Claimed);
    EXPECT_TRUE(claimStacks->Interactable());
    EXPECT_FALSE(IsShown("btn_SkipTier"));

    EndSeason();
    EXPECT_TRUE(IsShown("btn_SkipTier"));
    EXPECT_TRUE(view->Object().Find("tform_AvailableTiersParent")->Children().empty());
    EXPECT_EQ(std::ssize(view->Object().Find("tform_LockedTiersParent")->Children()), Service().NumTiers());
}

TEST_F(RewardTrack, TheWindowScrollsToTheFirstRewardThatWaits)
{
    Climb(9);
    Track().NextFreeClaimableRewardTierIndex = 7;
    Restart();
    DismissReferralPrompt();
    Send(ShowSpecOpsCommand{SpecOpsTarget::Rewards});
    Step(2);
    EXPECT_THROW(probe->Reach("Tier8/rewardViewFree/btn_Claim"), ProbeError) << "it opens at the top";
    Advance(1);
    Tap("Tier8/rewardViewFree/btn_Claim");
    EXPECT_EQ(Track().NextFreeClaimableRewardTierIndex, 8);
}

TEST_F(RewardTrack, TheHeaderMarksANewTierOnceNoModalIsLeft)
{
    const auto navigation = Resolve<INavigationService>();
    Send(ShowSpecOpsCommand{SpecOpsTarget::SpecOps});
    Advance(1);
    navigation->CreateModal<LoadingModal>();
    Climb(1);
    Advance(3);
    EXPECT_FALSE(IsShown("energy"));
    navigation->CloseModal();
    double waited = 0;
    for (; waited < 2 && !IsShown("energy"); waited += 0.02)
        Step();
    EXPECT_GE(waited, 0.4);
    EXPECT_LT(waited, 0.6);

    // Without a modal the mark follows two seconds and a little after the tier.
    Climb(1);
    Advance(2.3);
    EXPECT_FALSE(IsShown("energy"));
    Advance(0.15);
    EXPECT_TRUE(IsShown("energy"));
}

} // namespace
} // namespace Tovrik
