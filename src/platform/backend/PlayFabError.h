#pragma once

#include "core/EnumNames.h"
#include "core/extensions/TaskResult.h"
#include "runtime/Task.h"

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tovrik {

/// The backend's error numbers that the game knows by name. Any other number passes through as it is.
enum class PlayFabErrorCode {
    Success = 0,
    Unknown = 1,
    JsonParseError = 3,
    InvalidParams = 1000,
    AccountNotFound = 1001,
    AccountAlreadyLinked = 1011,
    LinkedAccountAlreadyClaimed = 1012,
    AccountNotLinked = 1014,
    InvalidGoogleToken = 1026,
    InvalidPlatform = 1038,
    ItemNotFound = 1047,
    InsufficientFunds = 1059,
    BodyTooLarge = 1068,
    InvalidRequest = 1071,
    NotAuthenticated = 1074,
    JavascriptException = 1099,
    NoRemainingUses = 1105,
    InternalServerError = 1110,
    LinkedDeviceAlreadyClaimed = 1118,
    DeviceAlreadyLinked = 1119,
    /// Also what a call ends with when the backend cannot be reached.
    ServiceUnavailable = 1123,
    InvalidAPIEndpoint = 1131,
    CloudScriptNotFound = 1136,
    InvalidCurrencyCode = 1179,
    LinkedIdentifierAlreadyClaimed = 1184,
    CloudScriptAPIRequestError = 1210,
    EntityTokenExpired = 1336,
};
EnumTable<PlayFabErrorCode> EnumNames(PlayFabErrorCode);

/// What a server function reports when it fails inside a call that otherwise succeeded.
struct ScriptExecutionError {
    std::string Error;
    std::string Message;
    std::string StackTrace;
};

/// Why a backend call failed. The texts come from outside: show them as plain text.
struct PlayFabError {
    PlayFabErrorCode Error = PlayFabErrorCode::Unknown;
    std::string ErrorMessage;
    /// Messages by the name of the request's field.
    std::map<std::string, std::vector<std::string>> ErrorDetails;
    std::optional<ScriptExecutionError> CustomData;
    std::string ApiEndpoint;
    int HttpCode = 0;
    std::string HttpStatus;

    std::string ToString() const;
};

class PlayFabErrorException : public std::runtime_error {
public:
    explicit PlayFabErrorException(PlayFabError error)
        : std::runtime_error(error.ToString()), Error(std::move(error))
    {}

    PlayFabError Error;
};

inline PlayFabErrorException ToException(PlayFabError error)
{
    return PlayFabErrorException(std::move(error));
}

inline PlayFabErrorException ToException(PlayFabErrorCode code, std::string message = {})
{
    return ToException({.Error = code, .ErrorMessage = std::move(message)});
}

template <class T>
using PlayFabResult = TaskResult<T, PlayFabErrorException>;
template <class T>
using PlayFabTask = Task<PlayFabResult<T>>;

template <class T>
using ResultCallback = std::function<void(const T&)>;
using PlayFabErrorCallback = std::function<void(const PlayFabError&)>;

/// Calls the callback that fits the result, if it is given; neither after a cancellation.
template <class T, class OnResult>
void InvokeCallbacks(const PlayFabResult<T>& result, const OnResult& onResult,
                     const PlayFabErrorCallback& onError)
{
    result.OnSuccess(onResult);
    if (result.Failed() && onError)
        onError(result.Exception().Error);
}

/// The same outcome without its value.
template <class T>
PlayFabResult<Unit> WithoutValue(const PlayFabResult<T>& result)
{
    if (result.Failed())
        return result.Exception();
    return result.Status();
}

} // namespace Tovrik
