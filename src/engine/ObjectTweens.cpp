/*
 * Builds tweens that read and write one quantity of a scene object through a getter and setter
 * pair. Plain tweens go through `Animate`, which gives the pair and an end value to `Tweens::To`;
 * punches and shakes go through `Oscillate`, which works out a list of offsets up front and
 * follows it as a path. Both tie the tween to the object's lifetime and make the object its
 * target, the pointer by which `KillTweens` finds it. The handle is dereferenced while the tween
 * is built, so it must refer to an object at the call.
 */
#include "engine/ObjectTweens.h"

#include <numbers>

#include "engine/EngineRandom.h"
#include "engine/SceneObject.h"

namespace Tovrik {
namespace {

/// One quantity of a scene object.
template <class T>
struct Access {
    // A `std::function` whose first parameter is the object can hold a member function pointer, so
    // callers may give `&Box::Size` as well as a lambda.
    std::function<T(SceneObject&)> Get;
    std::function<void(SceneObject&, T)> Set;
};

void SetScale(SceneObject& object, Vector2 scale)
{
    object.SetScale(scale);
}

template <class T>
Tween Animate(const Handle<SceneObject>& object, Access<T> access, T end, float seconds)
{
    // The lambdas copy the handle and the accessors, since they run after this call has returned.
    return Tweens::To(
               object->Lifetime(), [=] { return access.Get(*object); },
               [=](T value) { access.Set(*object, value); }, end, seconds)
        .SetTarget(object.Get());
}

// Each write reads the whole position again and changes one axis, so tweens of X and Y can run
// side by side: at (3, 8), writing 5 to X gives (5, 8).
Access<float> AnchoredAxis(float Vector2::*axis)
{
    return {[axis](SceneObject& object) { return object.AnchoredPosition().*axis; },
            [axis](SceneObject& object, float value) {
                Vector2 position = object.AnchoredPosition();
                position.*axis = value;
                object.SetAnchoredPosition(position);
            }};
}

/// Swings from the start value through the offsets that `swing` gives, each weaker than the last, and
/// back to the start value.
template <class T, class Swing>
Tween Oscillate(const Handle<SceneObject>& object, Access<T> access, float seconds, int vibrations,
                Swing swing)
{
    // The cap is applied before the conversion to int, so a huge product cannot overflow it.
    constexpr float MAX_LEGS = 1000;
    const float wanted = std::min(static_cast<float>(vibrations) * seconds, MAX_LEGS);
    // At least two legs, one out and one back: 10 vibrations over 0.5 seconds make 5 legs, over
    // 0.1 seconds 2 rather than 1.
    const int legs = wanted > 2 ? static_cast<int>(wanted) : 2;
    // Holds `legs` + 1 entries, with zero at both ends. With 5 legs the swings between are
    // weighted 1, 0.8, 0.6 and 0.4.
    std::vector<T> offsets{T{}};
    for (int i = 0; i < legs - 1; ++i)
        offsets.push_back(swing(i) * (1 - static_cast<float>(i) / static_cast<float>(legs)));
    offsets.push_back(T{});

    // The start value is read when `begin` is called, not when the tween is built.
    const auto begin = [=](bool) {
        return TweenPath{[=, start = access.Get(*object)](float t) {
            const float position = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(legs);
            // At `t` = 1 the position equals `legs`; without the limit `leg + 1` would index past
            // the last offset. With 5 legs, `t` = 0.5 is position 2.5, halfway from `offsets[2]`
            // to `offsets[3]`.
            const int leg = std::min(static_cast<int>(position), legs - 1);
            const float blend =
                EaseValue(leg == 0 ? Ease::OutQuad : Ease::InOutSine, position - static_cast<float>(leg));
            access.Set(*object, start + (offsets[leg] * (1 - blend) + offsets[leg + 1] * blend));
        }};
    };
    // Each leg is eased on its own, so the overall progress stays linear and the legs last equally
    // long.
    return Tweens::Along(object->Lifetime(), seconds, begin).SetEase(Ease::Linear).SetTarget(object.Get());
}

/// The direction of a shake's swing: to and fro along `degrees`, give or take `randomness`.
Vector2 ShakeDirection(float degrees, int swing, float randomness)
{
    // Odd swings turn by 180 degrees: 45 becomes 225 on swing 1, and a randomness of 90 spreads
    // that over 135 to 315.
    degrees += static_cast<float>(swing % 2 * 180) + EngineRandom::Range(-randomness, randomness);
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {std::cos(radians), std::sin(radians)};
}

} // namespace

Tween TweenPosition(Handle<SceneObject> object, Vector2 end, float seconds)
{
    return Animate<Vector2>(object, {&Box::Position, &Box::SetPosition}, end, seconds);
}

Tween TweenLocalPosition(Handle<SceneObject> object, Vector2 end, float seconds)
{
    return Animate<Vector2>(object, {&Box::LocalPosition, &Box::SetLocalPosition}, end, seconds);
}

Tween TweenAnchoredPosition(Handle<SceneObject> object, Vector2 end, float seconds)
{
    return Animate<Vector2>(object, {&Box::AnchoredPosition, &Box::SetAnchoredPosition}, end, seconds);
}

Tween TweenDisplacement(Handle<SceneObject> object, Vector2 end, float seconds)
{
    return Animate<Vector2>(object, {&Box::Displacement, &Box::SetDisplacement}, end, seconds);
}

Tween TweenAnchorMin(Handle<SceneObject> object, Vector2 end, float seconds)
{
    return Animate<Vector2>(object, {&Box::AnchorMin, &Box::SetAnchorMin}, end, seconds);
}

Tween TweenAnchorMax(Handle<SceneObject> object, Vector2 end, float seconds)
{
    return Animate<Vector2>(object, {&Box::AnchorMax, &Box::SetAnchorMax}, end, seconds);
}

Tween TweenSize(Handle<SceneObject> object, Vector2 end, float seconds)
{
    return Animate<Vector2>(object, {&Box::Size, &Box::SetSize}, end, seconds);
}

Tween TweenAnchoredX(Handle<SceneObject> object, float end, float seconds)
{
    return Animate<float>(object, AnchoredAxis(&Vector2::X), end, seconds);
}

Tween TweenAnchoredY(Handle<SceneObject> object, float end, float seconds)
{
    return Animate<float>(object, AnchoredAxis(&Vector2::Y), end, seconds);
}

Tween TweenScale(Handle<SceneObject> object, Vector2 end, float seconds)
{
    return Animate<Vector2>(object, {&Box::Scale, SetScale}, end, seconds);
}

Tween TweenScale(Handle<SceneObject> object, float end, float seconds)
{
    return TweenScale(object, Vector2{end, end}, seconds);
}

Tween TweenRotation(Handle<SceneObject> object, float endDegrees, float seconds)
{
    return Animate<float>(object, {&Box::Rotation, &Box::SetRotation}, endDegrees, seconds);
}

Tween TweenFade(Handle<SceneObject> object, float endAlpha, float seconds)
{
    return Animate<float>(object, {&SceneObject::GroupAlpha, &SceneObject::SetGroupAlpha}, endAlpha, seconds);
}

Tween TweenProperty(Handle<SceneObject> object, std::string_view name, float end, float seconds)
{
    // The lambdas outlive the call, and the view may not, so they keep a string of their own.
    const std::string property(name);
    return Animate<float>(
        object,
        {[property](SceneObject& item) { return item.Property(property).As<float>(); },
         [property](SceneObject& item, float value) { item.SetProperty(property, double{value}); }},
        end, seconds);
}

Tween TweenPunchScale(Handle<SceneObject> object, Vector2 amount, float seconds, int vibrations,
                      float elasticity)
{
    // Even swings go the full way and odd ones back by `elasticity`. An amount of 0.2 with
    // elasticity 0.5 and 5 legs gives 0.2, -0.08, 0.12, -0.04, then 0.
    return Oscillate<Vector2>(object, {&Box::Scale, SetScale}, seconds, vibrations,
                              [=](int swing) { return swing % 2 == 0 ? amount : amount * -elasticity; });
}

// The random directions are drawn while `Oscillate` fills its list, so they are settled before the
// tween moves anything.
Tween TweenShakePosition(Handle<SceneObject> object, Vector2 strength, float seconds, int vibrations,
                         float randomness)
{
    // The main line of the shake is the diagonal, so that both strengths have their say.
    return Oscillate<Vector2>(object, {&Box::Displacement, &Box::SetDisplacement}, seconds, vibrations,
                              [=](int swing) { return strength * ShakeDirection(45, swing, randomness); });
}

Tween TweenShakeRotation(Handle<SceneObject> object, float degrees, float seconds, int vibrations,
                         float randomness)
{
    // The cosine scales the angle, so a swing never exceeds `degrees`: 10 degrees with a random
    // turn of 60 swings by 5. Up to a randomness of 90 the sides still alternate.
    return Oscillate<float>(object, {&Box::Rotation, &Box::SetRotation}, seconds, vibrations,
                            [=](int swing) { return degrees * ShakeDirection(0, swing, randomness).X; });
}

void KillTweens(Handle<SceneObject> object)
{
    Tweens::Kill(object.Get());
}

} // namespace Tovrik
