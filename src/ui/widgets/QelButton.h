#pragma once

#include "engine/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "runtime/ReactiveProperty.h"

#include <memory>

namespace Tovrik {

struct QelButtonTheme;
struct ThemedTextColor;

enum class ButtonState { Normal, Highlighted, Pressed, Disabled };

/// What the game's buttons and toggles share: the colours of a theme for each state, and a small shrink
/// under the finger.
class SelectableLook {
public:
    static constexpr float PRESSED_SCALE = 0.98f;
    /// In scale units a second.
    static constexpr float TRANSITION_SPEED = 0.4f;

    explicit SelectableLook(Component* owner);

    void DoThemeColor(const Handle<Graphic>& graphic, SelectionState state) const;
    /// White, or a grey while pressed or disabled.
    void DoDefaultColor(const Handle<Graphic>& graphic, SelectionState state) const;
    void ApplyThemeToText(const std::shared_ptr<const ThemedTextColor>& color) const;
    void DoScaleTween(SceneObject& object, SelectionState state, bool instant);

    std::shared_ptr<const QelButtonTheme> Theme;

private:
    void ColorText(SelectionState state) const;

    Setting<bool> scaleWhenPressed;
    Refs<Label> textList;
    Tween currentTween;
};

/// The game's button. It keeps the colours of its template until it is given a theme, by code or by a
/// `ThemedQelButtonSwap` beside it.
class QelButton : public Button {
public:
    const ReactiveProperty<ButtonState>& CurrentButtonState() const { return currentButtonState; }

    /// Does nothing for no theme, or for the one it has.
    void ApplyTheme(std::shared_ptr<const QelButtonTheme> theme);
    void ApplyThemeToText(const std::shared_ptr<const ThemedTextColor>& color)
    {
        look.ApplyThemeToText(color);
    }
    void DoDefaultColor(SelectionState state) { look.DoDefaultColor(TargetGraphic(), state); }
    virtual void DoThemeColor(SelectionState state) { look.DoThemeColor(TargetGraphic(), state); }

    static ButtonState ConvertButtonState(SelectionState state);

protected:
    void OnStateChanged(SelectionState state, bool instant) override;
    SelectableLook& Look() { return look; }

private:
    SelectableLook look{this};
    ReactiveProperty<ButtonState> currentButtonState;
};

/// Tints an image by the state of a button.
class QelButtonStateTintableImage final : public Component {
    void Start() override;

    Ref<QelButton> btn{this, "btn"};
    Ref<Graphic> image{this, "image"};
    Setting<Color> normalColor{this, "normalColor"};
    Setting<Color> highlightedColor{this, "highlightedColor", Color::FromBytes(245, 245, 245)};
    Setting<Color> pressedColor{this, "pressedColor", Color::FromBytes(200, 200, 200)};
    Setting<Color> disabledColor{this, "disabledColor", Color::FromBytes(200, 200, 200, 128)};
};

namespace ButtonRxExtensions {

/// One event for a tap. Holding the button gives one after `delayBeforeRepeat + clickCheckInterval` seconds
/// and then one each interval, usable or not, and letting go adds nothing.
Observable<Unit> MouseDownRepeated(const Handle<Button>& button, float clickCheckInterval,
                                   float delayBeforeRepeat);

} // namespace ButtonRxExtensions

} // namespace Tovrik
