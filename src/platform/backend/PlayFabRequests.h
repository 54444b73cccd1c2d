/*
 * Ties each backend call's path, answer type and body together at compile time, so that generic
 * code can find the path as `PATH` and the answer type as `Result` from the record alone.
 * `PlayFabWrapper` fills most of these records by position, so the order of their members is part
 * of how they are used. Each record is also an alternative of `PlayFabJson::AnyRequest`; a new one
 * has to be added there before `Write` accepts it.
 */
#pragma once

#include "platform/backend/PlayFabModels.h"

#include <string_view>

// One record for each backend call: where it is posted, what it answers with, and what it sends.

namespace Tovrik {

// The numbers matter as much as the names: a player's read-only data may hold either, and
// `ParseRevisionOption` turns "2" into `Specific`. Renumbering would change what stored data
// means.
enum class CloudScriptRevisionOption { Live = 0, Latest = 1, Specific = 2 };
EnumTable<CloudScriptRevisionOption> EnumNames(CloudScriptRevisionOption);

struct LoginWithAndroidDeviceIDRequest {
    static constexpr std::string_view PATH = "/Client/LoginWithAndroidDeviceID";
    using Result = LoginResult;

    std::string TitleId;
    std::string AndroidDeviceId;
    GetPlayerCombinedInfoRequestParams InfoRequestParameters;
    // With false, a device that no account is linked to makes the login fail instead of creating a
    // player.
    bool CreateAccount = false;
};

struct LoginWithGoogleAccountRequest {
    static constexpr std::string_view PATH = "/Client/LoginWithGoogleAccount";
    using Result = LoginResult;

    std::string TitleId;
    std::string ServerAuthCode;
    GetPlayerCombinedInfoRequestParams InfoRequestParameters;
    bool CreateAccount = false;
};

struct LinkAndroidDeviceIDRequest {
    static constexpr std::string_view PATH = "/Client/LinkAndroidDeviceID";
    using Result = LinkAndroidDeviceIDResult;

    std::string AndroidDeviceId;
    // True takes the device over from another account that it is already linked to; false makes
    // the call fail in that case.
    bool ForceLink = false;
};

struct LinkGoogleAccountRequest {
    static constexpr std::string_view PATH = "/Client/LinkGoogleAccount";
    using Result = LinkGoogleAccountResult;

    std::string ServerAuthCode;
    bool ForceLink = false;
};

struct UnlinkGoogleAccountRequest {
    static constexpr std::string_view PATH = "/Client/UnlinkGoogleAccount";
    using Result = UnlinkGoogleAccountResult;
};

struct GetTitleNewsRequest {
    static constexpr std::string_view PATH = "/Client/GetTitleNews";
    using Result = GetTitleNewsResult;

    int Count = 0;
};

struct GetTimeRequest {
    static constexpr std::string_view PATH = "/Client/GetTime";
    using Result = GetTimeResult;
};

struct UpdateUserDataRequest {
    static constexpr std::string_view PATH = "/Client/UpdateUserData";
    using Result = UpdateUserDataResult;

    std::map<std::string, std::string> Data;
};

struct GetUserInventoryRequest {
    static constexpr std::string_view PATH = "/Client/GetUserInventory";
    using Result = GetUserInventoryResult;
};

struct ConsumeItemRequest {
    static constexpr std::string_view PATH = "/Client/ConsumeItem";
    using Result = ConsumeItemResult;

    std::string ItemInstanceId;
    int ConsumeCount = 0;
    /// Sent when not empty. A repeat of the id is answered as the first call was, and takes nothing.
    std::string RequestId;
};

struct PurchaseItemRequest {
    static constexpr std::string_view PATH = "/Client/PurchaseItem";
    using Result = PurchaseItemResult;

    std::string ItemId;
    std::string CatalogVersion;
    std::string VirtualCurrency;
    // The price that the caller expects to pay. The backend refuses the purchase when its catalog
    // says otherwise.
    int Price = 0;
};

// Filled with designated initializers, which must follow the order of declaration, so moving a
// member here breaks that call. Members that the caller leaves out keep the defaults below.
struct ExecuteCloudScriptRequest {
    static constexpr std::string_view PATH = "/Client/ExecuteCloudScript";
    using Result = ExecuteCloudScriptResult;

    std::string FunctionName;
    /// JSON.
    std::string FunctionParameter = "null";
    bool GeneratePlayStreamEvent = true;
    CloudScriptRevisionOption RevisionSelection = CloudScriptRevisionOption::Live;
    // Counts only when `RevisionSelection` is `Specific`.
    std::optional<int> SpecificRevision;
};

struct WriteClientPlayerEventRequest {
    static constexpr std::string_view PATH = "/Client/WritePlayerEvent";
    using Result = WriteEventResponse;

    std::string EventName;
    /// JSON.
    std::string Body = "null";
};

struct GetPlayerSegmentsRequest {
    static constexpr std::string_view PATH = "/Client/GetPlayerSegments";
    using Result = GetPlayerSegmentsResult;
};

struct GetPlayerProfileRequest {
    static constexpr std::string_view PATH = "/Client/GetPlayerProfile";
    using Result = GetPlayerProfileResult;

    std::string PlayFabId;
    PlayerProfileViewConstraints ProfileConstraints;
};

struct GetEntityProfileRequest {
    static constexpr std::string_view PATH = "/Profile/GetProfile";
    using Result = GetEntityProfileResponse;

    // Takes the title player's key, not the `PlayFabId` that `GetPlayerProfileRequest` takes.
    EntityKey Entity;
};

struct SetProfileLanguageRequest {
    static constexpr std::string_view PATH = "/Profile/SetProfileLanguage";
    using Result = SetProfileLanguageResponse;

    EntityKey Entity;
    std::string Language;
};

} // namespace Tovrik
