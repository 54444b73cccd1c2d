#pragma once

#include "engine/Injected.h"
#include "engine/widgets/Label.h"
#include "events/specops/BottomBarSpecOpsButtonViewModel.h"
#include "ui/navigation/NavButton.h"

namespace Tovrik {

/// The bottom bar's way to the operations window: absent in an event, locked at first, and badged on the
/// main screen when something waits.
class BottomBarSpecOpsButtonView final : public Component {
    void Start() override;
    void ApplyState();

    Injected<BottomBarSpecOpsButtonViewModel> viewModel{this};
    Ref<NavButton> navButton{this};
    Ref<SceneObject> img_Icon{this, "img_Icon"};
    Ref<SceneObject> go_Lock{this, "go_Lock"};
    Ref<SceneObject> go_Badge{this, "go_Badge"};
    Ref<Label> txt_Badge{this, "go_Badge/txt_Label"};
};

} // namespace Tovrik
