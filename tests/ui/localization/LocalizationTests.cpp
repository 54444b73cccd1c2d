/*
 * Takes the localization service through parsing, packaged and downloaded tables, cache files,
 * change events and fonts, and then through the components and game data that show its strings.
 * Tables are stored per language and take effect when that language is set, so the tests store
 * first and call SetLanguage afterwards, again even for the language already in use. The tests
 * mostly act on the one service that Instance returns, and the problems it reports are collected
 * with TakeProblems.
 */
#include "core/ReplayBroker.h"
#include "core/extensions/Countdown.h"
#include "engine/Files.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Label.h"
#include "model/GameModel.h"
#include "model/economy/ExperimentModel.h"
#include "model/economy/ResourceModel.h"
#include "model/rewards/ResearcherModel.h"
#include "model/store/AdModel.h"
#include "model/ui/UiEvents.h"
#include "support/UiFixture.h"
#include "ui/localization/LocalizationService.h"
#include "ui/localization/LocalizeGameData.h"
#include "ui/localization/LocalizedFontService.h"

#include <QtGui/QFont>
#include <QtGui/QFontMetrics>

#include <gmock/gmock.h>
#include <ranges>

#include <unistd.h>

namespace Tovrik {
namespace {

using enum SystemLanguage;
using testing::ElementsAre;

/// The letters that none of the typefaces of a font has.
std::string LettersMissingFrom(const std::string& name, std::u16string_view letters)
{
    // An unknown font name gives null, and then each letter counts as missing.
    const Font* font = RichText::FindFont(name);
    QString missing;
    for (const char16_t letter : letters) {
        const bool found = font && std::ranges::any_of(font->Families, [&](const std::string& family) {
                               QFont face(QString::fromStdString(family));
                               // Without this Qt would borrow missing letters from other typefaces
                               // and hide the gap that is being looked for.
                               face.setStyleStrategy(QFont::NoFontMerging);
                               // Tests a single UTF-16 unit, so the alphabets below have to keep
                               // to letters that fit into one.
                               return QFontMetrics(face).inFont(QChar(letter));
                           });
        if (!found)
            missing += QChar(letter);
    }
    return missing.toStdString();
}

class Localization : public UiFixture {
protected:
    // Stores a table without making its language the current one.
    void Download(DeviceLanguage language, std::string_view table)
    {
        LocalizationService::StoreTable(language, table);
    }

    // Stores before it switches, because setting the language is what loads the table.
    void Speak(DeviceLanguage language, std::string_view table)
    {
        Download(language, table);
        strings.SetLanguage(language);
    }

