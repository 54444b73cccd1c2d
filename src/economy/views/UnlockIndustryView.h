#pragma once

#include "engine/Injected.h"
#include "engine/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace Tovrik {

class GameModel;
class IconService;
class UnlockIndustryViewModel;
struct IndustryModel;

/// The closed doors over an industry that has yet to be bought: its price, and the way to it. A purchase
/// slides them away with all input off, and takes effect once they are gone.
class UnlockIndustryView final : public Component {
public:
    static constexpr float UNLOCK_END_POS_X = -1250;
    static constexpr float UNLOCK_DURATION = 1;
    static constexpr const char* UNLOCK_QTY_FORMAT = "{0}/{1}";
    static constexpr const char* DESCRIPTION_TOKEN =
        "conditionmodel.conditiontype.resourcesearnedsincesub.progressdesc";
    static constexpr const char* INDUSTRY_SCENE_NAME_PREFIX = "industry-unlock-scene-";
    static constexpr const char* INDUSTRY_SCENE_NAME_LTE = "industry-unlock-scene";

    void ShowClosedDoors(std::shared_ptr<IndustryModel> industry);
    void Hide();
    void OnUnlockIndustry();

private:
    void OnCreated() override;
    void OnDestroy() override;
    void ShowProgress(double onHand);

    Ref<Image> img_Scene{this, "img_Scene"};
    Ref<Button> btn_PurchaseIndustry{this, "btn_PurchaseIndustry"};
    Refs<Image> industryIcons{this, "industryIcons"};
    Ref<FilledGraphic> img_ProgressFill{this, "bar_Price/img_Fill"};
    Ref<Label> txt_IndustryName{this, "txt_IndustryName"};
    Ref<Label> txt_UnlockQty{this, "bar_Price/txt_Label"};
    Ref<Label> txt_TaskDescription{this, "txt_TaskDescription"};
    Injected<UnlockIndustryViewModel> viewModel{this};
    Injected<IconService> iconService{this};
    Injected<GameModel> gameModel{this};

    Tween unlockSequence;
    bool sliding = false;
    Tovrik::Lifetime disposables;
};

} // namespace Tovrik
