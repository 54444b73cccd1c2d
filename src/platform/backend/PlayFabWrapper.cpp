/*
 * Turns the game's calls into request records, sends them through the communicator and brings the
 * answers back as tasks or callbacks. The callback calls share one route: a record goes to
 * `MakeRequestAsync`, and `HandleAsyncCallbacks` ties the listener to `lifetime`. Data updates
 * take another: they are prepared and sent directly, kept in `uploads`, and left to finish on
 * `Dispose`. A successful login may store a choice of script revision, which later
 * `ExecuteCloudScript` calls read, so a script call made before the login runs with the earlier
 * choice.
 */
#include "platform/backend/PlayFabWrapper.h"

#include "core/extensions/Text.h"
#include "platform/backend/PlayFabCommunicator.h"

#include <nlohmann/json.hpp>

namespace Tovrik {
namespace {

constexpr int HTTP_OK = 200;

// The id must be the one from `LoginResult::EntityToken`, because the type given here names a
// player within one title. `EntityKey` is filled by position, the id first and the type second.
EntityKey TitlePlayer(std::string titlePlayerId)
{
    return {std::move(titlePlayerId), "title_player_account"};
}

// Accepts the name or the number of an option: "Latest" and "1" both give `Latest`. `ParseInt`
// yields an empty optional for text that is no number, and that equals no option, so such text is
// not mistaken for 0, which is `Live`. Text that matches nothing throws.
CloudScriptRevisionOption ParseRevisionOption(const std::string& text)
{
    for (const auto& [option, name] : EnumNames(CloudScriptRevisionOption{})) {
        if (text == name || ParseInt(text) == static_cast<int>(option))
            return option;
    }
    throw std::invalid_argument("[" + text + "] is not a CloudScriptRevisionOption");
}

// Builds the error that a failed call would have given. The HTTP exchange itself went well, hence
// the 200 and "OK", and the whole script error stays in `CustomData` for handlers that need its
// details.
PlayFabError FromScriptError(const ScriptExecutionError& script)
{
    PlayFabError error{.Error = PlayFabErrorCode::CloudScriptAPIRequestError,
                       .ErrorMessage = script.Message,
                       .CustomData = script,
                       .ApiEndpoint = std::string(ExecuteCloudScriptRequest::PATH),
                       .HttpCode = HTTP_OK,
                       .HttpStatus = "OK"};
    // The general code set above stays unless the script's error text spells the name of a known
    // code, in whatever case; then listeners can handle it like the same error from an ordinary
    // call.
    for (const auto& [code, name] : EnumNames(PlayFabErrorCode{})) {
        if (EqualsIgnoreCase(name, script.Error))
            error.Error = code;
    }
    return error;
}

// Reduces a profile answer to its language and hands on failure and cancellation as they are. The
// task is taken by value because the coroutine goes on after its caller's temporary is gone; a
// reference would dangle.
PlayFabTask<std::string> LanguageOf(PlayFabTask<GetEntityProfileResponse> request)
{
    const auto result = co_await request;
    if (result.Failed())
        co_return result.Exception();
    // An empty success would make the game overwrite the account's language.
    if (result.Cancelled())
        co_return TaskResultStatus::Cancelled;
    co_return result.Result().Profile.Language;
}

} // namespace

// A default-constructed JSON value is null, so a function called without parameters gets `null`,
// just as the request's own default says.
void IPlayFabWrapper::ExecuteCloudScript(std::string functionName,
                                         ResultCallback<ExecuteCloudScriptResult> onResult,
                                         PlayFabErrorCallback onError)
{
    ExecuteCloudScript(std::move(functionName), nlohmann::ordered_json(), std::move(onResult),
                       std::move(onError));
}

PlayFabWrapper::PlayFabWrapper(std::shared_ptr<PlayFabCommunicator> communicator,
                               int updateUserDataTimeoutSeconds)
    : communicator(std::move(communicator)), updateUserDataTimeout(updateUserDataTimeoutSeconds)
{}

// The callbacks are moved into the subscription, and that belongs to `lifetime`, so a listener is
// not called once the wrapper is disposed. The template can live in this source file because only
// members defined here use it.
template <class T>
void PlayFabWrapper::HandleAsyncCallbacks(const PlayFabTask<T>& task, ResultCallback<T> onResult,
                                          PlayFabErrorCallback onError)
{
    task.AsObservable()
        .Subscribe([onResult = std::move(onResult), onError = std::move(onError)](
                       const PlayFabResult<T>& result) { InvokeCallbacks(result, onResult, onError); })
        .AddTo(lifetime);
}

// Logins copy these parameters when they are made, so a change reaches only later ones. Until this
// is called every flag is false; a login then brings no read-only data, and
// `ParseCloudScriptOptions` finds nothing to adopt.
void PlayFabWrapper::SetStandardLoginRequestParams(GetPlayerCombinedInfoRequestParams params)
{
    standardLoginRequestParams = std::move(params);
}

bool PlayFabWrapper::IsClientLoggedIn() const
{
    return communicator->Client().IsLoggedIn();
}

Observable<Unit> PlayFabWrapper::SessionEnded() const
{
    return communicator->Client().SessionEnded();
}

// No member may be touched after `ProcessQueue` returns, since this wrapper may be gone by then.
void PlayFabWrapper::Update()
{
    // A copy, because a callback may reboot the game and drop this wrapper.
    std::shared_ptr(communicator)->ProcessQueue();
}

// Asks only the communicator; data updates held in `uploads` are not looked at here.
bool PlayFabWrapper::HasCallsInFlight() const
{
    return communicator->HasRequests();
}

// The order counts. Ending `lifetime` first keeps the guarded answer handlers from running, so
// none of them erases from `uploads` while the loop walks it or calls a listener that has gone.
void PlayFabWrapper::Dispose()
{
    lifetime.Dispose();
    // A save on its way to the backend must arrive, even if nobody is left to hear how it went.
    for (auto& [number, upload] : uploads)
        PlayFabCommunicator::LetFinish(std::move(upload));
    // Only moved-from subscriptions are left here, so clearing the map does not touch the uploads
    // handed over above.
    uploads.clear();
    communicator->Dispose();
}

PlayFabTask<LoginResult> PlayFabWrapper::LoginWithAndroidDeviceIdAsync(std::string deviceId,
                                                                       bool createAccount,
                                                                       CancellationToken token)
{
    return AdoptCloudScriptOptions(communicator->MakeRequestAsync(
        LoginWithAndroidDeviceIDRequest{communicator->Client().TitleId(), std::move(deviceId),
                                        standardLoginRequestParams, createAccount},
        std::move(token)));
}

PlayFabTask<LoginResult> PlayFabWrapper::LoginWithGoogleAccountAsync(std::string serverAuthCode,
                                                                     bool createAccount,
                                                                     CancellationToken token)
{
    return AdoptCloudScriptOptions(communicator->MakeRequestAsync(
        LoginWithGoogleAccountRequest{communicator->Client().TitleId(), std::move(serverAuthCode),
                                      standardLoginRequestParams, createAccount},
        std::move(token)));
}

// Stores the player's script options before the login's result is passed on, so whoever awaits the
// login can call a server function next and get the right revision. A failed or cancelled login
// passes through and leaves the options alone.
PlayFabTask<LoginResult> PlayFabWrapper::AdoptCloudScriptOptions(PlayFabTask<LoginResult> login)
{
    const auto result = co_await login;
    if (result.Succeeded())
        ParseCloudScriptOptions(result.Result().InfoResultPayload.UserReadOnlyData);
    co_return result;
}

// Without the option entry both fields stay as they were, even if a number is present. An unknown
// option throws before the number is read. With "Specific" and "42" the fields become `Specific`
// and 42; with "Specific" and "abc" the number keeps its earlier value.
void PlayFabWrapper::ParseCloudScriptOptions(const UserDataMap& readOnlyData)
{
    const auto option = readOnlyData.find("CloudScriptRevisionOption");
    if (option == readOnlyData.end())
        return;
    cloudScriptRevisionOption = ParseRevisionOption(option->second.Value);

    if (const auto number = readOnlyData.find("CloudScriptRevisionNumber"); number != readOnlyData.end()) {
        if (const auto revision = ParseInt(number->second.Value))
            specificRevision = revision;
    }
}

PlayFabTask<LinkAndroidDeviceIDResult>
PlayFabWrapper::LinkAndroidDeviceIdAsync(std::string deviceId, bool forceLink, CancellationToken token)
{
    return communicator->MakeRequestAsync(LinkAndroidDeviceIDRequest{std::move(deviceId), forceLink},
                                          std::move(token));
}

PlayFabTask<LinkGoogleAccountResult>
PlayFabWrapper::LinkGoogleAccountAsync(std::string serverAuthCode, bool forceLink, CancellationToken token)
{
    return communicator->MakeRequestAsync(LinkGoogleAccountRequest{std::move(serverAuthCode), forceLink},
                                          std::move(token));
}

PlayFabTask<UnlinkGoogleAccountResult> PlayFabWrapper::UnlinkGoogleAccountAsync(CancellationToken token)
{
    return communicator->MakeRequestAsync(UnlinkGoogleAccountRequest{}, std::move(token));
}

PlayFabTask<SetProfileLanguageResponse>
PlayFabWrapper::SetTitleAccountLanguageAsync(std::string titlePlayerId, std::string languageCode,
                                             CancellationToken token)
{
    return communicator->MakeRequestAsync(
        SetProfileLanguageRequest{TitlePlayer(std::move(titlePlayerId)), std::move(languageCode)},
        std::move(token));
}

PlayFabTask<std::string> PlayFabWrapper::GetTitleAccountLanguageAsync(std::string titlePlayerId,
                                                                      CancellationToken token)
{
    return LanguageOf(communicator->MakeRequestAsync(
        GetEntityProfileRequest{TitlePlayer(std::move(titlePlayerId))}, std::move(token)));
}

void PlayFabWrapper::GetTitleNews(int newsCount, ResultCallback<GetTitleNewsResult> onResult,
                                  PlayFabErrorCallback onError)
{
    HandleAsyncCallbacks(communicator->MakeRequestAsync(GetTitleNewsRequest{newsCount}), onResult, onError);
}

void PlayFabWrapper::GetTime(ResultCallback<GetTimeResult> onResult, PlayFabErrorCallback onError)
{
    HandleAsyncCallbacks(communicator->MakeRequestAsync(GetTimeRequest{}), onResult, onError);
}

void PlayFabWrapper::UpdateUserData(std::map<std::string, std::string> data,
                                    ResultCallback<UpdateUserDataResult> onResult,
                                    PlayFabErrorCallback onError)
{
    // After `Dispose` the update is dropped: nothing is sent and neither callback runs.
    if (lifetime.IsDisposed())
        return;
    HttpRequest request = communicator->Client().Prepare(UpdateUserDataRequest{std::move(data)});
    request.TimeoutSeconds = static_cast<float>(updateUserDataTimeout);

    // Several updates can be on their way at once, and the number lets each answer remove its own
    // entry. With 1 and 2 under way, the answer to 2 erases 2 and leaves 1.
    const int number = ++lastUpload;
    uploads.emplace(number, Http::Send(request, lifetime.Guard([this, number, onResult,
                                                                onError](const HttpResponse& response) {
                        // The entry goes before the callbacks run, so a listener that disposes the
                        // wrapper does not hand on an upload that has already been answered.
                        uploads.erase(number);
                        InvokeCallbacks(OnUpdateUserDataResponse(response), onResult, onError);
                    })));
}

PlayFabResult<UpdateUserDataResult> PlayFabWrapper::OnUpdateUserDataResponse(const HttpResponse& response)
{
    // The body is an argument and not the format itself, because the braces of JSON would be taken
    // for placeholders.
    logger.Debug("{0}", response.Body);
    // For any other code the listener gets the transport's error text; the body is logged above
    // but not parsed.
    if (response.Code != HTTP_OK) {
        logger.Warning("Error during reqest");
        return ToException({.ErrorMessage = response.Error});
    }

    UpdateUserDataResult result;
    // `Receive` fills `result` through the lambda and returns an error only on failure. The record
    // passed here carries no data, since the saved values were moved into `Prepare` when the
    // update was sent.
    const auto error =
        communicator->Client().Receive(UpdateUserDataRequest{}, response, [&](const PlayFabJson::Json& data) {
            PlayFabJson::Read(data, result);
        });
    if (!error)
        return result;
    if (error->Error != PlayFabErrorCode::JsonParseError)
        return ToException(*error);

    // An answer that could not be read is logged with its original error, while the listener gets
    // a new one whose message includes the whole body.
    logger.Exception(ToException(*error));
    return ToException({.ErrorMessage = "Error parsing UpdateUserDataResult: " + response.Body});
}

void PlayFabWrapper::GetUserInventory(ResultCallback<GetUserInventoryResult> onResult,
                                      PlayFabErrorCallback onError)
{
    HandleAsyncCallbacks(communicator->MakeRequestAsync(GetUserInventoryRequest{}), onResult, onError);
}

// A caller that repeats a call after a lost answer must pass the same `requestId`, or the uses may
// be taken twice.
void PlayFabWrapper::ConsumeItem(std::string itemInstanceId, int consumeCount,
                                 ResultCallback<ConsumeItemResult> onResult, PlayFabErrorCallback onError,
                                 std::string requestId)
{
    HandleAsyncCallbacks(communicator->MakeRequestAsync(ConsumeItemRequest{
                             std::move(itemInstanceId), consumeCount, std::move(requestId)}),
                         onResult, onError);
}

void PlayFabWrapper::PurchaseItem(std::string itemId, std::string catalogVersion, std::string virtualCurrency,
                                  int price, ResultCallback<PurchaseItemResult> onResult,
                                  PlayFabErrorCallback onError)
{
    // Three strings in a row are filled by position: item, catalog version, currency. Swapping two
    // of them would still compile.
    PurchaseItemRequest request{std::move(itemId), std::move(catalogVersion), std::move(virtualCurrency),
                                price};
    HandleAsyncCallbacks(communicator->MakeRequestAsync(std::move(request)), onResult, onError);
}

void PlayFabWrapper::ExecuteCloudScript(std::string functionName,
                                        const nlohmann::ordered_json& functionParameters,
                                        ResultCallback<ExecuteCloudScriptResult> onResult,
                                        PlayFabErrorCallback onError)
{
    // The parameters become text and the revision is copied at once, so neither the caller's JSON
    // nor a later login affects a call already made.
    HandleAsyncCallbacks(
        ExecuteCloudScriptAsync({.FunctionName = std::move(functionName),
                                 .FunctionParameter = PlayFabJson::ToText(functionParameters),
                                 .RevisionSelection = cloudScriptRevisionOption,
                                 .SpecificRevision = specificRevision}),
        onResult, onError);
}

// A function that failed still arrives as a successful call with `Error` set. Turning it into a
// failed result here sends it to the listener's `onError`, so callers need not look into the
// answer. The function's log statements are written only when it ran without an error.
PlayFabTask<ExecuteCloudScriptResult>
PlayFabWrapper::ExecuteCloudScriptAsync(ExecuteCloudScriptRequest request)
{
    const auto result = co_await communicator->MakeRequestAsync(std::move(request));
    if (const auto& scriptError = result.Result().Error)
        co_return ToException(FromScriptError(*scriptError));
    LogCloudScriptLogs(result.Result().Logs);
    co_return result;
}

void PlayFabWrapper::LogCloudScriptLogs(const std::vector<LogStatement>& statements)
{
    // Levels are compared exactly, and a statement with any level other than these three is
    // skipped. Messages are passed as arguments, so braces in them stay as text.
    for (const LogStatement& statement : statements) {
        if (statement.Level == "Debug")
            logger.Debug("{0}", statement.Message);
        else if (statement.Level == "Info")
            logger.Info("{0}", statement.Message);
        else if (statement.Level == "Error")
            logger.Error("{0}", statement.Message);
    }
}

void PlayFabWrapper::WritePlayerEvent(std::string eventName, const nlohmann::ordered_json& body,
                                      ResultCallback<WriteEventResponse> onResult,
                                      PlayFabErrorCallback onError)
{
    // A null body is sent as the JSON text `null`, the same as the record's default.
    WriteClientPlayerEventRequest request{std::move(eventName), PlayFabJson::ToText(body)};
    HandleAsyncCallbacks(communicator->MakeRequestAsync(std::move(request)), onResult, onError);
}

void PlayFabWrapper::GetPlayerSegments(ResultCallback<GetPlayerSegmentsResult> onResult,
                                       PlayFabErrorCallback onError)
{
    HandleAsyncCallbacks(communicator->MakeRequestAsync(GetPlayerSegmentsRequest{}), onResult, onError);
}

void PlayFabWrapper::GetPlayerProfile(std::string playFabId, ResultCallback<GetPlayerProfileResult> onResult,
                                      PlayFabErrorCallback onError)
{
    // Uses the view constraints of the standard login, so a profile fetched later asks for the
    // same details as the one that came with the login.
    GetPlayerProfileRequest request{std::move(playFabId), standardLoginRequestParams.ProfileConstraints};
    HandleAsyncCallbacks(communicator->MakeRequestAsync(std::move(request)), onResult, onError);
}

} // namespace Tovrik
