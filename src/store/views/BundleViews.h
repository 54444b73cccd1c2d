/*
 * Declares the card of a bundle and the two kinds of item it is filled with. DynamicBundleView
 * instantiates a BundleItemSimpleView for a capsule and a BundleContentView for a resource or
 * researcher, then wires each once with what it shows. The item views look nothing up about the
 * offer themselves; the card resolves icons, researchers and theme colors and passes them in.
 */
#pragma once

#include "core/ICommandHandler.h"
#include "engine/Injected.h"
#include "engine/Template.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "model/rewards/RewardModel.h"
#include "store/views/IStoreItemView.h"
#include "ui/theme/ThemeAssets.h"

namespace Tovrik {

class BalanceModel;
class GameModel;
class IconService;
class ILteStateService;
class INavigationService;
class IStoreOfferService;
class ResearcherModel;
class StoreItemData;
struct OfferModel;
struct ShowGachaRewardInfoCommand;

/// The capsule on a bundle's card, with their number if there are several.
class BundleItemSimpleView final : public Component {
public:
    void WireData(std::shared_ptr<Sprite> icon, int quantity);

private:
    Ref<Image> img_Icon{this, "img_Icon"};
    // Lies under the quantity container, so hiding that for a single capsule hides this label too.
    Ref<Label> txt_qty{this, "quantity/txt_Label"};
    Ref<SceneObject> quantityContainer{this, "quantity"};
};

/// One tile of a bundle's card: a resource with its amount and name, or a researcher's cards.
class BundleContentView final : public Component {
public:
    void WireItem(std::shared_ptr<Sprite> icon, const std::string& title, const TextColorPtr& titleColor,
                  const std::string& nameStyle, const std::string& description, const TriColorPtr& background,
                  bool prefixTimes);
    // An empty onClick is allowed and leaves the researcher's card without a click handler from
    // here.
    void WireItem(const std::shared_ptr<ResearcherModel>& researcher, int quantity,
                  std::function<void(const std::shared_ptr<ResearcherModel>&)> onClick);

private:
    Ref<Image> img_Icon{this, "img_Icon"};
    Ref<Label> txt_Value{this, "txt_Value"};
    Ref<Graphic> researcherQuantityContainer{this, "researcherQuantity"};
    Ref<Label> txt_ResearcherQty{this, "researcherQuantity/txt_Label"};
    Ref<SceneObject> tfn_ResearcherCardParent{this, "researcherCardParent"};
    Ref<Graphic> img_Background{this, "img_Background"};
};

/// The card of a bundle on offer. It arranges itself by its rewards, and takes its look from the theme's
/// `StoreBundleLayoutInfo` of that name.
class DynamicBundleView final : public IStoreItemView {
public:
    // GetLayoutType computes these values by arithmetic, so the order matters: the capsule layouts
    // start at 1 and the plain ones at 5, each group rising by one reward at a time. Inserting or
    // moving an entry breaks that sum.
    enum class ELayoutTypes {
        Empty,
        CapsuleNoReward,
        Capsule1Reward,
        Capsule2Reward,
        Capsule3Reward,
        Reward1,
        Reward2,
        Reward3,
        Reward4,
    };

    static constexpr float NO_GACHA_INFO_HEIGHT = 644;

    // Meant for one call per instance: it instantiates tiles and adds subscriptions without
    // clearing earlier ones. If the offer, its data or its rewards can't be found, it logs an
    // error and leaves the purchase button disabled. An unknown theme throws.
    void Init(const StoreItemModelPtr& model, StoreItemClickHandler onClick) override;

    /// Throws `std::out_of_range` for more than four rewards, or more than three beside capsules.
    static ELayoutTypes GetLayoutType(const std::vector<RewardModel>& rewards);

private:
    // Has to run before CreateTiles, which fills the slots from the first on and relies on the
    // right ones being shown.
    void SetupLayout(ELayoutTypes type);
    void CreateTiles(const std::vector<RewardModel>& rewards);
    void WireResourceTile(BundleContentView& tile, const RewardModel& reward) const;
    void ShowPrice(const std::shared_ptr<CatalogStoreItem>& item);
    std::string NameOf(const CatalogStoreItem& item, const OfferModel& offer) const;
    void WireTimer(const CatalogStoreItem& item, const OfferModel& offer);
    void ShowGachaInfoView(const std::string& gachaId);
    std::string InNameStyle(const std::string& text) const;

    // A card may do without this label; then no timer is started.
    OptionalRef<Label> txt_Expiry{this, "txt_Expiry"};
    Ref<Label> txt_Name{this, "txt_Name"};
    Ref<Label> txt_Price{this, "btn_Purchase/txt_Label"};
    Ref<Image> img_PriceCurrency{this, "btn_Purchase/img_Icon"};
    Ref<Label> txt_Value{this, "txt_Value"};
    Ref<Label> txt_Info{this, "btn_Info/txt_Label"};
    Ref<Graphic> img_InfoButton{this, "btn_Info/img_Face"};
    Ref<Button> btn_Purchase{this, "btn_Purchase"};
    Ref<Button> btn_Info{this, "btn_Info"};
    Ref<SceneObject> backgroundParent{this, "backgroundParent"};
    Ref<SceneObject> capsuleParent{this, "capsuleParent"};
    // Filled in index order, so it needs at least as many entries as the largest layout has tiles,
    // which is four.
    Refs<SceneObject> rewardParents{this, "rewardParents"};
    Setting<Template> capsuleBundleItemViewTemplate{this, "capsuleBundleItemViewTemplate"};
    Setting<Template> rewardBundleItemViewTemplate{this, "rewardBundleItemViewTemplate"};
    Injected<BalanceModel> balance{this};
    Injected<GameModel> gameModel{this};
    Injected<IconService> iconService{this};
    Injected<INavigationService> navigation{this};
    Injected<ILteStateService> lteState{this};
    Injected<IStoreOfferService> offers{this};
    Injected<ICommandHandler<ShowGachaRewardInfoCommand>> gachaInfoHandler{this};

    // Null until Init has found the theme's layout. InNameStyle and WireResourceTile dereference
    // it, so neither may be called earlier.
    std::shared_ptr<const StoreBundleLayoutInfo> look;
};

} // namespace Tovrik
