/*
 * Declares the researcher side of a reward card and the states that it can take. Most public
 * methods return the card itself, so a caller can chain `Show`, `SetState` and then adjustments
 * such as a duplicate count. Adjustments come last because `SetState` recomputes much of what they
 * change. The private state splits into what the card shows, what it has already drawn, and the
 * subscriptions that keep it current.
 */
#pragma once

#include "engine/Injected.h"
#include "engine/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "model/rewards/Rarity.h"
#include "ui/theme/ThemeStyles.h"
#include "ui/widgets/QelAnimatedSpriteImage.h"

namespace Tovrik {

class GachaService;
class IconService;
class ResearcherModel;
class ResearcherService;

// The state selects parts and height together; it isn't derived from the model, so the caller must
// choose one that fits the researcher.
enum class ResearcherCardState {
    Locked,
    NotFoundMinimal,
    NotFoundDetailed,
    NotFoundDetailedTall,
    CollectedMinimal,
    CollectedDetailed,
    // Looks like `CollectedDetailed` but keeps the level-up bar off. The promote marker can still
    // appear.
    CollectedDetailedNoRankUp,
    // Hides name, rarity colours and fire, and skips the level-up check.
    MysteryTall,
};

/// The researcher face of a reward card. `Show` says who it is and `SetState` which parts show; a collected
/// card then follows its researcher's level, cards and the science on hand.
class ResearcherRewardCardView final : public Component {
public:
    static constexpr float STANDARD_CARD_HEIGHT = 414;
    static constexpr float DETAILED_CARD_HEIGHT = 470;
    static constexpr const char* CARD_COUNT_FORMAT = "{0}/{1}";
    static constexpr const char* DUPE_COUNT_FORMAT = "x{0}";
    static constexpr const char* NOT_FOUND_TOKEN = "rewardcardview.go_notfoundtext";
    static constexpr const char* MYSTERY_TOKEN = "rewardcardview.go_mysterytext";
    /// As a quantity override: the cards that the researcher holds.
    static constexpr int OWN_QUANTITY = -1;

    // Null until the first `Show`.
    const std::shared_ptr<ResearcherModel>& Researcher() const { return researcher; }

    ResearcherRewardCardView& Show(std::shared_ptr<ResearcherModel> model, bool allowFireEffect);
    // The default of -1 can't clash with a real count. Any other override must not exceed the held
    // quantity, or the call throws below the last level.
    ResearcherRewardCardView& SetState(ResearcherCardState newState, bool canShowNewFlag = false,
                                       int quantityOverride = OWN_QUANTITY);
    /// Throws `std::invalid_argument` for more cards than the researcher holds.
    ResearcherRewardCardView& SetCardCountAndProgress(int count);
    ResearcherRewardCardView& ShowDupeCount(int count);
    ResearcherRewardCardView& HideDupeCount();
    ResearcherRewardCardView& ShowIsNew();
    ResearcherRewardCardView& HideIsNew();
    ResearcherRewardCardView& HideUnlockContainer();
    // Lasts until the next check of level, science or quantity, which may light the fire again.
    ResearcherRewardCardView& StopFireEffect();
    ResearcherRewardCardView& CompleteFadeTween();
    ResearcherRewardCardView& Hide();

private:
    void ShowEffectIcon();
    void ShowPortrait(ResearcherCardState newState);
    void LayOut();
    void Follow(int quantityOverride);
    /// Dresses the card for the last level, and tells whether the researcher is there.
    bool CheckMaxRank();
    void SetCardCount(int count);
    void CheckLevelUpReady(int count);
    void PlayFire(const AnimatedColorPtr& color);
    void PlayRarityFire();
    bool ShowsProgress() const;

    Injected<ResearcherService> researcherService{this};
    Injected<GachaService> gachaService{this};
    Injected<IconService> iconService{this};

    Ref<Graphic> img_RarityBorder{this, "img_RarityBorder"};
    Ref<Image> img_Portrait{this, "img_Portrait"};
    Ref<QelAnimatedSpriteImage> img_Fire{this, "img_Fire"};
    Ref<Image> img_Industry{this, "img_Industry"};
    Ref<Image> img_Effect{this, "img_Effect"};
    Ref<Graphic> img_LevelBackground{this, "img_LevelBackground"};
    Ref<Graphic> img_ProgressWell{this, "img_ProgressWell"};
    Ref<FilledGraphic> img_ProgressFill{this, "img_ProgressFill"};
    Ref<Graphic> img_DupeCount{this, "img_DupeCount"};
    Ref<Label> txt_Name{this, "txt_Name"};
    Ref<Label> txt_Effect{this, "txt_Effect"};
    Ref<Label> txt_NotAvailable{this, "txt_NotAvailable"};
    Ref<Label> txt_UnlockRank{this, "txt_UnlockRank"};
    Ref<Label> txt_Level{this, "txt_Level"};
    Ref<Label> txt_CardCount{this, "txt_CardCount"};
    Ref<Label> txt_MaxLevel{this, "txt_MaxLevel"};
    Ref<Label> txt_DupeCount{this, "txt_DupeCount"};
    Ref<SceneObject> go_NotFoundTint{this, "go_NotFoundTint"};
    Ref<SceneObject> go_Lock{this, "go_Lock"};
    Ref<SceneObject> go_Unlock{this, "go_Unlock"};
    Ref<SceneObject> go_Icons{this, "go_Icons"};
    Ref<SceneObject> go_Industry{this, "go_Industry"};
    Ref<SceneObject> go_Effect{this, "go_Effect"};
    Ref<SceneObject> go_LevelUpBar{this, "go_LevelUpBar"};
    Ref<SceneObject> go_Promote{this, "go_Promote"};
    Ref<SceneObject> go_MaxLevelFrames{this, "go_MaxLevelFrames"};
    Ref<SceneObject> go_New{this, "go_New"};
    // Used while cards are still missing for the next level; `standardProgress` takes over once
    // there are enough.
    Setting<ThemedTriColorStyle> objectiveProgress{this, "objectiveProgress"};
    Setting<ThemedTriColorStyle> standardProgress{this, "standardProgress"};
    // Colours the level background, and the progress well where shown, at the last level.
    Setting<ThemedTriColorStyle> rankContainer{this, "rankContainer"};
    // Fire colour of a card that can level up, in place of its rarity's colour.
    Setting<ThemedAnimatedSpriteColorStyle> rankFire{this, "rankFire"};

    std::shared_ptr<ResearcherModel> researcher;
    bool canPlayFire = false;
    // The initial value doesn't affect the first portrait: with none assigned yet, the old state
    // is not compared.
    ResearcherCardState state = ResearcherCardState::Locked;
    // Null means that no real portrait has been drawn since `Show`.
    std::shared_ptr<Sprite> assignedPortrait;
    Tween dupeFade;
    // Shorter than the component's own lifetime, because subscriptions must end whenever the
    // researcher or state changes.
    Tovrik::Lifetime following;
};

} // namespace Tovrik
