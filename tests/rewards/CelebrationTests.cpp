#include "model/BalanceModel.h"
#include "model/events/LteModel.h"
#include "model/lifecycle/LifecycleCommands.h"
#include "model/rewards/GachaCommands.h"
#include "model/rewards/ResearcherModel.h"
#include "model/rewards/RewardCommands.h"
#include "model/store/StoreItemData.h"
#include "rewards/capsules/GachaService.h"
#include "rewards/capsules/views/ClaimGachaView.h"
#include "rewards/capsules/views/OpenGachaModal.h"
#include "rewards/capsules/views/StoreFreeGachaView.h"
#include "rewards/grant/views/RewardDetailsView.h"
#include "support/GameFixture.h"

namespace Tovrik {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using enum RewardType;

class Celebrations : public GameFixture {
protected:
    void SetUp() override
    {
        Boot();
        Advance(1);
    }

    static std::vector<RewardModelOriginPair> Pairs(const std::vector<RewardModel>& rewards)
    {
        std::vector<RewardModelOriginPair> pairs;
        pairs.reserve(rewards.size());
        for (const RewardModel& reward : rewards)
            pairs.push_back({reward});
        return pairs;
    }

    void Celebrate(const std::vector<RewardModel>& rewards, GrantAndCelebrateRewardsCommand cmd = {})
    {
        cmd.Rewards = Pairs(rewards);
        cmd.CelebrationsCompleteHandler = [this] { ++completed; };
        Resolve<IGrantAndCelebrateRewardsHandler>()->Handle(cmd);
    }

    /// A capsule that looks like `look` and holds these cards.
    static RewardModel Scripted(const std::string& look, std::vector<GachaScriptCardModel> cards)
    {
        BalanceModel& balance = *Resolve<BalanceModel>();
        auto table = std::make_shared<GachaLootTableModel>();
        table->Id = Format("test{0}", balance.GachaLootTable->Count());
        table->Type = GachaType::Scripted;
        balance.GachaLootTable->Add(table);
        balance.GachaScripts->push_back(
            {.GachaId = table->Id, .MimicGachaId = look, .Card = std::move(cards)});
        return {Gacha, table->Id, 1};
    }

    void OpenCapsule()
    {
        WaitFor("\"Tap to open\"");
        Advance(1);
        Tap("openCapsuleButton");
    }

    /// Sends the reward on screen away, and returns its name.
    std::string Continue()
    {
        WaitFor("RewardDetailsView/btn_Continue");
        std::string name = TextOf("RewardDetailsView/go_Info/txt_Name");
        Tap("RewardDetailsView/btn_Continue");
        return name;
    }

    /// Returns the number of cards in the summary.
    std::size_t Collect()
    {
        WaitFor("claimRewardsButton");
        const std::size_t cards = probe->FindAll("GachaRewardView").size();
        Tap("claimRewardsButton");
        WaitUntil([&] { return !IsShown("GachaRewardView"); });
        return cards;
    }

    void ExpectAllOver(int commands)
    {
        Advance(1.5);
        EXPECT_EQ(completed, commands);
        EXPECT_TRUE(Resolve<INavigationService>()->IsOnRoot().Value()) << probe->Tree();
    }

    static std::string NameOf(const std::string& researcher)
    {
        return Model().ResearcherCollection->Get(researcher)->Name;
    }
    static double Gold() { return Model().Resources->ById("gold")->Value(); }

