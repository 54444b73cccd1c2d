#pragma once

#include "core/ICommandHandler.h"
#include "data/import/DataImportCommand.h"
#include "platform/backend/PlayFabModels.h"

#include <limits>

namespace Tovrik {

class IClientOverrideService;
class INavigationService;
class IPlatformAccount;
class IPlayFabWrapper;
class UniverseModel;
struct HardResetCommand;

/// Compares major, minor and patch in turn; a missing one counts as 0, and an empty minimum is always met.
/// Throws `std::invalid_argument` for a part that is not a number.
bool MeetsMinimumVersion(const std::string& version, const std::string& minimum);

/// The last import. It takes in what came with the login (cloud saves, an operator's settings, the profile),
/// has the data service build the game, and checks that this version may still play. When one of these fails
/// it locks the player out behind a popup, and its signal never ends.
class DataImportPlayFab final : public IDataImportExtension {
public:
    static constexpr int EXECUTION_ORDER = std::numeric_limits<int>::max() - 1;

    DataImportPlayFab(std::shared_ptr<IPlatformAccount> platformAccount,
                      std::shared_ptr<INavigationService> navigation,
                      std::shared_ptr<ICommandHandler<HardResetCommand>> hardReset,
                      std::shared_ptr<DataService> dataService,
                      std::shared_ptr<IClientOverrideService> clientOverrides,
                      std::shared_ptr<IPlayFabWrapper> playFab, std::shared_ptr<UniverseModel> universe);

    int ExecutionOrder() const override { return EXECUTION_ORDER; }
    Observable<Unit> Go(ExternalDataModel& data, bool isEvergreen) override;

    void Dispose() { lifetime.Dispose(); }

private:
    void ReadCloudSaves(ExternalDataModel& data, bool isEvergreen);
    void ReadReadOnlyData();
    void ReadProfile();
    void RequestSegments(ExternalDataModel& data);
    void OnDataLoaded();
    void PartDone();

    void ShowForcedReset();
    void OnBackendError(const PlayFabError& error);
    void OnDataError(const std::exception_ptr& error);
    void LockOut(const std::string& title, const std::string& message, const std::string& errorText,
                 const std::string& button, std::function<void()> extraAction = {});

    std::shared_ptr<IPlatformAccount> platformAccount;
    std::shared_ptr<INavigationService> navigation;
    std::shared_ptr<ICommandHandler<HardResetCommand>> hardReset;
    std::shared_ptr<DataService> dataService;
    std::shared_ptr<IClientOverrideService> clientOverrides;
    std::shared_ptr<IPlayFabWrapper> playFab;
    std::shared_ptr<UniverseModel> universe;
    QelLogger& logger;
    std::shared_ptr<LoginResult> login;
    std::optional<Observer<Unit>> observer;
    int pendingParts = 0;
    Lifetime lifetime;
};

} // namespace Tovrik
