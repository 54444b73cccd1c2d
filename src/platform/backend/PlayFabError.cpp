/*
 * Gives the error codes their names and turns an error into one readable text.
 * PlayFabErrorException hands that text to its base class, so it is also what the exception's
 * what() returns. The names stand in where the backend sent no message.
 */
#include "platform/backend/PlayFabError.h"

#include <fmt/format.h>

namespace Tovrik {

// A code added to the enum needs a row here as well, or it has no name in logs and messages. The
// array is static because the returned table is used after the call.
EnumTable<PlayFabErrorCode> EnumNames(PlayFabErrorCode)
{
    using enum PlayFabErrorCode;
    static constexpr std::pair<PlayFabErrorCode, std::string_view> NAMES[] = {
        {Success, "Success"},
        {Unknown, "Unknown"},
        {JsonParseError, "JsonParseError"},
        {InvalidParams, "InvalidParams"},
        {AccountNotFound, "AccountNotFound"},
        {AccountAlreadyLinked, "AccountAlreadyLinked"},
        {LinkedAccountAlreadyClaimed, "LinkedAccountAlreadyClaimed"},
        {AccountNotLinked, "AccountNotLinked"},
        {InvalidGoogleToken, "InvalidGoogleToken"},
        {InvalidPlatform, "InvalidPlatform"},
        {ItemNotFound, "ItemNotFound"},
        {InsufficientFunds, "InsufficientFunds"},
        {BodyTooLarge, "BodyTooLarge"},
        {InvalidRequest, "InvalidRequest"},
        {NotAuthenticated, "NotAuthenticated"},
        {JavascriptException, "JavascriptException"},
        {NoRemainingUses, "NoRemainingUses"},
        {InternalServerError, "InternalServerError"},
        {LinkedDeviceAlreadyClaimed, "LinkedDeviceAlreadyClaimed"},
        {DeviceAlreadyLinked, "DeviceAlreadyLinked"},
        {ServiceUnavailable, "ServiceUnavailable"},
        {InvalidAPIEndpoint, "InvalidAPIEndpoint"},
        {CloudScriptNotFound, "CloudScriptNotFound"},
        {InvalidCurrencyCode, "InvalidCurrencyCode"},
        {LinkedIdentifierAlreadyClaimed, "LinkedIdentifierAlreadyClaimed"},
        {CloudScriptAPIRequestError, "CloudScriptAPIRequestError"},
        {EntityTokenExpired, "EntityTokenExpired"},
    };
    return NAMES;
}

std::string PlayFabError::ToString() const
{
    // Endpoint "/A", no message, ItemNotFound and the details ItemId: x, y give "/A: ItemNotFound"
    // and a second line "ItemId: x, y". Fields come in alphabetical order, as the map sorts them.
    std::string text = ApiEndpoint.empty() ? "" : ApiEndpoint + ": ";
    text += ErrorMessage.empty() ? EnumName(Error) : ErrorMessage;
    for (const auto& [field, messages] : ErrorDetails)
        text += fmt::format("\n{}: {}", field, fmt::join(messages, ", "));
    return text;
}

} // namespace Tovrik
