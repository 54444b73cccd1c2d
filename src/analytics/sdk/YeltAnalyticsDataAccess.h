#pragma once

#include "model/analytics/TypedStatisticMap.h"

namespace Tovrik {

/// The SDK's stored values by name. They live in a game's statistic map, and so in its shared save; the keys
/// are those of the save. An empty `SessionId` means that there is no session.
class YeltAnalyticsDataAccess {
public:
    /// Throws when the map holds one of the keys under another type.
    explicit YeltAnalyticsDataAccess(std::shared_ptr<TypedStatisticMap> statisticMap)
        : map(std::move(statisticMap))
    {}

    /// Unsets every value.
    void Reset() { map->Reset(); }

private:
    template <class Statistic>
    static Statistic& Held(const std::shared_ptr<Statistic>& statistic)
    {
        if (!statistic)
            throw std::runtime_error("A stored analytics value has the wrong type.");
        return *statistic;
    }

    StatisticString& Text(const char* key) { return Held(map->GetString(key)); }
    StatisticLong& Long(const char* key) { return Held(map->GetLong(key)); }
    StatisticDouble& Double(const char* key) { return Held(map->GetDouble(key)); }
    StatisticBool& Bool(const char* key) { return Held(map->GetBool(key)); }

    /// Declared before the values, which point into it.
    std::shared_ptr<TypedStatisticMap> map;

public:
    StatisticString& BundleId = Text("bundle_id");
    StatisticString& ClientVersion = Text("client_version");
    StatisticString& DeviceType = Text("device_type");
    StatisticString& SdkVersion = Text("sdk_version");

    StatisticLong& DaysRetained = Long("days_retained");
    StatisticString& FirstClientVersion = Text("first_client_version");
    StatisticString& FirstPlayTime = Text("first_play_time");
    StatisticDouble& FirstPlayTimeOffset = Double("first_play_time_offset");
    StatisticString& FirstSdkVersion = Text("first_sdk_version");

    StatisticString& AdKey = Text("google_ad_id");
    StatisticString& ClientOsType = Text("client_os_type");
    StatisticString& ClientOsVersion = Text("client_os_version");
    StatisticString& CountryCode = Text("country_code");
    StatisticString& DataConnectionType = Text("data_connection_type");
    StatisticString& DevClientVersion = Text("dev_client_version");
    StatisticString& LanguageCode = Text("lang_code");
    StatisticString& Platform = Text("platform");
    StatisticString& PackageSrc = Text("pkg_src");

    StatisticString& PlayerId = Text("player_id");

    StatisticString& FilterType = Text("filter_type");
    StatisticString& NtpTime = Text("ntp_time");
    StatisticLong& TimeSkew = Long("time_skew");

    StatisticString& SessionId = Text("session_id");
    /// Unix seconds: the session's start, and its last heartbeat.
    StatisticLong& SessionStart = Long("start");
    StatisticLong& SessionActive = Long("active");
    StatisticBool& SessionFinishRequested = Bool("finish_requested");
    StatisticLong& SessionLengthSeconds = Long("session_length_seconds");
    StatisticLong& NumSessions = Long("num_sessions");
    StatisticBool& IsFirstPlay = Bool("is_first_play");

    /// In the schema, but nothing counts them.
    StatisticLong& NumPurchases = Long("num_purchases");
    StatisticDouble& TotalSpentInUsd = Double("total_spent_in_usd");
};

} // namespace Tovrik
