#include "data/PreferenceKeys.h"
#include "engine/Http.h"
#include "engine/Preferences.h"
#include "model/lifecycle/LifecycleCommands.h"
#include "model/store/StoreItemData.h"
#include "store/catalogue/IStoreItemService.h"
#include "support/GameFixture.h"

#include <httplib.h>

#include <cstdlib>

namespace Tovrik {
namespace {

using namespace ::testing;

/// The way to the backend, which fails one chosen call in one chosen way and carries the rest.
class FaultyNetwork final : public IHttpTransport {
public:
    enum class Fault { Refused, AnswerLost, Garbage, CutShort, Slow };

    void Arm(Fault kind, int call)
    {
        fault = kind;
        faultAt = call;
        calls = 0;
    }
    /// The first call to a path that ends so, or that holds `function` in its body.
    void Arm(Fault kind, std::string_view path, std::string_view function = {})
    {
        Arm(kind, -1);
        faultPath = path;
        faultFunction = function;
    }
    void Disarm()
    {
        faultAt = -1;
        faultPath.clear();
    }

    /// Delivers a slow answer once its time has come.
    void Tick()
    {
        if (held && Clock::UtcNow() >= heldUntil)
            std::exchange(held, {})();
    }

    Subscription Start(const HttpRequest& request, std::function<void(HttpResponse)> onFinished) override
    {
        Paths.push_back(request.Url.substr(request.Url.find('/', request.Url.find("//") + 2)));
        bool faulty = calls++ == faultAt;
        if (!faultPath.empty() && Paths.back().ends_with(faultPath) &&
            request.Body.find(faultFunction) != std::string::npos) {
            faulty = true;
            faultPath.clear();
        }
        if (faulty)
            Faulted = Paths.back();
        if (faulty && fault == Fault::Refused) {
            onFinished({.Error = "Connection refused"});
            return {};
        }
        HttpResponse response = Forward(request);
        if (faulty && fault == Fault::AnswerLost)
            response = {.Error = "Connection reset by peer"};
        else if (faulty && fault == Fault::Garbage)
            response = {.Code = 200, .Body = "<html><body>Bad gateway</body></html>"};
        else if (faulty && fault == Fault::CutShort)
            response.Body.resize(response.Body.size() / 2);
        if (faulty && fault == Fault::Slow) {
            heldUntil = Clock::UtcNow() + TimeSpan::FromSeconds(20);
            held = [onFinished, response] { onFinished(response); };
            return Subscription([this] { held = {}; });
        }
        onFinished(std::move(response));
        return {};
    }

    std::vector<std::string> Paths;
    /// The call that failed.
    std::string Faulted;
    int calls = 0;

private:
    static HttpResponse Forward(const HttpRequest& request)
    {
        const std::size_t path = request.Url.find('/', request.Url.find("//") + 2);
        httplib::Client client(request.Url.substr(0, path));
        httplib::Headers headers;
        std::string type = "application/json";
        for (const auto& [name, value] : request.Headers)
            name == "Content-Type" ? void(type = value) : void(headers.emplace(name, value));
        const auto result = request.Method == "GET"
                                ? client.Get(request.Url.substr(path), headers)
                                : client.Post(request.Url.substr(path), headers, request.Body, type);
        if (!result)
            return {.Error = "Connection refused"};
        return {.Code = result->status, .Body = result->body};
    }

    Fault fault = Fault::Refused;
    int faultAt = -1;
    std::string faultPath;
    std::string faultFunction;
    std::function<void()> held;
    DateTime heldUntil;
};

class BackendFaults : public GameFixture {
protected:
    BackendFaults() { Http::UseTransport(network); }
    ~BackendFaults() override { Http::UseTransport(nullptr); }

    void Launch()
    {
        GameFixture::Launch();
        Application::Updated().Subscribe([this] { network->Tick(); }).AddTo(ticking);
    }
    void Boot()
    {
        Launch();
        WaitForGame();
    }
    bool IsLoaded() const
    {
        return Scenes::Loaded() == std::vector<std::string>{SceneRootLoading::GAME_SCENE_PATH} &&
               !Scenes::Roots(SceneRootLoading::GAME_SCENE_PATH).empty();
    }
    static double Gold() { return Model().Resources->ById("gold")->Value(); }

