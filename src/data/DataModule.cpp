#include "data/DataModule.h"

#include "data/DataService.h"
#include "data/config/AbTestingService.h"
#include "data/config/ClientOverrideService.h"
#include "data/save/SaveService.h"
#include "data/save/SaveStores.h"
#include "runtime/Container.h"

namespace Tovrik {

void BindDataModule(Container& container)
{
    container.Singleton<IClientOverrideService, ClientOverrideService>();
    container.Singleton<AbTestingService>();
    container.Alias<IAbTestingService, AbTestingService>();
    container.PerInjection<ICommandHandler<ProcessJsonAbTestConfigCommand>,
                           ProcessJsonAbTestConfigCommandHandler>();
    container.Singleton<DataService>();

    container.PerInjection<ISaveServiceExtension, PreferencesSaveService>();
    container.PerInjection<ISaveServiceExtension, PlayFabSaveService>();
    container.Singleton<ISaveService, SaveService>();
}

} // namespace Tovrik
