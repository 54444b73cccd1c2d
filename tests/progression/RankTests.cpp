#include "ProgressionFixture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "model/economy/IndustryModel.h"
#include "model/economy/TradeModel.h"
#include "model/progression/ProgressionEvents.h"
#include "model/progression/RankCommands.h"
#include "model/rewards/ResearcherModel.h"
#include "model/social/SocialCommands.h"
#include "progression/ranks/AutoRankUpService.h"
#include "progression/ranks/RankProgressViewModel.h"
#include "progression/views/RankUpModal.h"
#include "progression/views/RankUpUnlockResearcherView.h"
#include "runtime/MessageBroker.h"

namespace Tovrik {
namespace {

using namespace StatisticNames;
using testing::ElementsAre;

class RankFixture : public ProgressionFixture {
protected:
    using ProgressionFixture::ProgressionFixture;

    int Rank() const { return model.Rank.Value()->Rank; }
    void TapThroughCelebration()
    {
        Advance(5.5);
        Tap("RankUpModal/btn_Close");
        Advance(1.5);
    }
};

class TownRanks : public RankFixture {};

TEST_F(TownRanks, ARankUpStartsTheEconomyOverAndKeepsWhatLasts)
{
    Begin();
    Claim({"M1"});
    Complete("M3");
    game.OnHand("turnip").Set(50);
    game.OnHand("farmer").Set(7);
    game.OnHand("scientist").Set(70);
    model.TradeCollection->At(0)->CurrentLevel = 4;
    model.Industries->Get("fishery")->UnlockedState.Set(UnlockState::Unlocked);
    game.Generator("commune")->Unlocked.Set(UnlockState::Unlocked);
    double turnipsWhenAnnounced = 0;
    const auto listening = MessageBroker::Default()->Receive<PrestigeEvent>().Subscribe(
        [&] { turnipsWhenAnnounced = game.OnHand("turnip").Value(); });

    Send(PrestigeCommand{true});

    EXPECT_EQ(Rank(), 2);
    EXPECT_EQ(turnipsWhenAnnounced, 50);
    EXPECT_EQ(game.OnHand("turnip").Value(), 0);
    EXPECT_EQ(game.OnHand("farmer").Value(), 1);
    EXPECT_EQ(game.OnHand("scientist").Value(), 70);
    EXPECT_EQ(model.TradeCollection->At(0)->CurrentLevel, 0);
    EXPECT_EQ(model.Industries->Get("fishery")->UnlockedState.Value(), UnlockState::Unlocked);
    EXPECT_EQ(game.Generator("commune")->Unlocked.Value(), UnlockState::Locked);
    EXPECT_THAT(Slots(), ElementsAre("M5", "M6"));
    EXPECT_EQ(Stat(RANK_MISSIONS_CLAIMED), 0);
    EXPECT_EQ(Stat(RANK_MISSIONS_UNLOCKED), 1) << "the fishery is already open";
    const auto& capsule = celebrated->Commands.at(0).Rewards.at(0);
    EXPECT_EQ(capsule.RewardModel, RewardModel(RewardType::Gacha, "rankup", 1));
    EXPECT_EQ(capsule.RewardOrigin, RewardOrigin::RankUp);
}

TEST_F(TownRanks, ARankUpThatCannotBeMadeChangesNothing)
{
    Begin();
    game.OnHand("turnip").Set(50);
    game.Balance->Ranks->Get(2)->RewardType = RewardType::Resources;
    EXPECT_THROW(Send(PrestigeCommand{true}), std::logic_error);
    EXPECT_EQ(Rank(), 1);
    game.SetRank(3);
    Send(PrestigeCommand{true});
    EXPECT_EQ(Rank(), 3);
    EXPECT_EQ(game.OnHand("turnip").Value(), 50);
}

TEST_F(TownRanks, ARankIsEarnedByEnoughClaimsOrByRunningOutOfMissions)
{
    game.Balance->Ranks->Get(3)->Missions = 5;
    Begin();
    const DerivedProperty ready(container.Resolve<RankProgressViewModel>()->RankUpReady());
    Claim({"M1", "M2"});
    Complete("M3");
    EXPECT_FALSE(ready.Value());
    Claim({"M3"});
    EXPECT_TRUE(ready.Value());

    Send(PrestigeCommand{true});
    Claim({"M5"});
    EXPECT_FALSE(ready.Value());
    Claim({"M6"});
    EXPECT_TRUE(ready.Value());

    Send(PrestigeCommand{true});
    Claim({"M7"});
    EXPECT_FALSE(ready.Value()) << "the last rank does not run out";
}

TEST_F(TownRanks, TheWarningPaysWhatIsUnclaimedBeforeTheCelebration)
{
    Begin();
    ShowHeader();
    Claim({"M1", "M3", "M4"});
    Complete("M2");
    game.Generator("farmer")->ObjectiveLevelReached.Set(3);
    game.Generator("farmer")->ObjectiveLevelClaimed.Set(1);
    game.Generator("commune")->ObjectiveLevelReached.Set(1);
    Advance(2);
    Tap("btn_RankUp");
    Settle();
    Tap("btn_Confirm");
    Settle();
    EXPECT_EQ(TextOf("go_XPUnclaimed/txt_Amount"), "30");
    EXPECT_EQ(TextOf("go_MissionsUnclaimed/txt_Amount"), "x1");

    Tap("btn_ClaimAndRankUp");
    Settle();
    EXPECT_EQ(game.OnHand("scientist").Value(), 30);
    EXPECT_EQ(game.Generator("farmer")->ObjectiveLevelClaimed.Value(), 3);
    EXPECT_EQ(Mission("M2")->State, AwardState::Claimed);
    EXPECT_FALSE(navigation->ModalOpen());

    celebrated->Commands.at(0).CelebrationsCompleteHandler();
    Settle();
    Tap("RankUpModal/btn_Close");
    Advance(1);
    EXPECT_EQ(Rank(), 1) << "an early tap does not skip the celebration";
    EXPECT_FALSE(navigation->ModalClosableWithBackButton());
    TapThroughCelebration();
    EXPECT_EQ(Rank(), 2);
    EXPECT_FALSE(IsShown("btn_RankUp"));
    EXPECT_EQ(TextOf("trn_MissionCountText"), "Missions 0 / 2");
}

TEST_F(TownRanks, ThePortraitLeadsToTheChoiceOfCharacter)
{
    const auto otherGames = Record<SpawnCrossPromoHubCommand>();
    Begin();
    ShowHeader();
    Tap("btn_Portrait");
    Settle();
    Tap("btn_Female");
    EXPECT_EQ(model.Gender.Value(), Gender::Female);
    EXPECT_TRUE(IsShown("btn_Male") && !IsShown("btn_Female"));
    Tap("tgl_Gender");
    EXPECT_EQ(model.Gender.Value(), Gender::Male);
    Tap("btn_MoreGames");
    EXPECT_EQ(otherGames->Commands.size(), 1u);
}

TEST_F(TownRanks, TheLastRankFillsTheBarOnceItsOwnMissionsAreClaimed)
{
    game.SetRank(3);
    Begin();
    model.Stats->At(RANK_MISSIONS_CLAIMED)->Set(game.Balance->Ranks->Get(3)->Missions);
    ShowHeader();
    ASSERT_TRUE(IsShown("claimProgressSlider"));
    EXPECT_FLOAT_EQ(Find("claimProgressSlider")->Require<Slider>()->Value(), 1);
    EXPECT_FALSE(IsShown("txt_Progress"));
    EXPECT_TRUE(IsShown("btn_RankUp"));
    EXPECT_FALSE(Find("btn_RankUp")->Require<Button>()->Interactable());
}

TEST_F(TownRanks, AnUnlockedResearcherSlidesInEvenlyAndBurnsIfRarerThanCommon)
{
    const auto researcher = game.Balance->Researchers->Get("RS0003");
    for (const auto& [rarity, burns] : {std::pair{Rarity::Common, false}, {Rarity::Rare, true}}) {
        researcher->Rarity = rarity;
        const Handle<SceneObject> row = Load("Prefabs/Progression/UnlockedResearcher");
        const auto view = row->Require<RankUpUnlockResearcherView>();
        view->SetData(researcher);
        view->PlayMovementAnim(0.4f, 0);
        Advance(0.2);
        EXPECT_NEAR(Find("content")->Displacement().X, 350, 20) << "half-way after half the time";
        Advance(3);
        EXPECT_EQ(IsShown("img_FireEffect"), burns) << static_cast<int>(rarity);
        row->DestroyNow();
        Step();
    }
}

TEST_F(TownRanks, ResearchersUnlockedTogetherStandOneBelowTheOtherFromTheTop)
{
    model.ResearcherCollection->Get("RS0001")->PlayerRankUnlock = 2;
    Begin();
    navigation->CreateModal<RankUpModal>();
    Advance(6);
    const auto rows = probe.FindAll("researcherCardContainer/content");
    ASSERT_EQ(rows.size(), 2u);
    const Rect first = rows[0]->WorldRect();
    const Rect second = rows[1]->WorldRect();
    EXPECT_NEAR(first.Bottom() - second.Top(), 14, 1) << "no empty place between them";
    EXPECT_NEAR(Find("researcherCardContainer")->WorldRect().Top(), first.Top(), 1);
}

class VoyageRanks : public RankFixture {
protected:
    static std::shared_ptr<LteModel> Voyage()
    {
        auto lte = TestGame::Event();
        lte->ThemeId = "polar";
        lte->Rewards = {{RewardType::Resources, "gold", 5}};
        lte->LeaderboardBrackets = LeaderboardBracketsCollection(true, {{false, 1}, {false, 100}},
                                                                 {{RewardType::Gacha, "wood", 1}, {}});
        return lte;
    }