    const std::shared_ptr<FaultyNetwork> network = std::make_shared<FaultyNetwork>();
    Lifetime ticking;
};

TEST_F(BackendFaults, AtAnyCallOfTheStartEndInAPopupOrAGameWithNothingLostOrPaidTwice)
{
    using enum FaultyNetwork::Fault;
    Boot();
    const std::string player = PlayerId();
    double gold = Gold();
    Save();
    Kill();
    network->Arm(Refused, -1);
    Boot();
    const std::vector<std::string> calls = network->Paths;
    Kill();

    // CTest tries every sixth call, each time another; TOVRIK_EVERY_FAULT=1 tries them all.
    const int step = std::getenv("TOVRIK_EVERY_FAULT") ? 1 : 6;
    for (const auto fault : {Refused, AnswerLost, Garbage, CutShort, Slow}) {
        for (int call = static_cast<int>(fault) % step; call < std::ssize(calls); call += step) {
            SCOPED_TRACE(Format("fault {0} at call {1} of a start, {2}", static_cast<int>(fault), call,
                                calls[static_cast<std::size_t>(call)]));
            Operator().GrantItem(player, StoreItemData::GetPrefix() + "gold_pile", 1);
            network->Arm(fault, call);
            Launch();
            WaitUntil([this] { return IsLoaded() || IsShown("DefaultPopupModal") || IsShown("PopupModal"); });
            Advance(30);
            TakeProblems();
            Kill();

            // The next start without a fault pays the pile once, whether or not the faulty one did.
            network->Disarm();
            Boot();
            Advance(2);
            EXPECT_EQ(Gold(), gold + 100);
            gold = Gold();
            Save();
            TakeProblems();
            Kill();
        }
    }
}

TEST_F(BackendFaults, AHardResetThatTheBackendCannotTakeSaysSoAndQuitsOnlyWhenAsked)
{
    Boot();
    Save();
    network->Arm(FaultyNetwork::Fault::Refused, 0);
    Send(HardResetCommand{HardResetEvent::EType::Manual, HardResetCommand::ResetFlags::All, SaveLocation::All,
                          [] { ADD_FAILURE() << "The reset reported success."; }});
    WaitFor("DefaultPopupModal");
    ASSERT_THAT(network->Faulted, EndsWith("/ExecuteCloudScript"));
    EXPECT_THAT(TextOf("DefaultPopupModal"), HasSubstr("Reset failed"));
    EXPECT_FALSE(Preferences::HasKey(PreferenceKeys::GAME_MODEL));
    Advance(5);
    EXPECT_FALSE(Application::HasQuit());
    Tap("DefaultPopupModal/btn_Action");
    WaitUntil(Application::HasQuit);
    TakeProblems();
}

TEST_F(BackendFaults, WhatTheBackendTookWithoutAnAnswerHeardIsPaidOnceAtTheNextStart)
{
    using enum FaultyNetwork::Fault;
    Boot();
    const std::string player = PlayerId();
    Save();
    Kill();

    struct Taking {
        const char* Name;
        std::function<void()> Give;
        std::string_view Path;
        std::string_view Function;
    };
    const std::vector<Taking> takings = {
        {"an item", [&] { Operator().GrantItem(player, StoreItemData::GetPrefix() + "gold_pile", 1); },
         "/Client/ConsumeItem", ""},
        {"compensation", [&] { Operator().GrantCurrency(player, "CG", 100); }, "/Client/ExecuteCloudScript",
         "ConsumeCompensationGold"},
    };
    double gold = 0;
    for (const Taking& taking : takings) {
        // A slow answer is never heard, since the game ends before it comes.
        for (const auto fault : {AnswerLost, Garbage, CutShort, Slow}) {
            SCOPED_TRACE(Format("{0}, fault {1}", taking.Name, static_cast<int>(fault)));
            taking.Give();
            network->Arm(fault, taking.Path, taking.Function);
            Boot();
            gold = Gold();
            Advance(5);
            ASSERT_TRUE(network->Faulted.ends_with(taking.Path));
            EXPECT_EQ(Gold(), gold);
            EXPECT_EQ(Model().PendingConsumes.size(), 1u);
            TakeProblems();
            Kill();

            network->Disarm();
            Boot();
            Advance(2);
            EXPECT_EQ(Gold(), gold + 100);
            EXPECT_TRUE(Model().PendingConsumes.empty());
            // And not again at the start after.
            Kill();
            Boot();
            Advance(2);
            EXPECT_EQ(Gold(), gold + 100);
            Save();
            Kill();
        }
    }
}

TEST_F(BackendFaults, APurchaseWhoseItemWasTakenWithoutAnAnswerIsPaidOnceByTheNextPurchaseOrStart)
{
    using enum FaultyNetwork::Fault;
    Boot();
    const auto buy = [this] {
        const auto store = Resolve<IStoreItemService>();
        store->PurchaseItem(store->GetCatalogStoreItem(StoreItemData::GetPrefix() + "gold_pile"), "RM", {},
                            {});
        Advance(0.6);
        Tap("BillingSheet/btn_Buy");
        Advance(2);
    };
    for (const auto fault : {AnswerLost, Garbage, CutShort}) {
        SCOPED_TRACE(Format("fault {0}", static_cast<int>(fault)));
        const double gold = Gold();
        network->Arm(fault, "/Client/ConsumeItem");
        buy();
        EXPECT_EQ(Gold(), gold);
        WaitFor("PopupModal");
        EXPECT_THAT(TextOf("PopupModal"), HasSubstr("delivered the next time"));
        Tap("PopupModal/btn_Close");
        Advance(1);

        // The next purchase asks for the lost one first, and pays both.
        buy();
        EXPECT_EQ(Gold(), gold + 200);
        EXPECT_TRUE(Model().PendingConsumes.empty());

        // A lost answer that no purchase follows is paid at the next start, once.
        network->Arm(fault, "/Client/ConsumeItem");
        buy();
        EXPECT_EQ(Gold(), gold + 200);
        TakeProblems();
        for (int start = 0; start < 2; ++start) {
            Kill();
            Boot();
            Advance(2);
            EXPECT_EQ(Gold(), gold + 300);
        }
    }
}

} // namespace
} // namespace Tovrik
