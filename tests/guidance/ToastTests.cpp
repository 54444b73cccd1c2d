/*
 * Drives a toast presenter through broker events, save-health changes and a fake leaderboard, and
 * checks which titles reach the screen and in what order. The fixture puts the fakes in the
 * container, registers the presenter's component and loads its prefab; the tests then publish
 * events and let Watch step the frames and collect titles. The voyage fixture passes in an event
 * with leaderboard brackets, so that answers from the fake can lead to rank toasts. Toasts play
 * over time, so each check depends on how many frames have passed before it.
 */
#include "events/leaderboard/ILeaderboardService.h"
#include "guidance/toasts/ToastPresenter.h"
#include "model/data/LocalSaveHealth.h"
#include "model/economy/EconomyEvents.h"
#include "model/events/LiveEvents.h"
#include "model/progression/ConditionModel.h"
#include "model/progression/MissionModel.h"
#include "model/progression/ProgressionEvents.h"
#include "runtime/MessageBroker.h"
#include "support/TestGame.h"
#include "support/UiFixture.h"
#include "ui/navigation/GenericModals.h"

namespace Tovrik {
namespace {

using Titles = std::vector<std::string>;

class FakeLeaderboard final : public ILeaderboardService {
public:
    void GetPositionAndListen(const std::string&) override {}
    void SubmitScore(int) override { scoreSubmitted.OnNext(); }
    void GetPosition(const std::string& id) override { Requests.push_back(id); }
    void GetScoreAtPosition(int, const std::string&) override {}
    void Answer(int position) { positionDataReceived.OnNext({position, 200, 1}); }

    std::vector<std::string> Requests;
};

class Toasts : public UiFixture {
protected:
    explicit Toasts(const std::shared_ptr<LteModel>& lte = nullptr) : game(container, {}, lte) {}

    void SetUp() override
    {
        UiFixture::SetUp();
        // The fakes go into the container before the prefab loads, so that they are already there
        // when the presenter starts.
        container.Instance<ILeaderboardService>(leaderboard);
        container.Instance<LocalSaveHealth>(saveHealth);
        RegisterComponents<ToastPresenter>();
        Load("Prefabs/Toasts");
        Step(2);
    }

    static void Publish(const auto& event) { MessageBroker::Default()->Publish(event); }
    static void DropGold(double amount, AirDropEvent::EStatus status = AirDropEvent::EStatus::Completed)
    {
        Publish(AirDropEvent{.Status = status, .QuantityEarned = amount, .ResourceId = "gold"});
    }
    static std::string GoldTitle(int amount)
    {
        return Format("+{0} {1}", amount, Resources::Get("gold")->Plural);
    }

    /// The title of each toast that comes on screen in that time.
    Titles Watch(int seconds)
    {
        Titles titles;
        bool wasShown = false;
        // Fifty frames make up a second. A title counts on the frame it turns from hidden to
        // shown, and wasShown starts false, so a toast already on screen at the call is counted
        // too.
        for (int frame = 0; frame < seconds * 50; ++frame) {
            Step();
            const bool shown = IsShown("txt_ToastTitle");
            if (!std::exchange(wasShown, shown) && shown)
                titles.push_back(TextOf("txt_ToastTitle"));
        }
        return titles;
    }

