#pragma once

#include "core/ICommandHandler.h"
#include "engine/widgets/Image.h"
#include "rewards/researchers/views/ResearcherEffectView.h"
#include "store/catalogue/views/PurchaseConfirmationModal.h"

namespace Tovrik {

class BalanceModel;

class IconService;
class ResearcherModel;
class ResearcherService;
class ResearcherUpgradeCelebrationView;
class UniverseModel;
struct ResearcherRankUpCommand;
struct ShowInsufficientCurrencyCommand;
struct ShowStoreCommand;

/// `InfoOnly` leaves out everything that could be pressed.
enum class ResearcherDetailsModalMode { Actions, InfoOnly };

/// One researcher: what it does, and how to level it up or where to find it.
class ResearcherDetailsModal final : public PurchaseConfirmationModal {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Modals/ResearcherDetailsModal";
    static constexpr const char* LEVEL_UP_HERO = "level.up.hero";

    void WireData(std::shared_ptr<ResearcherModel> model, ResearcherDetailsModalMode mode);

private:
    enum class State { NotFound, InProgress, UpgradeReady, MaxLevel };

    void Start() override;
    void ShowRarity();
    void ShowDescription();
    void ShowState(State state);
    void UpdateInteractionState();
    void Upgrade();

    Injected<ResearcherService> researcherService{this};
    Injected<BalanceModel> balanceModel{this};
    Injected<IconService> iconService{this};
    Injected<UniverseModel> universe{this};
    Injected<ICommandHandler<ResearcherRankUpCommand>> rankUp{this};
    Injected<ICommandHandler<ShowInsufficientCurrencyCommand>> showInsufficientCurrency{this};
    Injected<ICommandHandler<ShowStoreCommand>> showStore{this};

    Refs<Graphic> rarityTinted{this, "rarityTinted"};
    Refs<Graphic> uncommonTinted{this, "uncommonTinted"};
    Refs<Graphic> supremeTinted{this, "supremeTinted"};
    Ref<Image> img_Target{this, "img_Target"};
    Ref<Label> txt_Name{this, "txt_Header"};
    Ref<Label> txt_Rarity{this, "txt_Rarity"};
    Ref<Label> txt_Description{this, "txt_Description"};
    Ref<Label> txt_CardCount{this, "bar_Cards/txt_Label"};
    Ref<FilledGraphic> img_ProgressFill{this, "bar_Cards/img_Fill"};
    Ref<Label> txt_CopiesNeeded{this, "txt_CopiesNeeded"};
    Ref<Label> txt_ScienceCost{this, "btn_Confirm/txt_Label"};
    Ref<Image> img_Science{this, "btn_Confirm/img_Icon"};
    Ref<ResearcherEffectView> effectView{this, "effectView"};
    Ref<Button> btn_VisitStore{this, "btn_VisitStore"};
    Ref<Button> btn_VisitEvent{this, "btn_VisitEvent"};
    Ref<SceneObject> go_Glow{this, "go_Glow"};
    Ref<SceneObject> go_LevelProgress{this, "go_LevelProgress"};
    Ref<SceneObject> go_LevelUp{this, "go_LevelUp"};
    Ref<SceneObject> go_VisitShop{this, "go_VisitShop"};
    Ref<SceneObject> go_VisitEvent{this, "go_VisitEvent"};
    Ref<SceneObject> go_MaxLevel{this, "go_MaxLevel"};
    Ref<SceneObject> go_Actions{this, "go_Actions"};
    Ref<SceneObject> go_CardHolder{this, "go_CardHolder"};

    std::shared_ptr<ResearcherModel> researcher;
    Handle<ResearcherUpgradeCelebrationView> celebration;
    Tovrik::Lifetime wiring;
};

} // namespace Tovrik
