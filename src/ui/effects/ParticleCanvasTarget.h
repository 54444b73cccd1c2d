#pragma once

#include "core/extensions/TemplateObjectPool.h"
#include "engine/Tween.h"
#include "engine/widgets/Label.h"
#include "ui/effects/FloatingGains.h"
#include "ui/theme/ThemeStyles.h"

#include <optional>
#include <string>

namespace Tovrik {

/// How a target answers arriving icons. The packages are the files of `Data/Particles/`: "Science", "Gold"
/// and "Resource". A template gives one by name.
struct ParticleCanvasSparkSettings {
    /// Throws `SceneError` if there is none of that name.
    static ParticleCanvasSparkSettings Load(std::string_view name);
    static ParticleCanvasSparkSettings FromValue(const Value& value);

    explicit operator bool() const { return Spark && EnergyBurst; }

    /// Both have a `SpriteAnimatorCallbackView`; the burst follows the spark.
    Template Spark;
    Template EnergyBurst;
    ThemedTextColorStyle TextColorStyle;
};

/// A place for reward icons to land, known to every `ParticleCanvas` by its id. On an arrival it sparks,
/// bounces and lets the amount float off. Of two targets with one id the later is found, while it lasts.
///
///     Behaviour { type: "ParticleCanvasTarget"; property string targetId: "TopBarGold"
///                 property string animationPackage: "Gold"; property Item textArea: area_Gain }
///
/// With a `textArea` the amounts float inside it, clear of the counter's figures and of whatever else is
/// read there, and the amounts of arrivals that come a moment after one appeared add up in it
/// (`FloatingGains`). Without one an amount floats off the middle of the target.
class ParticleCanvasTarget final : public Component {
public:
    static constexpr float TEXT_ANIMATION_DURATION = 1.5f;
    /// How long an amount in a `textArea` takes to appear. It is whole from then until half its life, since
    /// its chip fades with it and lets the ground through until then.
    static constexpr float AREA_TEXT_FADE_IN = 0.15f;
    /// How far the chip of `Prefabs/Effects/GainText` reaches beyond its text at each side.
    static constexpr float CHIP_PAD = 10;

    Setting<std::string> Id{this, "targetId"};
    /// Without one the target does not react. It may be changed at any time.
    Setting<ParticleCanvasSparkSettings> AnimationPackage{this, "animationPackage"};
    /// The path of the floating text's template, a label; empty for no text.
    Setting<std::string> Text{this, "textTemplate", "Prefabs/Effects/ParticleText"};

    /// Empty if no living target has this id.
    static Handle<ParticleCanvasTarget> TryGetTarget(const std::string& id);
    /// Gives up the id that it was registered under before.
    void Register(const std::string& id);

    /// `amount` is what `text` says, for adding up the amounts of quick arrivals.
    void Animate(const std::optional<std::string>& text, std::optional<double> amount = {});
    /// The amounts that float in the `textArea` now.
    std::vector<Handle<Label>> FloatingTexts() const { return gains.Labels(); }

private:
    void OnCreated() override;
    void OnDestroy() override { Unregister(); }

    void Unregister();
    void PlaySpark();
    Handle<SceneObject> MakeEffect(const Template& source, std::string_view name);
    void ShowText(const std::string& text);
    void ShowInArea(const std::string& text, std::optional<double> amount);
    Handle<Label> TakeText();

    Setting<bool> registerOnAwake{this, "registerOnAwake", true};
    Setting<float> xOffset{this, "xOffset"};
    /// From 0 up, the sorting order of the energy burst; the text is drawn one above it.
    Setting<int> sortingLayerOverride{this, "sortingLayerOverride", -1};
    OptionalRef<SceneObject> textArea{this, "textArea"};
    Setting<float> textSize{this, "textSize", 44};

    std::optional<std::string> registeredId;
    Handle<SceneObject> spark;
    Handle<SceneObject> energy;
    std::optional<TemplateObjectPool<Label>> textPool;
    Tween bounce;
    FloatingGains gains{[this] { return TakeText(); },
                        [this](Handle<Label> label) {
                            label->SetActive(false);
                            textPool->Release(label);
                        },
                        TEXT_ANIMATION_DURATION, AREA_TEXT_FADE_IN, CHIP_PAD};
};

} // namespace Tovrik
