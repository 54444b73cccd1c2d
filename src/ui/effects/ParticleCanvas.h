#pragma once

#include "engine/Injected.h"
#include "engine/Template.h"
#include "runtime/Subject.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tovrik {

class AudioController;
class INavigationService;
class ParticleCanvasTarget;
class Sprite;
struct AudioClip;

/// One burst of icons that spring out of the place where a reward was earned and fly to its counter. It lies
/// above every screen, and destroys itself when the last icon has landed. A modal that opens while the icons
/// fly covers them, as it covers the counters they fly to.
///
///     ParticleCanvas::CreateInstance()->Init(icon).SetStartTarget(button->Object())
///         .SetEndTarget(ParticleCanvas::Targets::TOP_BAR_GOLD).SetParticleCount(12).SetRewardAmount(50).Animate();
class ParticleCanvas final : public Component {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/ParticleCanvas";

    struct Targets {
        static constexpr const char* TOP_BAR_COMRADE = "TopBarComrade";
        static constexpr const char* TOP_BAR_SCIENCE = "TopBarScience";
        static constexpr const char* TOP_BAR_GOLD = "TopBarGold";
        static constexpr const char* GACHA_SCIENCE = "GachaScience";
        static constexpr const char* GACHA_GOLD = "GachaGold";
        static constexpr const char* TRADE_COMRADE = "TradesComrades";
        static constexpr const char* BOTTOM_BAR_RESEARCHERS = "BottomBarResearchers";
        /// Takes the lower-case id of the industry's primary resource.
        static constexpr const char* INDUSTRY_BAR_FORMATTING = "{0}-tab";
    };

    Setting<int> ParticleCount{this, "particleCount"};
    /// The icons leave one after another over this many seconds.
    Setting<float> EmitDuration{this, "emitDuration"};

    static Handle<ParticleCanvas> CreateInstance();

    ParticleCanvas& Init(std::shared_ptr<Sprite> sprite);
    /// Without one the burst starts in the middle of the screen.
    ParticleCanvas& SetStartTarget(const Handle<SceneObject>& start);
    /// A target answers the first icon's arrival. It can be chosen only once.
    ParticleCanvas& SetEndTarget(const std::string& id);
    ParticleCanvas& SetEndTarget(const Handle<ParticleCanvasTarget>& target);
    /// A mere place to fly to.
    ParticleCanvas& SetEndTarget(const Handle<SceneObject>& place);
    /// What the target shows, after a plus sign.
    ParticleCanvas& SetRewardAmount(double amount);
    ParticleCanvas& SetParticleCount(int count);
    /// The sound of each icon, and that of the whole burst. Null is silence.
    ParticleCanvas& SetParticleAudioClip(std::shared_ptr<const AudioClip> clip);
    ParticleCanvas& SetAnimationAudioClip(std::shared_ptr<const AudioClip> clip);
    /// The canvas may outlive the listener: guard it (`Lifetime().Guard`).
    ParticleCanvas& AddFirstParticleAtDestinationListener(std::function<void()> listener);
    ParticleCanvas& AddAllParticlesCompleteListener(std::function<void()> listener);

    /// Starts in the next frame. With no icons or nowhere to go, the canvas goes away and tells nobody.
    void Animate();
    /// Stops the burst and removes its icons.
    void KillAll();

    void PlayParticleAudio();
    void PlayAnimationAudio();

private:
    void OnCreated() override;
    void OnDestroy() override { KillAll(); }

    bool RefuseSecondEndTarget() const;
    void Burst();
    void Spawn(int id, Vector2 destination);

    Injected<AudioController> audioController{this};
    Injected<INavigationService> navigation{this};
    Setting<Template> particleTemplate{this, "particle"};
    Setting<std::string> particleClipId{this, "particleSound"};
    /// Its place once a modal that came after it is shown: above the windows, below the modals.
    Setting<int> coveredSortingOrder{this, "coveredSortingOrder"};

    std::shared_ptr<Sprite> icon;
    Handle<SceneObject> startTarget;
    Vector2 startPoint;
    Handle<SceneObject> endTarget;
    std::optional<std::string> particleText;
    std::optional<double> rewardAmount;
    std::shared_ptr<const AudioClip> particleSound;
    std::shared_ptr<const AudioClip> animationSound;
    Subject<Unit> particlesAtDestination;
    Subject<Unit> particlesComplete;
    std::vector<Handle<SceneObject>> particles;
    Tovrik::Lifetime flights;
};

} // namespace Tovrik
