#pragma once

#include "engine/widgets/Label.h"
#include "ui/theme/RichTextTheme.h"
#include "ui/widgets/TriColorGraphics.h"

namespace Tovrik {

/// A container's colours would flatten a picture to its silhouette. These keep its outline and its emblem.
inline ThemedTriColor ForIcon(const ThemedTriColor& container)
{
    return {container.MainColor, Color::Black(), Color::White(), 0.35f, 0.8f};
}

/// A graphic with one colour only takes the main tone. An empty colour changes nothing.
inline void Paint(const Handle<Graphic>& graphic, const TriColorPtr& color)
{
    if (!color)
        return;
    if (ITriColorPropertyProvider* tones = ITriColorPropertyProvider::Of(graphic))
        tones->SetColorsFromTheme(*color);
    else
        graphic->SetColor(color->MainColor);
}

inline void Paint(const Handle<Label>& label, const TextColorPtr& color)
{
    RichTextThemeExtensions::SetColorsFromTheme(*label, color);
}

template <class Widget, class Look>
void Paint(const Refs<Widget>& widgets, const Look& look)
{
    for (const Handle<Widget>& widget : widgets)
        Paint(widget, look);
}

} // namespace Tovrik
