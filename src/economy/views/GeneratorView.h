#pragma once

#include "core/extensions/Countdown.h"
#include "economy/views/GeneratorWidgets.h"
#include "model/economy/UnlockState.h"
#include "ui/widgets/SmallAnimations.h"

namespace Tovrik {

class GeneratorParticlePresenter;
class GeneratorViewModel;
class INavigationService;
class TooltipService;
struct GeneratorBuyEvent;

/// One row of the generator list. It holds no rules: it shows its generator and passes taps on to its view
/// model. Rows are pooled, and wired to another generator whenever the industry changes.
class GeneratorView final : public Component {
public:
    static constexpr const char* PER_SEC_LOC_TOKEN = "generator.result.persec";
    static constexpr const char* GENERATOR_UNLOCK_TOKEN = "generatorview.unlockcondition";
    static constexpr float TIME_DELAY_BEFORE_REPEAT_PURCHASING = 0.2f;

    /// Null unbinds.
    void WireData(std::shared_ptr<GeneratorModel> model);

    Handle<QelButton> BuyButton() const { return btn_Buy; }
    Handle<QelButton> RunButton() const { return btn_Run; }

private:
    void OnDestroy() override;

    void Initialize();
    void Wire();
    void Unwire();
    void WireCycle();
    void WireManager();
    void RegisterTutorialTargets();

    void ShowUnlockState(UnlockState state);
    void ShowUnlockRequirement();
    void ShowBuyQuantity();
    void ShowResult();
    void ShowRunButton();
    void EnterBarberPole();
    bool IsProducing() const;

    void RegisterBuyRepeat();
    void Buy();
    void ConfirmPurchase(double quantity);
    void Run();
    void ShowInfo();
    /// The price of `quantity`: what a purchase has just spent, or what the button would buy.
    void ShowPurchaseTooltip(double quantity);
    void OnAnyPurchase(const GeneratorBuyEvent& event);

    Ref<SceneObject> go_Locked{this, "go_Locked"};
    Ref<Image> img_LockedGenerator{this, "img_LockedGenerator"};
    Ref<Image> img_RequiredResource{this, "img_RequiredResource"};
    Ref<Label> txt_LockedGenerator{this, "txt_LockedGenerator"};
    Ref<Label> txt_LockedRequirements{this, "txt_LockedRequirements"};
    Ref<SceneObject> go_Unlocked{this, "go_Unlocked"};
    Ref<SceneObject> trn_ParticleTarget{this, "trn_ParticleTarget"};
    Ref<Image> img_Background{this, "img_Background"};
    Ref<Image> img_Resource{this, "img_Resource"};
    Ref<Image> img_GeneratedResource{this, "img_GeneratedResource"};
    Ref<Label> txt_RewardAmount{this, "txt_RewardAmount"};
    Ref<FilledGraphic> img_Progress{this, "bar_Cycle/img_Fill"};
    Ref<Image> img_BarberPole{this, "img_BarberPole"};
    Ref<Label> txt_TimeRemaining{this, "txt_TimeRemaining"};
    Ref<Label> txt_Owned{this, "bar_Owned/txt_Label"};
    Ref<GeneratorRunButton> btn_Run{this, "btn_Run"};
    Ref<QelButton> btn_Buy{this, "btn_Buy"};
    Ref<Image> img_BuyButton{this, "img_BuyButton"};
    Ref<Label> txt_BuyQty{this, "txt_BuyQty"};
    Ref<SceneObject> btn_ClaimObjective{this, "btn_Claim"};
    Ref<QelButton> btn_PriceTag{this, "btn_PriceTag"};
    Ref<Graphic> img_PriceTag{this, "img_PriceTag"};
    Ref<IndicatorRingEffectView> indicatorRingEffect{this, "indicatorRingEffect"};
    Ref<Bounce> managerReadyArrowBounce{this, "img_ManagerReadyArrow"};
    Setting<std::vector<std::string>> spr_AlternateBackgrounds{this, "spr_AlternateBackgrounds"};
    Setting<std::vector<std::string>> spr_AlternateBuyButtons{this, "spr_AlternateBuyButtons"};
    Setting<float> buttonRepeatInterval{this, "buttonRepeatInterval"};
    Setting<std::string> infoModal{this, "infoModal"};
    Setting<ThemedQelButtonStyle> standardInfoButtonTheme{this, "standardInfoButtonTheme"};
    Setting<ThemedQelButtonStyle> managerUpgradeAvailableTheme{this, "managerUpgradeAvailableTheme"};
    Setting<ThemedTriColorStyle> standardInfoButtonTriColorTheme{this, "standardInfoButtonTriColorTheme"};
    Setting<ThemedTriColorStyle> managerUpgradeInfoButtonTriColorTheme{
        this, "managerUpgradeInfoButtonTriColorTheme"};
    Setting<ThemedAnimatedSpriteColorStyle> electricityStyleRun{this, "electricityStyleRun"};
    Setting<ThemedAnimatedSpriteColorStyle> electricityStyleLoss{this, "electricityStyleLoss"};
    Setting<ThemedAnimatedSpriteColorStyle> electricityStyleCrit{this, "electricityStyleCrit"};
    Injected<GeneratorViewModel> viewModel{this};
    Injected<IconService> iconService{this};
    Injected<AudioController> audioController{this};
    Injected<INavigationService> navigationService{this};
    Injected<TooltipService> tooltipService{this};

    std::shared_ptr<GeneratorModel> generator;
    Handle<GeneratorParticlePresenter> particlePresenter;
    Countdown timeRemaining;
    bool initialized = false;
    bool isBarberPoleActive = false;
    bool tooltipShownThisClick = false;
    Tovrik::Lifetime disposables;
    /// The fill and the time, which stop following a cycle too fast to show.
    Tovrik::Lifetime completionTimeDisposables;
    Subscription buyRepeatDisposable;
};

} // namespace Tovrik
