#pragma once

#include "engine/Component.h"

#include <memory>

namespace Tovrik {

class Label;
class Material;

/// Makes the colour-tagged words of its object's label take on their colour and hop in a wave, as
/// `TaggedColorAmount` goes from 0 to 1. The label and its inline sprites get materials of their own.
class RichTextAnimatedColor final : public Component {
public:
    static constexpr const char* SHADER_NAME = "RichText/Mobile/DistanceField ColorBounce";
    static constexpr const char* SPRITE_SHADER_NAME = "RichText/Sprite ColorBounce";

    Setting<float> TaggedColorAmount{this, "taggedColorAmount", 0};
    Setting<float> BounceHeight{this, "bounceHeight", 6};
    Setting<float> BounceSpeed{this, "bounceSpeed", 3};

private:
    void OnCreated() override;
    void LateUpdate() override;
    void OnDestroy() override;

    Handle<Label> label;
    std::shared_ptr<Material> material;
    std::shared_ptr<Material> spriteMaterial;
};

} // namespace Tovrik
