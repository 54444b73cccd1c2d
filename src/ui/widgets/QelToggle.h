#pragma once

#include "engine/widgets/Toggle.h"
#include "ui/widgets/QelButton.h"

namespace Tovrik {

/// The game's switch, check box or tab. Without a theme its target graphic is white, and grey while it is
/// pressed or disabled; a template that wants its own colours there sets `keepColors`.
class QelToggle : public Toggle {
public:
    void ApplyTheme(std::shared_ptr<const QelButtonTheme> theme);
    void DoDefaultColor(SelectionState state) { look.DoDefaultColor(TargetGraphic(), state); }
    virtual void DoThemeColor(SelectionState state) { look.DoThemeColor(TargetGraphic(), state); }

protected:
    void OnCreated() override;
    void OnStateChanged(SelectionState state, bool instant) override;

private:
    void OnValueChanged(bool on);

    SelectableLook look{this};
    Setting<bool> keepColors{this, "keepColors"};
    OptionalRef<SceneObject> go_Selected{this, "go_Selected"};
    OptionalRef<SceneObject> go_Unselected{this, "go_Unselected"};
};

/// Shows an image while the toggle on its object is on, or while it is off.
class ImageToggle final : public Component {
    void OnCreated() override;
    void OnValueChanged(bool on) { imageToToggle->SetActive(on == enableImageWhenToggleOn); }

    Ref<Graphic> imageToToggle{this, "imageToToggle"};
    Setting<bool> enableImageWhenToggleOn{this, "enableImageWhenToggleOn", true};
};

} // namespace Tovrik
