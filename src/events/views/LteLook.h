/*
 * Offers one Paint name for graphics, labels and lists of either, with overload resolution
 * choosing how the colour is applied.
 */
#pragma once

#include "engine/widgets/Label.h"
#include "ui/theme/RichTextTheme.h"
#include "ui/widgets/TriColorGraphics.h"

/// Dresses widgets in an event's colours, whichever theme the running game has.
namespace Tovrik::LteLook {

inline void Paint(const Handle<Graphic>& graphic, const TriColorPtr& color)
{
    // Graphics without three tones of their own take the main colour alone. The colour is
    // dereferenced either way, so it must not be null.
    if (ITriColorPropertyProvider* tones = ITriColorPropertyProvider::Of(graphic))
        tones->SetColorsFromTheme(*color);
    else
        graphic->SetColor(color->MainColor);
}

inline void Paint(const Handle<Label>& text, const TextColorPtr& color)
{
    RichTextThemeExtensions::SetColorsFromTheme(*text, color);
}

template <class Widget, class Look>
void Paint(const Refs<Widget>& widgets, const Look& look)
{
    for (const Handle<Widget>& widget : widgets)
        Paint(widget, look);
}

} // namespace Tovrik::LteLook
