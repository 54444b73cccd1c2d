/*
 * Registers a getter for each of the SDK's own fields in a CommonFieldDataStore and answers reads
 * through that store. Values are not copied at registration: the getters read the shared
 * statistics, the clock or a fresh UUID when they are called. ConfigureDataStore has to come
 * first; until then GetFields throws, while GetField logs and gives "Not-Found".
 */
#include "analytics/sdk/SdkCommonFieldsProvider.h"

#include "analytics/sdk/CommonFieldDataStore.h"
#include "analytics/sdk/DataUtils.h"
#include "analytics/sdk/SdkTime.h"
#include "analytics/sdk/YeltAnalyticsDataAccess.h"
#include "core/logging/QelLogger.h"

namespace Tovrik {

SdkCommonFieldsProvider::SdkCommonFieldsProvider(
    std::shared_ptr<const YeltAnalyticsDataAccess> data,
    std::shared_ptr<const IYeltAnalyticTimeProvider> timeProvider)
    : data(std::move(data)), timeProvider(std::move(timeProvider))
{}

void SdkCommonFieldsProvider::ConfigureDataStore(std::shared_ptr<CommonFieldDataStore> store)
{
    QelLogger::GetLogger<SdkCommonFieldsProvider>().Debug("Configuring ICommonFieldDataStore");
    // The store should not hold these keys yet: its Add logs an error for a known identifier and
    // keeps the earlier getter.
    commonFieldDataStore = store;

    // The store may outlive this provider, so each field keeps what it reads alive.
    const auto add = [&](const std::string& key, auto read) {
        // No name is given, so it defaults to the identifier, and the statistic's key is also the
        // key in the record.
        store->Add({key, [owner = data, read] { return AnalyticsValue(read()); }});
    };
    const auto addNumber = [&](const auto& statistic) {
        // Capturing a reference by reference binds to the statistic inside `data`, not to the
        // parameter, so it stays valid after this method returns for as long as `owner` lives.
        add(statistic.Key, [&statistic] { return statistic.Value(); });
    };
    const auto addCount = [&](const StatisticLong& statistic) {
        add(statistic.Key, [&statistic] { return Saturate<int>(statistic.Value()); });
    };
    const auto addText = [&](const StatisticString& statistic) {
        // An unset text becomes an empty value, so its key still appears in the record.
        add(statistic.Key,
            [&statistic] { return statistic.IsSet ? AnalyticsValue(statistic.Value()) : AnalyticsValue(); });
    };

    // Each read makes a new id, so one from GetField does not match the one in any record.
    add("device_event_id", DataUtils::GenerateRandomUUID);
    // The clock is not part of `data`, so this getter holds a share of it itself.
    add("event_time", [time = timeProvider] { return DateUtils::ToISO8601(time->UtcNow()); });
    add("event_time_offset", DateUtils::GetTimeZoneOffset);
    addText(data->BundleId);
    addText(data->ClientVersion);
    addText(data->DeviceType);
    addText(data->SdkVersion);
    addNumber(data->DaysRetained);
    addText(data->FirstClientVersion);
    addText(data->FirstPlayTime);
    addNumber(data->FirstPlayTimeOffset);
    addText(data->FirstSdkVersion);
    addText(data->Platform);
    addText(data->ClientOsType);
    addText(data->ClientOsVersion);
    addText(data->CountryCode);
    addText(data->DataConnectionType);
    addText(data->DevClientVersion);
    addText(data->AdKey);
    addText(data->LanguageCode);
    addText(data->PackageSrc);
    addText(data->PlayerId);
    addText(data->FilterType);
    addNumber(data->TimeSkew);
    addText(data->NtpTime);
    addCount(data->NumPurchases);
    addNumber(data->TotalSpentInUsd);
    addCount(data->NumSessions);
    // Tested for emptiness and not with `IsSet`, so an id that was set to an empty text also reads
    // as no session.
    add(data->SessionId.Key, [&id = data->SessionId] {
        return id.Value().empty() ? AnalyticsValue() : AnalyticsValue(id.Value());
    });
}

AnalyticsFields SdkCommonFieldsProvider::GetFields() const
{
    if (!commonFieldDataStore)
        throw std::logic_error("The analytics SDK has no store for its common fields.");
    return commonFieldDataStore->GetFields();
}

AnalyticsValue SdkCommonFieldsProvider::GetField(const std::string& key) const
{
    const CommonField* field = commonFieldDataStore ? commonFieldDataStore->Get(key) : nullptr;
    // Only a missing field is logged. A disabled one gives the same answer silently, and its
    // getter is not called.
    if (!field)
        QelLogger::GetLogger<SdkCommonFieldsProvider>().Info("Cannot find [{key}]", Named("key", key));
    return field && field->Enabled ? field->GetValue() : CommonField::NOT_FOUND;
}

} // namespace Tovrik
