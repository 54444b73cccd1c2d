// These need a display: they check what the shaders really put on the screen.

#include "engine/EngineLog.h"
#include "engine/Files.h"
#include "engine/Folders.h"
#include "engine/Probe.h"
#include "engine/TemporaryFolder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/qt/GlyphAtlas.h"
#include "ui/effects/EffectsModule.h"
#include "ui/widgets/QelAnimatedSpriteImage.h"

#include <QtGui/QImage>
#include <fmt/format.h>
#include <gtest/gtest.h>

namespace Tovrik {
namespace {

// Runs an application on a stepped clock and reads its screen back as an image. Members are built
// in order and destroyed in reverse: the log is watched before the application starts, and the
// folder exists before the application takes it as its data directory and outlives it.
struct Pictures : ::testing::Test {
    // Runs once the application member exists, and before a test names one of these components in
    // a template.
    Pictures() { RegisterEffectComponents(); }

    /// Shows the items on a blue screen, where a canvas unit is a pixel.
    Handle<SceneObject> Show(const std::string& items)
    {
        // The items sit inside the rectangle, so blue, "#0000ff", in a picture means that nothing
        // was drawn there.
        return Template::FromText("Rectangle { anchors.fill: parent; color: 'blue'; " + items + " }")
            .Instantiate();
    }

    // Advances the clock before taking the picture, so repeated shots add up their times. Each
    // shot overwrites the last file.
    QImage Shoot(double afterSeconds = 0.1)
    {
        probe.Advance(TimeSpan::FromSeconds(afterSeconds));
        probe.SavePicture(folder.Path() / "shot.png");
        return QImage((folder.Path() / "shot.png").c_str());
    }

    static std::string At(const QImage& picture, int x, int y)
    {
        // The name has the form "#rrggbb" in lower case, without alpha, so expected colors must be
        // written that way.
        return picture.pixelColor(x, y).name().toStdString();
    }

    static int Count(const QImage& picture, QRgb color)
    {
        // Reading the image as one run of pixels needs a 32-bit format, whose rows have no
        // padding. Matches are exact, so the blended pixels at the edge of a letter are not
        // counted.
        const auto* pixels = reinterpret_cast<const QRgb*>(picture.constBits());
        return int(std::count(
            pixels, pixels + static_cast<std::ptrdiff_t>(picture.width()) * picture.height(), color));
    }

    /// A strip of three squares.
    static std::shared_ptr<Sprite> Strip(const char* first, const char* second, const char* third)
    {
        return Sprite::FromBytes(fmt::format(
            R"(<svg viewBox="0 0 300 100"><path d="M0 0h100v100H0z" fill="{}"/>
               <path d="M100 0h100v100H100z" fill="{}"/><path d="M200 0h100v100H200z" fill="{}"/></svg>)",
            first, second, third));
    }

