/*
 * Tells the container which classes stand behind the interfaces for loading, saving and remote
 * configuration. It creates no data itself, and DataService also needs the universe and the
 * handlers bound by BindBalanceModule. The components for templates are registered by a separate
 * function that takes no container.
 */
#include "data/DataModule.h"

#include "data/DataService.h"
#include "data/config/AbTestingService.h"
#include "data/config/ClientOverrideService.h"
#include "data/import/DataImportPlayFab.h"
#include "data/import/DataImportPreferences.h"
#include "data/loading/SceneRootLoading.h"
#include "data/save/SaveService.h"
#include "data/save/SaveStores.h"
#include "data/views/LoadingTipsPresenter.h"
#include "data/views/PrivacyPolicyModal.h"
#include "model/data/LocalSaveHealth.h"
#include "platform/ads/ProcessIdfaCommand.h"
#include "runtime/Container.h"

namespace Tovrik {

void BindDataModule(Container& container)
{
    container.Singleton<IClientOverrideService, ClientOverrideService>();
    container.Singleton<AbTestingService>();
    // The service is bound under its class and its interface, with the alias pointing at the first
    // binding instead of making a second singleton.
    container.Alias<IAbTestingService, AbTestingService>();
    container.PerInjection<ICommandHandler<ProcessJsonAbTestConfigCommand>,
                           ProcessJsonAbTestConfigCommandHandler>();
    container.PerInjection<IProcessIdfaHandler, ProcessIdfaCommandHandler>();
    container.Singleton<DataService>();
    // Two implementations share this interface, as do the two save extensions below, so neither
    // binding replaces the need for the other.
    container.Singleton<IDataImportExtension, DataImportPreferences>();
    container.Singleton<IDataImportExtension, DataImportPlayFab>();
    container.Singleton<DataImportCommand>();

    container.Singleton<LocalSaveHealth>();
    container.PerInjection<ISaveServiceExtension, PreferencesSaveService>();
    container.PerInjection<ISaveServiceExtension, PlayFabSaveService>();
    container.Singleton<ISaveService, SaveService>();
}

void RegisterDataComponents()
{
    RegisterComponents<SceneRootLoading, LoadingTipsPresenter, PrivacyPolicyModal>();
}

} // namespace Tovrik