    int completed = 0;
};

TEST_F(Celebrations, AFreeCapsuleRevealsItsPilesInOrderWhileTheNextRewardWaits)
{
    Model().AvailableFreeGachaCapsules.Set(1);
    Template::Require(StoreFreeGachaView::TEMPLATE_PATH).Instantiate();
    WaitFor("StoreFreeGachaView");
    Tap("StoreFreeGachaView/btn_FreeCapsuleButton");
    WaitFor("ClaimGachaView");
    Tap("ClaimGachaView/btn_Confirm");
    Celebrate({{VirtualCurrency, "GO", 3}});

    OpenCapsule();
    for (const std::string& name : {std::string("Science"), NameOf("RS0056"), NameOf("RS0031")})
        EXPECT_EQ(Continue(), name);
    EXPECT_EQ(Collect(), 3u);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(Continue(), "Gold");
    ExpectAllOver(1);
    EXPECT_EQ(Model().Flags.ValueOr(OpenGachaModal::GACHA_CLAIMED_FLAG), 1);

    // With none left the card still opens, but only to show the next one.
    Tap("StoreFreeGachaView/btn_FreeCapsuleButton");
    WaitFor("ClaimGachaView");
    Tap("ClaimGachaView/btn_Confirm");
    EXPECT_THAT(TextOf("ClaimGachaView/txt_TimeRemaining"), HasSubstr("Next free capsule in"));
    EXPECT_EQ(Model().AvailableFreeGachaCapsules.Value(), 0);
}

TEST_F(Celebrations, AClaimedFreeCapsuleSurvivesACrashAndOthersArriveWhileAway)
{
    Model().AvailableFreeGachaCapsules.Set(1);
    Template::Require(StoreFreeGachaView::TEMPLATE_PATH).Instantiate();
    WaitFor("StoreFreeGachaView");
    Tap("StoreFreeGachaView/btn_FreeCapsuleButton");
    WaitFor("ClaimGachaView");
    Tap("ClaimGachaView/btn_Confirm");

    Kill();
    Boot();
    EXPECT_EQ(Model().ResearcherCollection->Get("RS0056")->Quantity.Value(), 2);
    EXPECT_EQ(Model().AvailableFreeGachaCapsules.Value(), 0);

    Restart(TimeSpan::FromHours(24));
    EXPECT_EQ(Model().AvailableFreeGachaCapsules.Value(),
              Resolve<BalanceModel>()->FreeGachaData->MaxStackCount);
}

TEST_F(Celebrations, SkippingGoesToTheSummaryAndAWhiteListDropsTheRest)
{
    Celebrate({{VirtualCurrency, "SC", 500}}, {.CelebrationWhiteList = {Gacha}});
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Resolve<INavigationService>()->ModalOpen());

    Celebrate({{VirtualCurrency, "SC", 500}, Scripted("iron", {{"RS0056", 1}, {"RS0031", 2}})},
              {.CelebrationWhiteList = {Gacha}});
    WaitFor("skipRewardsButton");
    Tap("skipRewardsButton");
    EXPECT_EQ(Collect(), 2u);
    ExpectAllOver(2);
}

TEST_F(Celebrations, CardsSpentBeforeTheSummaryAreNotShownAsHeld)
{
    const auto& cards = Model().ResearcherCollection->Get("RS0056")->Quantity;
    Celebrate({Scripted("iron", {{"RS0056", 2}})});
    WaitFor("skipRewardsButton");
    Model().ResearcherCollection->Get("RS0056")->Quantity.Set(cards.Value() - 2);
    Tap("skipRewardsButton");
    WaitFor("claimRewardsButton");
    EXPECT_THAT(TextOf("txt_CardCount"), StartsWith(std::to_string(cards.Value()) + "/"));
    EXPECT_EQ(Collect(), 1u);
    ExpectAllOver(1);
}

TEST_F(Celebrations, ARebootDuringAnOpeningKeepsWhatWasPaidAndTheNextCelebrationRuns)
{
    const auto held = [] { return Model().ResearcherCollection->Get("RS0056")->Quantity.Value(); };
    const int before = held();
    Celebrate({Scripted("iron", {{"RS0056", 2}})});
    WaitFor("ironGachaPrefab");
    Save();
    Send(RebootCommand{});
    WaitForGame();
    Advance(1);
    EXPECT_EQ(held(), before + 2);
    EXPECT_FALSE(IsShown("OpenGachaModal"));
    EXPECT_EQ(completed, 0);

    Celebrate({{VirtualCurrency, "GO", 3}});
    EXPECT_EQ(Continue(), "Gold");
    ExpectAllOver(1);
    EXPECT_EQ(held(), before + 2);
}

