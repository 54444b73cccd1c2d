/*
 * Fills two kinds of store card and reports taps on their buy buttons to a click handler.
 * StoreItemView looks up the item's balance data, which may be null, and passes it with the
 * catalogue item to helpers for texts and badges; optional labels and images that the template
 * lacks are skipped. StoreTimeHackView fills its fixed parts in Init and leaves the switch between
 * buying and using stored warps to UpdateView, which needs the cost that Init worked out.
 */
#include "store/views/StoreCards.h"

#include "core/NumberFormat.h"
#include "core/logging/QelLogger.h"
#include "engine/TextCase.h"
#include "model/BalanceModel.h"
#include "model/economy/ExperimentModel.h"
#include "model/economy/ResourceModel.h"
#include "model/store/StoreItemData.h"
#include "platform/store/IPlatformStore.h"
#include "rewards/capsules/GachaService.h"
#include "store/views/CurrencyViews.h"
#include "ui/localization/LocalizationService.h"
#include "ui/theme/IconService.h"
#include "ui/theme/RarityUtils.h"
#include "ui/theme/RichTextTheme.h"
#include "ui/theme/TovrikColors.h"

namespace Tovrik {
namespace {

std::pair<Rarity, int> BestGuarantee(const CardDropRates& rates)
{
    // Highest rarity first: with 1 Epic and 3 Rare guaranteed, the answer is Epic and 1. If none
    // of the three has a guarantee, LteRare is returned whatever its quantity.
    for (const auto& [rarity, rate] :
         {std::pair(Rarity::Supreme, rates.Supreme), std::pair(Rarity::Epic, rates.Epic),
          std::pair(Rarity::Rare, rates.Rare)})
        if (rate.GuaranteedQuantity >= 1)
            return {rarity, rate.GuaranteedQuantity};
    return {Rarity::LteRare, rates.LteRare.GuaranteedQuantity};
}

} // namespace

void StoreItemView::Init(const StoreItemModelPtr& model, StoreItemClickHandler onClick)
{
    const CatalogStoreItem& item = *model->CatalogStoreItem;
    const auto data = balance->StoreItemDataCollection->TryGetValue(item.ItemId);
    // Stays off until ShowPrice has put a price on the label, which for real money can be later.
    buyButton->SetInteractable(false);
    ShowTexts(item, data.get());
    ShowPrice(model->CatalogStoreItem);
    ShowBadges(item, data.get());
    if (const std::string key = item.GetCatalogItemCustomDataValueForKey(StoreItemData::ICON_CUSTOM_DATA_KEY);
        icon && !key.empty())
        SetIcon(key);

    buyButton->Clicked()
        .Where([this] { return AcceptTap(); })
        .Subscribe([model, onClick] {
            if (onClick)
                onClick(model, model->CatalogStoreItem->Currency());
            else
                QelLogger::GetLogger<StoreItemView>().Warning(
                    "StoreItemView onClick not bound, unable to initiate purchase.");
        })
        .AddTo(Lifetime());
}

void StoreItemView::ShowTexts(const CatalogStoreItem& item, const StoreItemData* data)
{
    const CatalogItem& record = item.CatalogItem;
    // Filling uses up the {0} in the template's text, so a second call on the same label would
    // find no place for its value.
    if (displayName)
        FillTemplateText(*displayName, record.DisplayName);
    // A capsule without balance data falls back on the catalogue's description.
    if (description && data && record.ItemClass == ItemClass::Gacha)
        ShowGuaranteedCards(*data);
    else if (description)
        description->SetText(record.Description);

    if (!value)
        return;
    if (data && record.ItemClass == ItemClass::Experiment)
        return value->SetText(balance->Experiments->Get(data->Rewards.at(0).RewardId)->Description);
    // Gold is tried first, so a bundle with both currencies shows its gold; one with neither keeps
    // the template's text.
    for (const char* currency : {CurrencyCodes::GOLD, CurrencyCodes::SCIENCE})
        if (const auto amount = record.Bundle.BundledVirtualCurrencies.find(currency);
            amount != record.Bundle.BundledVirtualCurrencies.end())
            return FillTemplateText(*value, NumberFormat::Convert(amount->second));
}

void StoreItemView::ShowGuaranteedCards(const StoreItemData& data)
{
    const auto capsule = std::ranges::find(data.Rewards, RewardType::Gacha, &RewardModel::Reward);
    if (capsule == data.Rewards.end())
        return;
    const auto [rarity, quantity] = BestGuarantee(gachaService->CalculateCardDropRates(capsule->RewardId));
    description->SetColor(RarityUtils::GetColor(rarity));
    // One Epic card gives the key "guaranteed.epic.singular", three give "guaranteed.epic.plural";
    // the quantity itself is filled into the translation.
    description->SetText(TranslateFormat(
        Format("guaranteed.{0}.{1}", ToLower(EnumName(rarity)), quantity < 2 ? "singular" : "plural"),
        quantity));
}

void StoreItemView::ShowPrice(const CatalogStoreItemPtr& item)
{
    const std::string& currency = item->Currency();
    const bool isRealMoney = currency == CurrencyCodes::REAL_MONEY;
    if (currencyIcon) {
        currencyIcon->SetActive(!isRealMoney);
        if (!isRealMoney)
            currencyIcon->SetSprite(iconService->GetIcon(Resources::GetByCurrency(currency)));
    }
    if (!price)
        return;
    if (!isRealMoney) {
        FillTemplateText(*price, NumberFormat::Convert(item->PriceIn(currency)));
        return buyButton->SetInteractable(true);
    }
    price->SetText(Translate("store.price.loading"));
    // The localised price waits for the platform store to be initialised. First takes a single
    // true, and the button turns on together with the price, so the loading text can't be tapped.
    platformStore->IsInitialized()
        .First(std::identity())
        .Subscribe([this, item] {
            price->SetText(item->LocalizedPrice());
            buyButton->SetInteractable(true);
        })
        .AddTo(Lifetime());
}

void StoreItemView::ShowBadges(const CatalogStoreItem& item, const StoreItemData* data)
{
    const auto& custom = item.CustomDataTable();
    // An item marked both popular and bestValue shows the popular text; one with neither mark
    // passes an empty text, which hides the banner.
    if (valueBanner && custom.contains("popular"))
        SetValueBannerText(Translate("Most Popular"));
    else if (valueBanner)
        SetValueBannerText(custom.contains("bestValue") ? Translate("Best Value") : "");

    if (!discountBadge)
        return;
    discountBadge->SetActive(data && data->Value > 0);
    // An active badge implies that data is not null, so data->Value can be read here.
    if (discountBadge->IsActiveSelf())
        discountBadge->GetInChildren<Label>()->SetText(TranslateFormat("bundle.discount.times", data->Value));
}

void StoreItemView::SetIcon(const std::string& iconKey, float scale)
{
    icon->SetSprite(iconService->GetIcon(iconKey));
    icon->Object().SetScale(scale);
}

void StoreItemView::SetValueBannerText(const std::string& text)
{
    valueBanner->SetActive(!text.empty());
    valueBanner->GetInChildren<Label>()->SetText(text);
}

void StoreTimeHackView::Init(const StoreItemModelPtr& model, StoreItemClickHandler onClick)
{
    const CatalogStoreItem& item = *model->CatalogStoreItem;
    txt_Name->SetText(item.CatalogItem.DisplayName);
    txt_Description->SetText(item.CatalogItem.Description);
    // Kept in a field because UpdateView overwrites the price label while warps are stored and
    // needs the cost again when they run out. Without platform metadata the plain number is shown.
    cost = item.Metadata ? item.LocalizedPrice() : std::to_string(item.PriceIn(item.Currency()));
    txt_Price->SetText(cost);
    btn_Buy->Clicked()
        .Where([this] { return AcceptTap(); })
        .Subscribe([model, onClick] { onClick(model, CurrencyCodes::GOLD); })
        .AddTo(Lifetime());
}

void StoreTimeHackView::SetIcon(const std::string& iconKey)
{
    img_Icon->SetSprite(iconService->GetIcon(iconKey));
}

void StoreTimeHackView::UpdateView(double stored)
{
    // With 2 stored, the count is shown, the currency icon goes and the button offers to use a
    // stored warp; at 0 the icon, the cost and the hard currency style return.
    const bool hasSome = stored > 0;
    PaintTriColor(img_Background, normalBackgroundColour->GetTriColor());
    go_CurrencyIcon->SetActive(!hasSome);
    go_CurrencyCount->SetActive(hasSome);
    txt_StoredTimeHackCount->SetText(CurrencyString(stored));
    txt_Price->SetText(hasSome ? Translate("timehack.use.stored.warp") : cost);
    btn_Buy->ApplyTheme(
        (hasSome ? storedTimeHacksButtonThemeStyle : hardCurrencyButtonThemeStyle)->GetQelButtonTheme());
    RichTextThemeExtensions::SetColorsFromTheme(*txt_Price, hasSome ? TovrikColors::GreenTextWhite
                                                                    : TovrikColors::HardCurrencyTextWhite);
}

} // namespace Tovrik
