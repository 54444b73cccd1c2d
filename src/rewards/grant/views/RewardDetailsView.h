#pragma once

#include "rewards/grant/views/ResearcherRewardProgressView.h"
#include "rewards/researchers/views/ResearcherEffectView.h"
#include "rewards/researchers/views/RewardCardView.h"
#include "ui/effects/ParticleCanvasTarget.h"
#include "ui/navigation/ModalBase.h"
#include "ui/widgets/QelAnimatedSpriteImage.h"

namespace Tovrik {

class AudioController;
class BalanceModel;

/// Shows granted rewards one at a time: the card drops in, and the amount flies into a counter or the cards
/// fill their bar. One instance serves a whole run of the celebration queue, which owns the card.
class RewardDetailsView final : public ModalBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Rewards/RewardDetailsView";
    static constexpr float CARD_REVEAL_TWEEN_TIME = 0.5f;
    static constexpr float INITIAL_ANIM_DELAY_SEC = 0.5f;
    static constexpr float TWEEN_TIME_SLICE = 0.3f;
    static constexpr float PARTICLE_EMISSION_TIME = 1;
    static constexpr float PROGRESS_TWEEN_TIME = 1;
    static constexpr int MAX_PARTICLE_COUNT = 18;
    static constexpr float HURRIED_SPEED = 10;

    /// `onComplete` runs when the player has sent the card away.
    void ShowCurrencyDetails(const std::string& currencyId, const std::string& name,
                             std::shared_ptr<Sprite> icon, double before, double after,
                             Handle<RewardCardView> cardView, bool initialDelay,
                             std::function<void()> onComplete);
    /// `after` counts only the cards that were kept; the rest of `requested` became `sciencePaid`.
    void ShowResearcherDetails(const std::shared_ptr<ResearcherModel>& researcher, int before, int after,
                               int requested, Handle<RewardCardView> cardView, bool initialDelay,
                               std::function<void()> onComplete, double scienceBefore, int sciencePaid,
                               std::shared_ptr<Sprite> scienceIcon);

private:
    /// An amount on its way into the counter.
    struct Payment {
        std::shared_ptr<Sprite> Icon;
        double Before = 0;
        double Amount = 0;
        /// Empty for none.
        std::string Sound;
    };

    void OnCreated() override;
    void BeginReward(Handle<RewardCardView> cardView, std::function<void()> onComplete);
    void RevealCard(bool initialDelay);
    void PrepareCounter(const std::string& currencyId, Payment payment);
    void SpawnParticles();
    void CountUp(const Payment& payment);
    void PlayExit();

    Injected<AudioController> audioController{this};
    Injected<BalanceModel> balanceModel{this};
    Injected<ResearcherService> researcherService{this};

    Ref<SceneObject> go_Info{this, "go_Info"};
    Ref<SceneObject> go_Currency{this, "go_Currency"};
    Ref<SceneObject> go_CardContainer{this, "go_CardContainer"};
    Ref<SceneObject> go_CardExit{this, "go_CardExit"};
    Ref<ParticleCanvasTarget> particleTarget{this, "go_ParticleTarget"};
    Ref<Label> txt_Name{this, "txt_Name"};
    Ref<Label> txt_Description{this, "txt_Description"};
    Ref<Label> txt_Rarity{this, "txt_Rarity"};
    Ref<Label> txt_Counter{this, "txt_Counter"};
    Ref<Graphic> img_RarityBanner{this, "img_RarityBanner"};
    Ref<Image> img_CurrencyIcon{this, "img_CurrencyIcon"};
    Ref<QelAnimatedSpriteImage> img_Smoke{this, "img_Smoke"};
    Ref<ResearcherEffectView> effectView{this, "effectView"};
    Ref<ResearcherRewardProgressView> progressView{this, "progressView"};
    Ref<Button> btn_Continue{this, "btn_Continue"};

    Handle<RewardCardView> card;
    std::function<void()> onRewardComplete;
    Sequence cardSequence;
    Tween counterTween;
    /// Tells the particles of an earlier reward from those of this one.
    int sequenceCounter = 0;
    /// Set until its particles have been sent off.
    std::optional<Payment> pendingPayment;
    Handle<SceneObject> particleCanvas;
};

} // namespace Tovrik
