/*
 * Checks what graphics draw by building their meshes and measuring the triangles, and covers
 * sprite loading, the picture cache on disk, materials and particles. The fixture registers two
 * SVG resources, one plain and one with a border, which several tests load by name. The cache test
 * depends on its order: a first drawing creates the file, which is then replaced and damaged to
 * see whether the next load uses it or draws afresh.
 */
#include "engine/Files.h"
#include "engine/Folders.h"
#include "engine/PackagedResources.h"
#include "engine/widgets/Material.h"
#include "engine/widgets/ParticleSystem.h"
#include "support/EngineFixture.h"

#include <zlib.h>

#include <fmt/format.h>
#include <numbers>

namespace Tovrik {
namespace {

struct Graphics : EngineFixture {
    Graphics()
    {
        // Only a view box is given here, so the sprite's size of 40 by 20 has to come from that.
        AddResource("plain.svg", R"(<svg viewBox="0 0 40 20"/>)");
        // The border lists left, top, right and bottom in that order.
        AddResource("frame.svg", R"(<svg width="40" height="40" data-border="10 4 6 8"/>)");
    }

    /// The area that the graphic's triangles cover.
    static float Area(Graphic& graphic)
    {
        VertexBuffer mesh;
        graphic.BuildMesh(mesh);
        float area = 0;
        // Every three indices form a triangle, whose area is half the cross product of two edges.
        // Overlapping triangles count twice, so a matching area also rules out parts drawn over
        // each other.
        for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
            const auto at = [&](int corner) { return mesh.Vertices[mesh.Indices[i + corner]].Position; };
            const Vector2 a = at(1) - at(0), b = at(2) - at(0);
            area += std::abs(a.X * b.Y - a.Y * b.X) / 2;
        }
        return area;
    }
};

TEST_F(Graphics, SpritesKnowTheirSizeAndBorderAndRefuseRubbish)
{
    EXPECT_EQ(Sprite::Load("plain")->Size(), (Vector2{40, 20}));
    EXPECT_EQ(Sprite::Load("frame")->Border(), (Insets{.Left = 10, .Bottom = 8, .Right = 6, .Top = 4}));
    // An svg element without any size is refused just like bytes that are no picture.
    for (const char* bytes : {"", "<html/>", "<svg/>", "\x89PNG broken"})
        EXPECT_THROW(Sprite::FromBytes(bytes), std::runtime_error) << bytes;

    LoadText("Image { source: 'nowhere' }");
    // A missing source named in a scene is reported as a problem and does not throw.
    EXPECT_EQ(TakeProblems().size(), 1u);
}

TEST_F(Graphics, ADrawnPictureIsKeptForLaterStartsUnlessItIsDamaged)
{
    // Opaque on the left half, clear on the right.
    constexpr std::string_view SVG =
        R"(<svg width="8" height="8"><rect width="4" height="8" fill="#f00"/></svg>)";
    // Positions are fractions of the sprite, so these fall in the middle of the red half and of
    // the clear half.
    constexpr Vector2 LEFT{0.25f, 0.5f}, RIGHT{0.75f, 0.5f};
    const auto drawn = [&] { return Sprite::FromBytes(SVG, "half"); };
    const auto keptFiles = [] {
        std::vector<std::filesystem::path> files;
        // The folder may not exist yet, and iterating over a missing one would throw.
        if (std::filesystem::exists(Folders::Cache() / "pictures"))
            for (const auto& entry : std::filesystem::directory_iterator(Folders::Cache() / "pictures"))
                files.push_back(entry.path());
        return files;
    };

    EXPECT_EQ(drawn()->AlphaAt(LEFT), 1);
    EXPECT_EQ(drawn()->AlphaAt(RIGHT), 0);
    const std::vector<std::filesystem::path> kept = keptFiles();
    ASSERT_EQ(kept.size(), 1u);
    const std::string whole = *Files::Read(kept[0]);
    // Four bytes for each of the 64 pixels make 256, and the checksum adds four.
    ASSERT_EQ(whole.size(), 8u * 8 * 4 + 4);

    // A later start takes the kept pixels: here a picture opaque all over, with its check.
    std::string opaque(std::size_t{8} * 8 * 4, '\xff');
    // The checksum covers the pixels alone, so it must be taken before its own bytes are appended,
    // lowest byte first.
    const std::uint32_t crc = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(opaque.data()), static_cast<uInt>(opaque.size())));
    for (int shift = 0; shift < 32; shift += 8)
        opaque.push_back(static_cast<char>((crc >> shift) & 0xff));
    Files::Write(kept[0], opaque);
    // The drawing is clear on the right, so an alpha of 1 can only come from the file.
    EXPECT_EQ(drawn()->AlphaAt(RIGHT), 1);

    // Pixels that fail their check, or a file cut short, are drawn again and kept anew.
    for (const std::string& damaged : {opaque.substr(0, 100), opaque.replace(10, 1, "\x01")}) {
        // The first damaged file is cut to 100 bytes. The second has its full length, but one
        // pixel byte no longer matches the checksum.
        Files::Write(kept[0], damaged);
        EXPECT_EQ(drawn()->AlphaAt(RIGHT), 0);
        EXPECT_EQ(Files::Read(kept[0]), whole);
    }
    // Redrawing replaces the damaged file and leaves no second one beside it.
    EXPECT_EQ(keptFiles().size(), 1u);
}

