#pragma once

#include "backend/Operator.h"
#include "backend/Server.h"
#include "engine/Folders.h"
#include "engine/Http.h"
#include "engine/TemporaryFolder.h"
#include "platform/account/AndroidAccountImpl.h"
#include "platform/account/DeviceIdentity.h"
#include "platform/backend/PlayFabCommunicator.h"
#include "platform/backend/PlayFabWrapper.h"
#include "runtime/Scheduler.h"
#include "standins/signin/RecoveryCodeSignIn.h"
#include "support/EngineFixture.h"

#include <atomic>

namespace Tovrik {

/// The real backend over the packed content and an empty database, on a clock that stands still until
/// the test moves it.
class EmbeddedBackend {
public:
    /// `share` is the packed content whose `backend/` describes the title.
    explicit EmbeddedBackend(DateTime time, std::filesystem::path share = Folders::Share())
        : share(std::move(share)), now(time)
    {
        Start();
    }

    const std::string& Url() const { return url; }
    Backend::Server& Server() { return server.value(); }
    Backend::Operator Operator() const { return Backend::Operator(folder.Path()); }
    void Advance(TimeSpan time) { now = now.load() + time; }

    /// An outage: `Start` brings the backend back with its data, at the same address.
    void Stop() { server.reset(); }

    void Start()
    {
        const auto clock = [this] {
            return std::chrono::system_clock::time_point(
                std::chrono::milliseconds(now.load().ToUnixMilliseconds()));
        };
        server.emplace(Backend::ServerOptions{
            .DataDir = folder.Path(), .ShareDir = share, .Port = port, .Clock = clock});
        port = server->Port();
        url = server->Url();
    }

private:
    TemporaryFolder folder;
    std::filesystem::path share;
    std::atomic<DateTime> now;
    int port = 0;
    std::string url;
    std::optional<Backend::Server> server;
};

/// A running engine with the real backend, and the game's real client and account, not yet logged in.
class BackendFixture : public EngineFixture {
protected:
    BackendFixture() { Relaunch(); }
    /// Over a title of the test's own.
    explicit BackendFixture(const std::filesystem::path& share) : backend(START, share) { Relaunch(); }

    /// A new client and account, as at the next start. The preferences and the backend stay.
    void Relaunch(const std::string& deviceId = LoadDeviceId())
    {
        playFab =
            std::make_shared<PlayFabWrapper>(std::make_shared<PlayFabCommunicator>(backend.Url(), "TEST"), 4);
        playFab->SetStandardLoginRequestParams(GetPlayerCombinedInfoRequestParams::Standard());
        account = std::make_shared<PlatformAccount>(std::make_shared<AndroidAccountImpl>(
            std::make_shared<PreferencesAccountDataProvider>(), playFab, signIn, deviceId));
    }

    /// Runs the automatic sign-in to its end and returns the player's id; empty if it failed.
    std::string LogIn()
    {
        account->Login({}, {});
        Settle();
        return account->IsLoggedIn() ? account->LastLoginResult()->PlayFabId : "";
    }

    /// Steps frames until the calls made so far, and those that they lead to, have been answered.
    void Settle()
    {
        for (int quietFrames = 0; quietFrames < 3;) {
            quietFrames = Http::RequestsInFlight() == 0 ? quietFrames + 1 : 0;
            ASSERT_TRUE(Http::WaitForRequests());
            Step();
        }
    }

    EmbeddedBackend backend{START};
    std::shared_ptr<RecoveryCodeSignIn> signIn = std::make_shared<RecoveryCodeSignIn>(backend.Url());
    std::shared_ptr<IPlayFabWrapper> playFab;
    std::shared_ptr<IPlatformAccount> account;

private:
    Subscription pump = Scheduler::EveryFrame().Subscribe([this] { playFab->Update(); });
};

} // namespace Tovrik
