#pragma once

#include "platform/backend/PlayFabRequests.h"

#include <nlohmann/json_fwd.hpp>
#include <variant>

/// The backend's records as they travel.
namespace Tovrik::PlayFabJson {

using Json = nlohmann::ordered_json;

using AnyRequest =
    std::variant<LoginWithAndroidDeviceIDRequest, LoginWithGoogleAccountRequest, LinkAndroidDeviceIDRequest,
                 LinkGoogleAccountRequest, UnlinkGoogleAccountRequest, GetTitleNewsRequest, GetTimeRequest,
                 UpdateUserDataRequest, GetUserInventoryRequest, ConsumeItemRequest, PurchaseItemRequest,
                 ExecuteCloudScriptRequest, WriteClientPlayerEventRequest, GetPlayerSegmentsRequest,
                 GetPlayerProfileRequest, GetEntityProfileRequest, SetProfileLanguageRequest>;

Json Write(const AnyRequest& request);

/// Compact, and never throws: bytes that are not UTF-8 are replaced.
std::string ToText(const Json& json);

/// A copy fit for a log, without tickets, tokens, codes and device ids.
Json Redacted(Json json);

/// Throws when the text is not JSON, or is nested deeply enough to exhaust the stack.
Json Parse(const std::string& text);

// Each throws when a member has the wrong type, or when one that the game relies on is missing.
void Read(const Json& envelope, PlayFabError& error);
void Read(const Json& data, LoginResult& result);
void Read(const Json& data, GetTitleNewsResult& result);
void Read(const Json& data, GetTimeResult& result);
void Read(const Json& data, UpdateUserDataResult& result);
void Read(const Json& data, GetUserInventoryResult& result);
void Read(const Json& data, ConsumeItemResult& result);
void Read(const Json& data, PurchaseItemResult& result);
void Read(const Json& data, ExecuteCloudScriptResult& result);
void Read(const Json& data, WriteEventResponse& result);
void Read(const Json& data, GetPlayerSegmentsResult& result);
void Read(const Json& data, GetPlayerProfileResult& result);
void Read(const Json& data, GetEntityProfileResponse& result);

template <class Result>
requires std::is_empty_v<Result>
void Read(const Json&, Result&) {}

} // namespace Tovrik::PlayFabJson
