/*
 * Declares a card with two entry points that share one view model slot, one set of template parts
 * and one claim path. The parts are bound by their paths in the template, so a node renamed there
 * must be renamed here too. The slot also serves as the mark that the card is already in use.
 */
#pragma once

#include "engine/widgets/Image.h"
#include "rewards/capsules/ClaimGachaViewModels.h"
#include "rewards/capsules/views/GachaCardRewardsView.h"
#include "store/catalogue/views/PurchaseConfirmationModal.h"

namespace Tovrik {

class IconService;

/// The card that shows what a capsule can hold before the player claims or buys it. Open it, then call one
/// of the two `Show` functions.
class ClaimGachaView final : public PurchaseConfirmationModal {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Store/ClaimGachaView";

    void ShowFreeClaimInfo(std::shared_ptr<ClaimFreeGachaViewModel> free);
    void ShowPurchaseInfo(std::shared_ptr<PurchaseGachaViewModel> purchase);

private:
    void SetSharedDetails(std::shared_ptr<IClaimGachaViewModel> shown);
    void Claim();

    Injected<IconService> iconService{this};

    Ref<Label> txt_Name{this, "txt_Header"};
    Ref<Label> txt_SubHeader{this, "txt_SubHeader"};
    Ref<Image> img_Capsule{this, "go_Capsule/img_Picture"};
    Ref<SceneObject> go_ScienceContainer{this, "go_Science"};
    Ref<Label> txt_ScienceReward{this, "go_Science/txt_Amount"};
    Ref<Image> img_Science{this, "go_Science/img_Icon"};
    Ref<SceneObject> go_TrophyRewardContainer{this, "go_Trophies"};
    Ref<Label> txt_TrophyReward{this, "go_Trophies/txt_Amount"};
    Ref<Label> txt_CardReward{this, "go_Cards/txt_Amount"};
    Ref<GachaCardRewardsView> gachaCardRewardsView{this, "gachaCardRewardsView"};
    Ref<Label> txt_TimeRemaining{this, "txt_TimeRemaining"};
    Ref<Label> txt_Confirm{this, "btn_Confirm/txt_Label"};
    // The price label and the currency icon lie under this node, so switching it off for a free
    // claim hides both.
    Ref<SceneObject> go_Price{this, "go_Price"};
    Ref<Label> txt_Price{this, "go_Price/txt_Label"};
    Ref<Image> img_Currency{this, "go_Price/img_Icon"};

    // Null until one of the `Show` functions has run; `Claim` relies on it being set.
    std::shared_ptr<IClaimGachaViewModel> viewModel;
    // Holds the subscriptions to the view model apart from the card's own lifetime, so that a
    // claim can drop them before closing. The type is qualified because `Lifetime` is also a
    // member function here.
    Tovrik::Lifetime wiring;
};

} // namespace Tovrik
