/*
 * Wraps getters and setters of graphics and materials into tweens bound to a lifetime. The
 * graphic's own lifetime serves for graphics; for a material, the caller must supply one.
 */
#pragma once

#include "engine/Tween.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Material.h"

// Ready-made tweens of graphics and materials. Each has what it changes as its target.

namespace Tovrik {

inline Tween TweenColor(Handle<Graphic> graphic, Color end, float seconds)
{
    // The setter writes all four channels, so a TweenAlpha running on the same graphic would have
    // its alpha overwritten.
    return Tweens::To(
               graphic->Lifetime(), [=] { return graphic->GetColor(); },
               [=](Color color) { graphic->SetColor(color); }, end, seconds)
        .SetTarget(graphic.Get());
}

inline Tween TweenAlpha(Handle<Graphic> graphic, float end, float seconds)
{
    // SetAlpha reads the current colour and replaces only its alpha, so the other channels may
    // change meanwhile.
    return Tweens::To(
               graphic->Lifetime(), [=] { return graphic->Alpha(); },
               [=](float alpha) { graphic->SetAlpha(alpha); }, end, seconds)
        .SetTarget(graphic.Get());
}

inline Tween TweenMaterial(Lifetime& lifetime, std::shared_ptr<Material> material, std::string property,
                           float end, float seconds)
{
    // The lambdas share ownership of the material, while the target is only its bare address.
    // Every graphic that uses this material changes with it.
    return Tweens::To(
               lifetime, [=] { return material->GetFloat(property); },
               [=](float value) { material->SetFloat(property, value); }, end, seconds)
        .SetTarget(material.get());
}

inline Tween TweenMaterial(Lifetime& lifetime, std::shared_ptr<Material> material, std::string property,
                           Color end, float seconds)
{
    return Tweens::To(
               lifetime, [=] { return material->GetColor(property); },
               [=](Color color) { material->SetColor(property, color); }, end, seconds)
        .SetTarget(material.get());
}

} // namespace Tovrik
