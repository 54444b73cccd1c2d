/*
 * Tells the container how to supply the economy's services, command handler and view models, and
 * registers its view components. The two functions are independent: one fills the container passed
 * in, the other takes none.
 */
#include "economy/EconomyModule.h"

#include "economy/BuyModifierService.h"
#include "economy/ExperimentRunnerService.h"
#include "economy/GeneratorObjectiveService.h"
#include "economy/GeneratorObjectiveViewModel.h"
#include "economy/GeneratorRunnerService.h"
#include "economy/GeneratorUnlockService.h"
#include "economy/GeneratorViewModel.h"
#include "economy/IndustryConditionsService.h"
#include "economy/IndustryViewModel.h"
#include "economy/TradeService.h"
#include "economy/TradeViewModels.h"
#include "economy/views/BuyModifierView.h"
#include "economy/views/ComradeSpendConfirmationModal.h"
#include "economy/views/TradeGalleryView.h"
#include "economy/views/TradeItemView.h"
#include "model/economy/TradeModel.h"
#include "runtime/Container.h"

namespace Tovrik {

void BindEconomyModule(Container& container)
{
    // These services keep state that the whole game shares. A second ExperimentRunnerService, for
    // instance, would have its own boost maps and its own timer subscription.
    container.Singleton<BuyModifierService>();
    container.Singleton<ExperimentRunnerService>();
    container.Singleton<GeneratorObjectiveService>();
    container.Singleton<GeneratorRunnerService>();
    container.Singleton<GeneratorUnlockService>();
    container.Singleton<IndustryConditionsService>();
    container.Singleton<TradeService>();
    // Bound under the handler interface, so code that sends a TradeCommand need not know the
    // concrete class.
    container.PerInjection<ICommandHandler<TradeCommand>, TradeCommandHandler>();

    // View models are bound per injection, so that views need not share one instance.
    container.PerInjection<GeneratorObjectiveViewModel>();
    container.PerInjection<GeneratorViewModel>();
    container.PerInjection<IndustryViewModel>();
    container.PerInjection<TradeGalleryViewModel>();
    container.PerInjection<TradeItemViewModel>();
    container.PerInjection<UnlockIndustryViewModel>();
}

void RegisterEconomyComponents()
{
    // A new economy component has to be added to this list as well.
    RegisterComponents<BadgeView, BuyModifierView, ComradeSpendConfirmationModal, TradeGalleryView,
                       TradeItemView>();
}

} // namespace Tovrik
