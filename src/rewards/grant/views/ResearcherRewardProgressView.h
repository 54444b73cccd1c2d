/*
 * Holds the widgets, bar styles and counting state of the progress bar; `SetData` sets the number
 * needed, against which later counts and fills are measured.
 */
#pragma once

#include "engine/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "model/rewards/Rarity.h"
#include "ui/theme/ThemeStyles.h"

namespace Tovrik {

/// The bar that fills with a researcher's cards as they are won, or says what the surplus was turned into.
class ResearcherRewardProgressView final : public Component {
public:
    void SetData(int count, int needed, Rarity rarity);
    void SetCardCount(int count);
    void SetDataMaxState(int cardsConverted, int sciencePaid, bool isEvergreen, Rarity rarity);
    void ShowConvertedCards(int cardsConverted, int sciencePaid, bool isEvergreen);
    void TweenCountTo(int target, float seconds);

private:
    // `cardsNeeded` must not be zero. The result is not capped: 12 cards of 10 give 1.2.
    float FillFor(int count) const { return static_cast<float>(count) / static_cast<float>(cardsNeeded); }

    Ref<Graphic> img_CardIcon{this, "img_CardIcon"};
    Ref<FilledGraphic> img_Fill{this, "img_Fill"};
    Ref<SceneObject> go_LevelUpBar{this, "go_LevelUpBar"};
    Ref<Label> txt_Count{this, "txt_Count"};
    Ref<Label> txt_Promotion{this, "txt_Promotion"};
    Setting<ThemedTriColorStyle> style_StandardProgress{this, "style_StandardProgress"};
    Setting<ThemedTriColorStyle> style_UpgradeReadyProgress{this, "style_UpgradeReadyProgress"};

    // Starts at 1 so that `FillFor` has a valid divisor before `SetData`.
    int cardsNeeded = 1;
    // The count last drawn, or -1 to force a redraw.
    int currentCount = -1;
    Sequence counting;
};

} // namespace Tovrik