    TestGame game;
    std::shared_ptr<FakeLeaderboard> leaderboard = std::make_shared<FakeLeaderboard>();
    std::shared_ptr<LocalSaveHealth> saveHealth = std::make_shared<LocalSaveHealth>();
};

TEST_F(Toasts, ThreeEarnedUnderAModalPlayOneByOneAfterwards)
{
    const auto modal = Open<ModalBase>("Prefabs/Modals/PopupModal");
    const auto mission = std::make_shared<MissionModel>();
    mission->UnlockCondition =
        std::make_shared<ConditionModel>(EConditionType::ResourceQuantity, "farmer", 1500);
    const auto farmer = game.Generator("farmer");
    Publish(MissionUnlockedEvent{mission});
    Publish(GeneratorUnlockEvent{farmer, true});
    // Three toasts are due from five events: the two for the same generator differ only in their
    // flag and give one title between them, and the failed drop gives none.
    Publish(GeneratorUnlockEvent{farmer, false});
    DropGold(5, AirDropEvent::EStatus::Failed);
    DropGold(7);
    EXPECT_EQ(Watch(2), Titles{});

    modal->CloseModal();
    Advance(1.5);
    EXPECT_NE(TextOf("txt_ToastDescription").find("1,500"), std::string::npos);
    EXPECT_EQ(Watch(12),
              (Titles{"Mission complete!", farmer->ResourceType->Plural + " unlocked!", GoldTitle(7)}));
    // This fixture runs without a voyage, so no position may be asked for.
    EXPECT_TRUE(leaderboard->Requests.empty());
}

TEST_F(Toasts, OnlyASaveThatStoresAfterOneFailedIsNews)
{
    const StorageProblem full{StorageFault::Full, "/saves"};
    saveHealth->Problem.SetAndForceNotify(std::nullopt);
    EXPECT_EQ(Watch(4), Titles{});
    saveHealth->Problem.Set(full);
    saveHealth->Problem.Set(StorageProblem{StorageFault::Unwritable, "/saves"});
    EXPECT_EQ(Watch(4), Titles{});
    saveHealth->Problem.Set(std::nullopt);
    // The forced repeat reports no problem a second time. The failure was already made good by the
    // line before, so still just one toast is due.
    saveHealth->Problem.SetAndForceNotify(std::nullopt);
    EXPECT_EQ(Watch(8), Titles{"Progress saved"});
}

TEST_F(Toasts, ARankUpDropsThoseThatWait)
{
    for (const int amount : {1, 2, 3})
        DropGold(amount);
    // One frame brings the first toast on screen, so the event finds it playing and the other two
    // still waiting.
    Step();
    Publish(PrestigeEvent{});
    EXPECT_EQ(Watch(8), Titles{GoldTitle(1)});
}

TEST_F(Toasts, ATapMakesWayForTheNext)
{
    DropGold(1);
    DropGold(2);
    Advance(1);
    Tap("btn_ForceClose");
    Advance(1.2);
    EXPECT_EQ(TextOf("txt_ToastTitle"), GoldTitle(2));
}

class VoyageToasts : public Toasts {
protected:
    VoyageToasts() : Toasts(Voyage()) {}

    static std::shared_ptr<LteModel> Voyage()
    {
        auto lte = TestGame::Event("voyage");
        lte->LeaderboardBrackets = {{false, 1, {}}, {false, 10, {}}, {false, 50, {}}, {false, 200, {}}};
        return lte;
    }
};

TEST_F(VoyageToasts, OnlyABracketBetterThanAnyBeforeIsNews)
{
    // With brackets at 1, 10, 50 and 200, the 120 falls in the last and is no news, 5 reaches the
    // top 10, 30 is worse, 7 is in the same bracket as 5, and 999 is outside them all.
    for (const int position : {120, 5, 30, 7, 999})
        leaderboard->Answer(position);
    EXPECT_EQ(Watch(8), Titles{"You've reached Top 10!"});
}

TEST_F(VoyageToasts, ThePositionIsAskedForOnceScoresHaveSettled)
{
    EXPECT_EQ(std::exchange(leaderboard->Requests, {}), Titles{"voyage"});
    for (const int score : {1, 2}) {
        leaderboard->SubmitScore(score);
        Advance(4);
    }
    EXPECT_TRUE(leaderboard->Requests.empty());
    // The first score is by now 9.1 seconds old and the second 5.1. No request had come at 8
    // seconds, so the second score must have started the wait again, and the two share one
    // request.
    Advance(1.1);
    EXPECT_EQ(leaderboard->Requests.size(), 1u);

    leaderboard->SubmitScore(3);
    leaderboard->Answer(120);
    // The answer came after the score, so the position is known and the wait ends without a
    // request of its own.
    Advance(6);
    EXPECT_EQ(leaderboard->Requests.size(), 1u);
}

} // namespace
} // namespace Tovrik
