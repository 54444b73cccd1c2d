#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "content/Packer.h"
#include "engine/BundleFormat.h"
#include "engine/Encoding.h"
#include "engine/Files.h"
#include "engine/TemporaryFolder.h"

namespace Tovrik::Content {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::Pair;

const std::string PICTURE = R"(<svg viewBox="0 0 1 1"></svg>)";

class PackerTest : public testing::Test {
protected:
    PackerTest()
    {
        Put("art/icons/gold.svg", PICTURE);
        Put("art/voyages/ice/gold.svg", PICTURE + "ice");
        Put("balance/home.json", R"({"Ranks": 1})");
        Put("settings/Data/Palette.json", R"({"accent": "#FFB63D", "ink": "#12233A"})");
        Put("strings/English/a.txt", "# Greetings\r\nhello = Hello = {0}\r\n");
        Put("strings/English/b.txt", "bye=Bye");
        Put("strings/placeholders.txt", "# Kept for good\nhello = {0}\n");
        Put("themes/base/looks.json",
            R"({"ThemedColor": {"Glow": {"Color": "$accent/80"}, "Text": {"Color": "$ink"}},
                                          "IconData": {"Icons": {"Icons": {"@art": ["icons"]}}}})");
        Put("themes/common/bundle.json", R"({"Name": "common/theme", "Packaged": true})");
        Put("themes/ice/bundle.json",
            R"({"Name": "ice/theme", "Dependencies": ["common/theme"], "Data": ["base"],
                                          "Art": ["icons", "voyages/ice"]})");
        Put("themes/ice/own.json", R"({"Palette": {"accent": "#0000FF"}, "Sprite": {"coin": "icons/gold"}})");
    }

    void Put(const std::string& path, const std::string& text)
    {
        Files::Write(content / path, text, Files::Flush::No);
    }
    std::vector<std::string> Repack() { return Pack({content.Path()}, share.Path()); }
    std::string Packed(const std::string& path) { return Files::Read(share / path).value_or("missing"); }
    Json Index() { return Json::parse(Packed("served/index.json")); }

    std::map<std::string, std::string> AssetsOf(const std::string& bundleFile)
    {
        const std::string bytes = Packed(bundleFile);
        const BundleFormat::Contents contents = BundleFormat::Read(bytes).value();
        std::map<std::string, std::string> assets;
        for (const BundleFormat::Entry& entry : contents.Entries)
            assets[std::string(entry.Name)] = entry.Bytes;
        return assets;
    }

    Json BundlesIn(const std::string& manifestFile)
    {
        return Json::parse(AssetsOf(manifestFile).at("assetbundlemanifest")).at("Bundles");
    }

