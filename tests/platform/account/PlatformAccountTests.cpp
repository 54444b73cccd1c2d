/*
 * Checks how an account shares, retries and reports logins, with a sign-in backend whose attempts
 * stay open until the test completes them. A test starts a login, ends the newest attempt with
 * Succeed() or Fail(), and then looks at what the callers heard and how many attempts were made.
 * Time passes only when the test advances the scheduler, so the one-second retry needs no real
 * waiting.
 */
#include "platform/account/PlatformAccount.h"

#include "runtime/Scheduler.h"
#include "runtime/Subject.h"

#include <deque>
#include <gmock/gmock.h>

namespace Tovrik {
namespace {

using testing::ElementsAre;

/// Every attempt waits until the test ends it.
struct ManualSignIn final : IPlatformAccountImpl {
    PlayFabTask<LoginResult> LoginAsync(CancellationToken) override
    {
        // A deque keeps references to its earlier elements valid when it grows at the end, so open
        // attempts are not disturbed by new ones.
        return Attempts.emplace_back().GetTask();
    }
    PlayFabTask<LoginResult> LoginWithIdentitySourceAsync(IdentitySourcePtr, CancellationToken token) override
    {
        // Both ways to log in end up in the same list, so the attempt counts cover either.
        return LoginAsync(token);
    }
    PlayFabTask<Unit> LinkIdentitySourceAsync(IdentitySourcePtr, bool) override { return {}; }
    PlayFabTask<Unit> UnlinkIdentitySourceAsync(IdentitySourcePtr) override { return {}; }
    std::vector<IdentitySourcePtr> IdentitySources() const override { return {}; }
    Observable<Unit> SessionEnded() const override { return Ended; }
    void Dispose() override {}

    std::deque<CompletionSource<PlayFabResult<LoginResult>>> Attempts;
    Subject<Unit> Ended;
};

struct SomeIdentity final : IPlatformAccountIdentitySource {
    std::string_view ExtensionId() const override { return "Some"; }
    const ReactiveProperty<bool>& IsLinked() const override { return Linked; }

    ReactiveProperty<bool> Linked;
};

class PlatformAccountTest : public testing::Test {
protected:
    void Login(const std::string& caller)
    {
        // The caller's name is copied into the callbacks, because they may run long after this
        // method has returned.
        account.Login(
            [=, this](const LoginResult& login) { heard.push_back(caller + " " + login.PlayFabId); },
            [=, this](const PlayFabError&) { heard.push_back(caller + " failed"); });
    }

    // Ends the newest attempt. There must be one, and it must still be open.
    void Succeed(const std::string& id) { impl->Attempts.back().SetResult(LoginResult{.PlayFabId = id}); }
    void Fail() { impl->Attempts.back().SetResult(ToException(PlayFabErrorCode::Unknown)); }

    // Returns the total number of attempts so far, not those added during the given time.
    std::size_t AttemptsAfter(double seconds)
    {
        Scheduler::Advance(TimeSpan::FromSeconds(seconds));
        return impl->Attempts.size();
    }

