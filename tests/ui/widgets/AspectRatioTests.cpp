#include "engine/Screen.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Material.h"
#include "support/EngineFixture.h"
#include "ui/theme/ThemeModule.h"
#include "ui/widgets/RichTextAnimatedColor.h"

#include <fmt/format.h>

namespace Tovrik {
namespace {

TEST(AspectRatio, ObjectsAdaptToTheShapeOfTheScreen)
{
    const struct {
        int Width;
        int Height;
        bool Exact;
        bool Bars;
        float ViewportShare;
        Vector2 Canvas;
    } cases[]{{360, 780, true, false, 1.21875f, {750, 1625}},
              {360, 640, false, false, 1, {750, 1333.33f}},
              {480, 640, false, true, 0.75f, {1000.5f, 1334}}};

    RegisterThemeComponents();
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} x {}", each.Width, each.Height));
        Application application(
            {.Headless = true, .SteppedFrom = DateTime(), .Width = each.Width, .Height = each.Height});
        const auto root = Template::FromText(R"(Item {
            anchors.fill: parent
            Behaviour { type: "BackgroundBarFill" }
            Item { id: sideBars }
            Item { id: exact; Behaviour { type: "AspectRatioObjectActiveToggler" } }
            Item { id: viewport; Behaviour { type: "CameraViewportAdjuster" } }
            Item { id: canvas; Behaviour { type: "CanvasScalerMatchAdjuster" } }
        })")
                              .Instantiate();
        Probe(application).Step();

        EXPECT_EQ(root->Find("exact")->IsActive(), each.Exact);
        EXPECT_EQ(root->Find("sideBars")->IsActive(), each.Bars);
        EXPECT_NEAR(root->Find("viewport")->WorldRect().Left(), Screen::Bounds().Left() * each.ViewportShare,
                    0.1);
        EXPECT_NEAR(root->Find("viewport")->Width(), root->Width() * each.ViewportShare, 0.1);
        EXPECT_NEAR((root->Find("canvas")->Size() - each.Canvas).Length(), 0, 0.1);
        EXPECT_NEAR(root->Find("canvas")->WorldRect().Top(), Screen::Bounds().Top(), 0.1);
    }
}

using AnimatedText = EngineFixture;

TEST_F(AnimatedText, ItsOwnMaterialFollowsTheSettingsAndTheColour)
{
    RegisterThemeComponents();
    const auto root =
        LoadText(R"(Label { Behaviour { type: "RichTextAnimatedColor"; property real bounceHeight: 9 } })");
    const auto material = root->Require<Label>()->GetMaterial();
    EXPECT_EQ(material->GetFloat("_BounceHeight"), 9);

    root->Require<RichTextAnimatedColor>()->TaggedColorAmount = 0.5f;
    root->Require<Label>()->SetColor(Color::Black());
    Step();
    EXPECT_EQ(material->GetFloat("_TaggedColorAmount"), 0.5f);
    EXPECT_EQ(material->GetColor("_MainColor"), Color::Black());
}

} // namespace
} // namespace Tovrik
