/*
 * Checks what a theme supplies to the interface: colours, text styles, sprites, icons, sounds and
 * templates, and what is used when there is no theme or no entry. The fixture begins without a
 * theme, so a test can look at the defaults first and then call SetTheme, after which the colour
 * tables and the elements on screen are expected to follow. Many comparisons are of pointers, and
 * so ask for the same object and not merely for equal values. Resources, the rich text style sheet
 * and the active balance are shared by the whole program, so tests that depend on the resources
 * clear them before adding their own.
 */
#include "engine/PackagedResources.h"
#include "engine/TemplateTheme.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/UniverseModel.h"
#include "model/economy/IndustryModel.h"
#include "model/progression/ConditionModel.h"
#include "model/progression/MissionModel.h"
#include "model/rewards/RewardModel.h"
#include "runtime/Errors.h"
#include "support/UiFixture.h"
#include "ui/audio/AudioController.h"
#include "ui/effects/ParticleCanvasTarget.h"
#include "ui/localization/LocalizationService.h"
#include "ui/theme/IconService.h"
#include "ui/theme/RarityUtils.h"
#include "ui/theme/ResourceColorUtils.h"
#include "ui/theme/RichTextTheme.h"
#include "ui/theme/TovrikColors.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

namespace Tovrik {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A colour lookup gives this when it finds no entry, so meeting it among a theme's colours means a
// gap in a table.
const Color MAGENTA = Color::Parse("#FF00B9").value();

/// Starts without a theme.
class Themes : public UiFixture {
protected:
    // googletest runs SetUp after the constructor, so the inherited id is already empty by then.
    Themes() { themeId.clear(); }

