#pragma once

#include "model/data/ClientOverrides.h"
#include "platform/backend/PlayFabError.h"
#include "runtime/Time.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The records that the backend answers with. A list or map that it left out is empty.

namespace Tovrik {

struct PlayerProfileViewConstraints {
    bool ShowCreated = false;
    bool ShowLocations = false;
    bool ShowTotalValueToDateInUsd = false;
};

/// What a login should bring along, to spare the calls that would fetch it.
struct GetPlayerCombinedInfoRequestParams {
    bool GetUserVirtualCurrency = false;
    bool GetUserAccountInfo = false;
    bool GetUserData = false;
    bool GetUserInventory = false;
    bool GetUserReadOnlyData = false;
    bool GetPlayerProfile = false;
    bool GetTitleData = false;
    std::vector<std::string> TitleDataKeys;
    PlayerProfileViewConstraints ProfileConstraints;

    /// Everything that the game reads from a login.
    static GetPlayerCombinedInfoRequestParams Standard()
    {
        return {.GetUserVirtualCurrency = true,
                .GetUserAccountInfo = true,
                .GetUserData = true,
                .GetUserInventory = true,
                .GetUserReadOnlyData = true,
                .GetPlayerProfile = true,
                .GetTitleData = true,
                .TitleDataKeys = {"HardCurrencyCap", "SoftCurrencyCap", "TrophyCurrencyCap",
                                  "EnableYeltTransitionSdk", "EnableIDFA", "YoutubeUrl"},
                .ProfileConstraints = {
                    .ShowCreated = true, .ShowLocations = true, .ShowTotalValueToDateInUsd = true}};
    }
};

struct UserDataRecord {
    std::string Value;
};
using UserDataMap = std::map<std::string, UserDataRecord>;

/// Only its presence matters: it says that the account has a recovery identity.
struct UserGoogleInfo {};

struct UserAccountInfo {
    DateTime Created;
    std::optional<UserGoogleInfo> GoogleInfo;
};

struct PlayerProfileModel {
    std::string PlayerId;
    std::optional<DateTime> Created;
    std::vector<LocationModel> Locations;
    /// In cents.
    std::optional<std::int64_t> TotalValueToDateInUSD;
};

struct ItemInstance {
    std::string ItemId;
    std::string ItemInstanceId;
    std::optional<int> RemainingUses;
};

struct GetPlayerCombinedInfoResultPayload {
    std::optional<UserAccountInfo> AccountInfo;
    std::optional<PlayerProfileModel> PlayerProfile;
    std::map<std::string, std::string> TitleData;
    UserDataMap UserData;
    UserDataMap UserReadOnlyData;
    std::vector<ItemInstance> UserInventory;
    std::map<std::string, int> UserVirtualCurrency;
};

struct EntityKey {
    std::string Id;
    std::string Type;
};

struct EntityTokenResponse {
    EntityKey Entity;
};

/// The session's ticket and token are not in here: they stay inside `PlayFabClient`.
struct LoginResult {
    /// The player's id, everywhere in the game.
    std::string PlayFabId;
    bool NewlyCreated = false;
    std::optional<DateTime> LastLoginTime;
    /// `EntityToken.Entity.Id` is the title player id that the language calls take.
    EntityTokenResponse EntityToken;
    GetPlayerCombinedInfoResultPayload InfoResultPayload;
};

struct TitleNewsItem {
    std::string NewsId;
    DateTime Timestamp;
    std::string Title;
    std::string Body;
};

struct GetTitleNewsResult {
    std::vector<TitleNewsItem> News;
};

struct GetTimeResult {
    DateTime Time;
};

struct UpdateUserDataResult {
    std::int64_t DataVersion = 0;
};

struct GetUserInventoryResult {
    std::vector<ItemInstance> Inventory;
    std::map<std::string, int> VirtualCurrency;
};

struct ConsumeItemResult {
    std::string ItemInstanceId;
    int RemainingUses = 0;
};

struct PurchaseItemResult {
    std::vector<ItemInstance> Items;
};

struct LogStatement {
    std::string Level;
    std::string Message;
};

struct ExecuteCloudScriptResult {
    /// What the function returned: a returned text as it stands, anything else written as JSON.
    std::optional<std::string> FunctionResult;
    std::vector<LogStatement> Logs;
    std::optional<ScriptExecutionError> Error;
};

struct WriteEventResponse {
    std::string EventId;
};

struct GetSegmentResult {
    std::string Id;
    std::string Name;
};

struct GetPlayerSegmentsResult {
    std::vector<GetSegmentResult> Segments;
};

struct GetPlayerProfileResult {
    PlayerProfileModel PlayerProfile;
};

struct EntityProfileBody {
    std::string Language;
};

struct GetEntityProfileResponse {
    EntityProfileBody Profile;
};

// Calls that only succeed or fail.
struct LinkAndroidDeviceIDResult {};
struct LinkGoogleAccountResult {};
struct UnlinkGoogleAccountResult {};
struct SetProfileLanguageResponse {};

} // namespace Tovrik
