#include "engine/widgets/Material.h"
#include "support/EngineFixture.h"
#include "ui/effects/EffectsModule.h"
#include "ui/theme/ThemeAssets.h"
#include "ui/widgets/QelAnimatedSpriteImage.h"
#include "ui/widgets/QelIrisWipeImage.h"
#include "ui/widgets/TriColorGraphics.h"

#include <fmt/format.h>

namespace Tovrik {
namespace {

struct CustomGraphics : EngineFixture {
    CustomGraphics()
    {
        RegisterEffectComponents();
        AddResource("plain.svg", R"(<svg width="40" height="40"/>)");
        AddResource("pill.svg",
                    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 80 80" data-border="20 20 40 20">
            <rect width="80" height="80" rx="20"/></svg>)");
    }

    template <class T>
    Handle<T> Make(std::string_view item, std::string_view properties)
    {
        return LoadText(fmt::format("{} {{ {}; Behaviour {{ type: '{}' }} }}", item, properties,
                                    Detail::ClassName(typeid(T))))
            ->template Get<T>();
    }

    static VertexBuffer MeshOf(Graphic& graphic)
    {
        VertexBuffer mesh;
        graphic.BuildMesh(mesh);
        return mesh;
    }
};

TEST_F(CustomGraphics, AFillCropsSlicesAndTheirPicturesAlike)
{
    struct Case {
        FillMethod Method;
        float Amount;
        std::size_t Quads;
        /// The upper right corner of the first quad, which is the furthest.
        Vector2 Corner, Uv;
    };
    const auto bar = Make<QelSlicedFilledImage>("Image", "width: 200; height: 100; source: 'pill'");
    for (const Case& c : {Case{FillMethod::Horizontal, 1.5f, 9, {100, 50}, {1, 1}},
                          Case{FillMethod::Horizontal, 0.05f, 3, {-90, 50}, {0.125f, 1}},
                          Case{FillMethod::Horizontal, 0.45f, 6, {-10, 50}, {0.375f, 1}},
                          Case{FillMethod::Vertical, 0.9f, 9, {100, 40}, {1, 0.875f}}}) {
        bar->SetFillMethod(c.Method);
        bar->SetFillAmount(c.Amount);
        const VertexBuffer mesh = MeshOf(*bar);
        ASSERT_EQ(mesh.Vertices.size(), 4 * c.Quads) << c.Amount;
        EXPECT_LT((mesh.Vertices[2].Position - c.Corner).Length(), 1e-3) << c.Amount;
        EXPECT_LT((mesh.Vertices[2].Uv0 - c.Uv).Length(), 1e-4) << c.Amount;
    }

    bar->SetFillAmount(0);
    EXPECT_TRUE(MeshOf(*bar).Vertices.empty());
    for (const auto& sprite : {Sprite::Load("plain"), std::shared_ptr<Sprite>()}) {
        bar->SetSprite(sprite);
        EXPECT_EQ(MeshOf(*bar).Vertices.at(2).Position, (Vector2{100, 50}));
    }
}

TEST_F(CustomGraphics, BordersShrinkInANarrowBoxWhateverItsPivot)
{
    const auto bar = Make<QelSlicedFilledImage>("Image", "width: 30; height: 100; source: 'pill'");
    for (const float pivot : {0.0f, 0.5f, 1.0f}) {
        bar->Object().SetPivot({pivot, 0.5f});
        const Vertex rightCap = MeshOf(*bar).Vertices.at(0);
        EXPECT_FLOAT_EQ(rightCap.Position.X, 10 - 30 * pivot);
        EXPECT_FLOAT_EQ(rightCap.Uv0.X, 0.5f);
    }
}

TEST_F(CustomGraphics, ATouchNeedsOpacityOnlyBelowTheDefaultThreshold)
{
    const auto bar = Make<QelSlicedFilledImage>(
        "Image",
        "anchors.centerIn: parent; width: 400; height: 100; source: 'pill'; property bool blocksInput: true");
    EXPECT_TRUE(Input::ObjectAt({199, 49}));
    bar->EventAlphaThreshold = 0.5f;
    EXPECT_FALSE(Input::ObjectAt({199, 49}));
    EXPECT_TRUE(Input::ObjectAt({100, 48}));
}

TEST_F(CustomGraphics, AFillTweenIsClampedAndKnownByItsImage)
{
    const auto bar = Make<QelSlicedFilledImage>("Image", "fillAmount: 0");
    DOFillAmount(bar, 3, 1).SetEase(Ease::Linear);
    Advance(0.5);
    Tweens::Kill(bar.Get());
    Advance(0.5);
    EXPECT_NEAR(bar->FillAmount(), 0.5, 0.03);
}

TEST_F(CustomGraphics, EveryVertexCarriesTheThreeTones)
{
    const auto image = Make<QelSlicedFilledTriColorImage>("Image", "width: 200; height: 100; source: 'pill'");
    ITriColorPropertyProvider::Of(image)->SetColorsFromTheme(
        {Color::Black(), {1, 0, 0, 1}, Color::FromBytes(1, 2, 3, 4), 0.25f, 0.75f});
    const VertexBuffer mesh = MeshOf(*image);
    ASSERT_EQ(mesh.Vertices.size(), 36u);
    for (const Vertex& vertex : mesh.Vertices) {
        EXPECT_EQ(vertex.Color, Color::Black());
        EXPECT_EQ(vertex.Uv1, (Vector2{255000, 255}));
        EXPECT_EQ(vertex.Uv2, (Vector2{1002, 3004}));
        EXPECT_EQ(vertex.Uv3, (Vector2{0.25f, 0.75f}));
    }
}

TEST_F(CustomGraphics, AHiddenAnimationPlaysOnceWhenItIsShown)
{
    const auto animation = Make<QelAnimatedSpriteImage>("Image", "visible: false");
    const std::shared_ptr<Material> material = animation->GetMaterial();
    animation->Play();
    Advance(1);
    EXPECT_LT(material->GetFloat("_StartTime"), 0);

    const float shownAt = Material::Time();
    for (const bool active : {true, false, true}) {
        animation->SetActive(active);
        Advance(1);
    }
    EXPECT_FLOAT_EQ(material->GetFloat("_StartTime"), shownAt);

    animation->SetTextureTheme({Sprite::Load("plain"), Sprite::Load("pill"), 7});
    EXPECT_EQ(material->GetFloat("_NumFrames"), 7);
    EXPECT_EQ(material->GetTexture("_AlphasTex"), Sprite::Load("pill"));
}

TEST_F(CustomGraphics, AMeshIsCentredAndScaledByTheShorterSide)
{
    AddResource("Wedge.json",
                R"({"Positions": [4, 4, 6, 4, 5, 6], "Colors": ["#FF0000"], "Triangles": [0, 1, 2]})");
    const auto graphic = Make<MeshGraphic>(
        "Graphic",
        "width: 200; height: 100; transformOrigin: Item.BottomLeft; property string mesh: 'Wedge'");
    const VertexBuffer mesh = MeshOf(*graphic);
    ASSERT_EQ(mesh.Indices.size(), 3u);
    EXPECT_EQ(mesh.Vertices[0].Position, (Vector2{50, 0}));
    EXPECT_EQ(mesh.Vertices[2].Position, (Vector2{100, 100}));
    EXPECT_EQ(mesh.Vertices[0].Color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(mesh.Vertices[2].Color, Color::Black());
}

TEST_F(CustomGraphics, TheIrisFinishesOneShowBeforeTheNext)
{
    const auto iris = Make<QelIrisWipeImage>("Graphic", "anchors.fill: parent");
    const auto scale = [&] { return iris->MaterialInstance()->GetFloat("_Scale"); };
    std::string calls;
    iris->Show([&] { calls += "1"; });
    Advance(0.2);
    EXPECT_NEAR(scale(), 0.875, 0.04);
    iris->Show([&] { calls += "2"; }, 0.5f);
    EXPECT_EQ(calls, "1");
    EXPECT_EQ(scale(), 1);
    Advance(0.8);
    EXPECT_EQ(calls, "1");
    EXPECT_EQ(scale(), 0);

    iris->Hide([&] { calls += "h"; }, 0.5f);
    Advance(0.4);
    EXPECT_EQ(scale(), 0);
    Advance(0.6);
    EXPECT_EQ(calls, "12h");
    EXPECT_EQ(scale(), 1);
}

} // namespace
} // namespace Tovrik
