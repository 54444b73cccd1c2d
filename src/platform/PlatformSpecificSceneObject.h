#pragma once

#include "engine/Component.h"
#include "platform/Platforms.h"

namespace Tovrik {

/// Hides its object on the platforms that it is not meant for.
class PlatformSpecificSceneObject final : public Component {
    void Start() override
    {
        SetActive((*platformType >> static_cast<int>(Helper::GetPlatformType()) & 1) != 0);
    }

    /// A mask in which each platform has the bit with its number: 2 is Android.
    Setting<int> platformType{this, "platformType"};
};

} // namespace Tovrik
