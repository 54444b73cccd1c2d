#pragma once

#include "core/ICommandHandler.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "rewards/researchers/views/ResearcherEffectView.h"
#include "ui/navigation/ModalBase.h"

namespace Tovrik {

class GameModel;
class GeneratorModel;
class GeneratorViewModel;
class IconService;
class ResearcherModel;
class ResearcherService;
class ResearcherUpgradeCelebrationView;
class RewardCardView;
struct ResearcherRankUpCommand;
struct ShowInsufficientCurrencyCommand;
struct ShowStoreCommand;

/// The details of a generator: its price, its multipliers, and the researcher who runs it, with that one's
/// level-up.
class GeneratorInfoView final : public ModalBase {
public:
    static constexpr const char* MULTIPLY_STYLED_SMALL = "<size=75%>x</size>";
    static constexpr const char* PERCENT_STYLED_SMALL = "<size=75%>%</size>";
    static constexpr double MAX_POWER_FORMAT = 9999;

    void Setup(std::shared_ptr<GeneratorViewModel> viewModel);
    void HideInfo() { CloseModal(); }
    void OnRankUpClicked();
    void RankUp();

private:
    void OnCreated() override;
    void OnDestroy() override;

    void ShowCosts(const GeneratorModel& generator);
    void ShowMultipliers(const GeneratorModel& generator);
    void ResearcherSetup(const GeneratorModel& generator);

    Ref<Label> txt_GeneratorTitle{this, "txt_Header"};
    Ref<Image> img_GeneratorIcon{this, "img_GeneratorIcon"};
    Ref<Label> txt_SubTitle{this, "txt_SubTitle"};
    Ref<Label> txt_Description{this, "txt_Description"};
    Refs<SceneObject> costSlots{this, "costSlots"};
    Ref<Label> txt_PowerAmount{this, "stat_Power/txt_Amount"};
    Ref<Label> txt_DiscountAmount{this, "stat_Discount/txt_Amount"};
    Ref<Label> txt_SpeedAmount{this, "stat_Speed/txt_Amount"};
    Ref<Label> txt_CritChanceAmount{this, "stat_CritChance/txt_Amount"};
    Ref<Label> txt_CritPowerAmount{this, "stat_CritPower/txt_Amount"};
    Ref<SceneObject> go_Manager{this, "go_Manager"};
    Ref<Label> txt_ManagerTitle{this, "txt_ManagerTitle"};
    Ref<Label> txt_ManagerSubHeader{this, "txt_ManagerSubHeader"};
    Ref<ResearcherEffectView> researcherEffectView{this, "researcherEffectView"};
    Ref<SceneObject> go_OwnedCardContainer{this, "go_OwnedCardContainer"};
    Ref<Image> img_NextLevelCost{this, "img_NextLevelCost"};
    Ref<Label> txt_NextLevelCost{this, "txt_NextLevelCost"};
    Ref<Label> txt_MaxLevel{this, "txt_MaxLevel"};
    Ref<SceneObject> go_InactiveResearcherText{this, "go_InactiveResearcherText"};
    Ref<SceneObject> go_FindText{this, "go_FindText"};
    Ref<Label> txt_RankLockedResearcherText{this, "txt_RankLockedResearcherText"};
    Ref<SceneObject> rewardCardViewParent{this, "rewardCardViewParent"};
    Ref<Button> btn_Close{this, "btn_Close"};
    Ref<Button> btn_RankUp{this, "btn_RankUp"};
    Injected<IconService> iconService{this};
    Injected<ResearcherService> researcherService{this};
    Injected<GameModel> gameModel{this};
    Injected<ICommandHandler<ResearcherRankUpCommand>> rankUpHandler{this};
    Injected<ICommandHandler<ShowInsufficientCurrencyCommand>> insufficientCurrencyHandler{this};
    Injected<ICommandHandler<ShowStoreCommand>> showStoreHandler{this};

    std::shared_ptr<GeneratorViewModel> generatorViewModel;
    std::shared_ptr<ResearcherModel> managerResearcherModel;
    Handle<RewardCardView> rewardCardView;
    Handle<ResearcherUpgradeCelebrationView> upgradeCelebrationView;
    Tovrik::Lifetime disposables;
};

} // namespace Tovrik
