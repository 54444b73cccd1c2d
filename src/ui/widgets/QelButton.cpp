/*
 * Gives buttons their look in each selection state and turns a held press into repeated events. A
 * state change passes through `QelButton::OnStateChanged`, which recolours if there is a theme,
 * scales the target graphic, and then publishes the state that `QelButtonStateTintableImage`
 * follows. The colouring and scaling sit in `SelectableLook`, apart from the button class, so
 * other widgets can hold one too. `MouseDownRepeated` uses none of this and works on a plain
 * `Button`.
 */
#include "ui/widgets/QelButton.h"

#include "engine/Application.h"
#include "engine/ObjectTweens.h"
#include "runtime/Scheduler.h"
#include "ui/theme/RichTextTheme.h"
#include "ui/theme/ThemeAssets.h"
#include "ui/widgets/TriColorGraphics.h"

namespace Tovrik {
namespace {

// The pressed state has no palette of its own and is derived from the default one. A palette the
// theme lacks gives no value; it is not replaced by the default.
std::optional<ThemedTriColor> TriColorFor(const QelButtonTheme& theme, SelectionState state)
{
    const TriColorPtr& base = state == SelectionState::Highlighted ? theme.HighlightedTriColor
                              : state == SelectionState::Disabled  ? theme.DisabledTriColor
                                                                   : theme.DefaultTriColor;
    if (!base)
        return std::nullopt;
    if (state != SelectionState::Pressed)
        return *base;
    // Takes away what the pressed colour lacks to full white: a channel of 0.8 with a pressed
    // value of 0.9 becomes 0.8 - 0.1 = 0.7, and opaque white changes nothing.
    const Color pressed = theme.PressedAdditiveColor;
    return *base - Color{1 - pressed.R, 1 - pressed.G, 1 - pressed.B, 1 - pressed.A};
}

} // namespace

SelectableLook::SelectableLook(Component* owner)
    : scaleWhenPressed(owner, "scaleWhenPressed", true), textList(owner, "textList")
{}

void SelectableLook::DoThemeColor(const Handle<Graphic>& graphic, SelectionState state) const
{
    if (graphic) {
        const auto colors = Theme ? TriColorFor(*Theme, state) : std::nullopt;
        // A graphic with a provider takes the whole palette and keeps its present colours if there
        // is none. Other graphics take the main colour, or black without a palette.
        const auto provider = ITriColorPropertyProvider::Of(graphic);
        if (provider && colors)
            provider->SetColorsFromTheme(*colors);
        else if (!provider)
            graphic->SetColor(colors ? colors->MainColor : Color::Black());
    }
    ColorText(state);
}

void SelectableLook::DoDefaultColor(const Handle<Graphic>& graphic, SelectionState state) const
{
    if (graphic)
        graphic->SetColor(state == SelectionState::Disabled  ? Color::FromBytes(85, 86, 85)
                          : state == SelectionState::Pressed ? Color::FromBytes(154, 154, 154)
                                                             : Color::White());
    ColorText(state);
}

void SelectableLook::ColorText(SelectionState state) const
{
    // Texts know two looks only, so highlighted and pressed use the default text colour.
    if (Theme)
        ApplyThemeToText(state == SelectionState::Disabled ? Theme->DisabledTextColor
                                                           : Theme->DefaultTextColor);
}

void SelectableLook::ApplyThemeToText(const TextColorPtr& color) const
{
    if (!color)
        return;
    for (const Handle<Label>& label : textList)
        RichTextThemeExtensions::SetColorsFromTheme(*label, color);
}

void SelectableLook::DoScaleTween(SceneObject& object, SelectionState state, bool instant)
{
    // Stopped before the early return below, or an older tween could carry the object away from a
    // scale that is already right.
    currentTween.Kill();
    const float scale = state == SelectionState::Pressed && scaleWhenPressed ? PRESSED_SCALE : 1;
    if (object.Scale() == Vector2{scale, scale})
        return;
    if (instant)
        object.SetScale(scale);
    else
        currentTween = TweenScale(object, scale, std::abs(object.Scale().X - scale) / TRANSITION_SPEED)
                           .SetEase(Ease::Linear);
}

void QelButton::ApplyTheme(ButtonThemePtr theme)
{
    if (!theme || theme == look.Theme)
        return;
    look.Theme = std::move(theme);
    // Recolours at once, since the theme may arrive long after the last state change.
    DoThemeColor(CurrentSelectionState());
}

void QelButton::OnStateChanged(SelectionState state, bool instant)
{
    if (look.Theme)
        DoThemeColor(state);
    if (const Handle<Graphic> graphic = TargetGraphic())
        look.DoScaleTween(graphic->Object(), state, instant);
    // Published last, so subscribers run after the button's own colours are set and its scaling
    // has begun.
    currentButtonState.Set(ConvertButtonState(state));
}

ButtonState QelButton::ConvertButtonState(SelectionState state)
{
    switch (state) {
    case SelectionState::Highlighted: return ButtonState::Highlighted;
    case SelectionState::Pressed: return ButtonState::Pressed;
    case SelectionState::Disabled: return ButtonState::Disabled;
    default: return ButtonState::Normal;
    }
}

void QelButtonStateTintableImage::Start()
{
    btn->CurrentButtonState()
        .Subscribe([this](ButtonState state) {
            // The order must match `ButtonState`, whose values index the array from `Normal` at 0
            // to `Disabled` at 3.
            const Color colors[] = {normalColor, highlightedColor, pressedColor, disabledColor};
            image->SetTint(colors[static_cast<int>(state)]);
        })
        .AddTo(Lifetime());
}

Observable<Unit> ButtonRxExtensions::MouseDownRepeated(const Handle<Button>& button, float clickCheckInterval,
                                                       float delayBeforeRepeat)
{
    const TimeSpan interval = TimeSpan::FromSeconds(clickCheckInterval);
    // With an interval of 0.1 and a delay of 0.5, repeats come 0.6, 0.7 and 0.8 seconds after the
    // press.
    const TimeSpan first = TimeSpan::FromSeconds(delayBeforeRepeat) + interval;
    // Each press replaces the streams of the one before and starts with its own `repeated` flag,
    // which is shared because the callbacks outlive this lambda.
    return button->PointerDown().Switch([=] {
        const auto repeated = std::make_shared<bool>(false);
        // Losing focus also ends the press, as the pointer may then be let go without the button
        // hearing of it.
        const Observable<Unit> released =
            button->PointerUp().AsUnit().Merge(Application::FocusChanged().AsUnit());
        // The handle is tested before it is used, in case the button is gone by the next tick. The
        // first repeat sets the flag that keeps the click on release from counting as one more
        // event.
        const Observable<Unit> repeats =
            Scheduler::Interval(first, interval)
                .AsUnit()
                .TakeUntil(released)
                .TakeWhile([button] { return button && button->IsActiveAndEnabled(); })
                .Do([repeated] { *repeated = true; });
        // The click comes with the release, so it is given one frame more.
        const Observable<Unit> click =
            button->Clicked().Where([repeated] { return !*repeated; }).TakeUntil(released.DelayFrame(1));
        return click.Merge(repeats);
    });
}

} // namespace Tovrik
