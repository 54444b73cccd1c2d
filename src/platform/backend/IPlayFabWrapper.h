#pragma once

#include "platform/backend/PlayFabModels.h"
#include "runtime/Observable.h"

#include <nlohmann/json_fwd.hpp>

namespace Tovrik {

/// The game's one gate to its backend. Every call is answered on the main thread in a later frame.
///
/// A call goes ahead whether or not anybody waits for it, and either callback may be left out. The
/// wrapper outlives a reboot and so do the callbacks that it holds: pass those that use `this` through
/// `Lifetime::Guard`. Calls made before a login fail with NotAuthenticated.
class IPlayFabWrapper {
public:
    virtual ~IPlayFabWrapper() = default;

    /// What each login asks the backend to send along.
    virtual void SetStandardLoginRequestParams(GetPlayerCombinedInfoRequestParams params) = 0;
    virtual bool IsClientLoggedIn() const = 0;
    /// Emits when the backend refuses a call because the session has ended, as logins elsewhere or a day
    /// unused end it. The client stays logged in with it until the next login.
    virtual Observable<Unit> SessionEnded() const = 0;

    /// Once a frame: starts at most one waiting call and completes those that have been answered.
    virtual void Update() = 0;
    /// Whether any call is waiting to be sent or for its answer. Data updates are the save service's.
    virtual bool HasCallsInFlight() const = 0;
    /// After this nothing more is sent, and no callback is called.
    virtual void Dispose() = 0;

    virtual PlayFabTask<LoginResult> LoginWithAndroidDeviceIdAsync(std::string deviceId, bool createAccount,
                                                                   CancellationToken token = {}) = 0;
    virtual PlayFabTask<LoginResult> LoginWithGoogleAccountAsync(std::string serverAuthCode,
                                                                 bool createAccount,
                                                                 CancellationToken token = {}) = 0;
    virtual PlayFabTask<LinkAndroidDeviceIDResult>
    LinkAndroidDeviceIdAsync(std::string deviceId, bool forceLink, CancellationToken token = {}) = 0;
    virtual PlayFabTask<LinkGoogleAccountResult>
    LinkGoogleAccountAsync(std::string serverAuthCode, bool forceLink, CancellationToken token = {}) = 0;
    virtual PlayFabTask<UnlinkGoogleAccountResult> UnlinkGoogleAccountAsync(CancellationToken token = {}) = 0;

    virtual PlayFabTask<SetProfileLanguageResponse>
    SetTitleAccountLanguageAsync(std::string titlePlayerId, std::string languageCode,
                                 CancellationToken token = {}) = 0;
    /// Empty when the account has no language yet.
    virtual PlayFabTask<std::string> GetTitleAccountLanguageAsync(std::string titlePlayerId,
                                                                  CancellationToken token = {}) = 0;

    virtual void GetTitleNews(int newsCount, ResultCallback<GetTitleNewsResult> onResult,
                              PlayFabErrorCallback onError = {}) = 0;
    virtual void GetTime(ResultCallback<GetTimeResult> onResult, PlayFabErrorCallback onError = {}) = 0;

    /// Merges `data` into the player's data. It is sent at once, ahead of the queue, and gives up after
    /// a few seconds; exactly one callback is called.
    virtual void UpdateUserData(std::map<std::string, std::string> data,
                                ResultCallback<UpdateUserDataResult> onResult,
                                PlayFabErrorCallback onError = {}) = 0;

    virtual void GetUserInventory(ResultCallback<GetUserInventoryResult> onResult,
                                  PlayFabErrorCallback onError = {}) = 0;
    /// With a `requestId` the backend takes only once for that id, and answers a repeat as it did the first
    /// time: a caller that never heard the answer may ask again.
    virtual void ConsumeItem(std::string itemInstanceId, int consumeCount,
                             ResultCallback<ConsumeItemResult> onResult, PlayFabErrorCallback onError = {},
                             std::string requestId = {}) = 0;
    virtual void PurchaseItem(std::string itemId, std::string catalogVersion, std::string virtualCurrency,
                              int price, ResultCallback<PurchaseItemResult> onResult,
                              PlayFabErrorCallback onError = {}) = 0;

    /// Runs a server function. An error inside the function reaches `onError` like any other.
    virtual void ExecuteCloudScript(std::string functionName,
                                    const nlohmann::ordered_json& functionParameters,
                                    ResultCallback<ExecuteCloudScriptResult> onResult,
                                    PlayFabErrorCallback onError) = 0;
    void ExecuteCloudScript(std::string functionName, ResultCallback<ExecuteCloudScriptResult> onResult,
                            PlayFabErrorCallback onError = {});

    virtual void WritePlayerEvent(std::string eventName, const nlohmann::ordered_json& body,
                                  ResultCallback<WriteEventResponse> onResult = {},
                                  PlayFabErrorCallback onError = {}) = 0;
    virtual void GetPlayerSegments(ResultCallback<GetPlayerSegmentsResult> onResult,
                                   PlayFabErrorCallback onError = {}) = 0;
    virtual void GetPlayerProfile(std::string playFabId, ResultCallback<GetPlayerProfileResult> onResult,
                                  PlayFabErrorCallback onError = {}) = 0;
};

} // namespace Tovrik
