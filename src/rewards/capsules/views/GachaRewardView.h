#pragma once

#include "engine/Injected.h"
#include "engine/Tween.h"
#include "model/rewards/Rarity.h"
#include "runtime/Subject.h"
#include "ui/widgets/QelAnimatedSpriteImage.h"

namespace Tovrik {

class AudioController;
class RewardCardView;

/// Carries one card of a capsule's summary to its place, and off the screen again. A press anywhere hurries
/// it.
class GachaRewardView final : public Component {
public:
    /// Decides the sound with which the card lands.
    enum class CapsuleRewardType { Default, Comrade, Science, Gold, Researcher };

    struct ViewData {
        Handle<Tovrik::RewardCardView> RewardCardView;
        /// The researcher's cards just after this reward.
        double CurrentQuantityOverride = 0;
        GachaRewardView::CapsuleRewardType CapsuleRewardType = GachaRewardView::CapsuleRewardType::Default;
        Tovrik::Rarity Rarity = Tovrik::Rarity::None;
    };

    /// With its index, when the card has landed.
    Observable<int> RewardRevealed() const { return rewardRevealed; }

    void SetData(const ViewData& data, int slotIndex);
    /// The destination is a local position.
    void PlayMovementAnim(Vector2 destination, float duration, float startDelay, float timeScale);
    Sequence PlayOutro(float delay, Vector2 worldDestination);

private:
    void OnCreated() override;
    std::string SoundOf(const ViewData& data) const;
    void OnLanded();

    Injected<AudioController> audio{this};
    Ref<SceneObject> cardContainer{this, "cardContainer"};
    Ref<QelAnimatedSpriteImage> smokeCloudBehindEffect{this, "smokeCloudBehindEffect"};
    Setting<std::string> thudSound{this, "thudSound"};
    Setting<std::string> rareResearcherSound{this, "rareResearcherSound"};
    Setting<std::string> comradeSound{this, "comradeSound"};
    Setting<std::string> scienceSound{this, "scienceSound"};
    Setting<std::string> goldSound{this, "goldSound"};
    Setting<std::string> outroWooshSound{this, "outroWooshSound"};

    int index = 0;
    std::string rewardTypeSound;
    Sequence currentSequence;
    Subject<int> rewardRevealed;
};

} // namespace Tovrik
