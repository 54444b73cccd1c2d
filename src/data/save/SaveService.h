#pragma once

#include "data/save/ISaveService.h"
#include "data/save/SaveCommands.h"
#include "runtime/Subscription.h"

#include <vector>

namespace Tovrik {

class ISaveServiceExtension;
class QelLogger;

/// Builds one save of the universe at a time, hands it to the stores of the location asked for, and
/// completes when all of them have reported. A slow store is logged, never cut off.
class SaveService final : public ISaveService {
public:
    /// Seconds between the warnings about a store that has not reported.
    static constexpr double SAVE_MONITOR_TIMER = 2.0;

    SaveService(std::vector<std::shared_ptr<ISaveServiceExtension>> extensions,
                std::shared_ptr<UniverseModel> universe, std::shared_ptr<ISaveUniverseGenerator> generator);

    bool IsSaving() const override { return isSaving; }
    bool IsRebooting() const override { return isRebooting; }
    void SetRebooting(bool rebooting) override { isRebooting = rebooting; }
    void SetPreSaveHandler(std::shared_ptr<IPreSaveHandler> handler) override;
    void SetLoaded() override;
    void Save(std::function<void()> onComplete = {}, SaveLocation saveLocation = SaveLocation::All) override;
    void SaveLocallyNow() override;
    using ISaveService::Wipe;
    void Wipe(bool localOnly, std::function<void()> onComplete) override;
    void AddOneTimeListener(std::function<void()> onComplete) override;

    void Dispose();

private:
    /// Nothing, and a logged error, if the save cannot be built.
    std::optional<SaveUniverseModel> Build();
    void Store(const SaveUniverseModel& data, SaveLocation saveLocation);
    void OnStored(ISaveServiceExtension* extension);
    void Complete();

    std::vector<std::shared_ptr<ISaveServiceExtension>> extensions;
    std::shared_ptr<UniverseModel> universe;
    std::shared_ptr<ISaveUniverseGenerator> generator;
    std::shared_ptr<IPreSaveHandler> preSaveHandler;
    QelLogger& logger;
    bool isSaving = false;
    bool isRebooting = false;
    bool isLoaded = false;
    /// Where the saves asked for before the game had loaded are to go.
    std::optional<SaveLocation> waiting;
    std::vector<std::function<void()>> onSaveComplete;
    std::vector<ISaveServiceExtension*> runningExtensions;
    Subscription monitor;
    Lifetime lifetime;
};

} // namespace Tovrik
