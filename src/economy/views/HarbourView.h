#pragma once

#include "engine/Injected.h"
#include "engine/widgets/Image.h"

namespace Tovrik {

class GameModel;

/// The scenery behind the main screen. The town lights more windows as the player rises; a voyage brings a
/// picture of its own. It stands still for a player who saves battery or asks for low quality.
class HarbourView final : public Component {
    void Start() override;

    Ref<Image> img_Sky{this, "img_Sky"};
    Ref<Image> img_Lights{this, "img_Lights"};
    Injected<GameModel> gameModel{this};
};

} // namespace Tovrik