    std::shared_ptr<IconService> Icons() { return container.Resolve<IconService>(); }
};

TEST_F(Themes, EveryThemeFillsEveryTable)
{
    for (const char* id : {"evergreen", "polar", "tropic"}) {
        SCOPED_TRACE(id);
        theme->SetTheme(id);
        // This is an ASSERT because the checks that follow would otherwise examine the tables of
        // some other theme.
        ASSERT_EQ(theme->ActiveTheme(), id);

        using T = TovrikColors;
        // The lists hold copies, so they are gathered after SetTheme and anew for each theme.
        std::vector<Color> colors{T::Disabled,     T::Highlight, T::Warning,        T::SoftCurrency,
                                  T::HardCurrency, T::TimeHack,  T::PrimaryResource};
        std::vector<TriColorPtr> triColors{
            T::NeutralTriColor, T::UpgradeTriColor, T::SoftCurrencyTriColor,    T::HardCurrencyTriColor,
            T::RootTriColor,    T::RankTriColor,    T::PrimaryResourceTriColor, T::HudNeutralTriColor};
        std::vector<TextColorPtr> texts{
            T::DefaultRootTextWhite, T::DefaultRootInactiveTextColor, T::RankTextWhite,  T::RankTextColor,
            T::GreenTextColor,       T::GreenTextColorLarge,          T::GreenTextWhite, T::HudTextWhite};
        for (const ButtonThemePtr& button : {T::SoftCurrencyButton, T::HardCurrencyButton, T::TimeHackButton})
            triColors.push_back(button->DefaultTriColor);
        // The loop goes through the enum's own names, so a new rarity is covered without a change
        // here. The list of fire colours below is written by hand and has to be extended.
        for (const auto& [rarity, name] : EnumNames(Rarity{})) {
            colors.push_back(RarityUtils::GetColor(rarity));
            triColors.push_back(RarityUtils::GetTriColor(rarity));
            texts.insert(texts.end(),
                         {RarityUtils::GetTextColor(rarity, true), RarityUtils::GetTextColor(rarity, false)});
        }
        for (const Rarity rarity :
             {Rarity::Rare, Rarity::Epic, Rarity::Supreme, Rarity::Event, Rarity::LteRare})
            colors.push_back(RarityUtils::GetFireColor(rarity)->Glow);
        for (const char* resource : {"gold", "ResourceSurge", "trophy", "specops_point"}) {
            colors.push_back(ResourceColorUtils::GetColorForResourceId(resource));
            colors.push_back(ResourceColorUtils::GetAnimatedColorForResourceId(resource)->Glow);
            triColors.push_back(ResourceColorUtils::GetTriColorForResourceId(resource));
            for (const bool colored : {true, false})
                texts.push_back(ResourceColorUtils::GetThemedTextColorForResourceId(resource, colored));
        }
        // Tri-colours and texts are reduced to their main colour, so that one matcher can search
        // everything. This has to follow the last insertion into either list.
        for (const TriColorPtr& triColor : triColors)
            colors.push_back(triColor->MainColor);
        for (const TextColorPtr& text : texts)
            colors.push_back(text->Color);
        EXPECT_THAT(colors, testing::Not(testing::Contains(MAGENTA)));

        for (const TextStyle& style : RichText::DefaultStyleSheet().Styles) {
            // The 10 is the length of material=" and the 2 drops the closing quote and bracket. In
            // <material="X">, 14 characters long, the search gives 1, start is 11 and 14 - 11 - 2
            // leaves the one character X. This relies on the material being the last attribute in
            // the tag.
            const std::size_t start = style.Opening.find("material=\"") + 10;
            EXPECT_TRUE(RichText::FindMaterial(style.Opening.substr(start, style.Opening.size() - start - 2)))
                << style.Name;
        }
        // Only the first six hex digits are compared, which leaves the alpha out.
        EXPECT_EQ(T::HighlightTextHex, '#' + TemplateTheme::FindColor("teal")->ToHex().substr(0, 6));
    }
}

/// Degrees round the colour wheel, red at 0.
float Hue(Color color)
{
    const float high = std::max({color.R, color.G, color.B});
    const float span = high - std::min({color.R, color.G, color.B});
    // Greys have no hue; returning here also avoids a division by zero.
    if (span <= 0)
        return 0;
    float sector = 0;
    // The wheel has six sectors, with red on the seam between the last and the first. Adding 6
    // before the remainder keeps the result from going negative: for red 1, green 0, blue 0.5 the
    // quotient is -0.5, which becomes 5.5 and so 330 degrees. Where two channels tie for the
    // highest, both branches agree; yellow gives sector 1 from either.
    if (high == color.R)
        sector = std::fmod((color.G - color.B) / span + 6, 6.0f);
    else if (high == color.G)
        sector = (color.B - color.R) / span + 2;
    else
        sector = (color.R - color.G) / span + 4;
    return sector * 60;
}

// Relative luminance as used for contrast ratios. Each channel is made linear before it is
// weighted, and the weights add up to 1, so black gives 0 and white gives 1.
float Luminance(Color color)
{
    const auto linear = [](float channel) {
        return channel <= 0.03928f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(color.R) + 0.7152f * linear(color.G) + 0.0722f * linear(color.B);
}

TEST_F(Themes, AGainNeverWearsTheColourOfALoss)
{
    for (const char* id : {"evergreen", "polar", "tropic"}) {
        theme->SetTheme(id);
        // The floating amounts stand on a chip of ink.
        const Color ground = TemplateTheme::FindColor("ink").value();
        const Color loss = TovrikColors::Warning;
        for (const char* package : {"Gold", "Resource", "Science"}) {
            SCOPED_TRACE(std::string(id) + " " + package);
            const Color gain =
                ParticleCanvasSparkSettings::Load(package).TextColorStyle.GetThemedTextColor()->Color;
            // Hues lie on a circle, so the shorter way round counts. Hues of 350 and 10 differ by
            // 340 as numbers but are only 20 degrees apart, which is too close.
            const float apart = std::abs(Hue(gain) - Hue(loss));
            EXPECT_GE(std::min(apart, 360 - apart), 30) << gain.ToHex() << " and " << loss.ToHex();
            // The gain is always the numerator, so it must be the lighter of the two; a gain
            // darker than the ink would give less than 1. On pure black it would need a luminance
            // of at least 0.175, since 4.5 times 0.05 is 0.225.
            EXPECT_GE((Luminance(gain) + 0.05f) / (Luminance(ground) + 0.05f), 4.5f) << gain.ToHex();
        }
    }
}

TEST_F(Themes, AVoyageRecoloursWhatIsOnScreenAndBringsItsOwnPicturesAndSounds)
{
    // The panel is made before any theme is set, so its later change of colour shows that elements
    // already on screen are updated and not only new ones.
    const auto panel = LoadText("RoundedBox { color: Theme.colors.slate }")->Require<Graphic>();
    const std::string home = panel->GetColor().ToHex();
    EXPECT_FALSE(Icons()->FindIcon("husky"));

    theme->SetTheme("polar");
    EXPECT_NE(panel->GetColor().ToHex(), home);
    EXPECT_EQ(panel->GetColor().ToHex(), TovrikColors::RootTriColor->MainColor.ToHex());
    // The capital is deliberate: icon names are matched without regard to case.
    EXPECT_EQ(Icons()->GetIcon("Husky")->Name(), "husky");
    EXPECT_EQ(RichText::FindSprite("husky"), Icons()->GetIcon("husky"));
    EXPECT_EQ(theme->GetResearcher("rs0101")->Name(), "RS0101");
    EXPECT_EQ(container.Resolve<AudioController>()->GetClip("industry.dig")->Name, "industry.dig");

    // Disposing of the service has to put the panel back to its first colour as well as give up
    // the single instance.
    theme->Dispose();
    EXPECT_EQ(panel->GetColor().ToHex(), home);
    EXPECT_FALSE(ThemeService::HasInstance());
}

TEST_F(Themes, LookUpsFallBackToDefaultsBeforeAThemeAndToPlaceholdersAfter)
{
    // Without a theme the packaged default is returned whatever the name. In evergreen the upgrade
    // container is that very same object, found in spite of the different case, whereas the rank
    // container comes from the theme's own table.
    const TriColorPtr early = theme->GetTriColor("Container [Upgrade]");
    EXPECT_EQ(early, PackagedResources::Load<ThemedTriColor>("BundledAssets/Default/Default TriColor"));
    theme->SetTheme("evergreen");
    EXPECT_EQ(theme->GetTriColor("CONTAINER [upgrade]"), early);
    EXPECT_EQ(theme->GetTriColor("container [rank]"), TovrikColors::RankTriColor);

    EXPECT_EQ(theme->GetSprite("career1-male")->Name(), "career1-male");
    EXPECT_TRUE(theme->GetSpriteAsset("none")->Sprites.empty());
    EXPECT_EQ(theme->GetTemplate("none").Name(), "Default Prefab");
    EXPECT_FALSE(theme->GetStoreBundleLayoutInfo("none"));
    // The unknown names above yield an empty asset, a default template or nothing, and none of
    // them may be reported as a problem.
    EXPECT_THAT(TakeProblems(), testing::IsEmpty());

    // Only the common bundle has these, and only sprites are looked for there.
    EXPECT_EQ(theme->GetColor("Rarity [Rare]"), MAGENTA);
    EXPECT_EQ(theme->GetResearcher("career1-male")->Name(), "Missing Researcher");
    // One problem for the colour and one for the researcher: these misses are reported, unlike
    // those above.
    EXPECT_EQ(TakeProblems().size(), 2u);
}

TEST_F(Themes, AThemeThatCannotBeHadIsReportedAndThereIsOnlyOneService)
{
    std::vector<std::string> outcomes;
    const auto load = [&](const char* id) {
        theme->SetTheme(
            id, [&] { outcomes.push_back("ok"); },
            [&](const std::exception_ptr& error) {
                // An exception_ptr cannot be read directly, so it is thrown again to get at the
                // message. An exception of another type is not caught here and leaves the handler.
                try {
                    std::rethrow_exception(error);
                } catch (const ThemeServiceException& failure) {
                    outcomes.push_back(failure.what());
                }
            });
    };
    // The repeated id shows that asking for the theme already in use still calls the success
    // callback. The last one shows that a failed load does not block a later one.
    for (const char* id : {"evergreen", "evergreen", "desert", "evergreen"})
        load(id);
    EXPECT_THAT(outcomes, ElementsAre("ok", "ok", "Unable to download theme asset bundle [desert].", "ok"));
    EXPECT_TRUE(ThemeService::IsThemeLoaded());
    // The service is a singleton: making a second one throws, and the first must stay the
    // registered instance.
    EXPECT_THROW(container.Create<ThemeService>(), std::logic_error);
    EXPECT_EQ(&ThemeService::Instance(), theme.get());
}

TEST_F(Themes, OutlinedTextSurvivesASwitchToJapanese)
{
    LocalizationService::Instance()->SetLanguage(DeviceLanguage::Japanese);
    theme->SetTheme("evergreen");
    const auto label = LoadText(R"(Label {
        font: "Heading"; color: "red"; text: "港"
        Behaviour { type: "LocalizedText" }
        Behaviour { type: "ThemedTextColorSwap"; property string themeStyle: "AzoBlackItalic Green Color Text" }
    })")
                           ->Require<Label>();

    EXPECT_EQ(label->FontName(), "HeadingJapanese");
    // The red from the markup gives way to white, and the style shows in the outlined material
    // instead. The materials are dereferenced below, so their contents are compared and not their
    // identity.
    EXPECT_EQ(label->GetColor(), Color::White());
    EXPECT_GT(label->GetFontMaterial()->OutlineWidth, 0);
    EXPECT_EQ(*label->GetFontMaterial(), *TovrikColors::GreenTextColor->Material);
    EXPECT_THAT(RichText::DefaultStyleSheet().Find("GreenColor")->Opening,
                HasSubstr("font=\"HeadingJapanese\""));

    const ThemedTextColor named{.Material =
                                    std::make_shared<FontMaterial>(FontMaterial{.Name = "Heading Frost"})};
    // The material is named after the Heading font, but under Japanese it is installed under the
    // replacement font's name. A second call has to return the installed one and not clone it
    // again.
    const auto installed = theme->CloneAndInstallFontMaterial(named);
    EXPECT_EQ(RichText::FindMaterial("HeadingJapanese Frost"), installed);
    EXPECT_EQ(theme->CloneAndInstallFontMaterial(named), installed);
}

TEST_F(Themes, OnlyWholeFontNamesAreReplacedAndOnlyNewStylesAppended)
{
    // The input mixes names to change and names to leave. Body is replaced inside a tag and as the
    // last word, while BodyBold and AnyBody merely contain it and stay.
    EXPECT_EQ(RichTextExtensions::ReplaceFontName("<font=Body><font=\"BodyBold\">AnyBody Body", "Body",
                                                  "BodyKorean"),
              "<font=BodyKorean><font=\"BodyBold\">AnyBody BodyKorean");

    // Small is new and adds one style. Appending the sheet to itself adds none, because every name
    // in it is already known, so the total rises by exactly 1.
    const std::size_t known = RichText::DefaultStyleSheet().Styles.size();
    RichTextExtensions::AddToRootStyleSheet({"Small", "<size=50%>", ""});
    RichTextExtensions::AppendToRootStyleSheet(RichText::DefaultStyleSheet());
    EXPECT_EQ(RichText::DefaultStyleSheet().Styles.size(), known + 1);
}

TEST_F(Themes, AResourceTakesTheColoursOfItsPartInTheBalance)
{
    theme->SetTheme("polar");
    // Which resource counts as soft currency, generator or primary resource is read from this
    // balance, so it must be in place before the lookups below.
    const auto balance = UniverseModel::Instance()->ActiveBalance = std::make_shared<BalanceModel>();
    balance->MiscBalance = {
        .SoftCurrencyId = "snowflake", .PrimaryGeneratorId = "ferry", .PrimaryResourceId = "comrade"};
    Resources::Clear();
    // The hour is recognised by its currency code, the cocoa below by being the primary resource
    // of an industry in the balance. Both end up with the Time Hack container.
    Resources::Add(std::make_shared<ResourceModel>(ResourceModel{.Id = "hour", .CurrencyCode = "TH"}));
    const auto camp = std::make_shared<IndustryModel>();
    camp->PrimaryResource = Resources::GetOrAdd("cocoa");
    balance->IndustryCollection->Add(camp);

    // The columns hold the parts of asset names that each resource should lead to. A null
    // Container means the fallback tri-colour is expected, a null Color means magenta.
    const struct {
        const char* Id;
        const char* Container;
        const char* Text;
        const char* Color;
    } cases[]{
        {"gold", "Hard Currency", "Currency [Hard]", "Currency [Hard]"},
        {"snowflake", "Soft Currency", "Currency [Soft]", "Currency [Soft]"},
        {"comrade", "Primary Resource", "Currency [Primary]", "Currency [PrimaryGenerator]"},
        {"trophy", "Primary", "Currency [Primary]", "Currency [PrimaryGenerator]"},
        {"specops_point", "Rank", "Currency [Soft]", "Rank"},
        {"cocoa", "Time Hack", "Time Warp", "Time Hack"},
        {"hour", "Time Hack", "Time Warp", nullptr},
        {"scientist", nullptr, "Evergreen Currency [Soft]", nullptr},
    };
    using namespace ResourceColorUtils;
    // Resource ids are matched with their case, unlike the names of theme entries, so the capital
    // turns gold into an unknown resource and yields the fallback.
    const TriColorPtr missing = GetTriColorForResourceId("Gold");
    EXPECT_EQ(missing->MainColor, MAGENTA);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Id);
        EXPECT_EQ(GetTriColorForResourceId(each.Id),
                  each.Container ? theme->GetTriColor(Format("Container [{0}]", each.Container)) : missing);
        EXPECT_EQ(GetThemedTextColorForResourceId(each.Id, false)->Name,
                  Format("AzoBlackItalic {0} White Text", each.Text));
        EXPECT_EQ(GetColorForResourceId(each.Id), each.Color ? theme->GetColor(each.Color) : MAGENTA);
    }
    EXPECT_EQ(GetAnimatedColorForResourceId("snowflake"),
              theme->GetThemedAnimatedSpriteColor("Electricity [Soft Currency]"));
    // The asset for Epic goes by the name Legendary, so the enum name cannot be used to build the
    // asset name.
    EXPECT_EQ(RarityUtils::GetTextColor(Rarity::Epic)->Name, "AzoBlackItalic Rarity Legendary Color Text");
}

