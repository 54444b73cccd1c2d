/*
 * Sets up the main screen in two separate steps: one fills the dependency container, the other
 * registers the component types that the screen is built from.
 */
#include "economy/MainScreenModule.h"

#include "economy/SpawnPromotionCommandHandler.h"
#include "economy/views/GeneratorCollectionPresenter.h"
#include "economy/views/GeneratorInfoView.h"
#include "economy/views/GeneratorParticlePresenter.h"
#include "economy/views/GeneratorView.h"
#include "economy/views/HarbourView.h"
#include "economy/views/IndustryBarView.h"
#include "economy/views/UnlockIndustryView.h"
#include "economy/views/WelcomeBackModal.h"

namespace Tovrik {

void BindMainScreenModule(Container& container)
{
    container.Singleton<YieldParticlePool>();
    // One shared instance, because the handler keeps its chosen promotion and its subscription
    // from `Handle` until the close message arrives.
    container.Singleton<ICommandHandler<SpawnPromotionCommand>, SpawnPromotionCommandHandler>();
    // Bound per injection, so each place that asks for this handler gets its own.
    container.PerInjection<ICommandHandler<CreateResourceParticlesCommand>,
                           CreateResourceParticlesCommandHandler>();
}

void RegisterMainScreenComponents()
{
    RegisterComponents<ActiveIndustryView, GeneratorCollectionPresenter, GeneratorInfoView,
                       GeneratorObjectiveView, GeneratorParticlePresenter, GeneratorRatePresenter,
                       GeneratorRunButton, GeneratorView, HarbourView, IndustryBarView, IndustryTabView,
                       PrimaryGeneratorProgressView, UnlockIndustryView, WelcomeBackModal>();
}

} // namespace Tovrik
