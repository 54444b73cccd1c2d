#pragma once

#include "engine/Handle.h"

#include <string>

namespace Tovrik {

class SceneObject;
struct ThemedTextColor;
struct ThemedTriColor;

/// Opens a small explanation that points at `ParentTransform`, unless one is open already.
struct ShowPopupRewardInfoCommand {
    std::string TitleToken;
    std::string DescriptionToken;
    std::shared_ptr<const ThemedTextColor> TitleColor;
    std::shared_ptr<const ThemedTextColor> DescColor;
    std::shared_ptr<const ThemedTriColor> TriColor;
    Handle<SceneObject> ParentTransform;
};

} // namespace Tovrik
