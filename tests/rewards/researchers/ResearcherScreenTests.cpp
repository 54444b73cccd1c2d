/*
 * Tests the researcher screens in a booted game: cards, details, level-up, reward details, gallery
 * and info popup. Tests change the model through the researcher service or by setting quantities,
 * open a view, then advance time and read the widgets by path through a probe. Waiting matters, as
 * views animate and the level-up is applied only once its celebration covers the screen. Two
 * derived fixtures repeat the boot in Japanese and German to check that long texts fit.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "model/rewards/ResearcherCommands.h"
#include "model/rewards/RewardInfoCommands.h"
#include "model/store/StoreCommands.h"
#include "rewards/capsules/GachaService.h"
#include "rewards/grant/views/RewardDetailsView.h"
#include "rewards/researchers/ResearcherService.h"
#include "rewards/researchers/ResearchersModule.h"
#include "rewards/researchers/RewardUtils.h"
#include "rewards/researchers/views/ResearcherDetailsModal.h"
#include "rewards/researchers/views/ResearcherGalleryView.h"
#include "rewards/researchers/views/SimpleRewardView.h"
#include "support/Contrast.h"
#include "support/GameFixture.h"
#include "ui/theme/IconService.h"
#include "ui/theme/RarityUtils.h"
#include "ui/theme/TovrikColors.h"

namespace Tovrik {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

// The two need different description formatters, which the first test relies on when it hands one
// researcher to the other's formatter and expects a throw.
constexpr const char* MANAGER = "RS0056";
constexpr const char* PAYOUT = "RS0031";

// The game is booted and run for a second before each test, so screens are opened on a game that
// is already going.
class ResearcherScreens : public GameFixture {
protected:
    void SetUp() override
    {
        Boot();
        Advance(1);
    }

    static std::shared_ptr<ResearcherModel> Card(const std::string& id)
    {
        return Model().ResearcherCollection->Get(id);
    }
    // Goes through the service instead of setting the quantity, so a win also counts as a new
    // card, which the gallery test depends on.
    static void Win(const std::string& id, int count)
    {
        Resolve<ResearcherService>()->AddResearcherQuantity(Card(id), count, count);
    }
    // A reference to the live balance: setting it changes what open views show, with no purchase
    // or grant involved.
    static ResourceOnHandQuantity& Science() { return *Model().Resources->ById("scientist"); }
    static std::shared_ptr<Sprite> Icon(std::string_view id) { return Resolve<IconService>()->GetIcon(id); }

    template <class T>
    static Handle<T> Open()
    {
        return Resolve<INavigationService>()->CreateModal<T>().OrNone();
    }
    // Returns after 0.6 seconds, so that the modal has had time to appear before a test reads or
    // taps it.
    void OpenDetails(const std::string& id)
    {
        Open<ResearcherDetailsModal>()->WireData(Card(id), ResearcherDetailsModalMode::Actions);
        Advance(0.6);
    }
};

TEST_F(ResearcherScreens, EveryResearcherCanBeDescribedAndFitsEveryLayoutOfItsCard)
{
    // One card is reused for all researchers and layouts, so whatever a previous layout leaves
    // behind has to be cleared by the next.
    const auto card = RewardCardView::CreateInstance();
    for (const auto& researcher : *Model().ResearcherCollection) {
        const auto formatter = ResearcherDescriptionFormatterBase::For(*researcher);
        for (const std::string& text :
             {formatter->GetFormattedDescription(*researcher), formatter->GetTargetName(*researcher),
              formatter->GetEffectName(*researcher), formatter->GetFlavorText(*researcher),
              ResearcherConstants::GetResearcherModTypeDescription(researcher->ModType)}) {
            // Catches text that is missing, a placeholder left unfilled, and a message that
            // mentions the parser in place of a description.
            EXPECT_THAT(text, Not(::testing::AnyOf(IsEmpty(), HasSubstr("{"), HasSubstr("parser"))));
        }
        // Casting a counter covers each layout only while the enum's values run without gaps and
        // MysteryTall is the last one; a layout added after it would go untested.
        for (int state = 0; state <= static_cast<int>(ResearcherCardState::MysteryTall); ++state)
            card->ShowResearcher(researcher, true, static_cast<ResearcherCardState>(state));
    }
    EXPECT_THROW(
        ResearcherDescriptionFormatterBase::For(*Card(MANAGER))->GetFormattedDescription(*Card(PAYOUT)),
        std::invalid_argument);
}

TEST_F(ResearcherScreens, PowersReadAsFactorsPercentagesOrHours)
{
    // The kind of modifier picks the format: a factor, a percentage or hours. Large factors are
    // cut, not rounded: 123456 reads x123.45 K, where rounding would give 123.46. Hours have a
    // singular and a plural form.
    const std::tuple<ModType, double, const char*> cases[]{
        {ModType::GeneratorPayoutMultiplier, 2.5, "x2.5"},
        {ModType::GeneratorPayoutMultiplier, 123456, "x123.45 K"},
        {ModType::GeneratorCritChance, 0.07, "7%"},
        {ModType::GachaResourcePayoutMultiplier, 1, "1 hour"},
        {ModType::GachaResourcePayoutMultiplier, 2, "2 hours"}};
    for (const auto& [kind, power, text] : cases) {
        ResearcherModel researcher;
        researcher.ModType = kind;
        researcher.ModDataValues = {"turnip"};
        researcher.BasePower = power;
        EXPECT_EQ(ResearcherEffectFormatting::GetFormattedEffect(researcher, false).CurrentEffect, text);
    }
}

TEST_F(ResearcherScreens, RewardsTakeTheLookOfTheirRarityOrCurrency)
{
    using namespace RewardUtils;
    // For researcher rewards the id may be the name of a rarity, in any mix of cases. The id of an
    // actual researcher is not resolved to its rarity and takes the neutral colours.
    EXPECT_EQ(GetRewardTriColor(RewardType::Researcher, "ePIC"), RarityUtils::GetTriColor(Rarity::Epic));
    EXPECT_EQ(GetRewardTriColor(RewardType::Researcher, MANAGER), TovrikColors::NeutralTriColor);
    EXPECT_EQ(GetRewardTriColor(RewardType::VirtualCurrency, "GO"), TovrikColors::HardCurrencyTriColor);
    EXPECT_EQ(GetRewardTextColor(RewardType::VirtualCurrency, "go"), TovrikColors::DefaultRootTextWhite);
    // Experiments have no icon by this route, and asking for one throws instead of returning a
    // blank.
    EXPECT_THROW(GetIconSpriteForReward("EX200", RewardType::Experiment, *Resolve<GachaService>(),
                                        *Resolve<IconService>()),
                 std::invalid_argument);

    // The view is instantiated straight from its template, without the screen that usually
    // surrounds it, and shows the amount before the rarity's name.
    Template::Require(SimpleRewardView::TEMPLATE_PATH)
        .Instantiate<SimpleRewardView>()
        ->Wire(Icon("epic"), {RewardType::ResearcherByRarity, "Epic", 3}, "researcher.rarity.{0}.name");
    Step();
    EXPECT_EQ(TextOf("SimpleRewardView"), "x3 Epic");
}

/// Against what the face of a title stands: its outline where it has one, else the banner, which darkens
/// from its top to its bottom. The worse of the two ends counts.
double TitleContrast(const Label& title, const RoundedBox& banner)
{
    // A title without a font material of its own keeps its outline on the widget, so width and
    // colour are read from there instead.
    const auto material = title.GetFontMaterial();
    const float outline =
        material ? material->OutlineWidth : title.Object().Property("outlineWidth").As<float>();
    if (outline > 0)
        return Contrast(FaceOf(title), material ? material->OutlineColor
                                                : title.Object().Property("outlineColor").As<Color>());
    const Color top = banner.GetColor();
    // The shade is the share of black mixed in at the bottom: 0.25, for instance, would leave
    // three quarters of the top colour.
    const Color bottom = Lerp(top, Color::Black(), banner.Object().Property("shade").As<float>());
    return std::min(Contrast(FaceOf(title), top), Contrast(FaceOf(title), bottom));
}

TEST_F(ResearcherScreens, TheDetailsTitleWearsTheColourOfTheRarityAndReadsOnItsBanner)
{
    const std::pair<const char*, Rarity> cases[] = {{"RS0056", Rarity::Common},
                                                    {"RS0031", Rarity::Rare},
                                                    {"RS0046", Rarity::Epic},
                                                    {"RS0054", Rarity::Event},
                                                    {"RS0058", Rarity::Supreme}};
    for (const auto& [id, rarity] : cases) {
        SCOPED_TRACE(id);
        // Stops here if the balance gives this researcher another rarity, since the colour checks
        // below would then compare the wrong pair.
        ASSERT_EQ(Card(id)->Rarity, rarity);
        Win(id, 1);
        OpenDetails(id);
        // The expected colour is read from the rarity's own text material, so a change of palette
        // needs no change here.
        const Color coloured = RarityUtils::GetTextColor(rarity, true)->Material->FaceColor;
        for (const char* text : {"ResearcherDetailsModal/txt_Header", "ResearcherDetailsModal/txt_Rarity"})
            EXPECT_EQ(FaceOf(*probe->Find(text)->Require<Label>()), coloured) << text;
        EXPECT_GE(TitleContrast(*probe->Find("ResearcherDetailsModal/txt_Header")->Require<Label>(),
                                *probe->Find("ResearcherDetailsModal/img_Banner")->Require<RoundedBox>()),
                  4.5);
        // The modal has to be closed and gone before the next round, or the probe could find the
        // old title under the same path.
        Resolve<INavigationService>()->CloseModal();
        Advance(1);
    }
}

TEST_F(ResearcherScreens, ACollectedCardFollowsItsCardsTheScienceAndTheLastLevel)
{
    Science().Set(0);
    // The card is created before any are won, so the checks below prove that it follows later
    // changes by itself.
    RewardCardView::CreateInstance()->ShowResearcher(Card(MANAGER), true,
                                                     ResearcherCardState::CollectedDetailed);
    Win(MANAGER, 2);
    Step();
    // Two cards held, one needed for the next level. Enough cards alone do not offer the
    // promotion, because science is still 0.
    EXPECT_EQ(TextOf("RewardCardView/txt_CardCount"), "2/1");
    EXPECT_FALSE(IsShown("RewardCardView/go_Promote"));
    Science().Set(1e9);
    EXPECT_TRUE(IsShown("RewardCardView/go_Promote"));

    // The loop ends when no card is left, so the number won must be just what the levels take; a
    // card that no level can spend would keep it going.
    Win(MANAGER, Resolve<ResearcherService>()->CardsToMaxLevel(*Card(MANAGER)));
    while (Card(MANAGER)->Quantity.Value() > 0)
        Send(ResearcherRankUpCommand{Card(MANAGER)});
    EXPECT_TRUE(IsShown("RewardCardView/txt_MaxLevel"));
    EXPECT_FALSE(IsShown("RewardCardView/txt_CardCount"));
    EXPECT_FALSE(IsShown("RewardCardView/go_Promote"));
}

TEST_F(ResearcherScreens, AnUpgradeThatLacksScienceIsTriedAgainAfterAPurchase)
{
    struct Shop final : ICommandHandler<ShowInsufficientCurrencyCommand> {
        void Handle(const ShowInsufficientCurrencyCommand& command) override { Asked = command; }
        ShowInsufficientCurrencyCommand Asked;
    };
    const auto shop = std::make_shared<Shop>();
    Scenes::CurrentContainer().Unbind<ICommandHandler<ShowInsufficientCurrencyCommand>>();
    Scenes::CurrentContainer().Borrowed<ICommandHandler<ShowInsufficientCurrencyCommand>>(shop);
    // One unit is meant to fall short of the cost, which sends the tap to the shop instead of to
    // the level-up.
    Science().Set(1);
    Win(MANAGER, 1);
    const double cost = Resolve<ResearcherService>()->GetCostForLevelUp(*Card(MANAGER));
    OpenDetails(MANAGER);

    Tap("ResearcherDetailsModal/btn_Confirm");
    ASSERT_EQ(shop->Asked.Cost, cost);
    Science().Set(cost);
    // Plays the part of the finished purchase: the handler resumes the upgrade without a second
    // tap, now that the balance equals the cost.
    shop->Asked.PurchaseCompleteHandler();
    EXPECT_EQ(Card(MANAGER)->Level.Value(), 0) << "not before the screen is covered";
    WaitFor("btn_Continue");
    Tap("btn_Continue");
    Advance(1);

    EXPECT_EQ(Card(MANAGER)->Level.Value(), 1);
    EXPECT_FALSE(IsShown("ResearcherUpgradeCelebrationView"));
    // The level took the only card, so the bar starts again at 0 of 1 and the button cannot be
    // pressed.
    EXPECT_EQ(TextOf("bar_Cards"), "0/1");
    EXPECT_FALSE(probe->Find("ResearcherDetailsModal/btn_Confirm")->Require<Button>()->Interactable());
}

TEST_F(ResearcherScreens, TheLevelUpsBannerComesInAsSoonAsTheScreenIsCovered)
{
    Science().Set(1e9);
    Win(MANAGER, 1);
    OpenDetails(MANAGER);
    Tap("ResearcherDetailsModal/btn_Confirm");
    // This leaves 0.15 seconds after the wipe, enough for the banner to be more than 0.4 opaque
    // but too early for the level-up.
    Advance(0.55); // the wipe closes in 0.4 s
    ASSERT_TRUE(IsShown("ResearcherUpgradeCelebrationView/go_Top")) << "no empty dark frame";
    const auto banner = probe->Find("ResearcherUpgradeCelebrationView/go_Top");
    EXPECT_GT(banner->GroupAlpha(), 0.4f);
    EXPECT_EQ(Card(MANAGER)->Level.Value(), 0)
        << "the level-up waits until the screen has been covered a while";
    // At 0.85 seconds in all the banner is fully opaque and the level has been applied, so the
    // change happens somewhere between the two checks.
    Advance(0.3);
    EXPECT_EQ(banner->GroupAlpha(), 1);
    EXPECT_EQ(Card(MANAGER)->Level.Value(), 1);
    WaitFor("btn_Continue");
}

TEST_F(ResearcherScreens, TheLevelUpOfACapsuleResearcherCountsHoursOfProduce)
{
    constexpr const char* CAPSULE_RESOURCE = "RS0050";
    Science().Set(1e9);
    Win(CAPSULE_RESOURCE, 1);
    OpenDetails(CAPSULE_RESOURCE);
    // Nothing has been levelled yet, so the first level's effect stands as the next one; after the
    // upgrade the celebration must show the same text.
    EXPECT_EQ(TextOf("ResearcherDetailsModal/txt_NextEffect"), "1 hour");
    Tap("ResearcherDetailsModal/btn_Confirm");
    WaitFor("btn_Continue");
    EXPECT_EQ(TextOf("ResearcherUpgradeCelebrationView/txt_EffectQuantity"), "1 hour");
}

class JapaneseResearcherScreens : public ResearcherScreens {
protected:
    void SetUp() override
    {
        // The language has to be chosen before the base SetUp, because that is where the game
        // boots.
        options.Engine.Language = SystemLanguage::Japanese;
        ResearcherScreens::SetUp();
    }
};

TEST_F(JapaneseResearcherScreens, TheLevelUpKeepsTheNameOfWhatItBoostsWhole)
{
    // Two capsules in kana and kanji, which may break after any character when they wrap.
    constexpr const char* CAPSULE_RESOURCE = "RS0050";
    Science().Set(1e9);
    Win(CAPSULE_RESOURCE, 1);
    OpenDetails(CAPSULE_RESOURCE);
    Tap("ResearcherDetailsModal/btn_Confirm");
    WaitFor("btn_Continue");

    const auto name = probe->Find("ResearcherUpgradeCelebrationView/txt_TargetName")->Require<Label>();
    EXPECT_EQ(name->Text(), "流木のカプセルと花崗岩のカプセル");
    // Japanese text can wrap in the middle of a name and still fit its box, so the overflow check
    // alone would miss a split name.
    EXPECT_EQ(name->LineCount(), 1);
    EXPECT_FALSE(name->Overflows());
}

TEST_F(JapaneseResearcherScreens, TheDetailsKeepALongNameWholeInTheirTitle)
{
    Win("RS0033", 1);
    OpenDetails("RS0033");
    const auto title = probe->Find("ResearcherDetailsModal/txt_Header")->Require<Label>();
    EXPECT_EQ(title->Text(), "アルヴヒルド・クヴィスト");
    EXPECT_EQ(title->LineCount(), 1);
    EXPECT_FALSE(title->Overflows());
}

class GermanResearcherScreens : public ResearcherScreens {
protected:
    void SetUp() override
    {
        options.Engine.Language = SystemLanguage::German;
        ResearcherScreens::SetUp();
    }
};

TEST_F(GermanResearcherScreens, HoursOfProduceFitBesideTheirIcon)
{
    Win("RS0050", 1);
    OpenDetails("RS0050");
    // Both the current and the next effect are checked, and "Stunde" also matches the plural
    // "Stunden", so either number of hours passes.
    for (const char* effect : {"txt_CurrentEffect", "txt_NextEffect"}) {
        const auto label = probe->Find(std::string("ResearcherDetailsModal/") + effect)->Require<Label>();
        EXPECT_THAT(label->Text(), HasSubstr("Stunde")) << effect;
        EXPECT_FALSE(label->Overflows()) << effect;
    }
}

TEST_F(ResearcherScreens, AnEventResearcherIsNotSoughtInTheStore)
{
    // The card has not been won, so the screen must say where to get it: for a researcher of the
    // Event rarity that is the event, and no next effect is shown.
    OpenDetails("RS0054");
    EXPECT_TRUE(IsShown("btn_VisitEvent"));
    EXPECT_FALSE(IsShown("btn_VisitStore"));
    EXPECT_FALSE(IsShown("txt_NextEffect"));
}

TEST_F(ResearcherScreens, TheCounterBelongsToTheLatestReward)
{
    const auto view = Open<RewardDetailsView>();
    const auto card = RewardCardView::CreateInstance();
    int finished = 0;
    // The two calls share one view and one card. The second replaces the first, whose callback is
    // never run, which is why a single tap on the button leaves the count at 1.
    view->ShowCurrencyDetails("gold", "Gold", Icon("gold"), 10, 260, card, true, [&] { ++finished; });
    WaitFor("btn_Continue");
    view->ShowCurrencyDetails("timehack_1", "", Icon("timehack_1"), 1, 3, card, false, [&] { ++finished; });
    Advance(1);
    // A counter left over from the first reward would write its own, larger numbers here. After a
    // second it still reads 1, and it comes to rest on 3.
    EXPECT_EQ(TextOf("txt_Counter"), "1");
    Advance(3);
    EXPECT_EQ(TextOf("txt_Counter"), "3");
    EXPECT_EQ(TextOf("RewardDetailsView/txt_Name"), "1-Hour Time Warps");

    Tap("btn_Continue");
    Advance(0.5);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(IsShown("RewardCardView"));
}

TEST_F(ResearcherScreens, SurplusCardsDrainIntoTheScienceCounter)
{
    Win(PAYOUT, 4);
    // Ten cards were won and 4 kept, so 6 are spare. The counter starts from the 100 science held
    // before and takes in the 6,000 paid for them, ending at 6,100.
    Open<RewardDetailsView>()->ShowResearcherDetails(Card(PAYOUT), 0, 4, 10, RewardCardView::CreateInstance(),
                                                     false, {}, 100, 6000, Icon("scientist"));
    Advance(6);
    EXPECT_EQ(TextOf("txt_DupeCount"), "x10");
    EXPECT_EQ(TextOf("progressView"), "4/1 Cards won: 10. Science for the spare ones: 6,000.");
    EXPECT_EQ(TextOf("txt_Counter"), "6,100");
}

TEST_F(ResearcherScreens, TheGalleryHasThreeOrders)
{
    Win("RS0046", 1); // Epic, for every industry.
    Win("RS0007", 1); // Common, in the fishery.
    Win(PAYOUT, 1);   // Rare, in the greenhouses.
    Win("RS0001", 1); // Common, the second generator of the greenhouses.
    Win(MANAGER, 1);
    // A researcher stays collected after its last card is spent, so it must still be listed in
    // each order.
    Card(MANAGER)->Quantity.Set(0);

    const auto gallery = Resolve<ResearchersGalleryViewModel>();
    // The first order goes by rarity, the second by industry with the researcher for every
    // industry last, and the third puts RS0056, which has no cards, at the end. The fourth row
    // equals the first: sorting wraps round after three.
    for (const char* expected :
         {"RS0056 RS0001 RS0007 RS0031 RS0046 ", "RS0056 RS0001 RS0031 RS0007 RS0046 ",
          "RS0001 RS0007 RS0031 RS0046 RS0056 ", "RS0056 RS0001 RS0007 RS0031 RS0046 "}) {
        // Wiring the data again rebuilds the lists in the current order; the next order is picked
        // at the end of the round and shows up in the following one.
        gallery->WireData();
        std::string ids;
        for (const auto& researcher : gallery->CollectedResearcherModels.AllResearchers())
            ids += researcher->Id + " ";
        EXPECT_EQ(ids, expected);
        gallery->NextSort();
    }
    // Locked researchers stay sorted by the rank that unlocks them after all the changes of order;
    // equal ranks may stand in any order.
    EXPECT_TRUE(std::ranges::is_sorted(gallery->LockedResearcherModels.AllResearchers(), {},
                                       &ResearcherModel::PlayerRankUnlock));
}

TEST_F(ResearcherScreens, ACardWonWhileTheGalleryIsOpenMovesUpAndIsNewUntilTapped)
{
    Resolve<INavigationService>()->CreateWindow(Template::Require(ResearcherGalleryView::TEMPLATE_PATH),
                                                false);
    // Wait for the first locked card, so that the missing collected section means nobody is
    // collected and not that the gallery is still loading.
    WaitFor("ToBeFound0");
    EXPECT_FALSE(IsShown("Collected"));

    Win(MANAGER, 1);
    WaitFor("Collected0/go_New");
    EXPECT_THAT(TextOf("pill_Collected"), StartsWith("1/"));
    // Opening the details is what counts as having seen the card: the mark goes from the gallery
    // and the service's count of new cards falls to 0.
    Tap("Collected0/btn_Details");
    WaitFor("ResearcherDetailsModal");
    EXPECT_FALSE(IsShown("Collected0/go_New"));
    EXPECT_EQ(Resolve<ResearcherService>()->NumNewCards().Value(), 0);
}

TEST_F(ResearcherScreens, OneInfoPopupShowsAtATimeAndLeavesWithItsParent)
{
    const auto parent = RewardCardView::CreateInstance();
    // The last argument ties the popup to the parent object, so destroying that object has to take
    // the popup with it.
    const ShowPopupRewardInfoCommand command{
        "researchers gallery.lte.title", "info.researchers.event.description", {}, {}, {}, parent->Object()};
    Send(command);
    // The same command again must replace or reuse the open popup, never stack a second one on it.
    Send(command);
    Step();
    EXPECT_EQ(probe->FindAll("PopupRewardInfoViewName").size(), 1u);
    parent->Object().Destroy();
    Step(3);
    EXPECT_FALSE(IsShown("PopupRewardInfoViewName"));
}

} // namespace
} // namespace Tovrik
