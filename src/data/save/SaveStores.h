#pragma once

#include "model/data/SaveLocation.h"
#include "runtime/Observable.h"

#include <functional>
#include <memory>

namespace Tovrik {

class GameModel;
class IPlayFabWrapper;
struct LocalSaveHealth;
struct SaveUniverseModel;

/// A place where saves are kept. The save service writes to every one that is bound.
class ISaveServiceExtension {
public:
    virtual ~ISaveServiceExtension() = default;

    virtual Tovrik::SaveLocation SaveLocation() const = 0;

    /// Writes the texts that `data` has and leaves the other slots alone. Calls back once, successful or not.
    virtual void Save(const SaveUniverseModel& data, std::function<void()> onFlushComplete) = 0;

    /// Signals and completes when the saves are gone, or fails.
    virtual Observable<Unit> Wipe() = 0;
};

/// The local store: the saves and the device's settings, in the preferences. Whether each write reached
/// the disk, and why not, goes to `LocalSaveHealth`.
class PreferencesSaveService final : public ISaveServiceExtension {
public:
    PreferencesSaveService(std::shared_ptr<GameModel> gameModel, std::shared_ptr<LocalSaveHealth> health)
        : gameModel(std::move(gameModel)), health(std::move(health))
    {}

    Tovrik::SaveLocation SaveLocation() const override { return SaveLocation::Local; }
    void Save(const SaveUniverseModel& data, std::function<void()> onFlushComplete) override;
    Observable<Unit> Wipe() override;

private:
    /// Takes the changes to the disk, and tells `health` whether they got there.
    void Flush(const char* failure);

    std::shared_ptr<GameModel> gameModel;
    std::shared_ptr<LocalSaveHealth> health;
};

/// The cloud store: the saves in the backend's per-player data. Without a login it does nothing.
class PlayFabSaveService final : public ISaveServiceExtension {
public:
    explicit PlayFabSaveService(std::shared_ptr<IPlayFabWrapper> playFab) : playFab(std::move(playFab)) {}

    Tovrik::SaveLocation SaveLocation() const override { return SaveLocation::Remote; }
    void Save(const SaveUniverseModel& data, std::function<void()> onFlushComplete) override;
    Observable<Unit> Wipe() override;

private:
    std::shared_ptr<IPlayFabWrapper> playFab;
};

} // namespace Tovrik
