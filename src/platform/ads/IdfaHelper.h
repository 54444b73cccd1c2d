#pragma once

#include "core/extensions/Text.h"
#include "platform/backend/PlayFabModels.h"

namespace Tovrik::IdfaHelper {

inline constexpr const char* ENABLE_IDFA_KEY = "EnableIDFA";

/// Whether the title data of this login allows asking for ad tracking. Without a login it does not.
inline bool RequestIdfaPermissionsEnabled(const LoginResult* login)
{
    if (!login)
        return false;
    const auto& titleData = login->InfoResultPayload.TitleData;
    const auto value = titleData.find(ENABLE_IDFA_KEY);
    return value != titleData.end() && IsTrue(value->second);
}

} // namespace Tovrik::IdfaHelper
