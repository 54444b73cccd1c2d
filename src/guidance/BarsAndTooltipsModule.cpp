#include "guidance/BarsAndTooltipsModule.h"

#include "guidance/bars/MoveOnWindowOpenedView.h"
#include "guidance/bars/WorldResourcesView.h"
#include "guidance/tooltips/TooltipView.h"

namespace Tovrik {

void BindBarsAndTooltipsModule(Container& container)
{
    container.Singleton<TooltipService>();
    container.PerInjection<WorldResourcesViewModel>();
}

void RegisterBarsAndTooltipsComponents()
{
    RegisterComponents<BottomBarStoreView, MoveOnWindowOpenedView, ResourceQuantityOffsetPresenter,
                       TooltipSpawnerComponent, TooltipView, WorldResourcesView>();
}

} // namespace Tovrik
