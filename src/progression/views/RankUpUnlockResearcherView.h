/*
 * Declares the card that RankUpModal creates for each unlocked researcher. The owner calls SetData
 * and then PlayMovementAnim; the rest follows from the card's own sequence.
 */
#pragma once

#include "engine/Injected.h"
#include "engine/Tween.h"
#include "engine/widgets/Label.h"
#include "rewards/researchers/views/ResearcherEffectView.h"
#include "ui/widgets/QelAnimatedSpriteImage.h"

namespace Tovrik {

class AudioController;
class ResearcherModel;

/// A researcher whom the new rank lets the player find: the card slides in, lands, and loses its padlock.
class RankUpUnlockResearcherView final : public Component {
public:
    void SetData(const std::shared_ptr<ResearcherModel>& researcher);
    // Both times are in seconds. The duration covers only the slide; the bounce and the lock take
    // fixed times after it.
    void PlayMovementAnim(float duration, float startDelay);

private:
    // The horizontal displacement from which the content slides back to zero.
    static constexpr float START_OFFSET = 700;

    void Land();
    void BreakLock();

    // The slide moves this object while the bounce scales the card, so neither disturbs the other.
    Ref<SceneObject> content{this, "content"};
    Ref<SceneObject> card{this, "card"};
    Ref<Image> img_Portrait{this, "card/img_Picture"};
    Ref<Label> txt_Rarity{this, "txt_Rarity"};
    Ref<Label> txt_HeroName{this, "txt_HeroName"};
    Ref<Label> txt_HeroDesc{this, "txt_HeroDesc"};
    Ref<ResearcherEffectView> researcherEffectView{this, "researcherEffectView"};
    Ref<QelAnimatedSpriteImage> img_SmokeCloudBehindEffect{this, "img_SmokeCloudBehindEffect"};
    Ref<QelAnimatedSpriteImage> img_LightningUnlockEffect{this, "img_LightningUnlockEffect"};
    Ref<SceneObject> img_FireEffect{this, "img_FireEffect"};
    Ref<SceneObject> img_UnlockIcon{this, "img_UnlockIcon"};
    Setting<std::string> thudSound{this, "thudSound"};
    Setting<std::string> snd_LockBreak{this, "snd_LockBreak"};
    // Played at every landing, whatever the rarity.
    Setting<std::string> rareResearcherSound{this, "rareResearcherSound"};
    Setting<std::string> outroWooshSound{this, "outroWooshSound"};
    Injected<AudioController> audioController{this};

    // Set by SetData and read only when the sequence ends.
    bool burns = false;
    Sequence movementSequence;
};

} // namespace Tovrik