TEST_F(Themes, IconsAreFoundForRewardsAndMissions)
{
    const auto icons = Icons();
    Resources::Clear();
    const auto fishery = std::make_shared<IndustryModel>();
    fishery->Id = "fishery";
    fishery->Resources = {Resources::GetOrAdd("herring"), Resources::GetOrAdd("angler")};
    container.Resolve<GameModel>()->Industries->Add(fishery);

    // The id can be left out for conditions that name no resource or industry.
    const auto ofMission = [&](EConditionType type, const char* id = "") {
        MissionModel mission;
        mission.UnlockCondition = std::make_shared<ConditionModel>(type, id);
        return icons->GetIcon(mission)->Name();
    };
    EXPECT_EQ(ofMission(EConditionType::ResourcesSpentSinceSubscription, "angler"), "angler");
    // An industry is shown by the first of its resources, herring here, so their order matters.
    EXPECT_EQ(ofMission(EConditionType::IndustryUnlocked, "fishery"), "herring");
    EXPECT_EQ(ofMission(EConditionType::TradesSinceSubscription), "mission-trade");
    // A condition without a picture of its own gets the unknown icon, but an industry that does
    // not exist is an error and throws.
    EXPECT_EQ(ofMission(EConditionType::RankReached), "unknown");
    EXPECT_THROW(ofMission(EConditionType::IndustryUnlocked, "mine"), KeyNotFoundError);
    // The reward's id is wrapped in a prefix and a size to make the icon name, so wood becomes
    // ga-wood-medium.
    EXPECT_EQ(icons->GetIcon(RewardModel(RewardType::Gacha, "wood", 1))->Name(), "ga-wood-medium");
    EXPECT_EQ(icons->GetIcon("nothing")->Name(), "unknown");

    // The two sources are applied one after the other. The merged data leads from gold to the
    // sprite turnip; the atlas then has an entry for that sprite's name, not for gold, and so
    // leads on to moon.
    icons->MergeData(IconData{{{"gold", Sprite::Load("icons/turnip")}}});
    EXPECT_EQ(icons->GetIcon("Gold")->Name(), "turnip");
    icons->SetAssetBundleIconAtlas(
        std::make_shared<SpriteAtlas>(SpriteAtlas{{{"turnip", Sprite::Load("icons/moon")}}}));
    EXPECT_EQ(icons->GetIcon("Gold")->Name(), "moon");
}

