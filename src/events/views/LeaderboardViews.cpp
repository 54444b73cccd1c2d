/*
 * Drives two leaderboard widgets: an arrow badge that follows bracket changes, and a bar that
 * fills to the player's place. The bar is emptied first and filled a frame later, with the delay
 * and the tween held in one lifetime so that both can be cancelled together.
 */
#include "events/views/LeaderboardViews.h"

#include "events/leaderboard/LeaderboardBracketService.h"
#include "runtime/Scheduler.h"

namespace Tovrik {

void LeaderboardBracketBadgeView::OnCreated()
{
    if (button)
        button->Clicked().Subscribe([this] { SetActive(false); }).AddTo(Lifetime());
}

void LeaderboardBracketBadgeView::Init(bool showBracket)
{
    SetActive(false);
    // Drops the earlier subscription, so a badge can be initialised repeatedly without reacting
    // twice.
    Dispose();
    if (showBracket)
        bracketChanges = bracketService->BracketChanged().Subscribe(
            [this](BracketChange change) { SetBracketChange(change); });
}

void LeaderboardBracketBadgeView::SetBracketChange(BracketChange change)
{
    SetActive(change != BracketChange::None);
    const bool isUp = change == BracketChange::Up;
    // One sprite serves both directions: a negative vertical scale turns it upside down.
    img_Arrow->Object().SetScale({1, isUp ? 1.0f : -1.0f});
    img_Arrow->SetColor(isUp ? *upColor : *downColor);
}

// With 5 brackets each spans 0.2. Global 0.4 and local 0.5 give 0.5; local 0 there gives 0.42.
// Global 0 and local 0.1 are raised to the minimum of 0.04, and global 0.8 with local 1 is pulled
// back to 0.9. A bracket count below one is treated as one.
float LeaderboardProgressFillView::EndValue(float global, float local, int numBrackets)
{
    const float bracket = 1.0f / static_cast<float>(std::max(numBrackets, 1));
    const float within = local * bracket;
    if (global + within < 0.2f * bracket)
        return 0.2f * bracket;
    return global + within * (global + within > 0.999f ? 0.5f : 1) + (local < 0.01f ? 0.1f * bracket : 0);
}

void LeaderboardProgressFillView::SetProgress(float global, float local, int numBrackets,
                                              const std::string& text)
{
    Empty();
    txt_ProgressValue->SetText(text);
    // The bar is as high as the list, which is laid out in this frame.
    Scheduler::AfterFrames(1, [this, end = EndValue(global, local, numBrackets)] {
        Fill(end);
    }).AddTo(filling);
}

void LeaderboardProgressFillView::Empty()
{
    filling.Clear();
    img_ProgressArrow->SetActive(false);
    img_ProgressFill->SetFillAmount(0);
}

void LeaderboardProgressFillView::Fill(float end)
{
    const auto show = [this](double value) {
        const auto share = static_cast<float>(value);
        img_ProgressFill->SetFillAmount(share);
        // At share 1 the arrow sits at the offset, at share 0 a full bar height below it.
        img_ProgressArrow->SetDisplacement({0, arrowVerticalOffset - (1 - share) * Object().Height()});
    };
    // Places the arrow at the bottom before it is shown, or it would appear briefly at its old
    // position.
    show(0);
    img_ProgressArrow->SetActive(true);
    Tweens::Number(filling, 0, end, FILL_TWEEN_SEC, show).SetEase(Ease::OutQuint);
}

} // namespace Tovrik
