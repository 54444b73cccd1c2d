/*
 * Fills the price button and item views used for purchases, and applies theme colors to graphics.
 * The button view shows the icon group that fits the currency, and PaintTriColor is the shared
 * helper for tinting backgrounds, also used by the bundle cards.
 */
#include "store/views/CurrencyViews.h"

#include "model/economy/ResourceModel.h"
#include "model/store/DailyDeals.h"
#include "platform/store/CatalogStoreItem.h"
#include "ui/theme/IconService.h"
#include "ui/theme/RichTextTheme.h"
#include "ui/widgets/TriColorGraphics.h"

namespace Tovrik {

void CurrencyButtonView::WireData(const std::string& currencyCode, const std::string& cost,
                                  const std::string& confirmText)
{
    WireData(confirmText);
    // Each group is switched explicitly, so a reused button drops its former currency. Any other
    // currency hides all three and its cost isn't shown; for ads the cost is ignored as well.
    go_HC->SetActive(currencyCode == CurrencyCodes::GOLD);
    go_SC->SetActive(currencyCode == CurrencyCodes::SCIENCE);
    go_Ads->SetActive(currencyCode == DealModel::AD_WATCH_CURRENCY);
    if (currencyCode == CurrencyCodes::GOLD) {
        txt_HCCost->SetText(cost);
    } else if (currencyCode == CurrencyCodes::SCIENCE) {
        txt_SCCost->SetText(cost);
        img_ScIcon->SetSprite(iconService->GetIcon(Resources::GetByCurrency(currencyCode)));
    }
}

// Changes the text alone and leaves the currency groups as they were.
void CurrencyButtonView::WireData(const std::string& confirmText)
{
    txt_Confirm->SetText(confirmText);
}

void PurchaseCurrencyItemView::WireData(const TriColorPtr& background, std::shared_ptr<Sprite> icon,
                                        const std::string& name, const std::string& description,
                                        const TextColorPtr& textColor)
{
    PaintTriColor(img_Background, background);
    img_Icon->SetSprite(std::move(icon));
    txt_Name->SetText(name);
    txt_Description->SetText(description);
    RichTextThemeExtensions::SetColorsFromTheme(*txt_Name, textColor);
    RichTextThemeExtensions::SetColorsFromTheme(*txt_Description, textColor);
}

// Does nothing if the graphic has no tri-color provider or the color is null, so the graphic keeps
// the colors it had.
void PaintTriColor(const Handle<Graphic>& graphic, const TriColorPtr& color)
{
    if (ITriColorPropertyProvider* tones = ITriColorPropertyProvider::Of(graphic); tones && color)
        tones->SetColorsFromTheme(*color);
}

} // namespace Tovrik
