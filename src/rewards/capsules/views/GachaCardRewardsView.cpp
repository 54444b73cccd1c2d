/*
 * Lists the cards that a capsule is sure to hold, one row per rarity, and may add a row for the
 * chance of a supreme card. The view passes its rates, its row template and its parent to the
 * command handler, which creates the rows. With nothing guaranteed, the handler calls back and the
 * view hides itself.
 */
#include "rewards/capsules/views/GachaCardRewardsView.h"

#include "engine/TextCase.h"
#include "engine/widgets/Label.h"
#include "runtime/Rounding.h"
#include "ui/localization/LocalizationService.h"
#include "ui/theme/RarityUtils.h"
#include "ui/theme/RichTextTheme.h"
#include "ui/widgets/TriColorGraphics.h"

namespace Tovrik {

void CardRewardView::Init(Rarity rarity, const std::string& count, bool isChance)
{
    // A count of "2" reads "x2"; a chance goes through the translated text, with the number passed
    // in as a percentage.
    Txt_Count->SetText(isChance ? TranslateFormat("chance.of", count) : "x" + count);
    txt_Rarity->SetText(Translate(Format("researcher.rarity.{0}.name", ToLower(EnumName(rarity)))));
    RichTextThemeExtensions::SetColorsFromTheme(*Txt_Count, RarityUtils::GetTextColor(rarity));
    ITriColorPropertyProvider::Of(Img_Card)->SetColorsFromTheme(*RarityUtils::GetTriColor(rarity));
}

void CreateCardRewardViewsCommandHandler::Handle(const CreateCardRewardViewsCommand& cmd)
{
    const auto addRow = [&](Rarity rarity, int number, bool isChance) {
        cmd.CardRewardViewTemplateReference.Instantiate<CardRewardView>(cmd.ParentTransform)
            ->Init(rarity, std::to_string(number), isChance);
    };

    const CardDropRates& rates = cmd.CardDropRates;
    bool anyCertain = false;
    // The order of this list is the order of the rows, and a rarity without a guaranteed card gets
    // none.
    for (const auto& [rarity, rate] : {std::pair{Rarity::Rare, rates.Rare},
                                       {Rarity::LteRare, rates.LteRare},
                                       {Rarity::Epic, rates.Epic},
                                       {Rarity::Supreme, rates.Supreme}}) {
        if (rate.GuaranteedQuantity > 0) {
            addRow(rarity, rate.GuaranteedQuantity, false);
            anyCertain = true;
        }
    }

    // The callback is optional, so it is tested before the call.
    if (!anyCertain && cmd.CardRaritiesHidden)
        cmd.CardRaritiesHidden();
    // The chance is a fraction: 0.25 is shown as 25. It only accompanies guaranteed rows, and a
    // supreme card that is itself guaranteed can have both rows.
    if (anyCertain && rates.Supreme.Chance >= SUPREME_CHANCE_MIN_FOR_CHANCE)
        addRow(Rarity::Supreme, RoundToInt(rates.Supreme.Chance * 100), true);
}

void GachaCardRewardsView::SetupGachaCardRewards(const CardDropRates& cardDropRates)
{
    // Rows are only ever added, so a second call would list the cards again below the first set.
    createViewsHandler->Handle(
        {cardDropRates, [this] { Hide(); }, cardRewardViewTemplateReference, trn_Content});
}

} // namespace Tovrik
