/*
 * Makes the effect and graphic components known to the engine and binds the service for foreground
 * animations. The two steps are separate functions because registration takes no container, while
 * the binding belongs to the one passed in.
 */
#include "ui/effects/EffectsModule.h"

#include "core/TimerService.h"
#include "runtime/Container.h"
#include "ui/effects/ForegroundAnimationService.h"
#include "ui/effects/IndicatorRingEffectView.h"
#include "ui/effects/ParticleCanvas.h"
#include "ui/effects/ParticleCanvasTarget.h"
#include "ui/effects/Shine.h"
#include "ui/effects/SpriteAnimatorCallbackView.h"
#include "ui/effects/StoreItemParticleCelebrationView.h"
#include "ui/widgets/QelAnimatedSpriteImage.h"
#include "ui/widgets/QelIrisWipeImage.h"
#include "ui/widgets/TriColorGraphics.h"

namespace Tovrik {

void RegisterEffectComponents()
{
    // The types are template arguments, so a component added to these lists also needs its header
    // included above.
    RegisterComponents<QelSlicedFilledImage, QelTriColorImage, QelSlicedFilledTriColorImage,
                       QelTriColorBox>();
    RegisterComponents<QelAnimatedSpriteImage, MeshGraphic, QelIrisWipeImage>();
    RegisterComponents<AnimateSpriteShine, AnimateMeshShine, AnimateMeshShinePingPong>();
    RegisterComponents<ParticleCanvas, ParticleCanvasTarget, SpriteAnimatorCallbackView>();
    RegisterComponents<ForegroundAnimation, IndicatorRingEffectView, StoreItemParticleCelebrationView>();
}

void BindEffectsModule(Container& container)
{
    // A singleton, so whatever resolves the service from this container shares one instance.
    container.Singleton<ForegroundAnimationService>();
}

} // namespace Tovrik