TEST_F(Graphics, EveryFillMethodShowsItsShare)
{
    for (const char* source : {"plain", "frame"}) {
        const auto image =
            LoadText(fmt::format("Image {{ width: 100; height: 100; source: '{}' }}", source))->Get<Image>();
        for (const FillMethod method : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial,
                                        FillMethod::FromRight, FillMethod::FromTop}) {
            image->SetFillMethod(method);
            for (const float amount : {0.0f, 0.125f, 0.5f, 0.875f, 1.0f}) {
                image->SetFillAmount(amount);
                // The full image covers 100 * 100, so an amount of 0.125 must leave 1250. The
                // bordered sprite shows that the cut also holds across its separate slices.
                EXPECT_NEAR(Area(*image), amount * 10000, 1) << source << ' ' << int(method) << ' ' << amount;
            }
        }
        // NaN fails every comparison, so an ordinary clamp could let it through.
        image->SetFillAmount(std::nanf(""));
        EXPECT_EQ(image->FillAmount(), 0);
    }
}

TEST_F(Graphics, AnImageKeepsItsProportionsOnRequest)
{
    const auto image =
        LoadText("Image { width: 100; height: 100; source: 'plain'; preserveAspect: true }")->Get<Image>();
    // A 2:1 picture in a square of 100 is limited by its width and becomes 100 by 50.
    EXPECT_NEAR(Area(*image), 100 * 50, 1);
    image->SetNativeSize();
    EXPECT_EQ(image->Object().Size(), (Vector2{40, 20}));
}

TEST_F(Graphics, ARoundedBoxCoversItsShapeOnce)
{
    // The radius of 99 is limited to half the height, 40, which leaves a straight part 120 wide
    // between two half circles. Outline, lip and highlight must not add area by overlapping the
    // fill.
    const auto box =
        LoadText("RoundedBox { width: 200; height: 80; radius: 99; outlineWidth: 4; lip: 8; highlight: 3 }");
    // Its soft edge reaches half a pixel further.
    EXPECT_NEAR(Area(*box->Get<Graphic>()), 120 * 81 + std::numbers::pi * 40.5 * 40.5, 60);
}

TEST_F(Graphics, MaterialsHaveDefaultsAndIndependentCopies)
{
    AddResource("Glint.json", R"({"Shader": "UI/SpriteShine", "Values": {"_ShineColor": "#FF000080"}})");
    const auto shared = PackagedResources::Load<Material>("Glint");
    const auto copy = shared->Copy();
    copy->SetFloat("_ShinePercent", 1);
    // The resource does not set this value, so the shared material still answers with the shader's
    // default after its copy has changed.
    EXPECT_EQ(shared->GetFloat("_ShinePercent"), -0.25f);
    EXPECT_EQ(copy->GetColor("_ShineColor").ToHex(), "FF000080");
    EXPECT_THROW(Material::Create("UI/Nothing"), std::runtime_error);
}

TEST_F(Graphics, ParticlesAreEmittedAtTheirRateAndDie)
{
    const auto particles =
        LoadText("Particles { burst: 5; rate: 10; duration: 1; looping: false; life: 2; variation: 0 }")
            ->Get<ParticleSystem>();
    Advance(1.5);
    // The burst of 5 plus 10 over one second gives 15. All are still alive at 1.5 s, because each
    // lives for 2 s.
    EXPECT_NEAR(particles->ParticleCount(), 15, 1);
    EXPECT_FALSE(particles->IsPlaying());
    Advance(1.6);
    // The last particles appear at about 1 s and so are gone by 3.1 s.
    EXPECT_EQ(particles->ParticleCount(), 0);
}

} // namespace
} // namespace Tovrik
