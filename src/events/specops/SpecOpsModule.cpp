/*
 * Ties the operations feature and its daily gifts to the rest of the game in two steps.
 * BindSpecOpsModule tells the container how to supply services, command handlers and view models,
 * and RegisterSpecOpsComponents registers the views by type. The services are bound as singletons
 * because they carry shared state, the rest per injection.
 */
#include "events/specops/SpecOpsModule.h"

#include "events/gifts/DailyGiftsService.h"
#include "events/gifts/views/DailyGiftsView.h"
#include "events/specops/LteProgressSpecOpsService.h"
#include "events/specops/SetupGameModelSpecOpsDataCommand.h"
#include "events/specops/SpecOpsService.h"
#include "events/specops/views/BottomBarSpecOpsButtonView.h"
#include "events/specops/views/SpecOpsGalleryView.h"
#include "events/specops/views/SpecOpsPurchaseModal.h"
#include "events/specops/views/SpecOpsView.h"
#include "runtime/Container.h"

namespace Tovrik {

void BindSpecOpsModule(Container& container)
{
    // The alias leads users of ISpecOpsService to the same singleton, which matters because its
    // configuration, state and costs are set by one call to Wire.
    container.Singleton<SpecOpsService>();
    container.Alias<ISpecOpsService, SpecOpsService>();
    container.Singleton<LteProgressSpecOpsService>();
    container.Singleton<DailyGiftsService>();

    // Users ask for a handler by its interface: SpecOpsService names
    // ICommandHandler<BuildSpecOpsCommand> in its constructor and is given the class bound here.
    container.PerInjection<ICommandHandler<SetupGameModelSpecOpsDataCommand>,
                           SetupGameModelSpecOpsDataCommandHandler>();
    container.PerInjection<ICommandHandler<BuildSpecOpsCommand>, BuildSpecOpsCommandHandler>();
    container.PerInjection<IBuildSpecOpsRewardHandler, BuildSpecOpsRewardCommandHandler>();
    container.PerInjection<IBuildLteProgressSpecOpsHandler, BuildLteProgressSpecOpsCommandHandler>();
    container.PerInjection<ICommandHandler<UpdateSpecOpsTypeSelectionWeightsCommand>,
                           UpdateSpecOpsTypeSelectionWeightsCommandHandler>();
    container.PerInjection<ICommandHandler<ClaimSpecOpsCommand>, ClaimSpecOpsCommandHandler>();
    container.PerInjection<ICommandHandler<ShowSpecOpsCommand>, ShowSpecOpsCommandHandler>();
    container.PerInjection<ICommandHandler<CreateSpecOpsPurchaseModalCommand>,
                           CreateSpecOpsPurchaseModalCommandHandler>();

    // A view model holds the data of one view. If two cards shared an ActiveSpecOpsViewModel, the
    // Init of one would overwrite the operation of the other.
    container.PerInjection<SpecOpsGalleryViewModel>();
    container.PerInjection<ActiveSpecOpsViewModel>();
    container.PerInjection<CooldownSpecOpsViewModel>();
    container.PerInjection<SpecOpsPurchaseViewModel>();
    container.PerInjection<BottomBarSpecOpsButtonViewModel>();
    container.PerInjection<DailyGiftsViewModel>();
}

void RegisterSpecOpsComponents()
{
    RegisterComponents<SpecOpsGalleryView, SpecOpsView, ActiveSpecOpsView, ActiveSpecOpsRefreshView,
                       ActiveSpecOpsLteProgressView, CooldownSpecOpsView, SpecOpsPurchaseModal,
                       BottomBarSpecOpsButtonView, DailyGiftsView, DailyGiftsItemView>();
}

} // namespace Tovrik