    // A message of a kind other than Info fails the test in which it is logged.
    Subscription log = EngineLog::Messages().Subscribe([](const EngineLogMessage& message) {
        EXPECT_EQ(message.Kind, EngineLogKind::Info) << message.Text;
    });
    TemporaryFolder folder;
    Application application{{.DataDirectory = folder.Path(),
                             .SteppedFrom = DateTime::FromTicks(0),
                             .Width = 750,
                             .Height = 1334}};
    Probe probe{application};
};

TEST_F(Pictures, KeepTheirGlyphsForTheNextStartInAWholeFileOnly)
{
    // Letters that no other test draws, so that the atlas has something new to keep.
    Show("Label { width: 600; height: 60; size: 30 }")->GetInChildren<Label>()->SetText("Ꙋ ǅ Ѯ ϗ ꝏ");
    // The text has to be drawn once before the atlas holds its glyphs.
    probe.Step();
    const std::filesystem::path file = Folders::Cache() / "kept.atlas";
    GlyphAtlas::Keep(file);
    const std::optional<std::string> kept = Files::Read(file);
    ASSERT_TRUE(kept);
    const QByteArray bytes = QByteArray::fromStdString(*kept);

    GlyphAtlas next;
    ASSERT_TRUE(next.FromBytes(bytes));
    // Reading and writing again must give the same bytes, not just an equivalent atlas.
    EXPECT_EQ(next.ToBytes(), bytes);

    // With nothing new since, nothing is written.
    std::filesystem::remove(file);
    GlyphAtlas::Keep(file);
    EXPECT_FALSE(std::filesystem::exists(file));

    QByteArray flipped = bytes;
    // Changes one bit in the middle. That copy, one cut by a single byte, one cut to 40 bytes and
    // an empty one must each be refused as a whole.
    flipped[bytes.size() / 2] = char(flipped[bytes.size() / 2] ^ 1);
    for (const QByteArray& damaged : {flipped, bytes.first(bytes.size() - 1), bytes.first(40), QByteArray()})
        EXPECT_FALSE(GlyphAtlas().FromBytes(damaged)) << damaged.size();
}

TEST_F(Pictures, OutlinedTextShowsInEveryScriptAndCanBeRevealed)
{
    const auto label = Show("Label { font: 'Heading'; size: 80; outlineWidth: 8; outlineColor: 'red' }")
                           ->GetInChildren<Label>();
    for (const char* text : {"HH", "港港", "ЖЖ"}) {
        label->SetText(text);
        // The previous round left the limit at 1, so it is raised again before the full text is
        // measured.
        label->SetMaxVisibleCharacters(2);
        const QImage both = Shoot();
        EXPECT_GT(Count(both, qRgb(255, 0, 0)), 2000) << text;
        // The text is two equal letters, so showing one must leave about half of the white pixels,
        // give or take a tenth of the full count.
        const int face = Count(both, qRgb(255, 255, 255));
        EXPECT_GT(face, 1000) << text;

        label->SetMaxVisibleCharacters(1);
        EXPECT_NEAR(Count(Shoot(), qRgb(255, 255, 255)), face / 2.0, face / 10.0) << text;
    }
}

// Tabular digits share one width, but each must keep its own shape: "11" covers less than two
// thirds of the pixels of "88".
TEST_F(Pictures, TabularTextShowsItsOwnDigits)
{
    const auto label =
        Show("Label { font: 'Heading'; size: 80; tabular: true; text: '88' }")->GetInChildren<Label>();
    const int eights = Count(Shoot(), qRgb(255, 255, 255));
    label->SetText("11");
    EXPECT_LT(Count(Shoot(), qRgb(255, 255, 255)), eights * 2 / 3);
}

TEST_F(Pictures, PackedTonesArriveExactlyWithAndWithoutAShine)
{
    // The image is left open, so that the second copy below can take a further behaviour before it
    // is closed.
    const std::string image = R"(Image { width: 300; height: 100; color: "#12ab34"
        Behaviour { type: "QelTriColorImage"; property color shadowColor: "#fdfe01"
            property color highlightColor: "#01fffe"; property real shadowRange: 0.4; property real highlightRange: 0.6 })";
    const auto root =
        Show("Column { " + image + " } " + image + " Behaviour { type: 'AnimateSpriteShine' } } }");
    // Black lies below the shadow range of 0.4, white above the highlight range of 0.6, and gray
    // at about 0.5 between them. They become the shadow, base and highlight colors.
    for (const Handle<Image>& each : root->GetAllInChildren<Image>())
        each->SetSprite(Strip("black", "gray", "white"));
    const QImage picture = Shoot();
    // The column stacks the images, each 100 high, so 50 and 150 are their middles. The x values
    // are the middles of the three squares.
    for (const int y : {50, 150}) {
        EXPECT_EQ(At(picture, 50, y), "#fdfe01");
        EXPECT_EQ(At(picture, 150, y), "#12ab34");
        EXPECT_EQ(At(picture, 250, y), "#01fffe");
    }
}

TEST_F(Pictures, ASheetPlaysItsFramesAndThenHides)
{
    const auto sheet = Show(R"(Image { width: 100; height: 100; Behaviour { type: "QelAnimatedSpriteImage"
        property int columns: 3; property int rows: 1; property int totalFrames: 3; property int fps: 1 } })")
                           ->GetInChildren<QelAnimatedSpriteImage>();
    sheet->SetSprite(Strip("red", "lime", "white"));
    // A sheet shows nothing until Play() is called.
    EXPECT_EQ(At(Shoot(), 50, 50), "#0000ff");
    sheet->Play();
    // At one frame a second the shots fall at 0.9, 1.8, 2.7 and 3.6 seconds: one in each of the
    // three frames, and one after the end, when the sheet hides again.
    for (const char* expected : {"#ff0000", "#00ff00", "#ffffff", "#0000ff"})
        EXPECT_EQ(At(Shoot(0.9), 50, 50), expected);
}

} // namespace
} // namespace Tovrik
