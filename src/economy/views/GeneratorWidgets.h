#pragma once

#include "engine/Injected.h"
#include "engine/widgets/Image.h"
#include "model/economy/GeneratorModel.h"
#include "progression/views/BadgeViews.h"
#include "ui/effects/IndicatorRingEffectView.h"
#include "ui/theme/ThemeStyles.h"
#include "ui/widgets/QelButton.h"

namespace Tovrik {

class BalanceModel;
class GameModel;
class GeneratorObjectiveViewModel;
class IConditionService;

/// The objectives of a row's generator: the way to the next level, and the claim of those reached.
class GeneratorObjectiveView final : public Component {
public:
    static constexpr int MAX_PARTICLE_COUNT = 18;
    /// The badge takes no taps until this tutorial has shown the claim button.
    static constexpr const char* COMPLETED_TUTORIAL_STEP = "R2-2_FirstScience";

    /// Null unbinds.
    void WireData(std::shared_ptr<GeneratorModel> generator);
    void ClaimObjectives();

    Injected<GeneratorObjectiveViewModel> ViewModel{this};

private:
    void OnCreated() override;
    void OnDestroy() override;

    Ref<GeneratorObjectiveBadgeView> generatorObjectiveBadgeView{this, "badge_Objective"};
    Ref<Button> btn_Claim{this, "btn_Claim"};
    Ref<Image> img_ObjectiveReward{this, "img_ObjectiveReward"};
    Ref<IndicatorRingEffectView> indicatorRingEffect{this, "indicatorRingEffect"};
    Ref<FilledGraphic> img_ObjectiveProgress{this, "bar_Owned/img_Fill"};
    Ref<SceneObject> trn_ParticleStartTarget{this, "img_Resource"};
    Setting<ThemedAnimatedSpriteColorStyle> style_Electricity{this, "style_Electricity"};
    Injected<IconService> iconService{this};
    Injected<GameModel> gameModel{this};
    Injected<IConditionService> conditionService{this};
};

/// The button that starts a manual generator. It looks pressed, which for it is clear, while a cycle runs and
/// until the next touch.
class GeneratorRunButton final : public QelButton {
public:
    void WireGeneratorState(const Observable<GeneratorState>& states);
    void DoColor(SelectionState state);
    void DoThemeColor(SelectionState state) override;

private:
    void OnStateChanged(SelectionState state, bool instant) override;

    bool running = false;
    SelectionState lastVisualState = SelectionState::Normal;
    Subscription generatorState;
};

/// What one cycle of the generator `generatorId` produces, and its rate. Every widget is optional.
class GeneratorRatePresenter final : public Component {
    void Start() override;

    Setting<std::string> generatorId{this, "generatorId"};
    OptionalRef<Image> icn_Generator{this, "icn_Generator"};
    OptionalRef<Image> icn_Resource{this, "icn_Resource"};
    OptionalRef<Label> txt_Generator{this, "txt_Generator"};
    OptionalRef<Label> txt_Produces{this, "txt_Produces"};
    /// Its text as loaded is the format of the rate.
    OptionalRef<Label> txt_QtyPerSecond{this, "txt_QtyPerSecond"};
    Injected<GameModel> gameModel{this};
    Injected<IconService> iconService{this};
};

/// A bar that follows the primary generator's cycle.
class PrimaryGeneratorProgressView final : public Component {
    void Start() override;

    Ref<FilledGraphic> img_Progress{this, "img_Fill"};
    Injected<GameModel> gameModel{this};
    Injected<BalanceModel> balanceModel{this};
};

} // namespace Tovrik