    // Bound after the UiFixture base has been constructed, so the service has to exist by then.
    LocalizationService& strings = *LocalizationService::Instance();
};

TEST_F(Localization, ATableIsReadLineByLine)
{
    // Covers the reading rules: "# " opens a comment but "#kept" is a key, space before a key is
    // dropped, the first "=" splits the line, a line without one has an empty value, blank lines
    // are skipped, and a written \n becomes a line break. The last line needs no line end.
    Speak(French, "# note = no\r\n #kept = yes\r\nsum = 1 + 1 = 2\r\nbare\r\n\r\nTwice = a\r\ntwice = b\r\n"
                  "lines = one\\ntwo\r\nresource.gold.plural = Or\r\nscore = {1} sur {0}");
    // Keys that differ only in case count as duplicates.
    EXPECT_THAT(TakeProblems(), ElementsAre("Duplicate key [twice] found, overwriting old value."));

    EXPECT_EQ(Translate("#kept"), "yes");
    EXPECT_EQ(Translate("sum"), "1 + 1 = 2");
    EXPECT_EQ(Translate("bare"), "");
    EXPECT_EQ(Translate("Twice"), "b");
    EXPECT_EQ(Translate("lines"), "one\ntwo");
    // The arguments fill in the token itself before the lookup, giving "resource.gold.plural".
    EXPECT_EQ(strings.TranslateToken("resource.{0}.plural", "gold"), "Or");
    // The numbers in the braces choose the argument, so a translation can change the order: {1}
    // comes first here.
    EXPECT_EQ(TranslateFormat("score", 10, "trois"), "trois sur 10");
    EXPECT_EQ(strings.TranslateTokenFormat("score", std::vector<std::string>{"a", "b"}), "b sur a");
    EXPECT_FALSE(strings.HasToken("# note"));
    // The entry keeps the spelling of its first line and the value of its last, and HasToken minds
    // the case.
    EXPECT_FALSE(strings.HasToken("twice"));
}

TEST_F(Localization, AMissingTokenShowsInMagentaButNothingShowsBeforeALanguageIsSet)
{
    const auto label =
        LoadText(R"(Label { Behaviour { type: "LocalizedText"; property string token: "no.such" } })");
    EXPECT_EQ(label->Require<Label>()->Text(), "<color=#FF00B9FF>[no.such]</color>");
    // The colour is markup inside the text, so the plain text shows only the bracketed token.
    EXPECT_EQ(label->Require<Label>()->PlainText(), "[no.such]");
    EXPECT_THAT(TakeProblems(), ElementsAre("Missing token [no.such]"));
    // A new service with no language set gives an empty string even for a token that the packaged
    // tables have.
    EXPECT_EQ(LocalizationService().TranslateToken("resource.gold.plural"), "");
}

TEST_F(Localization, OnlyTheTenLanguagesAreSpoken)
{
    // A language outside the ten falls back to English and has an empty ISO code.
    strings.SetLanguage(Arabic);
    EXPECT_EQ(strings.CurrentLanguage(), English);
    EXPECT_EQ(LanguageIsoUtility::GetIsoCode(Arabic), "");
    // The codes are matched in lower case only, so "FR" is unknown and the given fallback comes
    // back.
    EXPECT_EQ(LanguageIsoUtility::GetLanguageForIsoCode("FR", German), German);

    std::vector<std::string> notLatin;
    for (const DeviceLanguage language : LanguageIsoUtility::GetSupportedLanguages()) {
        strings.SetLanguage(language);
        EXPECT_TRUE(strings.HasToken("resource.gold.plural")) << EnumName(language);
        const std::string code = LanguageIsoUtility::GetIsoCode(language);
        // Each code has to lead back to its own language. The fallback is Unknown, so a failed
        // lookup cannot pass as a match.
        EXPECT_EQ(LanguageIsoUtility::GetLanguageForIsoCode(code, Unknown), language);
        if (strings.LanguageNotLatinFont())
            notLatin.push_back(code);
    }
    // The order is that of GetSupportedLanguages. Turkish counts among the languages that need
    // other fonts.
    EXPECT_THAT(notLatin, ElementsAre("tr", "ja", "ko", "ru"));
}

TEST_F(Localization, ADownloadedTableServesUntilTheGameIsUpdated)
{
    Download(German, "old = 1");
    Speak(English, "old = 1");
    EXPECT_TRUE(strings.HasToken("old"));

    // An update discards the downloads of all languages, not only the current one, which is why
    // German was stored as well.
    strings.OnGameVersionChanged();
    for (const DeviceLanguage language : {English, German}) {
        // English is set again although it is already current, since the table is read anew only
        // by SetLanguage.
        strings.SetLanguage(language);
        EXPECT_FALSE(strings.HasToken("old"));
        EXPECT_TRUE(strings.HasToken("resource.gold.plural"));
    }

    Speak(English, "fresh = 1");
    EXPECT_TRUE(strings.HasToken("fresh"));
}

// The game goes on without its cache: a downloaded table that it cannot take serves its language from memory
// until a later download is stored. A folder in the place of the table's draft refuses the write.
TEST_F(Localization, ADownloadedTableThatTheCacheCannotTakeServesFromMemory)
{
    const auto file = LocalizationService::GetPathForLanguage(German);
    // Has to match the name under which the service writes its draft: the table's path, ".part"
    // and the process id.
    const std::filesystem::path obstacle = file.string() + ".part" + std::to_string(getpid());
    // Writing a file inside it creates the folder, and a folder with something in it cannot simply
    // be replaced by a file.
    Files::Write(obstacle / "mine", "a folder in the way");
    strings.SetDownloadedLanguage(German, "unstored = 1");
    // Going to English and back shows that the table is remembered for its language and not just
    // left over as the current one.
    strings.SetLanguage(English);
    EXPECT_FALSE(strings.HasToken("unstored"));
    strings.SetLanguage(German);
    EXPECT_TRUE(strings.HasToken("unstored"));

    // With the way clear the next download is stored, and it has to win over the table that was
    // held in memory.
    std::filesystem::remove_all(obstacle);
    strings.SetDownloadedLanguage(German, "stored = 1");
    strings.SetLanguage(English);
    strings.SetLanguage(German);
    EXPECT_TRUE(strings.HasToken("stored"));
    EXPECT_FALSE(strings.HasToken("unstored"));
}

TEST_F(Localization, ThePackagedTableServesWhenTheCacheIsClearedOrBroken)
{
    const auto file = LocalizationService::GetPathForLanguage(English);
    std::filesystem::remove(file);
    strings.SetLanguage(English);
    EXPECT_EQ(Translate("resource.ferry.plural"), "Ferries");

    // The file is removed again because SetLanguage writes the packaged table to this path, and a
    // folder cannot take a name that is in use.
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    strings.SetLanguage(English);
    EXPECT_EQ(Translate("resource.ferry.plural"), "Ferries");
}

TEST_F(Localization, ADamagedTableGivesWayToThePackagedOneWhichIsWrittenInItsPlace)
{
    const auto file = LocalizationService::GetPathForLanguage(English);
    std::filesystem::remove(file);
    strings.SetLanguage(English);
    // With the file gone, SetLanguage has just written the packaged table here, so this is the
    // undamaged content.
    const std::string sound = Files::Read(file).value();
    // The search starts at size - 2 to skip the final line break: in "a=1\nb=2\n" it finds the
    // break at 3 and takes "b=2\n" from 4 on.
    const std::string lastLine = sound.substr(sound.rfind('\n', sound.size() - 2) + 1);
    const std::string lastToken = lastLine.substr(0, lastLine.find('='));
    std::string misspelt = sound;
    // Both words have 8 characters, so the size stays the same and only a check of the content can
    // notice the change.
    misspelt.replace(misspelt.find("=Ferries"), 8, "=Ferrxes");

    // In turn: cut in half, zero bytes of the right length, one changed letter, a broken UTF-8
    // pair (C3 needs a continuation byte, and 28 is none), and empty.
    for (const std::string& damaged :
         {sound.substr(0, sound.size() / 2), std::string(sound.size(), '\0'), misspelt,
          sound.substr(0, 100) + "\xC3\x28" + sound.substr(102), std::string()}) {
        Files::Write(file, damaged, Files::Flush::No);
        strings.SetLanguage(English);
        EXPECT_EQ(Translate("resource.ferry.plural"), "Ferries");
        // The last token shows that the whole table was loaded and not just its beginning.
        EXPECT_TRUE(strings.HasToken(lastToken)) << lastToken;
        // Compared inside EXPECT_TRUE so that a failure does not print two whole tables.
        EXPECT_TRUE(Files::Read(file) == sound) << "written anew";
    }
}

TEST_F(Localization, EveryChangeIsToldInTwoPhasesAndFontsOnlyWhenTheGroupChanges)
{
    std::string told;
    // The second phase is subscribed first on purpose, so the order 1, 2 can only come from the
    // service.
    strings.LocalizationChangedSecond().Subscribe([&] { told += '2'; }).AddTo(lifetime);
    strings.LocalizationChangedFirst().Subscribe([&] { told += '1'; }).AddTo(lifetime);
    ReplayBroker::Default()->Receive<FontChangeEvent>().Subscribe([&] { told += 'f'; }).AddTo(lifetime);
    for (const DeviceLanguage language : {English, French, Korean})
        strings.SetLanguage(language);
    // French adds only "12" because it shares the font group of English. Korean adds "f12": the
    // font change is told before both phases, so the new fonts are known when the texts are set.
    EXPECT_EQ(told, "f1212f12");
}

TEST_F(Localization, TextsFollowTheLanguageAsTheirComponentsSay)
{
    AddStrings("hello = Hello\nsize0 = Small\nsize1 = Large");
    Speak(Japanese, "hello = こんにちは\nsize0 = 小\nsize1 = 大");
    // One label for each rule: a token changes text and font, LocalizationIgnore keeps the text
    // but follows the font, LocalizationFontIgnore keeps the font, and a font that is not in the
    // base group, such as HeadingKorean, is left alone.
    LoadText(R"(Item {
        Label { id: text; font: "Heading"; property string token: "hello"; Behaviour { type: "LocalizedText" } }
        Label { id: name; text: "Oda"; Behaviour { type: "LocalizationIgnore" } }
        Label { id: bold; text: "Oda"; font: "BodyBold"; Behaviour { type: "LocalizedText" } }
        Label { id: unlisted; text: "Oda"; font: "HeadingKorean"; Behaviour { type: "LocalizedText" } }
        Label { id: fixed; text: "Oda"; Behaviour { type: "LocalizationFontIgnore" } }
    })");
    const auto shown = [this](const char* id) {
        const Handle<Label> label = Find(id)->Require<Label>();
        return label->Text() + ' ' + label->FontName();
    };
    EXPECT_EQ(shown("text"), "こんにちは HeadingJapanese");
    EXPECT_EQ(shown("name"), "Oda BodyJapanese");
    EXPECT_EQ(shown("bold"), "Oda BodyBoldJapanese");
    EXPECT_EQ(shown("unlisted"), "Oda HeadingKorean");
    EXPECT_EQ(shown("fixed"), "Oda Body");