TEST_F(Celebrations, WhatCannotBeShownNeverHoldsTheQueueUp)
{
    Celebrate({});
    ExpectAllOver(1);

    Celebrate({Scripted("../Gachas/iron", {})});
    WaitFor("woodGachaPrefab");
    OpenCapsule();
    Advance(1.5);
    ExpectAllOver(2);

    Celebrate({Scripted("wood", std::vector<GachaScriptCardModel>(17, {"RS0056", 1}))});
    WaitFor("skipRewardsButton");
    Tap("skipRewardsButton");
    Advance(1.5);
    ExpectAllOver(3);
    EXPECT_THAT(TakeProblems(), testing::Each(HasSubstr("There aren't enough destination")));

    const auto navigation = Resolve<INavigationService>();
    navigation->SetTrackingEnabled(true);
    Celebrate({{VirtualCurrency, "GO", 3}});
    EXPECT_EQ(completed, 4);

    // Neither the track nor the capsule is allowed.
    navigation->EnableAndAddToTracking(Template::Require(RewardDetailsView::TEMPLATE_PATH));
    const std::vector<RewardModel> rewards{{Gacha, "wood", 1}, {VirtualCurrency, "GO", 3}};
    Celebrate(rewards, {.ShowRewardTrackCommand = ShowRewardTrackCommand(Pairs(rewards))});
    EXPECT_EQ(Continue(), "Gold");
    ExpectAllOver(5);
}

TEST_F(Celebrations, AnEventsTrackMovesAlongItsRewardsAndEndsWithTheBracket)
{
    const auto lte = std::make_shared<LteModel>();
    lte->ThemeId = "polar";
    lte->LeaderboardBrackets.IsActive = true;
    lte->Rewards = {{VirtualCurrency, "GO", 3},
                    {Experiment, "EX200", 1},
                    Scripted("iron", {{"RS0056", 1}}),
                    {Researcher, "Rare", 2},
                    {VirtualCurrency, "SC", 100}};
    const std::vector<RewardModel> earned{
        lte->Rewards[0], lte->Rewards[1], lte->Rewards[2], {VirtualCurrency, "SC", 7}};
    const auto centredRank = [&] {
        Advance(0.5);
        for (const auto& node : probe->FindAll("RewardNodeView"))
            if (std::abs(node->Position().X) < 1)
                return probe->Texts(*node).at(0);
        return std::string("none");
    };
    Celebrate(earned, {.ShowRewardTrackCommand = ShowRewardTrackCommand(
                           Pairs(earned), true, lte, {.BracketIndex = 2, .BracketValue = 25})});

    WaitFor("RewardTrackModal");
    Advance(1);
    EXPECT_EQ(probe->Find("trn_Layout")->Children().size(), 4u);
    EXPECT_EQ(centredRank(), "1");
    EXPECT_EQ(Continue(), "Gold");
    WaitFor("OpenGachaModal");
    EXPECT_EQ(centredRank(), "3");

    Advance(1);
    EXPECT_FALSE(IsShown("skipRewardsButton"));
    OpenCapsule();
    Continue();
    Collect();
    WaitFor("txt_Bracket");
    EXPECT_THAT(TextOf("txt_Bracket"), HasSubstr("25"));
    EXPECT_EQ(Continue(), "Science");
    ExpectAllOver(1);
}

TEST_F(Celebrations, AHampersTrackStaysInsideTheWindowAllAlong)
{
    const auto expectInside = [&](const char* step) {
        SCOPED_TRACE(step);
        Advance(0.5);
        const Rect window = probe->Find("RewardTrackModal")->WorldRect();
        const auto nodes = probe->FindAll("RewardNodeView");
        EXPECT_EQ(nodes.size(), 3u);
        for (const auto& node : nodes) {
            const Rect tile = node->Find("img_Reward")->Parent()->WorldRect();
            EXPECT_GE(tile.Left(), window.Left()) << probe->Tree();
            EXPECT_LE(tile.Right(), window.Right()) << probe->Tree();
        }
    };
    Operator().GrantItem(PlayerId(), StoreItemData::GetPrefix() + "starter", 1);
    Restart();
    WaitFor("RewardTrackModal");
    expectInside("the science");
    EXPECT_EQ(Continue(), "Science");
    expectInside("the gold");
    EXPECT_EQ(Continue(), "Gold");
    WaitFor("OpenGachaModal");
    expectInside("the capsule");
}

TEST_F(Celebrations, EveryCapsuleOfTheBalanceHasArtOfItsOwn)
{
    for (const auto& table : *Resolve<BalanceModel>()->GachaLootTable) {
        const std::string look = Resolve<GachaService>()->GetMimickedGachaId(table->Id);
        const auto capsule = Template::Require(Format(OpenGachaModal::GACHA_TEMPLATE_PATH, look))
                                 .Instantiate<CapsuleAnimationView>();
        EXPECT_TRUE(capsule->Style->GetColor());
    }
}

