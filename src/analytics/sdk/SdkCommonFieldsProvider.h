#pragma once

#include "model/analytics/AnalyticsFields.h"

#include <memory>

namespace Tovrik {

class CommonFieldDataStore;
class IYeltAnalyticTimeProvider;
class YeltAnalyticsDataAccess;

/// The SDK's own fields of every record: its id and time, and the stored values.
class SdkCommonFieldsProvider {
public:
    SdkCommonFieldsProvider(std::shared_ptr<const YeltAnalyticsDataAccess> data,
                            std::shared_ptr<const IYeltAnalyticTimeProvider> timeProvider);

    /// Adds the fields to `store`, and reads them from there from now on.
    void ConfigureDataStore(std::shared_ptr<CommonFieldDataStore> store);

    /// Throws before there is a store.
    AnalyticsFields GetFields() const;
    /// "Not-Found" for a field that is missing or disabled.
    AnalyticsValue GetField(const std::string& key) const;

private:
    std::shared_ptr<const YeltAnalyticsDataAccess> data;
    std::shared_ptr<const IYeltAnalyticTimeProvider> timeProvider;
    std::shared_ptr<CommonFieldDataStore> commonFieldDataStore;
};

} // namespace Tovrik
