#pragma once

#include "core/ICommandHandler.h"
#include "model/data/SaveLocation.h"

#include <functional>
#include <memory>

namespace Tovrik {

struct SaveUniverseModel;

/// Receives each save before it is stored, and returns the one to store instead.
using IPreSaveHandler = ICommandHandler<SaveUniverseModel, SaveUniverseModel>;

/// The one way in which the game persists itself. Callbacks may run before the call returns or seconds
/// later: pass those that use `this` through `Lifetime::Guard`. Any may be left out.
class ISaveService {
public:
    virtual ~ISaveService() = default;

    virtual bool IsSaving() const = 0;

    /// Once set, every save is refused and its callback dropped.
    virtual bool IsRebooting() const = 0;
    virtual void SetRebooting(bool rebooting) = 0;

    virtual void SetPreSaveHandler(std::shared_ptr<IPreSaveHandler> handler) = 0;

    /// Until the game has loaded its save and restored its services, a save would store a half-built game
    /// over the last good one. Saves asked for before then wait for this call, and are then made as one.
    virtual void SetLoaded() = 0;

    /// While another save runs this stores nothing, and only waits for that one. `onComplete` runs whether
    /// or not the stores succeeded.
    virtual void Save(std::function<void()> onComplete = {},
                      SaveLocation saveLocation = SaveLocation::All) = 0;

    /// Writes the local save at once, even while another save still waits for the cloud.
    virtual void SaveLocallyNow() { Save({}, SaveLocation::Local); }

    /// Erases the saves, after any that is running; the settings stay. `onComplete` runs only on success.
    virtual void Wipe(bool localOnly, std::function<void()> onComplete) = 0;
    void Wipe(std::function<void()> onComplete) { Wipe(false, std::move(onComplete)); }

    /// Runs once, when the running save completes, or else the next.
    virtual void AddOneTimeListener(std::function<void()> onComplete) = 0;
};

} // namespace Tovrik