TEST_F(Celebrations, AnItemFromTheOperatorIsPaidAtTheNextStartOnce)
{
    const double before = Gold();
    Operator().GrantItem(PlayerId(), StoreItemData::GetPrefix() + "gold_pile", 2);
    Restart();
    Advance(1);
    EXPECT_EQ(Gold(), before + 200);

    Kill();
    Boot();
    Advance(1);
    EXPECT_EQ(Gold(), before + 200);
}

TEST_F(Celebrations, CompensationGoldSurvivesACrashRightAfterItIsPaid)
{
    const double before = Gold();
    Operator().GrantCurrency(PlayerId(), "CG", 40);
    Restart();
    Advance(1);
    EXPECT_EQ(Gold(), before + 40);

    Kill();
    Boot();
    Advance(1);
    EXPECT_EQ(Gold(), before + 40);
}

TEST_F(Celebrations, TheClaimCardListsCertainRaritiesAndHelpsAPlayerWhoIsShort)
{
    struct Help final : ICommandHandler<ShowInsufficientCurrencyCommand> {
        void Handle(const ShowInsufficientCurrencyCommand& cmd) override { Asked.push_back(cmd); }

        std::vector<ShowInsufficientCurrencyCommand> Asked;
    };
    const auto help = std::make_shared<Help>();
    int purchases = 0;
    const auto show = [&](const CardDropRates& rates, bool isShort) {
        const ClaimGachaModel model("Cask", nullptr,
                                    {.ScienceMin = 40, .ScienceMax = 60, .CardDropRates = rates});
        Resolve<INavigationService>()->CreateModal<ClaimGachaView>().OrNone()->ShowPurchaseInfo(
            std::make_shared<PurchaseGachaViewModel>(model, 80, "SC", nullptr, help, isShort, true,
                                                     [&] { ++purchases; }));
    };

    show({.Rare = {0, 0.9f}}, false);
    Advance(0.3);
    Tap("ClaimGachaView/btn_Confirm");
    EXPECT_EQ(purchases, 0);
    EXPECT_FALSE(IsShown("gachaCardRewardsView"));
    EXPECT_FALSE(IsShown("go_Trophies"));
    EXPECT_EQ(TextOf("go_Science/txt_Amount"), "40-60");
    Advance(0.3);
    Tap("ClaimGachaView/btn_Confirm");
    EXPECT_EQ(purchases, 1);
    ExpectAllOver(0);

    show({.Rare = {3}, .Supreme = {0, 0.125f}}, true);
    WaitFor("ClaimGachaView");
    EXPECT_EQ(TextOf("trn_Rarities"), "x3 Rare 12% chance Legendary");
    Tap("ClaimGachaView/btn_Confirm");
    Tap("ClaimGachaView/btn_Confirm");
    help->Asked.at(0).CancelledHandler();
    Tap("ClaimGachaView/btn_Confirm");
    ASSERT_EQ(help->Asked.size(), 2u);
    help->Asked.at(1).PurchaseCompleteHandler();
    EXPECT_EQ(purchases, 2);
    ExpectAllOver(0);
}

TEST_F(Celebrations, TheContentsBubbleOpensOnceAndStaysOnScreen)
{
    const Handle<SceneObject> corner = Template::FromText("Item { x: 690; y: 20; width: 50; height: 50 }")
                                           .Instantiate(SceneObject::Create("List"));
    const ShowGachaRewardInfoCommand cmd{.GachaId = "gold",
                                         .BalanceModel = Resolve<BalanceModel>(),
                                         .ParentTransform = corner,
                                         .PointPosition = EInfoPointPosition::Bottom,
                                         .OnClosedHandler = [this] { ++completed; }};
    Send(cmd);
    Send(cmd);
    WaitFor("GachaRewardInfoViewName");
    EXPECT_THAT(TextOf("trn_RewardInfoContainer"), HasSubstr("300-450"));
    const Rect bubble = probe->Find("GachaRewardInfoViewName/trn_Content")->WorldRect();
    EXPECT_LE(bubble.Right(), 375);
    EXPECT_LT(bubble.Top(), corner->WorldRect().Bottom());

    probe->PressKeys({KeyCode::Escape});
    Step(2);
    EXPECT_FALSE(IsShown("GachaRewardInfoViewName"));
    ExpectAllOver(1);
}

} // namespace
} // namespace Tovrik
