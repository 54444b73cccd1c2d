#pragma once

#include "engine/widgets/Toggle.h"

namespace Tovrik {

/// Turns a toggle group into tabs. The n-th of `toggles` shows the n-th of `panels` and hides the others, or
/// publishes the n-th of `messageIds`. A toggle that is not listed, or none at all, shows no panel.
class TabGroup final : public Component {
public:
    enum class ETargetType {
        /// Hidden panels are inactive.
        SceneObject,
        /// Hidden panels are neither drawn nor hit, but keep running.
        Canvas,
        Message
    };

    Observable<std::string> OnTabSelected() const { return tabSelected; }
    void OnToggleGroupChanged(const Handle<Toggle>& toggle);

private:
    void Start() override;

    /// Else the one on its own object.
    OptionalRef<ToggleGroup> toggleGroup{this, "toggleGroup"};
    Setting<ETargetType> targetType{
        this, "targetType", ETargetType::SceneObject, {"SceneObject", "Canvas", "Message"}};
    Refs<Toggle> toggles{this, "toggles"};
    Refs<SceneObject> panels{this, "panels"};
    Setting<std::vector<std::string>> messageIds{this, "messageIds"};
    Setting<bool> selectedOnTop{this, "selectedOnTop"};
    Subject<std::string> tabSelected;
};

} // namespace Tovrik
