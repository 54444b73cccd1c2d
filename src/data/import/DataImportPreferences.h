#pragma once

#include "data/import/DataImportCommand.h"

namespace Tovrik {

/// Reads the device's settings and the local saves. It runs first, so a local save wins a tie.
class DataImportPreferences final : public IDataImportExtension {
public:
    int ExecutionOrder() const override { return 11; }
    Observable<Unit> Go(ExternalDataModel& data, bool isEvergreen) override;
};

} // namespace Tovrik
