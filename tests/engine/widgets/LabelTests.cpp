/*
 * Covers text from markup to finished label: how tags are split into styled runs, how capitals
 * depend on language, and how labels shrink, wrap, measure and find links. The markup tests call
 * the parser directly and flatten its runs into one string for comparison. The label tests build a
 * label from a line of properties and compare its measured sizes, mostly with one another, since
 * exact widths depend on the font. Case language and default style sheet are set on RichText
 * itself and not on a label.
 */
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/RichText.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/qt/TextBlock.h"
#include "support/EngineFixture.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Tovrik {
namespace {

/// "text{colour size font material link}" for each run, with only what the tags set.
std::string Describe(std::string_view markup)
{
    // Each style has a name, an opening and a closing text. Loud closes with a visible character,
    // Outer opens another style, and Endless opens itself.
    const StyleSheet styles{{{"Loud", R"(<color=red><font="Heading Black" material="Gold">)", "!"},
                             {"Outer", "<style=Loud><size=200%>", ""},
                             {"Endless", "<style=Endless>", "</style>"}}};
    std::string text;
    for (const auto& [words, sprite, tags] : ParseMarkup(markup, 20, styles)) {
        // A sprite run is shown by its name after an @, in place of words.
        text += fmt::format("{}{{{}{}{}{}{}}}", sprite.empty() ? words : "@" + sprite,
                            tags.Color ? tags.Color->ToHex() : "",
                            tags.Scale != 1 ? fmt::format("x{}", tags.Scale) : "", tags.Font, tags.Material,
                            tags.Link ? "->" + *tags.Link : "");
    }
    return text;
}

TEST(Markup, ReadsItsTagsAndShowsEverythingElse)
{
    // Sizes become factors of the base size 20: 50 gives 2.5, and -10 gives (20 - 10) / 20 = 0.5
    // even inside the size of 50. Closing a link leaves a colour opened within it in force.
    // Closing a style also ends the tags that its opening text left open. Unknown styles vanish,
    // while unknown tags and unusable values stay visible as text.
    const std::pair<const char*, const char*> cases[] = {
        {"a<color=#FF00B9FF>b</color>c", "a{}b{FF00B9FF}c{}"},
        {"<size=50>a<size=-10>b</size>c</size><size=+10>d<size=25%>e",
         "a{x2.5}b{x0.5}c{x2.5}d{x1.5}e{x0.25}"},
        {R"(<sprite name=gold><sprite name="a b">)", "@gold{}@a b{}"},
        {R"(<link="terms"><color=green>a</link>b)", "a{00FF00FF->terms}b{00FF00FF}"},
        {"<style=Loud>a</style>b", "a!{FF0000FFHeading BlackGold}b{}"},
        {"<style=Outer>a</style>b", "a{FF0000FFx2Heading BlackGold}b{}"},
        {"<style=Endless>a</style><style=Unknown>b</style></color>", "ab{}"},
        {"<b>a</b><img src=x> 1 < 2 > 0 <", "<b>a</b><img src=x> 1 < 2 > 0 <{}"},
        {"<color=nope><size=big><size=><size=nan><sprite><>",
         "<color=nope><size=big><size=><size=nan><sprite><>{}"},
        {"<<color=red>a", "<{}a{FF0000FF}"},
    };
    for (const auto& [markup, expected] : cases)
        EXPECT_EQ(Describe(markup), expected) << markup;
    // Escaping lets a player's name that looks like a tag appear literally.
    EXPECT_EQ(Describe(RichText::Escape("<color=red>Ann</color>")), "<color=red>Ann</color>{}");
}

TEST(Capitals, FollowTheRulesOfTheGamesLanguage)
{
    const QString words = QString::fromUtf8("kerestecilik ılık çay");
    // Turkish keeps dotted and dotless i apart in capitals. Other languages, and an empty one,
    // turn both into a plain I.
    for (const auto& [language, expected] :
         {std::pair{"tr", "KERESTECİLİK ILIK ÇAY"}, std::pair{"en", "KERESTECILIK ILIK ÇAY"},
          std::pair{"", "KERESTECILIK ILIK ÇAY"}}) {
        RichText::SetCaseLanguage(language);
        EXPECT_EQ(InCapitals(words).toStdString(), expected) << language;
    }
    // The case language outlives a single call, so it has to be put back for later tests.
    RichText::Reset();
}

struct Labels : EngineFixture {
    Handle<Label> Make(const std::string& properties)
    {
        return LoadText("Label { " + properties + " }")->Get<Label>();
    }
};

TEST_F(Labels, ShrinkToFitAndReportWhenTheyCannot)
{
    const auto label = Make("width: 200; height: 40; size: 30");
    label->SetText("Fish");
    EXPECT_EQ(label->FittedFontSize(), 30);

    label->SetText("Fish and timber sold");
    EXPECT_LT(label->FittedFontSize(), 30);
    // Shrinking goes only as far as needed, so the text nearly fills the width of 200.
    EXPECT_NEAR(label->RenderedSize().X, 200, 3);
    EXPECT_TRUE(probe.OverflowingTexts().empty());

    label->SetText("Fish and timber sold at the harbour gate all winter long");
    // Shrinking stops at 18 here, and the text that still does not fit is reported.
    EXPECT_FLOAT_EQ(label->FittedFontSize(), 18);
    EXPECT_EQ(probe.OverflowingTexts().size(), 1u);

    // Widening the box is enough to clear the overflow, without setting the text again.
    label->Object().SetWidth(740);
    EXPECT_FALSE(label->Overflows());
}

TEST_F(Labels, ReportCharactersThatNoFontCanDraw)
{
    const auto label = Make("width: 400; height: 40; size: 30");
    // Accents, Cyrillic and kana are all drawn, by the label's font or a fallback.
    label->SetText("Dock Ærø ßẞ ĞİŞ Причал 港");
    EXPECT_TRUE(probe.TextsWithMissingGlyphs().empty());

    // U+0378 is not assigned to any character.
    label->SetText("Dock \u0378 and \u0378");
    const std::vector<std::string> found = probe.TextsWithMissingGlyphs();
    ASSERT_EQ(found.size(), 1u);
    // The character occurs twice in the text but is named once.
    EXPECT_THAT(found[0], ::testing::EndsWith("lacks \"\u0378\""));
}

TEST_F(Labels, WrapAndPushTheirLayoutOpen)
{
    const auto root =
        LoadText("ColumnLayout { width: 200; Label { wrap: true; size: 30; Layout.fillWidth: true } }");
    const auto label = root->GetInChildren<Label>();
    label->SetText("The lamps are lit along the quay\ntonight");
    // The layout takes its height from the wrapped label, so a frame has to pass before it is
    // measured.
    Step();
    EXPECT_GE(label->LineCount(), 4);
    EXPECT_EQ(label->FittedFontSize(), 30);
    // At size 30 a line is 36 high, and the column grows by that much for each line.
    EXPECT_NEAR(root->Height(), 36 * label->LineCount(), 1);
    // Without a given width only the written line break counts, so two lines make 72.
    EXPECT_NEAR(label->PreferredSize().Y, 72, 1);
    EXPECT_LE(label->PreferredSize(200).X, 200);
}

TEST_F(Labels, ThatShrinkBeforeWrappingKeepANameWholeOnOneLine)
{
    // Kana may break after any character, so a name that wraps is cut in the middle.
    const std::string box = "width: 200; height: 70; size: 30; minSize: 18; wrap: true; ";
    const auto plain = Make(box);
    const auto name = Make(box + "shrinkBeforeWrapping: true");
    for (const auto& label : {plain, name})
        label->SetText("インガ・ブレッケ");
    EXPECT_EQ(plain->LineCount(), 2);
    // The plain label prefers a second line to a smaller font; the other one makes the opposite
    // choice.
    EXPECT_EQ(plain->FittedFontSize(), 30);
    EXPECT_EQ(name->LineCount(), 1);
    EXPECT_LT(name->FittedFontSize(), 30);
    EXPECT_LE(name->RenderedSize().X, 201);

    // What fits on one line at full size, or on none at the smallest, is left as a wrapping label has it.
    const std::vector<std::pair<std::string, int>> cases = {
        {"Inga", 1}, {"Astrid Ragg", 1}, {"The lamps are lit along the quay tonight", 2}};
    for (const auto& [text, lines] : cases) {
        for (const auto& label : {plain, name})
            label->SetText(text);
        EXPECT_EQ(name->LineCount(), plain->LineCount()) << text;
        EXPECT_EQ(name->FittedFontSize(), plain->FittedFontSize()) << text;
        EXPECT_EQ(name->LineCount(), lines) << text;
    }
    EXPECT_FALSE(name->Overflows());
}

TEST_F(Labels, TabularDigitsKeepTheirWidth)
{
    for (const bool tabular : {true, false}) {
        const auto label = Make(fmt::format("font: 'Heading'; tabular: {}; text: '11.11'", tabular));
        const float narrow = label->RenderedSize().X;
        label->SetText("80.48");
        // Without tabular digits the widths must differ. This proves that the font's own digits
        // vary, so the equal widths in the other case mean something.
        EXPECT_EQ(label->RenderedSize().X == narrow, tabular);
        EXPECT_EQ(label->PlainText(), "80.48");
    }
}

TEST_F(Labels, CountCharactersAndMakeRoomForSprites)
{
    const auto label = Make("size: 40; text: 'ab'");
    const float plain = label->RenderedSize().X;
    label->SetSprites([](std::string_view) { return Sprite::FromBytes(R"(<svg width="20" height="10"/>)"); });
    label->SetText("<color=red>ab</color><sprite name=wide>");
    // The sprite is twice as wide as it is high, so 93 wide means about 46 high. It is scaled to
    // the text of size 40 and not drawn at its own width of 20.
    EXPECT_NEAR(label->RenderedSize().X - plain, 93, 2);

    label->SetText("<size=9>e\u0301</size> 港\n<sprite name=wide>");
    // The letter with its combining accent counts as one, and so do the space, the kanji, the line
    // break and the sprite. Tags count for nothing.
    EXPECT_EQ(label->CharacterCount(), 5);
}

TEST_F(Labels, FindLinksUnderTheFinger)
{
    // Both halves hold the same six letters and the label is centred, so the link begins at x = 0.
    const auto label = Make("anchors.centerIn: parent; text: 'oooooo<link=terms>oooooo</link>'");
    EXPECT_EQ(label->LinkAt({30, 0}), "terms");
    EXPECT_EQ(label->LinkAt({-30, 0}), std::nullopt);
    EXPECT_EQ(label->LinkAt({30, 40}), std::nullopt);
}

TEST_F(Labels, FollowTheStyleSheetButNoLongerTheirBindingOnceSet)
{
    const auto label = Make("property string word: 'a'; text: word");
    // Setting the text by code ends its binding to word, so the later change to "b" must not show.
    label->SetText("<style=Big>mm</style>");
    const float before = label->RenderedSize().X;
    label->Object().SetProperty("word", "b");
    RichText::SetDefaultStyleSheet({{{"Big", "<size=200%>", ""}}});
    EXPECT_EQ(label->PlainText(), "mm");
    // The style was unknown when the text was set. Doubling the width shows that existing labels
    // are laid out again when the style sheet changes.
    EXPECT_NEAR(label->RenderedSize().X, 2 * before, 1);
}

} // namespace
} // namespace Tovrik
