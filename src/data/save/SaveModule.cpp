/*
 * Binds the three save generators and the handler that applies saves to the interfaces by which
 * they are requested. The universe generator takes the other two through its constructor, so it
 * depends on their bindings.
 */
#include "data/save/SaveModule.h"

#include "core/IDateTimeService.h"
#include "data/save/SaveDataToGameModelCommandHandler.h"
#include "data/save/SaveGenerators.h"
#include "runtime/Container.h"

namespace Tovrik {

void BindSaveModule(Container& container)
{
    container.PerInjection<ISaveGameGenerator, GenerateSaveGameModelCommandHandler>();
    container.PerInjection<ISharedSaveGenerator, GenerateSharedSaveGameModelCommandHandler>();
    container.PerInjection<ISaveUniverseGenerator, GenerateSaveUniverseModelCommandHandler>();
    container.PerInjection<ICommandHandler<SaveDataToGameModelCommand>, SaveDataToGameModelCommandHandler>();
}

} // namespace Tovrik
