#pragma once

#include "engine/Injected.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "runtime/Format.h"
#include "ui/theme/ThemeAssets.h"

namespace Tovrik {

class IconService;

/// The face of a confirm button with a price, the kit's `CurrencyButton`.
class CurrencyButtonView final : public Component {
public:
    /// Gold and science show their icon and the cost, an ad its icon, and any other currency nothing.
    void WireData(const std::string& currencyCode, const std::string& cost, const std::string& confirmText);
    void WireData(const std::string& confirmText);

private:
    Ref<SceneObject> go_HC{this, "go_HC"};
    Ref<SceneObject> go_SC{this, "go_SC"};
    Ref<SceneObject> go_Ads{this, "go_Ads"};
    Ref<Image> img_ScIcon{this, "img_ScIcon"};
    Ref<Label> txt_Confirm{this, "txt_Confirm"};
    Ref<Label> txt_HCCost{this, "txt_HCCost"};
    Ref<Label> txt_SCCost{this, "txt_SCCost"};
    Injected<IconService> iconService{this};
};

/// The row of a confirmation that shows the currency or the time warp on sale.
class PurchaseCurrencyItemView final : public Component {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Store/PurchaseCurrencyItemView";

    void WireData(const TriColorPtr& background, std::shared_ptr<Sprite> icon, const std::string& name,
                  const std::string& description, const TextColorPtr& textColor);

private:
    Ref<Graphic> img_Background{this, "img_Background"};
    Ref<Image> img_Icon{this, "img_Icon"};
    Ref<Label> txt_Name{this, "txt_Name"};
    Ref<Label> txt_Description{this, "txt_Description"};
};

/// Takes the text that the template gave the label as a format, so that the wording stays in the content.
template <class... Values>
void FillTemplateText(Label& label, const Values&... values)
{
    label.SetText(Format(label.Text(), values...));
}

/// Paints a graphic that has three tones. Nothing happens without a colour.
void PaintTriColor(const Handle<Graphic>& graphic, const TriColorPtr& color);

} // namespace Tovrik
