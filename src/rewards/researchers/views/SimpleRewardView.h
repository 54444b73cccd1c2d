#pragma once

#include "engine/Injected.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "model/rewards/RewardModel.h"

namespace Tovrik {

class BalanceModel;
class GachaService;

/// A reward as an icon, a value and a caption, for lists. Any template with these ids can carry it.
class SimpleRewardView final : public Component {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Rewards/SimpleRewardView";

    /// The value, over the rank that brings it.
    void Wire(std::shared_ptr<Sprite> sprite, const RewardModel& reward, int unlockRank);
    /// A text of the caller's in the reward's colour.
    void Wire(std::shared_ptr<Sprite> sprite, RewardType type, const std::string& rewardId,
              const std::string& description);
    /// The value, over the reward's name. `researcherToken` names cards, with "{0}" for their lower-case id.
    void Wire(std::shared_ptr<Sprite> sprite, const RewardModel& reward, const std::string& researcherToken);

private:
    void ShowPlainIcon(std::shared_ptr<Sprite> sprite);
    void ShowTintedIcon(std::shared_ptr<Sprite> sprite, RewardType type, const std::string& rewardId);
    void ShowValue(const RewardModel& reward, bool coloredFace);

    Injected<BalanceModel> balanceModel{this};
    Injected<GachaService> gachaService{this};
    Ref<Image> img_Icon{this, "img_Icon"};
    Ref<Image> img_TintableIcon{this, "img_TintableIcon"};
    OptionalRef<Label> txt_Description{this, "txt_Description"};
    Ref<Label> txt_UnlockRank{this, "txt_UnlockRank"};
};

} // namespace Tovrik