    // Going back has to restore the original font names, so the language suffix must not stick to
    // a label.
    strings.SetLanguage(English);
    EXPECT_EQ(shown("text"), "Hello Heading");
    EXPECT_EQ(shown("name"), "Oda Body");
    EXPECT_EQ(shown("bold"), "Oda BodyBold");
}

// Every font of a language's group has all of the letters of that language, so that none falls back, letter
// by letter, to another typeface.
TEST_F(Localization, EachLanguageWritesInFontsThatHaveAllOfItsLetters)
{
    const std::pair<DeviceLanguage, std::u16string_view> alphabets[]{
        {English, u"AaZz"},
        {French, u"àâçéèêëîïôùûüÿœæÀÇÉŒ"},
        {German, u"äöüßÄÖÜ"},
        {Italian, u"àèéìòùÀÈÉ"},
        {Portuguese, u"ãõáâàçéêíóôúÃÕÇ"},
        {Spanish, u"áéíñóúü¿¡Ñ"},
        {Turkish, u"çğıöşüÇĞİÖŞÜ"},
        {Russian, u"абвгдеёжзийклмнопрстуфхцчшщъыьэюяЁЖЩЯ"},
        {Japanese, u"あいうアイウ漢字。「」ー"},
        {Korean, u"가나다한글의"},
    };
    for (const auto& [language, letters] : alphabets) {
        strings.SetLanguage(language);
        const FontGroup& group = container.Resolve<LocalizedFontService>()->CurrentFontGroup();
        // Walks the enum itself, so a role added to FontType is checked here without a change to
        // the test.
        for (const FontType role : EnumNames(FontType{}) | std::views::keys) {
            const std::string& font = group.GetFontByType(role);
            EXPECT_EQ(LettersMissingFrom(font, letters), "") << EnumName(language) << ' ' << font;
        }
    }
}

TEST_F(Localization, ADropdownTranslatesItsOptionsByNumber)
{
    AddStrings("size0 = Small\nsize1 = Large");
    const auto field = LoadText(R"(DropdownField {
        options: ["a", "b"]
        Behaviour { type: "LocalizedDropdown"; property string token: "size" }
    })");
    // The options written in the scene give way to the token followed by their position: "size"
    // and 0 make "size0".
    EXPECT_THAT(field->Require<Dropdown>()->Options(), ElementsAre("Small", "Large"));
    // A change of language translates the list again while the dropdown is open in the scene.
    Speak(German, "size0 = Klein\nsize1 = Groß");
    EXPECT_THAT(field->Require<Dropdown>()->Options(), ElementsAre("Klein", "Groß"));
}

