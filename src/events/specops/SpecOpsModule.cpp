#include "events/specops/SpecOpsModule.h"

#include "events/gifts/DailyGiftsService.h"
#include "events/specops/LteProgressSpecOpsService.h"
#include "events/specops/SetupGameModelSpecOpsDataCommand.h"
#include "events/specops/SpecOpsService.h"
#include "runtime/Container.h"

namespace Tovrik {

void BindSpecOpsModule(Container& container)
{
    container.Singleton<SpecOpsService>();
    container.Alias<ISpecOpsService, SpecOpsService>();
    container.Singleton<LteProgressSpecOpsService>();
    container.Singleton<DailyGiftsService>();

    container.PerInjection<ICommandHandler<SetupGameModelSpecOpsDataCommand>,
                           SetupGameModelSpecOpsDataCommandHandler>();
    container.PerInjection<ICommandHandler<BuildSpecOpsCommand>, BuildSpecOpsCommandHandler>();
    container.PerInjection<IBuildSpecOpsRewardHandler, BuildSpecOpsRewardCommandHandler>();
    container.PerInjection<IBuildLteProgressSpecOpsHandler, BuildLteProgressSpecOpsCommandHandler>();
    container.PerInjection<ICommandHandler<UpdateSpecOpsTypeSelectionWeightsCommand>,
                           UpdateSpecOpsTypeSelectionWeightsCommandHandler>();
    container.PerInjection<ICommandHandler<ClaimSpecOpsCommand>, ClaimSpecOpsCommandHandler>();
}

} // namespace Tovrik
