/*
 * Runs one save at a time: Save builds the data, Store hands it to the matching stores, OnStored
 * ticks them off, and Complete returns the service to idle and calls the listeners. Requests made
 * before SetLoaded are merged and held back, and those made during a save only add their callback
 * to it. A failed build or store still leads to Complete, so a callback tells that the attempt has
 * ended, not that it succeeded.
 */
#include "data/save/SaveService.h"

#include "core/logging/QelLogger.h"
#include "data/save/SaveStores.h"
#include "runtime/Combine.h"
#include "runtime/Scheduler.h"
#include "runtime/TypeName.h"

namespace Tovrik {
namespace {

std::string NameOf(const ISaveServiceExtension& extension)
{
    // For a polymorphic type, typeid on a reference gives the class of the object itself, so the
    // log names the actual store.
    return TypeName(typeid(extension));
}

const char* NameOf(SaveLocation location)
{
    return location == SaveLocation::Local ? "Local" : location == SaveLocation::Remote ? "Remote" : "All";
}

} // namespace

SaveService::SaveService(std::vector<std::shared_ptr<ISaveServiceExtension>> stores,
                         std::shared_ptr<UniverseModel> universe,
                         std::shared_ptr<ISaveUniverseGenerator> generator)
    : extensions(std::move(stores)), universe(std::move(universe)), generator(std::move(generator)),
      logger(QelLogger::GetLogger<SaveService>())
{
    logger.Debug("Initializing...");
    std::string names;
    // This reads the member, as the parameter `stores` has already been moved from.
    for (const auto& extension : extensions)
        names += Format("\n\t[{0}]", NameOf(*extension));
    logger.Debug("Initialization complete.");
    logger.Info("Enabled save extensions: {0}", names);
}

void SaveService::SetPreSaveHandler(std::shared_ptr<IPreSaveHandler> handler)
{
    preSaveHandler = std::move(handler);
}

void SaveService::AddOneTimeListener(std::function<void()> onComplete)
{
    // Empty functions are dropped here, so Complete can call what it finds. A listener added while
    // idle waits for the next save to complete.
    if (onComplete)
        onSaveComplete.push_back(std::move(onComplete));
}

void SaveService::Save(std::function<void()> onComplete, SaveLocation saveLocation)
{
    // The callback is not kept in this case, so it is not called later either.
    if (isRebooting) {
        logger.Warning("Save was called while trying to reboot, aborting.");
        return;
    }
    // Registered before the two checks below, so that the callback survives whether the request
    // waits for loading or joins a running save.
    AddOneTimeListener(std::move(onComplete));
    if (!isLoaded) {
        logger.Debug("Save [{0}] called before the game has loaded, waiting for it.", NameOf(saveLocation));
        // Locations are combined as bits: a request for Local followed by one for Remote leads to
        // a single save that goes to both.
        waiting = waiting
                      ? static_cast<SaveLocation>(static_cast<int>(*waiting) | static_cast<int>(saveLocation))
                      : saveLocation;
        return;
    }
    if (isSaving) {
        logger.Debug(
            "Save [{0}] called while a save is already in progress, queueing onComplete instead of saving.",
            NameOf(saveLocation));
        return;
    }

    // Set before building, so that a Save called from the generator or the pre-save handler queues
    // its callback and does not start a second save.
    isSaving = true;
    if (const std::optional<SaveUniverseModel> data = Build())
        Store(*data, saveLocation);
    else
        Complete();
}

// When idle or rebooting this is an ordinary local save. During a save it builds fresh data and
// writes it past the running one: the stores get an empty callback, and runningExtensions is left
// alone, so the save in progress still completes on its own reports.
void SaveService::SaveLocallyNow()
{
    if (!isSaving || isRebooting)
        return Save({}, SaveLocation::Local);
    const std::optional<SaveUniverseModel> data = Build();
    for (const auto& extension : extensions)
        if (data && extension->SaveLocation() == SaveLocation::Local)
            Guarded([&] { extension->Save(*data, [] {}); });
}

void SaveService::SetLoaded()
{
    // Must be set before calling Save, which would otherwise put the request back into `waiting`.
    isLoaded = true;
    if (const std::optional<SaveLocation> location = std::exchange(waiting, std::nullopt))
        Save({}, *location);
}

std::optional<SaveUniverseModel> SaveService::Build()
{
    // Nothing may escape from here, or Save would leave isSaving set and later requests would
    // queue without end.
    try {
        SaveUniverseModel data = generator->Handle({universe});
        return preSaveHandler ? preSaveHandler->Handle(data) : data;
    } catch (...) {
        logger.Exception("Unable to build the save.", std::current_exception());
        return std::nullopt;
    }
}

void SaveService::Store(const SaveUniverseModel& data, SaveLocation saveLocation)
{
    // The list is filled before any store starts. Otherwise a first store that reports at once
    // would empty it and complete the save too early.
    for (const auto& extension : extensions)
        if (Overlaps(extension->SaveLocation(), saveLocation))
            runningExtensions.push_back(extension.get());
    if (runningExtensions.empty()) {
        Complete();
        return;
    }

    // Ticks count from 0, so the first warning speaks of 2 seconds and the third of 6.
    monitor =
        Scheduler::Interval(TimeSpan::FromSeconds(SAVE_MONITOR_TIMER)).Subscribe([this](std::int64_t tick) {
            for (const ISaveServiceExtension* extension : runningExtensions)
                logger.Warning("[{0}] has been running for over [{1}] seconds.", NameOf(*extension),
                               static_cast<double>(tick + 1) * SAVE_MONITOR_TIMER);
        });
    // Loops over a copy, because a store may report from within its Save call, and OnStored then
    // erases it from the list.
    for (ISaveServiceExtension* extension : std::vector(runningExtensions)) {
        try {
            extension->Save(data, lifetime.Guard([this, extension] { OnStored(extension); }));
        } catch (...) {
            logger.Exception("[{0}] failed to save.", std::current_exception(), NameOf(*extension));
            OnStored(extension);
        }
    }
}

void SaveService::OnStored(ISaveServiceExtension* extension)
{
    // A store that reports twice, or reports and then throws, is erased only once, so the save
    // does not complete twice.
    if (std::erase(runningExtensions, extension) > 0 && runningExtensions.empty())
        Complete();
}

void SaveService::Complete()
{
    // Idle first, so that a callback may start the next save or a wipe.
    isSaving = false;
    monitor.Dispose();
    // The list is emptied before the calls, so a listener added by a callback belongs to the next
    // save.
    for (const auto& callback : std::exchange(onSaveComplete, {}))
        Guarded(callback);
}

void SaveService::Wipe(bool localOnly, std::function<void()> onComplete)
{
    // Wiping now would let the running save write its data back afterwards, so the wipe is
    // repeated as a listener once that save is complete.
    if (isSaving) {
        AddOneTimeListener(lifetime.Guard([=, this] { Wipe(localOnly, onComplete); }));
        return;
    }
    std::vector<Observable<Unit>> wipes;
    for (const auto& extension : extensions)
        if (!localOnly || Overlaps(extension->SaveLocation(), SaveLocation::Local))
            wipes.push_back(extension->Wipe());
    // The callback runs only when the wipes succeed. An error is logged and the callback is left
    // out.
    WhenAll(wipes)
        .Subscribe(
            [onComplete] {
                if (onComplete)
                    onComplete();
            },
            [this](const std::exception_ptr& error) { logger.Exception("Unable to wipe the saves.", error); })
        .AddTo(lifetime);
}

void SaveService::Dispose()
{
    // The game that it would save is being taken apart.
    isRebooting = true;
    waiting.reset();
    monitor.Dispose();
    lifetime.Dispose();
    // Listeners still queued are dropped without being called.
    onSaveComplete.clear();
}

} // namespace Tovrik
