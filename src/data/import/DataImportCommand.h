#pragma once

#include "runtime/Observable.h"

#include <functional>
#include <memory>
#include <vector>

namespace Tovrik {

class BalanceModel;
class DataService;
class ExternalDataModel;
class QelLogger;

/// One source of what the game is loaded from.
class IDataImportExtension {
public:
    virtual ~IDataImportExtension() = default;

    /// Lower runs first.
    virtual int ExecutionOrder() const = 0;

    /// The work starts when the signal is subscribed, and ends with its completion or failure.
    virtual Observable<Unit> Go(ExternalDataModel& data, bool isEvergreen) = 0;
};

/// Runs every bound import extension, strictly one after the other, and stops at the first that fails.
class DataImportCommand {
public:
    static constexpr int WARNING_INTERVAL_SECONDS = 5;

    explicit DataImportCommand(std::vector<std::shared_ptr<IDataImportExtension>> extensions);

    void Execute(DataService& dataService, const BalanceModel& balance, std::function<void()> onComplete,
                 std::function<void(const std::exception_ptr&)> onError);

    void Dispose() { run.Dispose(); }

private:
    Observable<Unit> WarnWhileSlow(const Observable<Unit>& work, const std::string& name) const;

    std::vector<std::shared_ptr<IDataImportExtension>> extensions;
    QelLogger& logger;
    Subscription run;
};

} // namespace Tovrik
