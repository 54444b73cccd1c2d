/*
 * Moves a band of light by writing shader properties on a private copy of a graphic's material, so
 * other users of the original are unaffected. The sprite shine also packs each vertex's place
 * along the sweep into its texture coordinates, which its shader needs. Two of the shines run on a
 * repeating timer whose ticks start tweens; the third works out its position from the clock on
 * each update. The copy must exist before anything moves the band, so creation or start makes it
 * first, and the mesh shines treat a null copy as switched off.
 */
#include "ui/effects/Shine.h"

#include "core/logging/QelLogger.h"
#include "engine/Clock.h"
#include "engine/widgets/GraphicTweens.h"
#include "runtime/Scheduler.h"
#include "ui/effects/ShineMath.h"
#include "ui/widgets/MeshGraphic.h"
#include "ui/widgets/QelButton.h"

namespace Tovrik {
namespace {

constexpr const char* SHINE_PERCENT = "_ShinePercent";
constexpr const char* SHINE_POS = "_ShinePos";
constexpr const char* SHINE_INTENSITY = "_ShineIntensity";
constexpr float DEGREES_TO_RADIANS = 0.017453292f;

/// A copy of `material` that can shine: it keeps its shader if that has `property`, and else takes `shader`.
std::shared_ptr<Material> ShiningCopy(const std::shared_ptr<Material>& material, const char* property,
                                      const char* shader)
{
    // With no material to copy, a new one is made from the fallback shader.
    return material ? material->Copy(material->HasProperty(property) ? "" : shader)
                    : Material::Create(shader);
}

/// Sweeps each period, unless one sweep would run into the next.
template <class Shine>
Subscription Repeat(Shine& shine, float duration, float period)
{
    // The test is strict: 0.75 s every 4 s repeats, while 4 s every 4 s is refused with an error.
    // The empty subscription returned then lets callers dispose of it or attach it as usual, and
    // no sweep comes.
    if (duration < period)
        return Scheduler::Interval(TimeSpan::FromSeconds(period)).Subscribe([self = Handle(shine)] {
            // The timer may outlive the shine, so it holds a handle and checks it at each tick.
            if (self)
                self->AnimateShine();
        });
    QelLogger::GetLogger<Shine>().Error("Shine Timer is less than shine duration");
    return {};
}

} // namespace

void AnimateSpriteShine::SetShining(bool shining)
{
    // Asking for the state it is already in changes nothing. A button going from Normal to
    // Highlighted to Pressed therefore keeps the running timer instead of starting the wait again.
    if (std::exchange(isShining, shining) == shining)
        return;
    if (shining) {
        shineDisposable = Repeat(*this, shineDuration, shineTimer);
    } else {
        // Disposing of the timer stops later sweeps but not one under way, which is why the band
        // is parked too.
        shineDisposable.Dispose();
        Park();
    }
}

void AnimateSpriteShine::OnButtonState(ButtonState buttonState)
{
    switch (buttonState) {
    case ButtonState::Normal:
    case ButtonState::Highlighted:
    case ButtonState::Pressed: return SetShining(true);
    case ButtonState::Disabled: return SetShining(false);
    }
    throw std::out_of_range("buttonState");
}

void AnimateSpriteShine::AnimateShine()
{
    // The tween is given only an end, so the band must be put back at its start first. With the
    // defaults it then runs from -0.25 to 1.25 in 0.75 s, beginning and ending outside the box.
    Park();
    sweep = TweenMaterial(Lifetime(), transientMaterial, SHINE_PERCENT, *maxShinePosition, shineDuration)
                .SetEase(Ease::Linear);
}

void AnimateSpriteShine::ModifyMesh(VertexBuffer& buffer)
{
    // An empty box would mean dividing by zero below, so nothing is drawn for it.
    const Rect box = graphic->LocalRect();
    if (box.Width <= 0 || box.Height <= 0)
        return buffer.Clear();
    const float angle = rotation * DEGREES_TO_RADIANS;
    // Scaling the cosine by the box's proportions allows for the map to the unit square, which
    // stretches the two axes differently. The result is brought back to length 1, since the matrix
    // expects a cosine and a sine. At 160 degrees a 200 by 100 box gives about (-0.47, 0.34), then
    // (-0.81, 0.59).
    Vector2 direction{std::cos(angle) * box.Height / box.Width, std::sin(angle)};
    direction = direction / direction.Length();
    const Matrix2X3 toSweep(box, direction.X, direction.Y);
    // The original texture coordinates share the first channel, and the position along the sweep
    // goes into the second. Both are computed before the assignment, so the old values are still
    // there to read. Packing clamps to 0 to 1, so coordinates outside that range are lost.
    for (Vertex& vertex : buffer.Vertices)
        vertex.Uv0 = {FloatPackerUtils::ToFloat(vertex.Uv0.X, vertex.Uv0.Y),
                      FloatPackerUtils::ToFloat((toSweep * vertex.Position).Y, 0)};
}

void AnimateSpriteShine::OnCreated()
{
    const Handle<Selectable> control = Get<Selectable>();
    graphic = control ? control->TargetGraphic() : Require<Graphic>();
    plainMaterial = graphic->GetMaterial();
    // The copy has to be made before parking and before shining starts, as both work on it.
    transientMaterial = ShiningCopy(plainMaterial, SHINE_PERCENT, "UI/SpriteShine");
    graphic->AddMeshModifier(*this);
    Park();
    // Shining starts before the button is observed, so a disabled state reported later can still
    // switch it off.
    SetShining(true);
    if (const Handle<QelButton> button = handleQelButton ? Object().GetInParents<QelButton>() : nullptr)
        button->CurrentButtonState()
            .Subscribe([this](ButtonState state) { OnButtonState(state); })
            .AddTo(Lifetime());
}

// The shine's shader only understands the mesh that the shine has modified, so the two come and go together.

void AnimateSpriteShine::OnEnable()
{
    graphic->SetMaterial(transientMaterial);
}

void AnimateSpriteShine::OnDisable()
{
    // A plain material with the shine property would also need the modified mesh, so it is not put
    // back, and null is set in its place. The graphic may already be gone at this point.
    if (graphic)
        graphic->SetMaterial(plainMaterial && plainMaterial->HasProperty(SHINE_PERCENT) ? nullptr
                                                                                        : plainMaterial);
}

void AnimateSpriteShine::Park()
{
    // The tween is stopped first, or it would overwrite the starting position on its next step.
    sweep.Kill();
    transientMaterial->SetFloat(SHINE_PERCENT, minShinePosition);
}

void MeshShine::Destroy()
{
    // The exchange makes a second call, or one before the start, do nothing. The null it leaves is
    // what the sweeps and updates check.
    if (std::exchange(transientMaterial, nullptr))
        Require<MeshGraphic>()->SetMaterial(plainMaterial);
}

void MeshShine::Start()
{
    const Handle<MeshGraphic> graphic = Require<MeshGraphic>();
    plainMaterial = graphic->GetMaterial();
    transientMaterial = ShiningCopy(plainMaterial, SHINE_POS, "UI/MeshShine");
    graphic->SetMaterial(transientMaterial);
}

void AnimateMeshShine::AnimateShine()
{
    // The timer goes on ticking after the private material is dropped, so its ticks must do
    // nothing then.
    if (!transientMaterial)
        return;
    // The last sweep left the band at its end, so it goes back to 0 and goes dark before setting
    // off again.
    if (transientMaterial->GetFloat(SHINE_POS) != 0) {
        transientMaterial->SetFloat(SHINE_POS, 0);
        transientMaterial->SetFloat(SHINE_INTENSITY, 0);
    }
    const auto tween = [this](const char* property, float end, float seconds) {
        return TweenMaterial(Lifetime(), transientMaterial, property, end, seconds);
    };
    tween(SHINE_POS, maxShinePosition, shineDuration).SetEase(Ease::Linear);
    // The fades run alongside the movement. By default 0.6 s in, 1.1 s held and 0.3 s out fill the
    // 2 s sweep. If the fades together are longer than the sweep, the hold is 0 and the light
    // outlasts the movement.
    Sequence(Lifetime())
        .Append(tween(SHINE_INTENSITY, shineIntensity, intensityFadeInDuration))
        .AppendInterval(std::max(shineDuration - intensityFadeOutDuration - intensityFadeInDuration, 0.0f))
        .Append(tween(SHINE_INTENSITY, 0, intensityFadeOutDuration));
}

void AnimateMeshShine::Start()
{
    // The base makes the private material, so it starts before the timer.
    MeshShine::Start();
    Repeat(*this, shineDuration, static_cast<float>(*shineTimer)).AddTo(Lifetime());
}

void AnimateMeshShinePingPong::Update()
{
    // A triangle wave at one unit per second: with a length of 1, the times 0, 0.5, 1 and 1.5 give
    // 0, 0.5, 1 and 0.5. A length of 0 or less holds the position at 0, as the remainder by zero
    // is not a number. The offset is taken off afterwards and shifts the whole path.
    const double length = *maxShinePosition;
    const double position =
        length > 0 ? length - std::abs(std::fmod(Clock::Seconds(), 2 * length) - length) : 0;
    if (transientMaterial)
        transientMaterial->SetFloat(SHINE_POS, static_cast<float>(position) - shinePosistionOffset);
}

} // namespace Tovrik