TEST_F(Themes, SwapsDressAScreenButLeaveTheLoadingScreenAsItIs)
{
    // The same markup is loaded twice, before and after a theme is set, so any difference comes
    // from the theme alone.
    const char* screen = R"(Item {
        Image { id: scene; source: "icons/gold"; Behaviour { type: "ThemedImageSpriteSwap"; property string themeStyle: "harbour" } }
        Image { id: icon; Behaviour { type: "IconSwap"; property string icon: "ferry" } }
        Image { id: tinted; Behaviour { type: "ThemedGraphicColorSwap"; property string themeStyle: "Warning" } }
        RoundedBox {
            id: box
            Behaviour { type: "QelTriColorBox" }
            Behaviour { type: "ThemedTriColorSwap"; property string themeStyle: "Container [Upgrade]" }
        }
        PrimaryButton { id: button; Behaviour { type: "ThemedQelButtonSwap"; property string themeStyle: "Time Hack" } }
    })";
    const auto spriteOf = [this](const char* id) { return Find(id)->Require<Image>()->GetSprite()->Name(); };
    const auto colorOf = [this](const char* id) { return Find(id)->Require<Graphic>()->GetColor().ToHex(); };

    const auto loading = LoadText(screen);
    // Without a theme the swap keeps the picture named in the markup, while the icon is found all
    // the same.
    EXPECT_EQ(spriteOf("scene"), "gold");
    EXPECT_EQ(spriteOf("icon"), "ferry");
    // Both copies carry the same ids, so the first has to go before Find is used on the second.
    loading->DestroyNow();

    theme->SetTheme("tropic");
    LoadText(screen);
    EXPECT_EQ(spriteOf("scene"), "harbour");
    EXPECT_EQ(colorOf("tinted"), TovrikColors::Warning.ToHex());
    EXPECT_EQ(colorOf("box"), TovrikColors::UpgradeTriColor->MainColor.ToHex());
    EXPECT_EQ(colorOf("button/img_Face"), TovrikColors::TimeHackButton->DefaultTriColor->MainColor.ToHex());
}