    // Declared before the account, which is built from it.
    std::shared_ptr<ManualSignIn> impl = std::make_shared<ManualSignIn>();
    PlatformAccount account{impl};
    std::vector<std::string> heard;
};

TEST_F(PlatformAccountTest, CallersShareTheRunningAttemptEvenARestoreThatNobodyAwaits)
{
    Login("a");
    Login("b");
    Succeed("P1");
    // The task is dropped, yet the attempt goes on, and the next caller joins it instead of
    // starting a third.
    std::ignore = account.LoginAsync(std::make_shared<SomeIdentity>());
    Login("c");
    Succeed("P2");

    EXPECT_EQ(impl->Attempts.size(), 2u);
    EXPECT_THAT(heard, ElementsAre("a P1", "b P1", "c P2"));
}

TEST_F(PlatformAccountTest, TheStreamsEmitOnceAndCountTheLatestOutcome)
{
    Lifetime lifetime;
    const auto listen = [&](const std::string& name) {
        account.OnLogin()
            .Subscribe(
                [=, this](const LoginResult& login) { heard.push_back(name + " in " + login.PlayFabId); })
            .AddTo(lifetime);
        account.OnLogout().Subscribe([=, this] { heard.push_back(name + " out"); }).AddTo(lifetime);
    };
    listen("early");
    // The empty id stands for a failed attempt. The early listeners hear the first logout and the
    // first login but not P2, since each subscription delivers once. The late ones get the current
    // state at once: logged in as P2, and no logout.
    for (const std::string id : {"", "P1", "P2"}) {
        account.Login({}, {});
        id.empty() ? Fail() : Succeed(id);
        EXPECT_EQ(account.IsLoggedIn(), !id.empty());
    }
    listen("late");
    EXPECT_THAT(heard, ElementsAre("early out", "early in P1", "late in P2"));
}

TEST_F(PlatformAccountTest, OnlyALostLoginIsRetriedEachSecondUntilItIsBack)
{
    Login("first");
    Fail();
    // A failure before any successful login is not retried, however long one waits.
    EXPECT_EQ(AttemptsAfter(5), 1u);
    Login("second");
    Succeed("P1");
    EXPECT_EQ(AttemptsAfter(5), 2u);

    Login("third");
    Fail();
    // The last good login stays readable while the account tries to get it back.
    EXPECT_EQ(account.LastLoginResult()->PlayFabId, "P1");
    // The retry comes one second after the failure: none at 0.9 seconds, one by 1.1. A second
    // failure starts the same wait again.
    EXPECT_EQ(AttemptsAfter(0.9), 3u);
    EXPECT_EQ(AttemptsAfter(0.2), 4u);
    Fail();
    EXPECT_EQ(AttemptsAfter(1.1), 5u);
    Fail();
    // A login requested during the wait starts at once and, when it succeeds, replaces the pending
    // retry, so the count stays at 6.
    Login("sooner");
    Succeed("P1");
    EXPECT_EQ(AttemptsAfter(5), 6u);
}

TEST_F(PlatformAccountTest, ASessionThatTheBackendEndsIsOpenedAgainOnceForAllTheCallsItRefuses)
{
    // Before any login there is no session to end.
    impl->Ended.OnNext();
    EXPECT_TRUE(impl->Attempts.empty());
    Login("start");
    Succeed("P1");

    impl->Ended.OnNext();
    // The second signal arrives while the new attempt is running and starts no other.
    impl->Ended.OnNext();
    EXPECT_EQ(impl->Attempts.size(), 2u);
    // This caller joins the running attempt and hears its failure. The later retry does not call
    // it again.
    Login("waiting");
    Fail();
    // A failed login again is tried again, as any other.
    EXPECT_EQ(AttemptsAfter(1.1), 3u);
    impl->Ended.OnNext();
    Succeed("P1");
    EXPECT_EQ(AttemptsAfter(5), 3u);
    EXPECT_THAT(heard, ElementsAre("start P1", "waiting failed"));
    EXPECT_TRUE(account.IsLoggedIn());
}

TEST_F(PlatformAccountTest, EveryCallerIsAnsweredHoweverTheAttemptEnds)
{
    Login("cancelled");
    impl->Attempts.back().SetResult(TaskResultStatus::Cancelled);
    Login("thrown");
    impl->Attempts.back().SetError(std::make_exception_ptr(std::runtime_error("A fault")));
    // The failure callback logs in again from inside the report. The finished attempt must already
    // be cleared by then, or the new caller would join it and never be answered.
    account.Login({}, [this](const PlayFabError&) { Login("again"); });
    Fail();
    Succeed("P1");

    EXPECT_THAT(heard, ElementsAre("cancelled failed", "thrown failed", "again P1"));
}

TEST_F(PlatformAccountTest, ADisposedAccountFallsSilent)
{
    account.Login({}, {});
    Succeed("P1");
    // After a success this failure leaves a retry pending, and the next login opens a third
    // attempt. Dispose() must silence both: the waiting caller hears nothing and the count stays
    // at 3.
    account.Login({}, {});
    Fail();
    Login("waiting");
    account.Dispose();
    Succeed("P2");

    EXPECT_EQ(AttemptsAfter(5), 3u);
    EXPECT_TRUE(heard.empty());
    EXPECT_THROW(account.GetExtension<SomeIdentity>(), UnknownPlatformAccountException);
}

} // namespace
} // namespace Tovrik
