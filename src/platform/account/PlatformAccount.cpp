/*
 * Lets many callers share a sign-in and tells them how it ended. Login queues its callbacks and
 * starts an Attempt unless one is running, while LoginAsync starts one directly and hands back its
 * task. Attempt awaits the platform's implementation and passes what came of it to Conclude, which
 * records a success or plans a retry, answers the queue and then emits on the outcome stream that
 * OnLogin and OnLogout read. Linking and unlinking go through Follow and leave the login state
 * alone.
 */
#include "platform/account/PlatformAccount.h"

#include "runtime/Scheduler.h"

namespace Tovrik {
namespace {

using LoginPtr = std::shared_ptr<LoginResult>;

constexpr double RETRY_SECONDS = 1;

} // namespace

PlatformAccount::PlatformAccount(std::shared_ptr<IPlatformAccountImpl> impl) : impl(std::move(impl))
{
    logger.Info("Initializing [{0}]", "PlatformAccount");
    // Every call after it would be refused until the game is started again. The calls refused while a
    // login runs wait for that one.
    this->impl->SessionEnded()
        .Subscribe([this] {
            // With no earlier success there is no session to restore, and an attempt that is
            // already running will bring the new one.
            if (!lastLoginResult || loggingIn)
                return;
            logger.Info("The backend has ended the session; logging in again");
            Login({}, {});
        })
        .AddTo(lifetime);
    logger.Info("Initialized");
}

Observable<LoginResult> PlatformAccount::OnLogin() const
{
    return outcome.First([](const LoginPtr& login) { return login != nullptr; })
        .Select([](const LoginPtr& login) { return *login; });
}

Observable<Unit> PlatformAccount::OnLogout() const
{
    // A null outcome is a failed attempt, so this fires for a first login that fails, and not at
    // the moment a session ends. The stream completes after one value; whoever wants the next has
    // to subscribe again.
    return outcome.First([](const LoginPtr& login) { return login == nullptr; }).AsUnit();
}

void PlatformAccount::Login(ResultCallback<LoginResult> onSuccess, PlayFabErrorCallback onError)
{
    if (lifetime.IsDisposed())
        return;
    // Queued before the check, so that a call made during an attempt is answered by it: three
    // calls in a row cost one sign-in and get three answers.
    waiting.push_back({std::move(onSuccess), std::move(onError)});
    if (loggingIn)
        return;
    logger.Trace("Initiating login ...");
    Attempt(nullptr, {}).AddTo(lifetime);
}

PlayFabTask<LoginResult> PlatformAccount::LoginAsync(IdentitySourcePtr source, CancellationToken token)
{
    // The account sees the attempt through even if the caller stops waiting.
    auto attempt = Attempt(std::move(source), std::move(token));
    attempt.AddTo(lifetime);
    return attempt;
}

PlayFabTask<LoginResult> PlatformAccount::Attempt(IdentitySourcePtr source, CancellationToken token)
{
    loggingIn = true;
    PlayFabResult<LoginResult> result = TaskResultStatus::Cancelled;
    try {
        const auto login =
            source ? impl->LoginWithIdentitySourceAsync(source, token) : impl->LoginAsync(token);
        result = co_await login;
    } catch (const std::exception& fault) {
        // A throw becomes an ordinary failure, so that the lines below still clear the flag and
        // answer the queue.
        logger.Exception(fault);
        result = ToException(PlayFabErrorCode::Unknown, fault.what());
    }
    // Cleared before Conclude, because a callback may call Login from there. With the flag still
    // set, that call would be queued with no attempt to answer it.
    loggingIn = false;
    Conclude(result);
    co_return result;
}

void PlatformAccount::Conclude(const PlayFabResult<LoginResult>& result)
{
    if (result.Succeeded()) {
        logger.Info("Successfully logged in, PlayFab Id: [{0}]", result.Result().PlayFabId);
        lastLoginResult = std::make_shared<LoginResult>(result.Result());
        retry.Dispose();
    } else {
        logger.Trace("Login failed.");
        // A first login that fails is left to its caller; retries need an earlier success. The
        // second test keeps one timer from being replaced by another.
        if (lastLoginResult && !retry.IsActive())
            retry = Scheduler::Timer(TimeSpan::FromSeconds(RETRY_SECONDS)).Subscribe([this] {
                // Frees the slot first, so that a failure of this login can set the next timer.
                retry.Dispose();
                Login({}, {});
            });
    }

    // A callback may log in again, or reboot the game and drop this account.
    const auto stream = outcome;
    // After a failure the stream gets null although lastLoginResult keeps the former login, so
    // IsLoggedIn turns false while the old PlayFab Id stays readable.
    const LoginPtr login = result.Succeeded() ? lastLoginResult : nullptr;
    // Callers can be told of success or of an error and nothing else, so a cancelled login reaches
    // them as an error.
    const auto answer =
        result.Cancelled() ? ToException(PlayFabErrorCode::Unknown, "The login was cancelled") : result;
    // The queue is emptied before the first callback runs. A Login made inside one then goes into
    // a fresh queue, not into the list being walked.
    for (const Caller& caller : std::exchange(waiting, {}))
        Guarded([&] { InvokeCallbacks(answer, caller.OnSuccess, caller.OnError); });
    stream.OnNext(login);
}

void PlatformAccount::LinkAccountRecoveryOption(IdentitySourcePtr source, bool force,
                                                std::function<void()> onSuccess, PlayFabErrorCallback onError)
{
    Follow(impl->LinkIdentitySourceAsync(std::move(source), force), std::move(onSuccess), std::move(onError));
}

void PlatformAccount::UnLinkAccountRecoveryOption(IdentitySourcePtr source, std::function<void()> onSuccess,
                                                  PlayFabErrorCallback onError)
{
    Follow(impl->UnlinkIdentitySourceAsync(std::move(source)), std::move(onSuccess), std::move(onError));
}

void PlatformAccount::Follow(const PlayFabTask<Unit>& task, std::function<void()> onSuccess,
                             PlayFabErrorCallback onError)
{
    // The subscription belongs to the account: once that is disposed, neither callback is called.
    task.AsObservable()
        .Subscribe([onSuccess, onError](const PlayFabResult<Unit>& result) {
            InvokeCallbacks(result, onSuccess, onError);
        })
        .AddTo(lifetime);
}

void PlatformAccount::Dispose()
{
    logger.Info("Disposing");
    lifetime.Dispose();
    retry.Dispose();
    // Queued callers are dropped without an answer, and Login ignores new ones now that the
    // lifetime has ended.
    waiting.clear();
    impl->Dispose();
}

} // namespace Tovrik