TEST_F(Themes, ATemplateSwapTakesThePlaceOfItsStandIn)
{
    LoadText(R"(Item {
        width: 600; height: 600
        Item { id: go_ReplacementTarget; x: 100; y: 50; width: 128; height: 128; scale: 2 }
        Behaviour { type: "ThemedTemplateSwap"; property string themeStyle: "plane"; property string replacementType: "Deactivate" }
    })");
    EXPECT_FALSE(IsShown("go_ReplacementTarget"));
    // The replacement is centred where the target was, measured from the parent's centre with y
    // pointing up. Across, 100 + 64 - 300 gives -136; upwards, 300 - (50 + 64) gives 186. The
    // scale of 2 is passed on and does not shift the centre.
    EXPECT_EQ(Find("Default Prefab")->LocalPosition(), (Vector2{-136, 186}));
    EXPECT_EQ(Find("Default Prefab")->Scale(), (Vector2{2, 2}));
}

TEST(ThemedTriColor, ArithmeticLeavesTheShadowAloneAndDoesNotClamp)
{
    // The second colour is the shadow, which stays the same, as do the two trailing numbers.
    // Taking 0.75 from the red of 0.5 gives -0.25, and adding white to the highlight gives 2 in
    // each channel, alpha included. All the values are exact in binary, so they can be compared
    // with ==.
    const ThemedTriColor tones{{0.5f, 0.5f, 0.5f, 1}, {0.25f, 0, 0, 1}, {1, 1, 1, 1}, 0.125f, 0.75f};
    EXPECT_EQ((tones - Color{0.75f, 0, 0, 0}),
              (ThemedTriColor{{-0.25f, 0.5f, 0.5f, 1}, {0.25f, 0, 0, 1}, {0.25f, 1, 1, 1}, 0.125f, 0.75f}));
    EXPECT_EQ((tones + Color::White()).HighlightColor, (Color{2, 2, 2, 2}));
    EXPECT_EQ((tones * Color{0.5f, 1, 1, 1}).MainColor.R, 0.25f);
}

} // namespace
} // namespace Tovrik
