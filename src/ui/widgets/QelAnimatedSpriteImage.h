#pragma once

#include "engine/widgets/Image.h"

namespace Tovrik {

struct ThemedAnimatedSpriteColor;
struct ThemedAnimatedSpriteTexture;

/// Plays a sheet of frames. The shader works out the frame from the time at which it was told to play, so
/// the component keeps no frame state. Attach it to an `Image` whose sprite is the sheet.
///
/// After changing a field, call `CopyPropertiesToMaterial`.
class QelAnimatedSpriteImage final : public Image {
public:
    static constexpr const char* SHADER_NAME = "Kessaly/QelAnimatedSprite";

    /// The sheet of the frames' shapes; without one the sprite's own alpha serves. In a template it is a
    /// resource path, `property string alphas`.
    std::shared_ptr<Sprite> Alphas;
    Setting<float> ContrastBoost{this, "contrastBoost"};
    Setting<int> TotalFrames{this, "totalFrames", 16};
    Setting<int> Columns{this, "columns", 4};
    Setting<int> Rows{this, "rows", 4};
    Setting<int> Fps{this, "fps", 24};
    /// 0 plays for ever.
    Setting<int> NumLoops{this, "numLoops", 1};
    Setting<bool> CrossFade{this, "crossFade"};
    Setting<bool> HideOnComplete{this, "hideOnComplete", true};
    Setting<float> GlowBoost{this, "glowBoost"};
    Setting<Color> GlowColor{this, "glowColor", Color::Clear()};
    Setting<bool> PlayOnStart{this, "playOnStart"};

    /// Plays from the first frame: now, or when it is next enabled.
    void Play();
    /// The time is that of `Material::Time`.
    void PlayFromStartTime(float startTime);

    void SetColorTheme(const ThemedAnimatedSpriteColor& theme);
    void SetTextureTheme(const ThemedAnimatedSpriteTexture& theme);
    void CopyPropertiesToMaterial();

    Vector2 TextureSize() const override;

protected:
    void OnCreated() override;
    void OnEnable() override;
    void Start() override;
    void OnPopulateMesh(VertexBuffer& buffer) override;

private:
    /// It always draws with its own material, whatever else it has been given.
    Material& OwnMaterial();

    Setting<std::string> alphasPath{this, "alphas"};
    bool playOnEnable = false;
    std::shared_ptr<Material> transientMaterial;
};

} // namespace Tovrik