    VoyageRanks() : RankFixture(Voyage()) { model.LteId = "voyage"; }
};

TEST_F(VoyageRanks, TheRankUpComesByItselfOnTheMainScreenAndResetsNothing)
{
    const auto shown = Record<ShowLteRewardsCommand>();
    Begin();
    ShowHeader();
    container.Resolve<AutoRankUpService>()->Initialize();
    game.OnHand("herring").Set(50);
    navigation->CreateModal<LoadingModal>();
    Claim({"M1", "M2", "M3"});
    Complete("M4");
    Complete("M6");
    Advance(1);
    EXPECT_FALSE(navigation->IsModalOrWindowActive<RankUpModal>());

    navigation->CloseModal();
    Advance(1);
    EXPECT_EQ(model.LteProgressCollection->Get("voyage")->Rank, 2);
    EXPECT_EQ(Rank(), 1);
    celebrated->Commands.clear();
    TapThroughCelebration();

    EXPECT_EQ(Rank(), 2);
    EXPECT_FALSE(navigation->IsModalOrWindowActive<RankUpModal>());
    EXPECT_TRUE(celebrated->Commands.empty());
    EXPECT_EQ(game.OnHand("herring").Value(), 50);
    EXPECT_THAT(Slots(), ElementsAre("M4", "M5", "M6"));
    EXPECT_EQ(Stat(RANK_MISSIONS_UNLOCKED), 2);
    EXPECT_EQ(Stat(LTES_PLAYED), 1);
    // The rewards of the voyage being played follow, whichever voyage the event clock has moved on to.
    ASSERT_EQ(shown->Commands.size(), 1u);
    EXPECT_EQ(shown->Commands[0].Lte, game.Universe->ActiveLte);
}

TEST_F(VoyageRanks, AClaimBeyondWhatTheRankAskedCountsForTheNext)
{
    Begin();
    ShowHeader();
    container.Resolve<AutoRankUpService>()->Initialize();
    // Claimed while a screen held the rank-up back: one more than rank 2 asks for.
    navigation->CreateModal<LoadingModal>();
    Claim({"M1", "M2", "M3", "M4"});
    navigation->CloseModal();
    Advance(1);
    TapThroughCelebration();
    EXPECT_EQ(Rank(), 2);
    EXPECT_EQ(Stat(RANK_MISSIONS_CLAIMED), 1);

    // Rank 3 asks for two, so one more claim brings it.
    Claim({"M5"});
    Advance(1);
    TapThroughCelebration();
    EXPECT_EQ(Rank(), 3);
    EXPECT_EQ(Stat(RANK_MISSIONS_CLAIMED), 0);
}

TEST_F(VoyageRanks, TheBarOpensTheRewardsOfTheVoyageBeingPlayed)
{
    const auto shown = Record<ShowLteRewardsCommand>();
    Begin();
    ShowHeader();
    Tap("btn_Career");
    ASSERT_EQ(shown->Commands.size(), 1u);
    EXPECT_EQ(shown->Commands[0].Lte, game.Universe->ActiveLte);
}

TEST_F(VoyageRanks, TheBarShowsEachRanksRewardAndAtLastThePlaceOnTheLeaderboard)
{
    Begin();
    const auto viewModel = container.Resolve<RankProgressViewModel>();
    container.Unbind<RankProgressViewModel>();
    container.Borrowed<RankProgressViewModel>(viewModel);
    const DerivedProperty reward(viewModel->LteRankReward());
    ShowHeader();
    EXPECT_EQ(reward.Value()->RewardId, "gold");
    EXPECT_FALSE(IsShown("img_GreenCheck"));
    game.SetRank(2);
    EXPECT_TRUE(IsShown("img_GreenCheck"));

    game.SetRank(3);
    EXPECT_EQ(TextOf("txt_Rank"), "MAX");
    EXPECT_FALSE(IsShown("claimProgressSlider"));
    EXPECT_TRUE(IsShown("go_Spinner"));
    viewModel->CurrentBracket.Set(game.Universe->ActiveLte->LeaderboardBrackets.front());
    viewModel->OnPositionDataReceived({2, 8, 100});
    Advance(2);
    EXPECT_EQ(reward.Value()->RewardId, "wood");
    EXPECT_EQ(TextOf("txt_LeaderboardPosition"), "2nd");
    EXPECT_FLOAT_EQ(Find("leaderboardProgress")->Require<Slider>()->Value(), 0.75f);
}

} // namespace
} // namespace Tovrik
