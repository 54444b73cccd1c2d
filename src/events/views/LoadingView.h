#pragma once

#include "engine/Component.h"
#include "engine/widgets/Image.h"

namespace Tovrik {

/// The picture of the loading scene: the harbour, or the event that the game is on its way into.
class LoadingView final : public Component {
    void Start() override;

    Refs<Graphic> rootThemeImageList{this, "rootThemeImageList"};
    Ref<SceneObject> img_EvergreenSplash{this, "img_EvergreenSplash"};
    Ref<Image> img_LteSplash{this, "img_LteSplash"};
};

} // namespace Tovrik