    TemporaryFolder content;
    TemporaryFolder share;
};

TEST_F(PackerTest, AThemeIsItsBaseRecolouredWithItsOwnArt)
{
    ASSERT_THAT(Check({content.Path()}), IsEmpty());
    ASSERT_THAT(Repack(), IsEmpty());

    const std::string folder = "served/bundles/android/";
    const Json bundles = BundlesIn(folder + Index()["ManifestName"].get<std::string>());
    const std::string file = folder + bundles[1]["Name"].get<std::string>();
    EXPECT_EQ(bundles[1]["Hash"], BundleFormat::ContentHash(Packed(file)));
    EXPECT_EQ(bundles[1]["Dependencies"], Json::array({bundles[0]["Name"]}));
    EXPECT_THAT(AssetsOf(file),
                testing::UnorderedElementsAre(Pair("Glow", R"({"Color":"#0000FF80"})"),
                                              Pair("Text", R"({"Color":"#12233A"})"),
                                              Pair("Icons", R"({"Icons":{"gold":"icons/gold"}})"),
                                              Pair("Palette", R"({"accent":"#0000FF","ink":"#12233A"})"),
                                              Pair("gold", PICTURE + "ice"), Pair("coin", PICTURE)));

    EXPECT_EQ(BundlesIn("resources/Bundles/android/android"), Json::array({bundles[0]}));
    EXPECT_EQ(Packed("resources/icons/gold.svg"), PICTURE);
    EXPECT_FALSE(fs::exists(share / "resources/voyages"));
}

TEST_F(PackerTest, TablesAreMergedAndFilledFromEnglish)
{
    Put("strings/German/a.txt", "hello = Moin {0}");
    ASSERT_THAT(Repack(), IsEmpty());

    const std::string table = "# German\nbye=Bye\nhello=Moin {0}\n";
    EXPECT_EQ(Packed("resources/Data/Localization/German.txt"), table);
    EXPECT_EQ(Encoding::GzipInflate(
                  Packed("served/" + Index()["LocalizationConfig"]["German"].get<std::string>()), 100),
              table);
    EXPECT_THAT(Packed("resources/Data/Localization/Korean.txt"), HasSubstr("\nhello=Hello = {0}\n"));
}

TEST_F(PackerTest, AChangeRenamesOnlyItsOwnFileAndABlockerChangesNothing)
{
    Repack();
    Json before = Index();
    const auto written = fs::last_write_time(share / "resources/icons/gold.svg");

    Put("balance/home.json", R"({"Ranks": )");
    EXPECT_THAT(Repack(), Contains(HasSubstr("balance/home.json")));
    EXPECT_EQ(Index(), before);

    Put("balance/home.json", R"({"Ranks": 22})");
    EXPECT_THAT(Repack(), IsEmpty());
    EXPECT_NE(Index()["Balance"], before["Balance"]);
    EXPECT_EQ(Packed("served/" + before["Balance"]["home"].get<std::string>()), "missing");
    before["Balance"] = Index()["Balance"];
    EXPECT_EQ(Index(), before);
    EXPECT_EQ(fs::last_write_time(share / "resources/icons/gold.svg"), written);
}

TEST_F(PackerTest, TheCheckNamesEachMistake)
{
    const std::array<const char*, 3> cases[] = {
        {"strings/English/c.txt", "\nHELLO = again", "c.txt:2: [HELLO] is already defined"},
        {"strings/English/c.txt", "no equals sign", "token = text"},
        {"strings/English/c.txt", "latin = \xE4", "not UTF-8"},
        {"strings/Klingon/c.txt", "bye = x", "supported language"},
        {"strings/French/c.txt", "hello = Salut {1}", "other placeholders"},
        {"strings/French/c.txt", "bye = Salut", "[hello] has no French text"},
        {"strings/French/c.txt", "other = x", "[other] has no English text"},
        {"themes/ice/more.json", R"({"ThemedColor": {"A": "$nope"}})", "[$nope]"},
        {"themes/ice/more.json", R"({"Sprite": {"A": "icons/lost"}})", "art/icons/lost"},
        {"themes/ice/more.json", R"({"Sprite": {"Coin": "icons/gold"}})", "already defined"},
        {"themes/ice/more.json", "[1]", "not of the form"},
        {"themes/x/bundle.json", R"({"Name": "../x"})", "cannot name a bundle"},
        {"themes/x/bundle.json", R"({"Name": "x", "Dependencies": ["x"]})", "cannot depend on [x]"},
        {"themes/x/bundle.json", R"({"Name": "x", "Arts": []})", "[Arts]"},
        {"themes/x/bundle.json", R"({"Name": "x", "Art": ["lost"]})", "nothing in [art/lost]"},
        {"art/icons/more/Gold.svg", "<svg viewBox=''></svg>", "shares its name"},
        {"art/a.svg", "<svg viewBox=''><clipPath/></svg>", "<clipPath>"},
        {"audio/a.wav", "RIFF", "16-bit PCM"},
        {"live/schedule.json", R"({"a": 1, "a": 2})", "twice"},
        {"settings/Data/Localization/English.txt", "", "resource path of another"},
        {"templates/A.qml", "Label { token: \"helo\" }", "[helo]"},
        {"templates/A.qml", "Label { color: \"#FF0000\" }", "from the theme"},
        {"templates/A.qml", "Item { property string row: \"Prefabs/Lost\" }", "no template [Prefabs/Lost]"},
        {"sketches/a.svg", "", "not in a folder that is packed"},
    };
    for (const auto& [path, text, complaint] : cases) {
        Put(path, text);
        EXPECT_THAT(Check({content.Path()}), Contains(HasSubstr(complaint))) << path << ": " << text;
        fs::remove(content / path);
    }
}

TEST_F(PackerTest, TheCheckWantsTheSamePlaceholdersTagsAndSpritesInEveryLanguage)
{
    Put("strings/placeholders.txt", "hello = {0}\nmore = {0}\nof = {0} {target}\ntwice = {0}\n");
    Put("strings/English/d.txt", "more = {0} more <sprite name=trophy>\n"
                                 "of = Multiplies <style=Orange>{target}</style> by {0}\n"
                                 "twice = {0} and {0}\n");
    // A width or a style is the language's own: the game fills the placeholder with the same argument.
    Put("strings/German/d.txt", "more = Noch {0,6} <sprite name=trophy>\n"
                                "of = Vervielfacht {0:N0}-mal: <style=Orange>{target}</style>\n"
                                "twice = {0} und noch einmal\n");
    EXPECT_THAT(Check({content.Path()}), Not(Contains(HasSubstr("d.txt"))));

    Put("strings/German/d.txt", "more = Noch {0} Pokale {1,4}\n"
                                "of = Vervielfacht <style=Orange>{Ziel}</style> mit {0}\n"
                                "twice = {0} und <b>{0}</b>\n");
    EXPECT_THAT(
        Check({content.Path()}),
        IsSupersetOf({HasSubstr("strings/German/d.txt:1: [more] has other placeholders than its English "
                                "text: it lacks <sprite name=trophy> and adds {1}"),
                      HasSubstr("d.txt:2: [of] has other placeholders than its English text: it lacks "
                                "{target} and adds {Ziel}"),
                      HasSubstr("d.txt:3: [twice] has other placeholders than its English text: it lacks "
                                "nothing and adds </b> <b>")}));
}

// An older game fills a token with the arguments that it always gave it, also in the tables that a newer
// server serves it: "Trade turnip {2}".
TEST_F(PackerTest, TheCheckHoldsEachTokenToThePlaceholdersThatItHasAlwaysHad)
{
    const std::array<const char*, 3> cases[] = {
        {"strings/English/a.txt", "hello = Trade {1} {2}",
         "[hello] has the placeholders {1} {2}, but has always had {0}"},
        {"strings/English/a.txt", "hello = Hello",
         "[hello] has the placeholders none, but has always had {0}"},
        // The game fills one with a width or a style too, and shows it as it stands where it has no argument.
        {"strings/English/a.txt", "hello = Hello {0}, {1:N0} of {2,-4}",
         "[hello] has the placeholders {0} {1} {2}, but has always had {0}"},
        {"strings/English/b.txt", "bye = Bye from {0}",
         "b.txt:1: [bye] has the placeholders {0}, but has always had none"},
        {"strings/English/c.txt", "new = {0} new", "[new] has the placeholders {0}, but has always had none"},
        // An older game asks for it, and shows it as its token where the table lacks it.
        {"strings/English/a.txt", "# Gone", "placeholders.txt:2: [hello] has no English text"},
        // A table's tokens are looked up with their letter case.
        {"strings/English/a.txt", "Hello = Hello {0}", "placeholders.txt:2: [hello] has no English text"},
    };
    for (const auto& [path, text, complaint] : cases) {
        const std::optional<std::string> before = Files::Read(content / path);
        Put(path, text);
        EXPECT_THAT(Check({content.Path()}), Contains(HasSubstr(complaint))) << path << ": " << text;
        if (before)
            Put(path, *before);
        else
            fs::remove(content / path);
    }

    // New wording takes a new token, whose placeholders the record gains.
    Put("strings/English/a.txt", "hello = Hello {0}\nhello.again = Trade {1} {2}");
    Put("strings/placeholders.txt", "hello = {0}\nhello.again = {2} {1}\n");
    EXPECT_THAT(Check({content.Path()}), IsEmpty());
}

} // namespace
} // namespace Tovrik::Content
