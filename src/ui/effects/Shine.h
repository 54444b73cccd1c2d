#pragma once

#include "engine/Tween.h"
#include "engine/widgets/Graphic.h"

namespace Tovrik {

enum class ButtonState;

/// Sweeps a band of light across the image or rounded box on its object, every few seconds; on a button,
/// across its target graphic. It rests while the `QelButton` that it is on or in is disabled.
class AnimateSpriteShine final : public Component, public IMeshModifier {
public:
    /// The first sweep comes one period after it is switched on.
    void SetShining(bool shining);
    void OnButtonState(ButtonState buttonState);
    void AnimateShine();

    /// Tells the shader where each vertex lies along the sweep.
    void ModifyMesh(VertexBuffer& buffer) override;

protected:
    void OnCreated() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Park();

    /// The direction of the sweep, in degrees.
    Setting<float> rotation{this, "rotation", 160};
    Setting<float> minShinePosition{this, "minShinePosition", -0.25f};
    Setting<float> maxShinePosition{this, "maxShinePosition", 1.25f};
    Setting<float> shineDuration{this, "shineDuration", 0.75f};
    Setting<float> shineTimer{this, "shineTimer", 4};
    Setting<bool> handleQelButton{this, "handleQelButton", true};

    Handle<Graphic> graphic;
    std::shared_ptr<Material> plainMaterial;
    std::shared_ptr<Material> transientMaterial;
    bool isShining = false;
    Tween sweep;
    Subscription shineDisposable;
};

/// What the shines of a `MeshGraphic` share: a private copy of its material.
class MeshShine : public Component {
public:
    /// Forgets the private material, which ends the shine.
    void Destroy();

protected:
    void Start() override;

    Setting<float> maxShinePosition{this, "maxShinePosition", 1};
    std::shared_ptr<Material> transientMaterial;

private:
    std::shared_ptr<Material> plainMaterial;
};

/// Sweeps a band of light across a mesh every few seconds, fading it in and out on its way.
class AnimateMeshShine final : public MeshShine {
public:
    void AnimateShine();

protected:
    void Start() override;

private:
    Setting<float> shineDuration{this, "shineDuration", 2};
    Setting<int> shineTimer{this, "shineTimer", 4};
    Setting<float> intensityFadeInDuration{this, "intensityFadeInDuration", 0.6f};
    Setting<float> intensityFadeOutDuration{this, "intensityFadeOutDuration", 0.3f};
    Setting<float> shineIntensity{this, "shineIntensity", 1};
};

/// Moves a band of light to and fro across a mesh, without a pause.
class AnimateMeshShinePingPong final : public MeshShine {
protected:
    void Update() override;

private:
    Setting<float> shinePosistionOffset{this, "shinePosistionOffset"};
};

} // namespace Tovrik
