#include "ProgressionFixture.h"
#include "engine/widgets/Button.h"
#include "guidance/TutorialTarget.h"
#include "model/economy/ResourceModel.h"
#include "model/guidance/GuidanceEvents.h"
#include "model/progression/ConditionModel.h"
#include "model/progression/ProgressionEvents.h"
#include "runtime/MessageBroker.h"

#include <fmt/format.h>

namespace Tovrik {
namespace {

using enum AwardState;
using testing::ElementsAre;

class MissionSlots : public ProgressionFixture {
protected:
    MissionSlots()
    {
        Log<MissionActivatedEvent>("offered ");
        Log<MissionUnlockedEvent>("met ");
        Log<MissionClaimedEvent>("claimed ");
    }

    template <class Event>
    void Log(std::string word)
    {
        MessageBroker::Default()
            ->Receive<Event>()
            .Subscribe([this, word](const Event& event) { news.push_back(word + event.Mission->Id); })
            .AddTo(listening);
    }

    void ShowCards()
    {
        model.Flags.Set("FTUE_ShowMissions", 1);
        Begin();
        ShowHeader();
    }

    std::vector<std::string> news;
    Lifetime listening;
};

TEST_F(MissionSlots, AClaimPaysOnceAndBringsInTheNextMission)
{
    Begin();
    EXPECT_THAT(Slots(), ElementsAre("M1", "M2", "M3"));
    news.clear();

    game.OnHand("turnip").Add(100);
    Claim({"M2", "M2"});
    EXPECT_THAT(Slots(), ElementsAre("M1", "M3", "M4"));
    EXPECT_THAT(news, ElementsAre("met M2", "claimed M2", "offered M4"));
    EXPECT_EQ(Mission("M2")->State, Unlocked | Claimed);
    ASSERT_EQ(celebrated->Commands.size(), 1u);
    EXPECT_THAT(celebrated->Commands[0].CelebrationWhiteList, ElementsAre(RewardType::Gacha));

    Claim({"M1", "M3"});
    ASSERT_EQ(granted->Commands.size(), 2u);
    EXPECT_EQ(granted->Commands[0], (GrantRewardCommand{Mission("M1")->Reward, RewardOrigin::Mission}));
    EXPECT_THAT(particles->Commands.at(0).ResourceRewards, ElementsAre(Mission("M1")->Reward));
    EXPECT_THAT(particles->Commands.at(1).VirtualCurrencyRewards, ElementsAre(Mission("M3")->Reward));
}

TEST_F(MissionSlots, SavedMissionsComeBackBeforeNewOnesAreOffered)
{
    Mission("M1")->State = Active | Unlocked | Claimed;
    Mission("M3")->State = Active;
    Mission("M3")->UnlockCondition->InitialProgress = 1;
    Mission("M4")->State = Active | Unlocked;
    Mission("M2")->UnlockCondition->Threshold = 0;
    Begin();

    EXPECT_THAT(Slots(), ElementsAre("M3", "M4", "M2"));
    EXPECT_THAT(news, ElementsAre("met M2", "offered M2"));
    EXPECT_EQ(Mission("M1")->State, Unlocked | Claimed);
    EXPECT_EQ(Mission("M3")->Progress->Value(), 0.5f);
    EXPECT_EQ(Mission("M4")->Progress->Value(), 1);
}

TEST_F(MissionSlots, ProgressNeverLeavesItsRange)
{
    *Mission("M1")->UnlockCondition = {EConditionType::ResourceQuantity, "turnip", 0};
    *Mission("M2")->UnlockCondition = {EConditionType::ResourceQuantity, "gold", 2};
    std::vector<float> seen;
    const auto watching =
        Missions()
            .ActiveMissions.ObserveAdd()
            .SelectMany([](const auto& added) -> Observable<float> { return *added.Value->Progress; })
            .Subscribe([&](float progress) { seen.push_back(progress); });
    Begin();
    EXPECT_THAT(seen, ElementsAre(0, 1, 0, 1, 0));
}

TEST_F(MissionSlots, CardsStayRolledUpUntilTheFlagIsSet)
{
    Begin();
    ShowHeader();
    EXPECT_FALSE(IsShown("M1"));
    model.Flags.Set("FTUE_ShowMissions", 1);
    Step();
    EXPECT_TRUE(IsShown("M1"));
    model.Flags.Set("FTUE_ShowMissions", 2);
    EXPECT_FALSE(IsShown("M1"));

    MessageBroker::Default()->Publish(SetMissionBarTipMsg{true, "missions.claim"});
    EXPECT_EQ(TextOf("go_MessageContainer"), "Claim");
}

TEST_F(MissionSlots, AFourthMissionWaitsForACardAndTheOthersKeepTheirPlaces)
{
    for (const char* id : {"M1", "M2", "M3", "M4"})
        Mission(id)->State = Active;
    ShowCards();
    EXPECT_FALSE(IsShown("M4"));

    Claim({"M2"});
    Settle();
    EXPECT_TRUE(IsShown("slot1/M1") && IsShown("slot2/M4") && IsShown("slot3/M3"));
    EXPECT_TRUE(TutorialTarget::Get("M4 Claim Button"));
    EXPECT_FALSE(TutorialTarget::Get("M2 Claim Button", false));

    Claim({"M1", "M3", "M4"});
    Settle();
    EXPECT_THAT(TextOf("go_NoMoreMissions"), testing::HasSubstr("Nothing left"));
}

TEST_F(MissionSlots, TheBarReadsEachAmountAsTheGameWritesItElsewhere)
{
    Mission("M2")->UnlockCondition->Threshold = 4e6;
    ShowCards();
    game.OnHand("turnip").Add(512'000);
    EXPECT_EQ(TextOf("M2/txt_Progress"), "512,000 / 4 M");
    game.OnHand("turnip").Add(3'487'999);
    EXPECT_EQ(TextOf("M2/txt_Progress"), "3.99 M / 4 M");
}

TEST_F(MissionSlots, ACardKeepsItsPlaceWhenTheCardsAreDealtAgainAsAtARestart)
{
    ShowCards();
    Claim({"M2"});
    Settle();
    ASSERT_TRUE(IsShown("slot1/M1") && IsShown("slot2/M4") && IsShown("slot3/M3"));

    // A start deals the missions of the save in the order of the balance, the new one last.
    Find("CareerHeader")->DestroyNow();
    Step();
    Load("Prefabs/Progression/CareerHeader");
    Step();
    EXPECT_TRUE(IsShown("slot1/M1") && IsShown("slot2/M4") && IsShown("slot3/M3"));

    Claim({"M1"});
    Settle();
    EXPECT_FALSE(IsShown("M1"));
    EXPECT_TRUE(IsShown("slot2/M4") && IsShown("slot3/M3"));
}

TEST_F(MissionSlots, TheGoalIsWordedAsAGoalForItsCount)
{
    using enum EConditionType;
    const std::tuple<EConditionType, const char*, double, const char*> goals[] = {
        {ResourceQuantity, "farmer", 50, "Own 50 Gardeners"},
        {ResourceQuantity, "farmer", 1, "Own 1 Gardener"},
        {TradesSinceSubscription, "turnip", 1, "Trade turnips once"},
        {TradesSinceSubscription, "turnip", 2, "Trade turnips twice"},
        {TradesSinceSubscription, "turnip", 37, "Trade turnips 37 times"},
        {ResourcesEarnedSinceSubscription, "turnip", 1, "Collect 1 Turnip"},
        {ResourcesEarnedSinceSubscription, "turnip", 200, "Collect 200 Turnips"},
        {ResourcesSpentSinceSubscription, "turnip", 200, "Spend 200 turnips"},
        {ResearchersUpgradedSinceSubscription, "", 1, "Upgrade 1 researcher"},
        {ResearchersUpgradedSinceSubscription, "", 4, "Upgrade 4 researchers"},
        {ResearcherCardsEarnedSinceSubscription, "any", 1, "Collect 1 card"},
        {ResearcherCardsEarnedSinceSubscription, "any", 12, "Collect 12 cards"},
        {IndustryUnlocked, "fishery", 0, "Open Fishery"},
        {GeneratorUnlocked, "commune", 0, "Unlock Glasshouses"}};
    for (const auto& [kind, id, threshold, goal] : goals)
        EXPECT_EQ(ConditionModel(kind, id, threshold).ProgressDescription(fmt::format("{}", threshold)),
                  goal);

    ShowCards();
    Tap("M3/btn_Info");
    Settle();
    EXPECT_EQ(TextOf("MissionClaimConfirmation/txt_ObjectiveDescription"), "Trade turnips twice");
}

TEST_F(MissionSlots, TheDetailsClaimOnlyACompleteMissionAndOnlyOnce)
{
    Resources::Get("scientist")->Plural = "Sciences";
    ShowCards();
    game.OnHand("turnip").Add(33.3);
    EXPECT_EQ(TextOf("M2/txt_Progress"), "33 / 100");
    Tap("M2/btn_Info");
    Settle();
    EXPECT_EQ(TextOf("MissionClaimConfirmation/go_ResourceReward/txt_Amount"), "10-20");
    EXPECT_EQ(TextOf("MissionClaimConfirmation/go_ResourceReward/txt_Name"), "Sciences");
    Tap("MissionClaimConfirmation/btn_Claim");
    EXPECT_TRUE(celebrated->Commands.empty());

    game.OnHand("turnip").Add(70);
    EXPECT_EQ(TextOf("MissionClaimConfirmation/bar"), "100/100");
    const auto claim = Find("MissionClaimConfirmation/btn_Claim")->Require<Button>();
    claim->Click();
    claim->Click();
    Settle();
    EXPECT_EQ(celebrated->Commands.size(), 1u);
    EXPECT_FALSE(navigation->ModalOpen());
}

TEST_F(MissionSlots, TheDetailsOfACapsuleShowTheGoldThatItsOpeningPays)
{
    // The test balance's gold cycle of the wood capsule pays 0, then 2.
    ShowCards();
    Tap("M2/btn_Info");
    Settle();
    EXPECT_FALSE(IsShown("MissionClaimConfirmation/go_GoldRewards"));
    navigation->CloseModal();
    Settle();

    model.Flags.Set(std::string(GachaService::GACHA_GOLD_CYCLE_FLAG_PREFIX) + "wood", 1);
    Tap("M2/btn_Info");
    Settle();
    EXPECT_EQ(TextOf("MissionClaimConfirmation/go_GoldRewards"), "2 Gold");
    EXPECT_TRUE(IsShown("MissionClaimConfirmation/go_ResourceReward"));
    EXPECT_TRUE(IsShown("MissionClaimConfirmation/go_CardRewards"));
    navigation->CloseModal();
    Settle();

    Tap("M1/btn_Info");
    Settle();
    EXPECT_FALSE(IsShown("MissionClaimConfirmation/go_GoldRewards")) << "a reward of science is no capsule";
}

TEST_F(MissionSlots, TheLastRankEndsInItsOwnNotice)
{
    game.SetRank(3);
    game.Balance->Ranks->Get(3)->Missions = 1;
    ShowCards();
    EXPECT_FALSE(IsShown("btn_RankUp"));

    Claim({"M7"});
    Settle();
    EXPECT_TRUE(IsShown("go_MaxRank"));
    EXPECT_FALSE(IsShown("go_NoMoreMissions"));
    EXPECT_EQ(TextOf("btn_RankUp"), "Coming Soon");
    Tap("btn_RankUp");
    EXPECT_FALSE(navigation->ModalOpen());
}

} // namespace
} // namespace Tovrik
