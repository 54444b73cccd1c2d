/*
 * Fits boxes to the preferred size of their text, once a frame at most. Both fitters remember what
 * they last saw or set, and write sizes only when that differs.
 */
#include "ui/widgets/TextFitters.h"

#include <utility>

namespace Tovrik {
namespace {

/// Unlike `std::clamp` it accepts bounds that cross; the upper one wins.
float Bounded(float value, float min, float max)
{
    // With a minimum of 50 and a maximum of 40 the result is 40.
    return std::min(std::max(value, min), max);
}

} // namespace

void RichTextFitter::Update()
{
    if (!Text)
        return;
    SceneObject& self = Object();
    std::string text = Text->Text();
    if (!forceRefresh && text == lastText && self.Size() == lastSize && *ControlAxes == lastControlAxes)
        return;

    const bool horizontal = HasFlag(ControlAxes, Mode::Horizontal);
    // When the width is not controlled, the text wraps at the box's own width less the padding.
    const Vector2 preferred = Text->PreferredSize(horizontal ? MaxSize->X : self.Width() - Padding->X);
    // The bounds apply to the bare text: a width of 30 with a minimum of 50 and a padding of 20
    // gives a box of 70.
    const Vector2 size = *Padding + Vector2{Bounded(preferred.X, MinSize->X, MaxSize->X),
                                            Bounded(preferred.Y, MinSize->Y, MaxSize->Y)};
    const auto resize = [&](SceneObject& object) {
        if (horizontal)
            object.SetWidth(size.X);
        if (HasFlag(ControlAxes, Mode::Vertical))
            object.SetHeight(size.Y);
    };
    resize(self);
    if (ResizeTextObject)
        resize(Text->Object());

    // Stored after resizing, so the fitter's own change does not set off another pass.
    lastText = std::move(text);
    lastSize = self.Size();
    lastControlAxes = ControlAxes;
    forceRefresh = false;
}

void RichTextSizeFitter::LateUpdate()
{
    const Vector2 wanted = label->PreferredSize(horizontalFit ? *maxWidth : Object().Width());
    const Vector2 size{Bounded(wanted.X, minWidth, maxWidth), Bounded(wanted.Y, minHeight, maxHeight)};
    if (std::exchange(fitted, size) == size)
        return;
    if (horizontalFit)
        Object().SetWidth(size.X);
    if (verticalFit)
        Object().SetHeight(size.Y);
}

void RichTextSizeFitter::OnDisable()
{
    // Forgetting the last size makes the next `LateUpdate` write it again after the reset below.
    fitted = {-1, -1};
    if (horizontalFit)
        Object().SetPreferredWidth(-1);
    if (verticalFit)
        Object().SetPreferredHeight(-1);
}

} // namespace Tovrik
