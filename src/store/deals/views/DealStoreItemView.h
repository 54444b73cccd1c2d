#pragma once

#include "engine/Injected.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "store/views/IStoreItemView.h"

namespace Tovrik {

class IconService;
class INavigationService;
class ResearcherModel;
class RewardCardView;
struct DealModel;

/// The card of a daily deal: what is on sale, above either its price on the button of its currency or a mark
/// that it is sold.
class DealStoreItemView final : public IStoreItemView {
public:
    /// Throws `std::invalid_argument` for an item of the catalogue.
    void Init(const StoreItemModelPtr& model, StoreItemClickHandler onClick) override;
    void ShowButtonForCurrency(const std::string& currency);
    void ShowPurchased();
    void SetCost(const std::string& cost, bool isAd);
    Handle<SceneObject> RewardContainer() const { return rewardContainer; }

private:
    Injected<IconService> iconService{this};
    Ref<Button> btn_BuyForScience{this, "btn_BuyForScience"};
    Ref<Button> btn_BuyForGold{this, "btn_BuyForGold"};
    Ref<Button> btn_BuyForAdWatch{this, "btn_BuyForAdWatch"};
    Ref<SceneObject> go_Purchased{this, "go_Purchased"};
    Ref<SceneObject> go_Cost{this, "go_Cost"};
    Ref<Image> img_Currency{this, "img_Currency"};
    Ref<Label> txt_Cost{this, "txt_Cost"};
    Ref<SceneObject> rewardContainer{this, "rewardContainer"};

    StoreItemModelPtr storeItem;
    StoreItemClickHandler clicked;
    Subscription buyClicks;
};

/// Fills a deal's card with its researcher and follows the purchase. The researcher of an ad deal stays a
/// secret until it is won.
class ResearcherDealItemViewModel {
public:
    static constexpr int CURRENCY_FORMAT = 9999;

    ResearcherDealItemViewModel(Handle<DealStoreItemView> view, std::shared_ptr<DealModel> deal,
                                std::shared_ptr<ResearcherModel> researcher,
                                std::shared_ptr<INavigationService> navigation);

private:
    void ShowForSale();
    void ShowPurchased();
    void ShowDetails() const;

    Handle<DealStoreItemView> view;
    std::shared_ptr<DealModel> deal;
    std::shared_ptr<ResearcherModel> researcher;
    std::shared_ptr<INavigationService> navigation;
    Handle<RewardCardView> card;
    Lifetime lifetime;
};

} // namespace Tovrik
