#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "rewards/capsules/views/CapsuleAnimationView.h"
#include "rewards/capsules/views/GachaRewardView.h"
#include "ui/navigation/ModalBase.h"

namespace Tovrik {

class GameModel;
class ResearcherModel;
class ResearcherService;

/// The opening of a capsule, in two acts. First the capsule drops and waits to be tapped open. The modal
/// then lets taps through while the celebration queue reveals the contents underneath it, and last it deals
/// all the cards onto a grid, to be collected.
class OpenGachaModal final : public ModalBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Modals/OpenGachaModal";
    static constexpr const char* GACHA_TEMPLATE_PATH = "Gachas/{0}Gacha/{0}GachaPrefab";
    /// Stands in for a capsule that a newer balance names and this version has no art for.
    static constexpr const char* DEFAULT_GACHA_ID = "wood";
    static constexpr const char* GACHA_CLAIMED_FLAG = "FTUE_GachaClaimed";
    static constexpr float CAPSULE_DROP_OFFSET_Y = 14;
    static constexpr float INITIAL_ANIM_DELAY_SEC = 0.3f;
    static constexpr float DELAY_BEFORE_RESEARCHER_DETAILS = 0.5f;

    /// `onOpened` learns whether the player skipped the contents, which a reward track does not allow.
    void PlayCapsuleAnimation(const std::string& gachaId, Callback<void(bool skipped)> onOpened,
                              bool initialDelay, bool inRewardTrack);
    /// `onCompleted` comes once the modal has gone. Throws if there are more cards than slots.
    void ShowSummary(const std::vector<GachaRewardView::ViewData>& rewards, Callback<void()> onCompleted);

    void OnOutroFinished() override;

private:
    void Start() override;
    void CreateCapsule(const std::string& gachaId);
    void OnCapsuleLanded(bool canSkip);
    void OpenCapsule(bool skipped);
    void OnCapsuleOpened(bool skipped);
    void AddRewardView(const GachaRewardView::ViewData& data);
    void DealCards();
    void OnRewardRevealed();
    void ShowResearcher(const std::shared_ptr<ResearcherModel>& researcher);
    void ClaimRewards();
    void OnCardsGone();

    Injected<AudioController> audio{this};
    Injected<GameModel> gameModel{this};
    Injected<ResearcherService> researcherService{this};

    Ref<Button> openCapsuleButton{this, "openCapsuleButton"};
    Ref<Button> claimRewardsButton{this, "claimRewardsButton"};
    Ref<Button> skipRewardsButton{this, "skipRewardsButton"};
    Ref<SceneObject> rewardSummaryText{this, "rewardSummaryText"};
    Ref<SceneObject> capsuleContainer{this, "capsuleContainer"};
    Ref<SceneObject> rewardStartTransform{this, "rewardStartTransform"};
    Ref<SceneObject> offScreenTransform{this, "offScreenTransform"};
    Ref<SceneObject> cardDestinationsLayout{this, "cardDestinationsLayout"};
    /// The light and the confetti. It has a `glow` colour and an animation for each moment.
    Ref<SceneObject> go_Stage{this, "go_Stage"};
    Ref<Label> txt_CapsuleName{this, "txt_CapsuleName"};
    Setting<Template> gachaRewardViewRef{this, "gachaRewardViewRef"};

    Ref<QelAnimatedSpriteImage> electricBlastEffect{this, "electricBlastEffect"};
    Ref<QelAnimatedSpriteImage> capsulePoofEffect{this, "capsulePoofEffect"};
    Ref<QelAnimatedSpriteImage> electricVerticalEffect{this, "electricVerticalEffect"};
    Ref<QelAnimatedSpriteImage> electricCrossEffect{this, "electricCrossEffect"};
    Ref<QelAnimatedSpriteImage> capsuleOpenSmokeEffect{this, "capsuleOpenSmokeEffect"};
    Ref<QelAnimatedSpriteImage> capsulePeelEffect{this, "capsulePeelEffect"};

    Setting<std::string> outroWooshSound{this, "outroWooshSound"};
    Setting<std::string> capsuleDropSound{this, "capsuleDropSound"};
    Setting<std::string> capsulePoofSound{this, "capsulePoofSound"};
    Setting<std::string> electricBlastSound{this, "electricBlastSound"};
    Setting<std::string> rattleSound{this, "rattleSound"};
    Setting<std::string> capsuleOpenBlastSound{this, "capsuleOpenBlastSound"};

    Handle<CapsuleAnimationView> capsuleAnimationView;
    Color capsuleTint;
    std::vector<Handle<GachaRewardView>> rewardViews;
    std::vector<Handle<RewardCardView>> cards;
    std::size_t numRevealedRewards = 0;
    Callback<void(bool)> onCapsuleOpenCompletedHandler;
    Callback<void()> onSummaryCompletedHandler;
    Subscription capsuleClicks;
    Subscription cardTapDelay;
};

} // namespace Tovrik
