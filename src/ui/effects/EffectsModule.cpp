#include "ui/effects/EffectsModule.h"

#include "ui/effects/Shine.h"
#include "ui/widgets/QelAnimatedSpriteImage.h"
#include "ui/widgets/QelIrisWipeImage.h"
#include "ui/widgets/TriColorGraphics.h"

namespace Tovrik {

void RegisterEffectComponents()
{
    RegisterComponents<QelSlicedFilledImage, QelTriColorImage, QelSlicedFilledTriColorImage,
                       QelTriColorBox>();
    RegisterComponents<QelAnimatedSpriteImage, MeshGraphic, QelIrisWipeImage>();
    RegisterComponents<AnimateSpriteShine, AnimateMeshShine, AnimateMeshShinePingPong>();
}

} // namespace Tovrik
