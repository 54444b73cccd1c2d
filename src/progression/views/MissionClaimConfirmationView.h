#pragma once

#include "core/ICommandHandler.h"
#include "engine/Color.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "rewards/capsules/views/GachaCardRewardsView.h"
#include "ui/navigation/ModalBase.h"

namespace Tovrik {

class BalanceModel;
class GachaService;
class GachaLootTableModel;
class IconService;
struct ClaimMissionCommand;
struct MissionModel;
struct RewardModel;

/// A mission in full: its objective, what it pays, and the button that claims it once it is complete.
class MissionClaimConfirmationView final : public ModalBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Modals/MissionClaimConfirmation";

    void WireData(const std::shared_ptr<MissionModel>& mission);
    void ClaimMission(const std::shared_ptr<MissionModel>& mission);

private:
    void OnCreated() override;
    void ShowCapsule(const RewardModel& reward);
    void ShowAmount(const RewardModel& reward);
    void ShowCapsulePicture(const std::string& gachaId);
    void ShowCapsuleGold(const GachaLootTableModel& lootTable);

    Ref<Label> txt_MissionName{this, "txt_Header"};
    Ref<Label> txt_ResourceReward{this, "go_ResourceReward/txt_Amount"};
    Ref<Label> txt_ResourceRewardName{this, "go_ResourceReward/txt_Name"};
    Ref<Label> txt_ObjectiveDescription{this, "txt_ObjectiveDescription"};
    Ref<Label> txt_CardReward{this, "go_CardRewards/txt_Amount"};
    Ref<Label> txt_TrophyReward{this, "go_TrophyRewards/txt_Amount"};
    Ref<Label> txt_GoldReward{this, "go_GoldRewards/txt_Amount"};
    Ref<Label> txt_GoldRewardName{this, "go_GoldRewards/txt_Name"};
    Ref<Image> img_GoldReward{this, "go_GoldRewards/img_Icon"};
    Ref<Label> txt_Progress{this, "bar/txt_Label"};
    Ref<GachaCardRewardsView> gachaCardRewardsView{this, "gachaCardRewardsView"};
    Ref<Image> img_ResourceReward{this, "go_ResourceReward/img_Icon"};
    Ref<Image> img_Capsule{this, "capsule/img_Picture"};
    Ref<Image> img_ProgressIcon{this, "img_ProgressIcon"};
    Ref<FilledGraphic> img_Progress{this, "bar/img_Fill"};
    Ref<SceneObject> go_ResourceReward{this, "go_ResourceReward"};
    Ref<SceneObject> go_CardRewards{this, "go_CardRewards"};
    Ref<SceneObject> go_TrophyRewards{this, "go_TrophyRewards"};
    Ref<SceneObject> go_GoldRewards{this, "go_GoldRewards"};
    Ref<Button> btn_Claim{this, "btn_Claim"};
    Ref<Button> btn_Close{this, "btn_Close"};
    Setting<Color> defaultColorStyle{this, "defaultColorStyle"};
    Setting<Color> softCurrencyColourStyle{this, "softCurrencyColourStyle"};
    Setting<Color> hardCurrencyColourStyle{this, "hardCurrencyColourStyle"};
    Injected<GachaService> gachaService{this};
    Injected<IconService> iconService{this};
    Injected<BalanceModel> balanceModel{this};
    Injected<ICommandHandler<ClaimMissionCommand>> claimMissionHandler{this};

    bool wired = false;
};

} // namespace Tovrik
