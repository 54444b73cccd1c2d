/*
 * Keeps a slider's number on its item and changes it from code or from the pointer. Presses and
 * drags reach Follow, which turns a position into a value, and Set then rounds, limits, stores and
 * announces it. SetRange ends in Set as well, so a value outside the new range moves into it and
 * listeners hear of it.
 */
#include "engine/widgets/Slider.h"

#include "engine/widgets/qt/ControlItems.h"

namespace Tovrik {
namespace {

SliderItem& Item(const Slider& slider)
{
    return RequireItem<SliderItem>(slider);
}

} // namespace

float Slider::Value() const
{
    return Item(*this).value();
}

float Slider::MinValue() const
{
    return Item(*this).from();
}

float Slider::MaxValue() const
{
    return Item(*this).to();
}

void Slider::SetRange(float min, float max)
{
    Item(*this).set_from(min);
    Item(*this).set_to(max);
    SetValue(Value());
}

void Slider::Listen()
{
    Selectable::Listen();
    for (const Observable<PointerEvent>& moves : {PointerDown(), Object().Dragged()})
        moves.Subscribe([this](const PointerEvent& event) { Follow(event); }).AddTo(Lifetime());
}

void Slider::Set(float value, bool notify)
{
    if (Item(*this).wholeNumbers())
        value = std::round(value);
    // A NaN fails the comparison and becomes the minimum.
    value = value > MinValue() ? std::min(value, MaxValue()) : MinValue();
    if (value == Value())
        return;
    Assign(Item(*this), "value", value);
    if (notify)
        valueChanged.OnNext(value);
}

void Slider::Follow(const PointerEvent& event)
{
    const float travel = Object().Width() - Item(*this).handleWidth();
    if (!IsUsable() || travel <= 0)
        return;
    // Counted from the middle, whatever the pivot: with width 220, handle 20 and pivot 0, a local
    // X of 60 gives -50, and 0.5 - 50 / 200 is 0.25 of the range. Beyond the ends the result
    // overshoots, and Set limits it.
    const float fromMiddle =
        Object().ToLocal(event.Position).X + (Object().Pivot().X - 0.5f) * Object().Width();
    SetValue(std::lerp(MinValue(), MaxValue(), 0.5f + fromMiddle / travel));
}

} // namespace Tovrik
