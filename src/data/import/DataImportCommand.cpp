#include "data/import/DataImportCommand.h"

#include "core/logging/QelLogger.h"
#include "data/DataService.h"
#include "model/BalanceModel.h"
#include "runtime/Combine.h"
#include "runtime/Scheduler.h"
#include "runtime/TypeName.h"

#include <algorithm>

namespace Tovrik {

DataImportCommand::DataImportCommand(std::vector<std::shared_ptr<IDataImportExtension>> all)
    : extensions(std::move(all)), logger(QelLogger::GetLogger<DataImportCommand>())
{
    std::ranges::stable_sort(extensions, {}, &IDataImportExtension::ExecutionOrder);
}

void DataImportCommand::Execute(DataService& dataService, const BalanceModel& balance,
                                std::function<void()> onComplete,
                                std::function<void(const std::exception_ptr&)> onError)
{
    std::vector<Observable<Unit>> signals;
    std::string names;
    for (const auto& extension : extensions) {
        IDataImportExtension& source = *extension;
        const std::string name = TypeName(typeid(source));
        signals.push_back(WarnWhileSlow(source.Go(dataService.ExternalData, balance.IsEvergreen), name));
        names += Format("\n  [{0}]", name);
    }
    logger.Debug("Enabled data import extensions: {0}", names.empty() ? "\n  [None]" : names);

    run = Concat(signals).Subscribe([] {}, std::move(onError),
                                    [onComplete] {
                                        if (onComplete)
                                            onComplete();
                                    });
}

Observable<Unit> DataImportCommand::WarnWhileSlow(const Observable<Unit>& work, const std::string& name) const
{
    return Observable<Unit>::Defer([work, name, &logger = logger] {
        const auto warnings = std::make_shared<Subscription>(
            Scheduler::Interval(TimeSpan::FromSeconds(WARNING_INTERVAL_SECONDS)).Subscribe([name, &logger] {
                logger.Warning("The [{0}] extension is taking awhile", name);
            }));
        return work.Finally([warnings] { warnings->Dispose(); });
    });
}

} // namespace Tovrik
