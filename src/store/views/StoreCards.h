#pragma once

#include "engine/Injected.h"
#include "engine/widgets/Image.h"
#include "store/views/IStoreItemView.h"
#include "ui/theme/ThemeStyles.h"
#include "ui/widgets/QelButton.h"

namespace Tovrik {

class BalanceModel;
class GachaService;
class IconService;
class IPlatformStore;
class StoreItemData;

/// The card of a pack of gold or science, or of a capsule. A template may leave out any text; those that it
/// has for the name, the amount and the price are formats, into which the card writes {0}.
class StoreItemView final : public IStoreItemView {
public:
    void Init(const StoreItemModelPtr& model, StoreItemClickHandler onClick) override;
    void SetIcon(const std::string& iconKey, float scale = 1);
    /// An empty text hides the banner.
    void SetValueBannerText(const std::string& text);
    std::shared_ptr<Sprite> IconSprite() const { return icon ? icon->GetSprite() : nullptr; }

private:
    void ShowTexts(const CatalogStoreItem& item, const StoreItemData* data);
    void ShowGuaranteedCards(const StoreItemData& data);
    void ShowPrice(const std::shared_ptr<CatalogStoreItem>& item);
    void ShowBadges(const CatalogStoreItem& item, const StoreItemData* data);

    OptionalRef<Label> displayName{this, "txt_Name"};
    OptionalRef<Label> description{this, "txt_Description"};
    OptionalRef<Label> value{this, "txt_Value"};
    OptionalRef<Label> price{this, "txt_Price"};
    OptionalRef<Image> currencyIcon{this, "img_Currency"};
    OptionalRef<Image> icon{this, "img_Picture"};
    OptionalRef<SceneObject> valueBanner{this, "valueBanner"};
    OptionalRef<SceneObject> discountBadge{this, "discountBadge"};
    Ref<Button> buyButton{this, "btn_Buy"};
    Injected<IconService> iconService{this};
    Injected<BalanceModel> balance{this};
    Injected<GachaService> gachaService{this};
    Injected<IPlatformStore> platformStore{this};
};

/// The card of a time warp, which shows its price or, while some are stored, how many.
class StoreTimeHackView final : public IStoreItemView {
public:
    void Init(const StoreItemModelPtr& model, StoreItemClickHandler onClick) override;
    void SetIcon(const std::string& iconKey);
    void UpdateView(double stored);

private:
    Ref<Label> txt_Name{this, "txt_Name"};
    Ref<Label> txt_Description{this, "txt_Description"};
    Ref<Label> txt_Price{this, "btn_Buy/txt_Label"};
    Ref<Label> txt_StoredTimeHackCount{this, "go_CurrencyCount/txt_Label"};
    Ref<Image> img_Icon{this, "img_Picture"};
    Ref<Graphic> img_Background{this, "img_Background"};
    Ref<SceneObject> go_CurrencyIcon{this, "btn_Buy/img_Icon"};
    Ref<SceneObject> go_CurrencyCount{this, "go_CurrencyCount"};
    Ref<QelButton> btn_Buy{this, "btn_Buy"};
    Setting<ThemedQelButtonStyle> hardCurrencyButtonThemeStyle{this, "hardCurrencyButtonThemeStyle"};
    Setting<ThemedQelButtonStyle> storedTimeHacksButtonThemeStyle{this, "storedTimeHacksButtonThemeStyle"};
    Setting<ThemedTriColorStyle> normalBackgroundColour{this, "normalBackgroundColour"};
    Injected<IconService> iconService{this};

    std::string cost;
};

} // namespace Tovrik
