#include "engine/widgets/Label.h"
#include "guidance/TutorialHost.h"
#include "store/StoreFixture.h"
#include "store/offers/IStoreOfferService.h"
#include "store/views/BundleModal.h"
#include "store/views/BundleViews.h"
#include "store/views/StoreView.h"

namespace Tovrik {
namespace {

using testing::ElementsAre;

struct TimeHackTutorial final : TutorialHost {
    std::string RunningTutorialName() const override { return TutorialNames::INTRO_TO_TIME_HACK; }
};

class StoreWindow : public StoreFixture {
protected:
    static std::shared_ptr<OfferModel> Offer(const std::string& item, EOfferType type, double seconds = 3600)
    {
        auto offer = std::make_shared<OfferModel>(IdOf(item), Clock::UtcNow().AddSeconds(seconds), type,
                                                  seconds, 1, true);
        Resolve<IStoreOfferService>()->ActivateOffer(offer);
        return offer;
    }

    /// How far the section's header lies below the top of the list.
    float DepthOf(const std::string& section) const
    {
        const Handle<SceneObject> list = probe->Find("Store/scroll");
        return list->WorldRect().Top() - list->Find(section)->WorldRect().Top();
    }

    std::vector<std::string> Bundles() const
    {
        std::vector<std::string> items;
        for (const auto& card : probe->Find("Store")->GetAllInChildren<DynamicBundleView>(false))
            items.push_back(card->Object().Name().substr(StoreItemData::GetPrefix().size()));
        return items;
    }
};

TEST(BundleLayout, FollowsTheRewards)
{
    using enum DynamicBundleView::ELayoutTypes;
    const RewardModel capsule(RewardType::Gacha, "iron", 1), gold(RewardType::Resources, "gold", 1);
    EXPECT_EQ(DynamicBundleView::GetLayoutType({capsule, capsule}), CapsuleNoReward);
    EXPECT_EQ(DynamicBundleView::GetLayoutType({gold, capsule, gold, gold}), Capsule3Reward);
    EXPECT_EQ(DynamicBundleView::GetLayoutType({gold, gold, gold, gold}), Reward4);
    EXPECT_THROW(DynamicBundleView::GetLayoutType({gold, gold, gold, gold, capsule}), std::out_of_range);
}

TEST_F(StoreWindow, ScrollsToASectionUnderItsStickyHeader)
{
    OpenStore(TargetHeaders::TimeHacks);
    EXPECT_NEAR(DepthOf("section_TimeHacks"), 0, 1);

    probe->Wheel("Store/scroll", -2);
    Advance(1);
    EXPECT_LT(DepthOf("section_TimeHacks"), -50);
    EXPECT_NEAR(DepthOf("TimeHacksOverlay"), 0, 1);

    // There is no offer, so the list stays where it is, and takes touches again.
    const float before = DepthOf("section_Capsules");
    Send(ShowStoreCommand{TargetHeaders::Featured});
    Step();
    EXPECT_TRUE(probe->Find("Store/inputReceiver")->ReceivesInput());
    EXPECT_EQ(DepthOf("section_Capsules"), before);

    OpenStore(TargetHeaders::Capsules);
    EXPECT_NEAR(DepthOf("section_Capsules"), 0, 1);
    EXPECT_FALSE(IsShown("TimeHacksOverlay"));
}

TEST_F(StoreWindow, TheLastSectionReachesTheTopSoThatNoEarlierHeaderStaysOverIt)
{
    OpenStore(TargetHeaders::Gold);
    EXPECT_NEAR(DepthOf("section_Gold"), 0, 1);

    OpenStore(TargetHeaders::Featured);
    probe->Wheel("Store/scroll", -60);
    Advance(1.5);
    EXPECT_NEAR(DepthOf("section_Gold"), 0, 1);
    EXPECT_NEAR(DepthOf("GoldOverlay"), 0, 1);
    EXPECT_FALSE(IsShown("section_Science"));
}

class JapaneseStoreWindow : public StoreWindow {
protected:
    void SetUp() override
    {
        options.Engine.Language = SystemLanguage::Japanese;
        StoreWindow::SetUp();
    }
};

TEST_F(JapaneseStoreWindow, KeepsACapsuleNameWhole)
{
    // Kana and kanji may break after any character when they wrap, and this one is a little too wide.
    OpenStore(TargetHeaders::Capsules);
    const auto name = probe->Find(IdOf("capsule_gold") + "/txt_Name")->Require<Label>();
    EXPECT_EQ(name->Text(), "金張りのカプセル");
    EXPECT_EQ(name->LineCount(), 1);
    EXPECT_FALSE(name->Overflows());
}

struct Language {
    SystemLanguage Id;
    const char* Name;
};

class StoreWindowInEachLanguage : public StoreWindow, public testing::WithParamInterface<Language> {
protected:
    void SetUp() override
    {
        options.Engine.Language = GetParam().Id;
        StoreWindow::SetUp();
    }
};

TEST_P(StoreWindowInEachLanguage, FitsTheNamesOfABundlesTimeWarps)
{
    // Between them these hold every time warp, whose names are the longest that a bundle's tile shows.
    Offer("promotion_small", EOfferType::Permanent);
    Offer("legend", EOfferType::RankUp);
    Offer("midweek", EOfferType::Weekday);
    Offer("weekend_time", EOfferType::Weekend);
    OpenStore(TargetHeaders::None);
    ASSERT_EQ(Bundles().size(), 4U);
    int tiles = 0;
    for (const auto& tile : probe->Find("Store")->GetAllInChildren<BundleContentView>(false)) {
        for (const Handle<Label>& label : tile->Object().GetAllInChildren<Label>(false))
            EXPECT_FALSE(label->Overflows()) << label->PlainText();
        ++tiles;
    }
    EXPECT_EQ(tiles, 9);
}

INSTANTIATE_TEST_SUITE_P(, StoreWindowInEachLanguage,
                         testing::Values(Language{SystemLanguage::English, "English"},
                                         Language{SystemLanguage::French, "French"},
                                         Language{SystemLanguage::German, "German"},
                                         Language{SystemLanguage::Italian, "Italian"},
                                         Language{SystemLanguage::Japanese, "Japanese"},
                                         Language{SystemLanguage::Korean, "Korean"},
                                         Language{SystemLanguage::Portuguese, "Portuguese"},
                                         Language{SystemLanguage::Russian, "Russian"},
                                         Language{SystemLanguage::Spanish, "Spanish"},
                                         Language{SystemLanguage::Turkish, "Turkish"}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(StoreWindow, DropsASecondTapWithinASecond)
{
    OpenStore(TargetHeaders::Gold);
    int started = 0;
    const Subscription counting = Resolve<IPlatformStore>()->OnPurchaseStart().Subscribe([&] { ++started; });
    RefuseModals();
    for (const auto& [wait, expected] : {std::pair(0.0, 1), {0.7, 1}, {0.4, 2}}) {
        Advance(wait);
        Tap(IdOf("gold_pile") + "/btn_Buy");
        EXPECT_EQ(started, expected);
    }
}

TEST_F(StoreWindow, KeepsBundlesInTheOrderOfTheirOffersWhileTheyLast)
{
    const auto weekend = Offer("weekend_gold", EOfferType::Weekend);
    OpenStore(TargetHeaders::None);
    Offer("starter", EOfferType::Permanent, 2);
    Offer("legend", EOfferType::RankUp);
    EXPECT_THAT(Bundles(), ElementsAre("starter", "legend", "weekend_gold"));

    Advance(3);
    Item("legend")->Purchased.Set(true);
    EXPECT_THAT(Bundles(), ElementsAre("weekend_gold"));
    Item("weekend_gold")->IsActive.Set(false);
    EXPECT_FALSE(IsShown("section_Bundles"));

    Offer("legend", EOfferType::RankUp);
    Step(2);
    EXPECT_THAT(Bundles(), ElementsAre("legend"));
}

TEST_F(StoreWindow, PointsToAFreeCapsuleThatIsOutOfSight)
{
    Offer("starter", EOfferType::RankUp);
    Offer("midweek", EOfferType::Weekday);
    OpenStore(TargetHeaders::Featured);
    Tap("btn_Anchor");
    Advance(2.5);
    EXPECT_NEAR(DepthOf("section_Capsules"), 0, 1);
    EXPECT_FALSE(IsShown("btn_Anchor"));
}

TEST_F(StoreWindow, ALastChanceOutlivesACancelledPurchaseButNotItsModal)
{
    Offer("starter", EOfferType::RankUp, 1);
    Advance(2);
    OpenStore(TargetHeaders::None);
    Press("BundleTakeoverModal/btn_Purchase");
    Press("btn_Cancel");
    EXPECT_EQ(Resolve<IStoreOfferService>()->LastChanceItems().Count(), 1);

    PressBack();
    EXPECT_TRUE(Resolve<IStoreOfferService>()->CurrentOffers().IsEmpty());
    EXPECT_TRUE(Model().Offers.IsEmpty());
    EXPECT_THAT(Bundles(), ElementsAre());
}

TEST_F(StoreWindow, AnnouncesAnOfferOnce)
{
    Offer("starter", EOfferType::RankUp)->HasViewedTakeover = false;
    for (const bool isShown : {true, false}) {
        Send(ShowSpecialOfferCommand{});
        Advance(0.5);
        EXPECT_EQ(IsShown("BundleTakeoverModal"), isShown);
        PressBack();
    }
    EXPECT_EQ(Resolve<IStoreOfferService>()->CurrentOffers().Count(), 1);
}

TEST_F(StoreWindow, AStoredWarpPlaysOutEvenIfTheStoreCloses)
{
    OnHand("timehack_1").Set(1);
    const double crew = OnHand("comrade").Value();
    OpenStore(TargetHeaders::TimeHacks);
    Press(IdOf("timehack_1") + "/btn_Buy");
    Tap("btn_Confirm");
    Resolve<INavigationService>()->CloseWindow();
    WaitFor("TimeHackRewardModal");
    EXPECT_FALSE(IsShown("LoadingModal"));
    EXPECT_EQ(OnHand("timehack_1").Value(), 0);
    EXPECT_GE(OnHand("comrade").Value(), crew + 3600);
}

TEST_F(StoreWindow, GivesAWarpAwayOnlyDuringItsTutorial)
{
    OpenStore(TargetHeaders::TimeHacks);
    EXPECT_FALSE(IsShown("tutorialTimeHack"));
    Resolve<INavigationService>()->CloseWindow();
    Advance(1);

    // It takes the place of the game's own controller.
    while (const auto host = Scenes::FindComponent<TutorialHost>())
        host->Remove();
    SceneObject::Create("Tutorial")->Add<TimeHackTutorial>();
    Model().Flags.Set(TutorialNames::INTRO_TO_TIME_HACK, 0);
    OpenStore(TargetHeaders::Gold);
    const double crew = OnHand("comrade").Value();
    Tap("tutorialTimeHack/btn_Buy");
    EXPECT_GE(OnHand("comrade").Value(), crew + 3600);
    EXPECT_EQ(Model().Flags.ValueOr(TutorialNames::INTRO_TO_TIME_HACK), 1)
        << "done before the warp stores the game";
    Advance(2);
    EXPECT_TRUE(probe->Find("Store")->Find("go_InputBlocker")->IsActive());
    WaitFor("TimeHackRewardModal");
    EXPECT_FALSE(IsShown("go_InputBlocker"));
    EXPECT_FALSE(IsShown("tutorialTimeHack"));
}

TEST_F(StoreWindow, TheDebugModalStartsTheBundleThatIsTyped)
{
    const auto modal = Resolve<INavigationService>()->CreateModal<BundleUtilityModal>().OrNone();
    Advance(0.5);
    modal->Object().GetInChildren<TextField>()->SetText(" Legend ");
    Press("btn_Action");
    EXPECT_TRUE(Item("legend")->IsActive.Value());
}

} // namespace
} // namespace Tovrik
