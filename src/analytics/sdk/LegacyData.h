#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Tovrik {

class SdkDefaultValuesProvider;
class YeltAnalyticsDataAccess;

struct YeltSessionModel {
    std::string Id;
    std::int64_t Start = 0;
    std::int64_t Active = 0;
    bool FinishRequested = false;
};

/// The SDK's values in the form that they had before they moved into the shared save.
struct YeltAnalyticsModel {
    static YeltAnalyticsModel CreateDefault(const SdkDefaultValuesProvider& defaults);
    static YeltAnalyticsModel FromStatisticMap(const YeltAnalyticsDataAccess& data);

    std::optional<YeltSessionModel> CurrentSession;
    std::string FirstPlayTime;
    double FirstPlayTimeOffset = 0;
    std::string FirstSdkVersion;
    std::string FirstClientVersion;
    std::optional<std::string> FilterType;
    bool IsFirstPlay = false;
    int NumSessions = 0;
    std::string PlayerId;
    std::optional<std::string> PlayerInfo;
    std::optional<std::string> SessionId;
    std::int64_t SessionLengthSeconds = 0;
    std::int64_t TimeSkew = 0;
    std::optional<std::string> NtpTime;
};

/// The old store: one JSON text in the preferences, which is migrated once and then deleted.
namespace YeltAnalyticsDataStore {

inline constexpr const char* PLAYER_PREF_KEY = "yelt-analytics-save-data";
inline constexpr const char* LEGACY_DATA_MIGRATED_KEY = "yelt-analytics-save-data-migrated";

/// Whether there is data that has not been migrated.
bool ShouldLoad();
/// Logs an error and gives nothing when the text cannot be read.
std::optional<YeltAnalyticsModel> TryLoad();
void Save(const YeltAnalyticsModel& model);

void ClearLegacyData();
void MarkDataMigrated();

} // namespace YeltAnalyticsDataStore
} // namespace Tovrik
