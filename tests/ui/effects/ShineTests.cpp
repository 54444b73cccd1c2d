/*
 * Checks the shine that sweeps over a graphic by reading back what the components write into its
 * material and mesh. Make loads a graphic with the given behaviours, the clock is moved on, and
 * Read takes one float from the material; the button test points the shared handle at the button's
 * target graphic instead.
 */
#include "engine/widgets/Material.h"
#include "support/EngineFixture.h"
#include "ui/effects/EffectsModule.h"
#include "ui/effects/Shine.h"
#include "ui/effects/ShineMath.h"
#include "ui/widgets/QelButton.h"

#include <fmt/format.h>

namespace Tovrik {
namespace {

TEST(FloatPacker, ClampsAndFillsTwentyFourBits)
{
    using FloatPackerUtils::ToFloat;
    EXPECT_EQ(ToFloat(1, 1), 16777215);
    // Two values get 12 bits each, the first one lowest: 0.5 * 4095 = 2047.5 drops to 2047, and -1
    // is clamped to 0.
    EXPECT_EQ(ToFloat(0.5f, -1), 2047);
    // Three values get 8 bits each: 0.5 * 255 drops to 127, and 2 is clamped to 1, which is 255.
    EXPECT_EQ(ToFloat(0, 0.5f, 2), 127 * 256 + 255 * 65536);
    // Four values get 6 bits each, so the fourth starts at 2^18 = 262144, and 0.5 * 63 drops to
    // 31.
    EXPECT_EQ(ToFloat({1, 0, 0, 0.5f}), 63 + 31 * 262144);
}

struct Shines : EngineFixture {
    Shines() { RegisterEffectComponents(); }

    void Make(std::string_view inside)
    {
        graphic = LoadText(fmt::format("Graphic {{ width: 100; height: 100; {} }}", inside))->Get<Graphic>();
    }
    float Read(const char* property) const { return graphic->GetMaterial()->GetFloat(property); }

    Handle<Graphic> graphic;
};

TEST_F(Shines, ASpriteSweepsEachPeriodUntilItIsParked)
{
    Make("Behaviour { type: 'AnimateSpriteShine' }");
    Advance(3.9);
    // The value at which the shine is parked between sweeps.
    EXPECT_EQ(Read("_ShinePercent"), -0.25f);
    Advance(0.46);
    EXPECT_NEAR(Read("_ShinePercent"), 0.5, 0.1);
    // Four seconds later the sweep is at the same point again, which makes the period 4 s.
    Advance(4);
    EXPECT_NEAR(Read("_ShinePercent"), 0.5, 0.1);

    graphic->Get<AnimateSpriteShine>()->SetShining(false);
    Advance(4.2);
    EXPECT_EQ(Read("_ShinePercent"), -0.25f);
}

TEST_F(Shines, ADisabledButtonRestsAndStartsAFreshPeriodWhenEnabled)
{
    RegisterComponents<QelButton>();
    const auto button = LoadText(R"(Button { interactable: false
        Behaviour { type: "QelButton" } Behaviour { type: "AnimateSpriteShine" }
        RoundedBox { width: 100; height: 100 } })")
                            ->Get<QelButton>();
    graphic = button->TargetGraphic();
    Advance(4.36);
    // At 4.36 s an enabled graphic would be in mid-sweep, as in the test above.
    EXPECT_EQ(Read("_ShinePercent"), -0.25f);

    button->SetInteractable(true);
    // The time spent disabled does not count: the first sweep comes a full wait after enabling.
    Advance(3.9);
    EXPECT_EQ(Read("_ShinePercent"), -0.25f);
    Advance(0.46);
    EXPECT_NEAR(Read("_ShinePercent"), 0.5, 0.1);
}

TEST_F(Shines, TheMeshAndTheShaderChangeTogether)
{
    Make("Behaviour { type: 'AnimateSpriteShine'; property real rotation: 0 }");
    VertexBuffer mesh;
    graphic->BuildMesh(mesh);
    EXPECT_EQ(mesh.Vertices[0].Uv0, (Vector2{0, 0}));
    // The corner (1, 1) arrives packed: 16777215 is two full 12-bit halves, 4095 a full lower half
    // alone.
    EXPECT_EQ(mesh.Vertices[2].Uv0, (Vector2{16777215, 4095}));

    // Material and packed coordinates have to go together, or an ordinary material would read
    // packed numbers as texture positions.
    graphic->Get<AnimateSpriteShine>()->SetEnabled(false);
    graphic->BuildMesh(mesh);
    EXPECT_EQ(mesh.Vertices[2].Uv0, (Vector2{1, 1}));
    EXPECT_FALSE(graphic->GetMaterial());
}

TEST_F(Shines, APeriodNoLongerThanTheSweepNeverSweeps)
{
    Make("Behaviour { type: 'AnimateSpriteShine'; property real shineTimer: 0.75 }");
    Advance(2);
    EXPECT_EQ(Read("_ShinePercent"), -0.25f);
}

TEST_F(Shines, AMeshFadesInHoldsAndFadesOut)
{
    Make("Behaviour { type: 'MeshGraphic' } Behaviour { type: 'AnimateMeshShine' }");
    Advance(8.06);
    EXPECT_LT(Read("_ShineIntensity"), 0.4);
    Advance(0.94);
    EXPECT_NEAR(Read("_ShinePos"), 0.5, 0.03);
    EXPECT_EQ(Read("_ShineIntensity"), 1);
    Advance(1.1);
    EXPECT_EQ(Read("_ShineIntensity"), 0);
}

TEST_F(Shines, PingPongTurnsBackAtItsEnd)
{
    Make(R"(Behaviour { type: "MeshGraphic" }
        Behaviour { type: "AnimateMeshShinePingPong"; property real shinePosistionOffset: 0.25 })");
    std::vector<float> seen;
    for (int frame = 0; frame < 100; ++frame) {
        Step();
        seen.push_back(Read("_ShinePos"));
    }
    EXPECT_NEAR(std::ranges::min(seen), -0.25, 0.02);
    EXPECT_NEAR(std::ranges::max(seen), 0.75, 0.02);
    // A turn at the end keeps neighbouring frames close, while a jump back to the start would show
    // as one large step.
    EXPECT_EQ(std::ranges::adjacent_find(seen, [](float a, float b) { return std::abs(a - b) > 0.03; }),
              seen.end());
}

} // namespace
} // namespace Tovrik
