/*
 * Shows a researcher's card count against the number needed, or a full bar with a conversion text
 * at the maximum level. A running count feeds `SetCardCount` while the fill is tweened beside it.
 * The methods that start a new state complete that count first, so that its last step cannot
 * overwrite what they show.
 */
#include "rewards/grant/views/ResearcherRewardProgressView.h"

#include "core/NumberFormat.h"
#include "rewards/researchers/ResearcherDescriptions.h"
#include "rewards/researchers/views/Paint.h"
#include "ui/localization/LocalizationService.h"
#include "ui/theme/RarityUtils.h"
#include "ui/theme/TovrikColors.h"

namespace Tovrik {

void ResearcherRewardProgressView::SetData(int count, int needed, Rarity rarity)
{
    counting.Complete();
    cardsNeeded = needed;
    // No real count is -1, so `SetCardCount` below cannot return early and redraws for the new
    // `cardsNeeded`.
    currentCount = -1;
    go_LevelUpBar->SetActive(count >= needed);
    Paint(img_CardIcon, RarityUtils::GetTriColor(rarity));
    SetCardCount(count);
    img_Fill->SetFillAmount(FillFor(count));
}

void ResearcherRewardProgressView::SetCardCount(int count)
{
    // A tween reports many fractions that truncate to the same whole number; only a change is
    // drawn.
    if (std::exchange(currentCount, count) == count)
        return;
    const bool ready = count >= cardsNeeded;
    txt_Count->SetText(Format("{0}/{1}", count, cardsNeeded));
    txt_Promotion->SetText(ResearcherConstants::GetCopiesToPromotionText(cardsNeeded - count));
    Paint(img_Fill, (ready ? style_UpgradeReadyProgress : style_StandardProgress)->GetTriColor());
    Paint(txt_Count, ready ? TovrikColors::GreenTextWhite : TovrikColors::DefaultRootTextWhite);
}

// Leaves `cardsNeeded` and `currentCount` untouched, so `SetData` has to come before the next
// count.
void ResearcherRewardProgressView::SetDataMaxState(int cardsConverted, int sciencePaid, bool isEvergreen,
                                                   Rarity rarity)
{
    counting.Complete();
    txt_Count->SetText("");
    go_LevelUpBar->SetActive(false);
    img_Fill->SetFillAmount(1);
    Paint(img_Fill, TovrikColors::SoftCurrencyTriColor);
    Paint(img_CardIcon, RarityUtils::GetTriColor(rarity));
    ShowConvertedCards(cardsConverted, sciencePaid, isEvergreen);
}

void ResearcherRewardProgressView::ShowConvertedCards(int cardsConverted, int sciencePaid, bool isEvergreen)
{
    // A count that is still running would write over the text.
    counting.Complete();
    // Grouped as the science counter beside it is.
    txt_Promotion->SetText(TranslateFormat(isEvergreen ? "converted.to.science" : "converted.to.dark.science",
                                           cardsConverted, CurrencyString(sciencePaid)));
}

void ResearcherRewardProgressView::TweenCountTo(int target, float seconds)
{
    counting.Complete();
    if (target == currentCount)
        return;
    img_Fill->SetFillAmount(FillFor(currentCount));
    counting = Sequence(Lifetime());
    // The level-up bar changes only at the end and goes by the target: with 10 needed, counting to
    // 12 shows it and counting back to 8 hides it.
    counting
        .Append(Tweens::Number(Lifetime(), currentCount, target, seconds,
                               [this](double count) { SetCardCount(static_cast<int>(count)); }))
        .Join(DOFillAmount(img_Fill, FillFor(target), seconds))
        .OnComplete([this, target] { go_LevelUpBar->SetActive(target >= cardsNeeded); });
}

} // namespace Tovrik
