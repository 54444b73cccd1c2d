/*
 * Fills a bubble's label and icon slots, places the bubble inside the screen, and lets a button
 * open one. A click passes the spawner's prepared request to the service, which creates the view
 * and calls one of the BuildTooltip overloads. PositionCheck runs from Start and measures the
 * bubble before moving it.
 */
#include "guidance/tooltips/TooltipView.h"

#include "engine/Screen.h"
#include "engine/widgets/Button.h"
#include "ui/theme/RichTextTheme.h"

namespace Tovrik {

void TooltipView::BuildTooltip(const std::vector<TooltipLine>& lines,
                               const std::vector<Observable<TextColorPtr>>& colors)
{
    // An open bubble can be rebuilt, and the colour subscriptions of its former lines must not go
    // on painting the labels.
    textDisposables.Clear();
    for (std::size_t slot = 0; slot < img_Icons.size(); ++slot) {
        const bool used = slot < lines.size();
        const Handle<Label> label = txt_Info[slot];
        label->SetActive(used);
        // With three slots and two lines the third slot is hidden; a line without an icon hides
        // only its image.
        img_Icons[slot]->SetActive(used && lines[slot].Icon);
        if (!used)
            continue;
        label->SetText(lines[slot].Text);
        img_Icons[slot]->SetSprite(lines[slot].Icon);
        if (slot < colors.size()) {
            colors[slot]
                .DistinctUntilChanged()
                .Subscribe([label](const TextColorPtr& color) {
                    // The label may be gone by the time a colour arrives.
                    if (label)
                        RichTextThemeExtensions::SetColorsFromTheme(*label, color);
                })
                .AddTo(textDisposables);
        }
    }
}

void TooltipView::BuildTooltip(const std::string& text, float maxWidth)
{
    Object().SetProperty("bubbleWidth", maxWidth);
    txt_Info[0]->SetText(text);
}

void TooltipView::PositionCheck()
{
    constexpr float MARGIN = 8;
    const Rect canvas = Screen::Bounds();
    const Rect screen{canvas.X + MARGIN, canvas.Y, canvas.Width - 2 * MARGIN, canvas.Height};
    Object().SetProperty("maxBubbleWidth", screen.Width);
    const Rect bubble = tfm_TooltipPosition->WorldRect();
    Object().SetProperty("below", bubble.Top() > screen.Top());

    // On a canvas from 0 to 400 the usable span is 8 to 392: a right edge at 410 shifts the bubble
    // by -18, a left edge at 3 by 5, and a bubble within the span by 0.
    const float shift = bubble.Right() > screen.Right() ? screen.Right() - bubble.Right()
                                                        : std::max(0.0f, screen.Left() - bubble.Left());
    tfm_TooltipPosition->SetDisplacement({shift, 0});
    Object().PlayAnimation("Intro");
}

void TooltipSpawnerComponent::OnCreated()
{
    ShowTooltip.Id = tooltipId;
    ShowTooltip.TooltipType = tooltipType;
    ShowTooltip.TextComponent = textComponent;
    ShowTooltip.IconIds = iconIds;
    ShowTooltip.InfoColourStyle = infoColourStyle;
    ShowTooltip.MaxWidth = maxWidth;
    ShowTooltip.PopupLocation = Object();
    // The request is read at the click, so later changes to the public field still take effect.
    Require<Button>()
        ->Clicked()
        .Subscribe([this] { tooltipService->CreateManagedTooltipView(ShowTooltip); })
        .AddTo(Lifetime());
}

} // namespace Tovrik
