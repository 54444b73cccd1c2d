#pragma once

#include "engine/Component.h"
#include "runtime/ReactiveProperty.h"

namespace Tovrik {

/// The title card: a row of dark windows, one more of which lights up at each tap.
class TitleView final : public Component {
    void Start() override;

    Ref<SceneObject> go_Windows{this, "go_Windows"};
    ReactiveProperty<int> litWindows{0};
};

} // namespace Tovrik