TEST_F(Localization, GameDataTakesItsNamesFromTheTable)
{
    // Resources is static, so entries left from elsewhere are dropped before a new ferry is added.
    Resources::Clear();
    const auto ferry = Resources::GetOrAdd("ferry");
    const auto game = std::make_shared<GameModel>();
    const auto ad = std::make_shared<AdModel>();
    ad->Id = "AD1";
    game->Ads->Add(ad);
    const auto boost = std::make_shared<ExperimentModel>();
    boost->Id = "EX1";
    // Rewards are numbered from 0 in the tokens. Only number 1 has a string, which replaces
    // "untranslated", while number 0 stays empty.
    boost->Rewards = {{}, {.Description = "untranslated"}};
    game->ExperimentCollection->Add(boost);
    const auto researcher = std::make_shared<ResearcherModel>();
    researcher->Id = "RS9";
    game->ResearcherCollection->Add(researcher);
    AddStrings("researcher.RS9.name = Inga Moss\n"
               "ad.AD1.name = Radio\nad.AD1.description = Tune in\nexperiment.EX1.name = Coffee\n"
               "experiment.EX1.description = Strong\nexperiment.EX1.reward.1.description = Faster");
    // Puts placeholders in for the time units, so the countdown at the end reads "1m 30s" only if
    // the handler has set them again from the table.
    FormatExtensions::GenerateTimeStrings("?", "?", "?", "?");

    LocalizeGameDataCommandHandler().Handle({LocalizationService::Instance(), nullptr, game});

    EXPECT_THAT(
        (std::vector{ferry->Singular, ferry->Plural, ad->Name, ad->Description, boost->Name,
                     boost->Description, boost->Rewards[0].Description, boost->Rewards[1].Description,
                     researcher->Name}),
        ElementsAre("Ferry", "Ferries", "Radio", "Tune in", "Coffee", "Strong", "", "Faster", "Inga Moss"));
    // 90 s is 1 min 30 s, and the parts are joined by a non-breaking space, so an ordinary space
    // would not match.
    EXPECT_EQ(ToCountdown(90.0), "1m\u00A030s");
}

} // namespace
} // namespace Tovrik
