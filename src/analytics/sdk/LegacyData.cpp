/*
 * Converts the SDK's stored values to and from one JSON text in the preferences, and keeps the
 * mark that says the text has been migrated. Each Members function names a record's keys once;
 * Read and Write pass it a visitor and recurse through optionals and nested records. ShouldLoad
 * wants the text to be there and the mark to be absent. Every change to the preferences here is
 * saved at once.
 */
#include "analytics/sdk/LegacyData.h"

#include "analytics/sdk/DataProviders.h"
#include "analytics/sdk/YeltAnalyticsDataAccess.h"
#include "core/logging/QelLogger.h"
#include "engine/Folders.h"
#include "engine/Preferences.h"

#include <nlohmann/json.hpp>

namespace Tovrik {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* DATA_FILENAME = "yelt-analytics.data";

// Each lists a record's members for reading and for writing alike.

void Members(YeltSessionModel& session, auto visit)
{
    // The keys are the stored format. After a rename, Read would find nothing under the new key in
    // an older text and leave the member at its default.
    visit("id", session.Id);
    visit("start", session.Start);
    visit("active", session.Active);
    visit("finish_requested", session.FinishRequested);
}

// The order here is the order in the written text, as `ordered_json` keeps it; reading goes by key
// alone.
void Members(YeltAnalyticsModel& model, auto visit)
{
    visit("current_session", model.CurrentSession);
    visit("first_play", model.FirstPlayTime);
    visit("first_play_time_offset", model.FirstPlayTimeOffset);
    visit("first_sdk_version", model.FirstSdkVersion);
    visit("first_client_version", model.FirstClientVersion);
    visit("filter_type", model.FilterType);
    visit("is_first_play", model.IsFirstPlay);
    visit("num_sessions", model.NumSessions);
    visit("player_id", model.PlayerId);
    visit("player_info", model.PlayerInfo);
    visit("session_id", model.SessionId);
    visit("session_length_seconds", model.SessionLengthSeconds);
    visit("time_skew", model.TimeSkew);
    visit("ntp_time", model.NtpTime);
}

// A new record type has to be listed here, or Read and Write treat it as a plain value.
template <class T>
concept Record = std::same_as<T, YeltSessionModel> || std::same_as<T, YeltAnalyticsModel>;

template <class T>
concept Optional = requires(T value)
{
    value.has_value();
};

template <class T>
void Read(const Json& json, T& value)
{
    if constexpr (Optional<T>) {
        Read(json, value.emplace());
    } else if constexpr (Record<T>) {
        // On anything but an object `find` reports no match, so without this check a text such as
        // "[]" would pass for a record full of defaults.
        if (!json.is_object())
            throw std::runtime_error("An object was expected.");
        Members(value, [&](const char* key, auto& member) {
            // A key that is missing or null leaves the member as it was. {"num_sessions":3} gives
            // 3 sessions and defaults for the rest.
            if (const auto found = json.find(key); found != json.end() && !found->is_null())
                Read(*found, member);
        });
    } else {
        // Throws when the JSON type does not fit, such as a text where a number belongs, and that
        // ends the whole load in TryLoad.
        json.get_to(value);
    }
}

// Takes a copy because Members asks for a mutable reference, which reading needs.
template <class T>
Json Write(T value)
{
    // Starts as null and stays so for an empty optional. Read skips nulls, so the optional comes
    // back empty.
    Json json;
    if constexpr (Optional<T>) {
        if (value)
            json = Write(*value);
    } else if constexpr (Record<T>) {
        Members(value, [&](const char* key, const auto& member) { json[key] = Write(member); });
    } else {
        json = value;
    }
    return json;
}

} // namespace

YeltAnalyticsModel YeltAnalyticsModel::CreateDefault(const SdkDefaultValuesProvider& defaults)
{
    // Members left out here keep their defaults: no session, and zero for the counts. `FilterType`
    // is set to an empty text, so it is written as "" and not as null.
    return {.FirstPlayTime = defaults.GetDefaultFirstPlay(),
            .FirstPlayTimeOffset = defaults.GetDefaultFirstPlayTimeOffset(),
            .FirstSdkVersion = SDK_VERSION_VALUE,
            .FirstClientVersion = defaults.GetDefaultFirstClientVersion(),
            .FilterType = "",
            .IsFirstPlay = true,
            .PlayerId = defaults.GetDefaultPlayerId()};
}

YeltAnalyticsModel YeltAnalyticsModel::FromStatisticMap(const YeltAnalyticsDataAccess& data)
{
    // With an empty id, `CurrentSession` is still filled in, while `SessionId` is left without a
    // value.
    const std::string& session = data.SessionId.Value();
    return {.CurrentSession = YeltSessionModel{session, data.SessionStart.Value(), data.SessionActive.Value(),
                                               data.SessionFinishRequested.Value()},
            .FirstPlayTime = data.FirstPlayTime.Value(),
            .FirstPlayTimeOffset = data.FirstPlayTimeOffset.Value(),
            .FirstSdkVersion = data.FirstSdkVersion.Value(),
            .FirstClientVersion = data.FirstClientVersion.Value(),
            .FilterType = data.FilterType.IsSet ? std::optional(data.FilterType.Value()) : std::nullopt,
            .IsFirstPlay = data.IsFirstPlay.Value(),
            .NumSessions = Saturate<int>(data.NumSessions.Value()),
            .PlayerId = data.PlayerId.Value(),
            .SessionId = session.empty() ? std::nullopt : std::optional(session),
            .SessionLengthSeconds = data.SessionLengthSeconds.Value(),
            .TimeSkew = data.TimeSkew.Value()};
}

namespace YeltAnalyticsDataStore {

bool ShouldLoad()
{
    return !Preferences::HasKey(LEGACY_DATA_MIGRATED_KEY) && Preferences::HasKey(PLAYER_PREF_KEY);
}

std::optional<YeltAnalyticsModel> TryLoad()
{
    const QelLogger& logger = QelLogger::GetLogger("Tovrik.YeltAnalyticsDataStore");
    logger.Debug("{0}", "InitData");
    try {
        // A throw part of the way through discards this model, so the caller gets a complete read
        // or nothing.
        YeltAnalyticsModel model;
        Read(Json::parse(Preferences::GetString(PLAYER_PREF_KEY)), model);
        return model;
    } catch (const std::exception& error) {
        logger.Error("Error loading {0}: {1}", Folders::Data() / DATA_FILENAME, error);
        return std::nullopt;
    }
}

void Save(const YeltAnalyticsModel& model)
{
    Preferences::SetString(PLAYER_PREF_KEY, Write(model).dump());
    Preferences::Save();
}

void ClearLegacyData()
{
    // The migration mark is left alone. With the text gone, ShouldLoad is false whether or not the
    // mark is there.
    Preferences::DeleteKey(PLAYER_PREF_KEY);
    Preferences::Save();
}

void MarkDataMigrated()
{
    // Only the key's presence counts; ShouldLoad does not look at the value.
    Preferences::SetString(LEGACY_DATA_MIGRATED_KEY, "true");
    Preferences::Save();
}

} // namespace YeltAnalyticsDataStore
} // namespace Tovrik
