/*
 * Offers backend calls in two styles: the `Async` ones return a task that the caller awaits and
 * can cancel with a token, and the others report to callbacks that end with the wrapper's
 * `lifetime`. The calls are linked by stored state: the standard parameters shape each login, the
 * login's read-only data sets the revision fields, and script calls send those fields. The useful
 * order is therefore `SetStandardLoginRequestParams`, a login, then server functions. `Update`
 * drives the communicator's queue, and `Dispose` ends the listening.
 */
#pragma once

#include "core/logging/QelLogger.h"
#include "platform/backend/IPlayFabWrapper.h"
#include "platform/backend/PlayFabRequests.h"
#include "runtime/Subscription.h"

#include <map>

namespace Tovrik {

// Declarations are enough here, as the header holds the communicator through a `shared_ptr` and
// takes the response by reference. Code that calls into either needs the full header.
class PlayFabCommunicator;
struct HttpResponse;

/// Builds each backend call and hands it to the queue. Its own rules are few: a player's read-only data
/// chooses the revision of the server functions, a function's error is a failed call, and data updates
/// skip the queue, so that a save made while quitting does not wait behind other calls.
class PlayFabWrapper : public IPlayFabWrapper {
public:
    // The timeout is in whole seconds and applies to data updates only.
    PlayFabWrapper(std::shared_ptr<PlayFabCommunicator> communicator, int updateUserDataTimeoutSeconds);

    void SetStandardLoginRequestParams(GetPlayerCombinedInfoRequestParams params) override;
    bool IsClientLoggedIn() const override;
    Observable<Unit> SessionEnded() const override;

    void Update() override;
    bool HasCallsInFlight() const override;
    // Ends the callbacks but lets data updates already sent finish. Later calls to
    // `UpdateUserData` do nothing.
    void Dispose() override;

    PlayFabTask<LoginResult> LoginWithAndroidDeviceIdAsync(std::string deviceId, bool createAccount,
                                                           CancellationToken token = {}) override;
    PlayFabTask<LoginResult> LoginWithGoogleAccountAsync(std::string serverAuthCode, bool createAccount,
                                                         CancellationToken token = {}) override;
    PlayFabTask<LinkAndroidDeviceIDResult> LinkAndroidDeviceIdAsync(std::string deviceId, bool forceLink,
                                                                    CancellationToken token = {}) override;
    PlayFabTask<LinkGoogleAccountResult> LinkGoogleAccountAsync(std::string serverAuthCode, bool forceLink,
                                                                CancellationToken token = {}) override;
    PlayFabTask<UnlinkGoogleAccountResult> UnlinkGoogleAccountAsync(CancellationToken token = {}) override;

    // Takes the title player id from the login's `EntityToken.Entity.Id`, not the `PlayFabId`.
    PlayFabTask<SetProfileLanguageResponse>
    SetTitleAccountLanguageAsync(std::string titlePlayerId, std::string languageCode,
                                 CancellationToken token = {}) override;
    PlayFabTask<std::string> GetTitleAccountLanguageAsync(std::string titlePlayerId,
                                                          CancellationToken token = {}) override;

    void GetTitleNews(int newsCount, ResultCallback<GetTitleNewsResult> onResult,
                      PlayFabErrorCallback onError = {}) override;
    void GetTime(ResultCallback<GetTimeResult> onResult, PlayFabErrorCallback onError = {}) override;

    void UpdateUserData(std::map<std::string, std::string> data,
                        ResultCallback<UpdateUserDataResult> onResult,
                        PlayFabErrorCallback onError = {}) override;

    void GetUserInventory(ResultCallback<GetUserInventoryResult> onResult,
                          PlayFabErrorCallback onError = {}) override;
    void ConsumeItem(std::string itemInstanceId, int consumeCount, ResultCallback<ConsumeItemResult> onResult,
                     PlayFabErrorCallback onError = {}, std::string requestId = {}) override;
    void PurchaseItem(std::string itemId, std::string catalogVersion, std::string virtualCurrency, int price,
                      ResultCallback<PurchaseItemResult> onResult,
                      PlayFabErrorCallback onError = {}) override;

    // Declaring this overload hides the base's shorter one, which sends no parameters; the
    // using-declaration below makes it callable on this class again.
    void ExecuteCloudScript(std::string functionName, const nlohmann::ordered_json& functionParameters,
                            ResultCallback<ExecuteCloudScriptResult> onResult,
                            PlayFabErrorCallback onError) override;
    using IPlayFabWrapper::ExecuteCloudScript;

    void WritePlayerEvent(std::string eventName, const nlohmann::ordered_json& body,
                          ResultCallback<WriteEventResponse> onResult = {},
                          PlayFabErrorCallback onError = {}) override;
    void GetPlayerSegments(ResultCallback<GetPlayerSegmentsResult> onResult,
                           PlayFabErrorCallback onError = {}) override;
    void GetPlayerProfile(std::string playFabId, ResultCallback<GetPlayerProfileResult> onResult,
                          PlayFabErrorCallback onError = {}) override;

private:
    // Wraps both kinds of login, so a new way to log in has to go through it as well for the
    // player's script revision to take effect.
    PlayFabTask<LoginResult> AdoptCloudScriptOptions(PlayFabTask<LoginResult> login);
    void ParseCloudScriptOptions(const UserDataMap& readOnlyData);
    PlayFabTask<ExecuteCloudScriptResult> ExecuteCloudScriptAsync(ExecuteCloudScriptRequest request);
    void LogCloudScriptLogs(const std::vector<LogStatement>& statements);
    PlayFabResult<UpdateUserDataResult> OnUpdateUserDataResponse(const HttpResponse& response);

    // Defined in the source file, so it can be instantiated only there.
    template <class T>
    void HandleAsyncCallbacks(const PlayFabTask<T>& task, ResultCallback<T> onResult,
                              PlayFabErrorCallback onError);

    QelLogger& logger = QelLogger::GetLogger<PlayFabWrapper>();
    std::shared_ptr<PlayFabCommunicator> communicator;
    int updateUserDataTimeout;
    GetPlayerCombinedInfoRequestParams standardLoginRequestParams;
    // Stays `Live` until a login brings another option, and is not reset by a login that brings
    // none.
    CloudScriptRevisionOption cloudScriptRevisionOption = CloudScriptRevisionOption::Live;
    // Empty until a login brings a readable number. It is sent along whatever the option is.
    std::optional<int> specificRevision;
    /// The data updates on their way, by the number of each.
    std::map<int, Subscription> uploads;
    // Only counts up, so a late answer cannot erase the entry of a newer upload.
    int lastUpload = 0;
    // Declared last and therefore destroyed first, while `uploads` and `communicator` still exist
    // for anything that its end sets off. Keep it below them.
    Lifetime lifetime;
};

} // namespace Tovrik
