#pragma once

#include "engine/Tween.h"
#include "engine/widgets/Image.h"

namespace Tovrik {

/// A nine-sliced sprite that fills from the left or from the bottom by cropping its slices, so that a bar's
/// rounded end is cut and not squeezed. A sprite without a border ignores the fill, and without a sprite it
/// is a plain rectangle. Attach it to an `Image`.
class QelSlicedFilledImage : public Image {
public:
    /// Below 1, a touch counts only where the sprite is at least this opaque.
    Setting<float> EventAlphaThreshold{this, "eventAlphaThreshold", 1};

    bool HasBorder() const { return OverrideSprite() && OverrideSprite()->HasBorder(); }
    /// The point is measured from the pivot.
    bool IsRaycastLocationValid(Vector2 local) const;

    Vector2 TextureSize() const override;

protected:
    void OnCreated() override;
    void OnPopulateMesh(VertexBuffer& buffer) override;
};

/// Tweens the fill to `end`, clamped, with the graphic as the tween's target.
Tween DOFillAmount(Handle<FilledGraphic> graphic, float end, float seconds);

} // namespace Tovrik
