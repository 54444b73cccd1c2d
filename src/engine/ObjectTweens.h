#pragma once

#include "engine/Handle.h"
#include "engine/Tween.h"

namespace Tovrik {

class SceneObject;

/// Ready-made tweens of a scene object. Each ends with the object and has it as its target.
Tween TweenPosition(Handle<SceneObject> object, Vector2 end, float seconds);
Tween TweenLocalPosition(Handle<SceneObject> object, Vector2 end, float seconds);
Tween TweenAnchoredPosition(Handle<SceneObject> object, Vector2 end, float seconds);
Tween TweenAnchoredX(Handle<SceneObject> object, float end, float seconds);
Tween TweenAnchoredY(Handle<SceneObject> object, float end, float seconds);
/// Moves it from where its template puts it; zero brings it home.
Tween TweenDisplacement(Handle<SceneObject> object, Vector2 end, float seconds);
Tween TweenAnchorMin(Handle<SceneObject> object, Vector2 end, float seconds);
Tween TweenAnchorMax(Handle<SceneObject> object, Vector2 end, float seconds);
Tween TweenSize(Handle<SceneObject> object, Vector2 end, float seconds);
Tween TweenScale(Handle<SceneObject> object, Vector2 end, float seconds);
Tween TweenScale(Handle<SceneObject> object, float end, float seconds);
Tween TweenRotation(Handle<SceneObject> object, float endDegrees, float seconds);
/// Fades the object together with everything below it.
Tween TweenFade(Handle<SceneObject> object, float endAlpha, float seconds);
/// Tweens a number among the item's QML properties.
Tween TweenProperty(Handle<SceneObject> object, std::string_view name, float end, float seconds);

/// Swells by `amount` and springs back to where it began. `vibrations` is swings a second;
/// `elasticity` (0 to 1) is how far it swings through to the other side.
Tween TweenPunchScale(Handle<SceneObject> object, Vector2 amount, float seconds, int vibrations = 10,
                      float elasticity = 1);

/// Rattles ever less and ends where it began. Each swing goes back the way the last one came, give or
/// take `randomness` degrees.
Tween TweenShakePosition(Handle<SceneObject> object, Vector2 strength, float seconds, int vibrations = 10,
                         float randomness = 90);
Tween TweenShakeRotation(Handle<SceneObject> object, float degrees, float seconds, int vibrations = 10,
                         float randomness = 90);

/// Kills the tweens whose target is the object.
void KillTweens(Handle<SceneObject> object);

} // namespace Tovrik
