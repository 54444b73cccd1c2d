#include "backend/Api.h"
#include "backend/Call.h"
#include "data/PreferenceKeys.h"
#include "engine/Files.h"
#include "engine/Folders.h"
#include "engine/Http.h"
#include "engine/Preferences.h"
#include "engine/widgets/TextField.h"
#include "events/ILteStateService.h"
#include "guidance/language/LanguageSelectViewModel.h"
#include "guidance/settings/OptionsModal.h"
#include "model/UniverseModel.h"
#include "model/events/LiveEvents.h"
#include "model/events/LteCommands.h"
#include "model/events/LteModel.h"
#include "model/lifecycle/LifecycleCommands.h"
#include "model/progression/RankCommands.h"
#include "model/progression/RankModel.h"
#include "model/store/StoreItemData.h"
#include "platform/account/GooglePlayIdentitySource.h"
#include "runtime/MessageBroker.h"
#include "standins/signin/RecoveryCodeSignIn.h"
#include "store/catalogue/IStoreItemService.h"
#include "support/GameFixture.h"
#include "ui/localization/LocalizationService.h"
#include "ui/navigation/INavigationService.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <list>

namespace Tovrik {
namespace {

using namespace ::testing;

/// The way to the backend, which fails one chosen call in one chosen way and carries the rest.
class FaultyNetwork final : public IHttpTransport {
public:
    /// Slow answers 20 s late, within the usual time-out; TimedOut is cut off by the request's time-out,
    /// after the backend has done the work; Wrong is a well-formed answer that holds nothing; StorageFull is
    /// the backend's refusal of a call when its database may grow no larger, without the call being made.
    enum class Fault { Refused, AnswerLost, Garbage, CutShort, Slow, TimedOut, Wrong, StorageFull };

    void Arm(Fault kind, int call)
    {
        fault = kind;
        faultAt = call;
        calls = 0;
    }
    /// The first call to a path that begins so, and that holds `function` in its body.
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
        const std::string path = request.Url.substr(request.Url.find('/', request.Url.find("//") + 2));
        Paths.push_back(path.substr(0, path.find('?')));
        Calls.push_back(Paths.back() + FunctionOf(request.Body));
        bool faulty = calls++ == faultAt;
        if (!faultPath.empty() && Paths.back().starts_with(faultPath) &&
            request.Body.find(faultFunction) != std::string::npos) {
            faulty = true;
            faultPath.clear();
        }
        if (faulty) {
            Faulted = Paths.back();
            FaultedBody = request.Body;
        }
        if (faulty && fault == Fault::Refused) {
            onFinished({.Error = "Connection refused"});
            return {};
        }
        // Under X-ReportErrorAsSuccess, as the game asks.
        if (faulty && fault == Fault::StorageFull) {
            onFinished({.Code = 200,
                        .Body = Backend::ErrorEnvelope(Backend::Refusal(
                            Backend::Errors::STORAGE_FULL, "The server has no room to keep more"))});
            return {};
        }
        HttpResponse response = Forward(request);
        if (faulty && fault == Fault::Wrong)
            response = {.Code = 200, .Body = R"({"code":200,"status":"OK","data":{}})"};
        if (faulty && fault == Fault::AnswerLost)
            response = {.Error = "Connection reset by peer"};
        else if (faulty && fault == Fault::Garbage)
            response = {.Code = 200, .Body = "<html><body>Bad gateway</body></html>"};
        else if (faulty && fault == Fault::CutShort)
            response.Body.resize(response.Body.size() / 2);
        if (faulty && (fault == Fault::Slow || fault == Fault::TimedOut)) {
            const double late = fault == Fault::Slow ? 20 : request.TimeoutSeconds + 1;
            if (late > request.TimeoutSeconds)
                response = {.Error = "Operation timed out"};
            heldUntil =
                Clock::UtcNow() + TimeSpan::FromSeconds(std::min<double>(late, request.TimeoutSeconds));
            held = [onFinished, response] { onFinished(response); };
            return Subscription([this] { held = {}; });
        }
        onFinished(std::move(response));
        return {};
    }

    std::vector<std::string> Paths;
    /// The same, with the name of a server function after a space.
    std::vector<std::string> Calls;
    /// The call that failed, and what it sent.
    std::string Faulted;
    std::string FaultedBody;
    int calls = 0;

private:
    static std::string FunctionOf(const std::string& body)
    {
        constexpr std::string_view KEY = R"("FunctionName":")";
        const std::size_t at = body.find(KEY);
        if (at == std::string::npos)
            return {};
        const std::size_t name = at + KEY.size();
        return " " + body.substr(name, body.find('"', name) - name);
    }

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
    static ResourceOnHandQuantity& OnHand(const std::string& id) { return *Model().Resources->ById(id); }
    static std::shared_ptr<LteModel> Voyage() { return Resolve<ILteStateService>()->MonitoredLte().Value(); }
    static bool IsIn(const std::shared_ptr<LteModel>& lte)
    {
        return UniverseModel::Instance()->ActiveGameModel->LteId == lte->Id;
    }
    /// Rank 6 opens the voyages.
    void BootAtRank(int rank)
    {
        Boot();
        Model().Rank.Set(Resolve<RankCollection>()->Get(rank));
        Save();
        Kill();
        Boot();
    }
    void SwitchTo(const std::shared_ptr<LteModel>& lte)
    {
        Send(SetLteCommand{lte, true, true});
        WaitUntil([&] { return IsIn(lte); });
        WaitForGame();
        Advance(0.2);
    }
    bool IsPopupShown() const { return IsShown("DefaultPopupModal") || IsShown("PopupModal"); }

    const std::shared_ptr<FaultyNetwork> network = std::make_shared<FaultyNetwork>();
    Lifetime ticking;
};

void PrintTo(FaultyNetwork::Fault fault, std::ostream* out)
{
    constexpr std::array NAMES = {"Refused", "AnswerLost", "Garbage", "CutShort",
                                  "Slow",    "TimedOut",   "Wrong",   "StorageFull"};
    *out << NAMES.at(static_cast<std::size_t>(fault));
}

/// A table of faults, each a test of its own, so that they run side by side.
class BackendFaultsOfEachKind : public BackendFaults, public WithParamInterface<FaultyNetwork::Fault> {
public:
    static std::string NameOf(const TestParamInfo<FaultyNetwork::Fault>& fault)
    {
        return PrintToString(fault.param);
    }
};
using BackendFaultsAtAStart = BackendFaultsOfEachKind;
using BackendFaultsAtAVoyage = BackendFaultsOfEachKind;

TEST_P(BackendFaultsAtAStart, AtAnyCallEndInAPopupOrAGameWithNothingLostOrPaidTwice)
{
    using enum FaultyNetwork::Fault;
    const FaultyNetwork::Fault fault = GetParam();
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

INSTANTIATE_TEST_SUITE_P(, BackendFaultsAtAStart,
                         Values(FaultyNetwork::Fault::Refused, FaultyNetwork::Fault::AnswerLost,
                                FaultyNetwork::Fault::Garbage, FaultyNetwork::Fault::CutShort,
                                FaultyNetwork::Fault::Slow, FaultyNetwork::Fault::TimedOut,
                                FaultyNetwork::Fault::Wrong),
                         BackendFaultsOfEachKind::NameOf);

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

TEST_P(BackendFaultsAtAVoyage, AtAnyCallOfItsStartOrReturnEndInAPopupOrAGameWithNothingLost)
{
    using enum FaultyNetwork::Fault;
    const FaultyNetwork::Fault fault = GetParam();
    BootAtRank(6);
    OnHand("gold").Set(40);
    OnHand("turnip").Set(777);
    Save();
    const std::shared_ptr<LteModel> voyage = Voyage();
    network->Arm(Refused, -1);
    network->Calls.clear();
    SwitchTo(voyage);
    const std::vector<std::string> out = std::exchange(network->Calls, {});
    SwitchTo(LteModel::Evergreen());
    const std::vector<std::string> home = std::exchange(network->Calls, {});
    Kill();

    // CTest tries every sixth call, each time another; TOVRIK_EVERY_FAULT=1 tries them all.
    const int step = std::getenv("TOVRIK_EVERY_FAULT") ? 1 : 6;
    for (const bool returning : {false, true}) {
        const std::vector<std::string>& calls = returning ? home : out;
        for (int call = static_cast<int>(fault) % step; call < std::ssize(calls); call += step) {
            SCOPED_TRACE(Format("fault {0} at call {1} of a voyage's {2}, {3}", static_cast<int>(fault), call,
                                returning ? "return" : "start", calls[static_cast<std::size_t>(call)]));
            Boot();
            // What the voyage has when it is left.
            const double trophies = 30 + call;
            if (returning) {
                SwitchTo(voyage);
                OnHand("trophy").Set(trophies);
            }
            const auto target = returning ? LteModel::Evergreen() : voyage;
            network->Arm(fault, call);
            Send(SetLteCommand{target, true, true});
            WaitUntil([&] { return (IsIn(target) && IsLoaded()) || IsPopupShown(); });
            Advance(40);
            TakeProblems();
            Kill();

            network->Disarm();
            Boot();
            Advance(2);
            EXPECT_EQ(Gold(), 40);
            EXPECT_EQ(OnHand("turnip").Value(), 777);
            if (returning) {
                SwitchTo(voyage);
                EXPECT_EQ(OnHand("trophy").Value(), trophies);
            }
            TakeProblems();
            Kill();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, BackendFaultsAtAVoyage,
                         Values(FaultyNetwork::Fault::Refused, FaultyNetwork::Fault::TimedOut,
                                FaultyNetwork::Fault::Garbage, FaultyNetwork::Fault::Wrong,
                                FaultyNetwork::Fault::CutShort),
                         BackendFaultsOfEachKind::NameOf);

class BackendFaultsInPlay;

/// A call that the game makes during play, from the main screen of the town.
struct PlayCall {
    using Fault = FaultyNetwork::Fault;

    const char* Name;
    std::string_view Path;
    std::string_view Function;
    std::function<void(BackendFaultsInPlay&)> Make;
    /// How the game goes on with the fault over, right after it and after each restart.
    std::function<void(BackendFaultsInPlay&, Fault, bool restarted)> Outcome;
    /// The gold that it pays in the end, once.
    std::function<double(Fault)> Pays = [](Fault) { return 0; };
};

/// Each call of the table is a test of its own, so that they run side by side.
class BackendFaultsInPlay : public BackendFaults, public WithParamInterface<std::string> {
public:
    static std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (const PlayCall& call : Calls())
            names.emplace_back(call.Name);
        return names;
    }

protected:
    static std::vector<PlayCall> Calls()
    {
        using Test = BackendFaultsInPlay;
        using enum FaultyNetwork::Fault;
        const auto buy = [](Test& test) {
            const auto store = Resolve<IStoreItemService>();
            store->PurchaseItem(store->GetCatalogStoreItem(StoreItemData::GetPrefix() + "gold_pile"), "RM",
                                {}, {});
            test.Advance(0.6);
            test.Tap("BillingSheet/btn_Buy");
        };
        // The store's failure popup, unless the answer looked like a success.
        const auto closePopup = [](Test& test, PlayCall::Fault fault, bool restarted) {
            if (restarted)
                return;
            EXPECT_EQ(test.IsShown("PopupModal"), fault != Wrong);
            if (test.IsShown("PopupModal"))
                test.Tap("PopupModal/btn_Close");
        };
        return {
            {"ACloudSave", "/Client/UpdateUserData", "",
             [](Test&) {
                 OnHand("turnip").Set(4321);
                 Resolve<ISaveService>()->Save({}, SaveLocation::All);
             },
             [](Test& test, auto, bool) {
                 EXPECT_EQ(OnHand("turnip").Value(), 4321);
                 // The next save reaches the cloud.
                 test.Save();
                 EXPECT_EQ(Operator().UserData(test.player, PreferenceKeys::GAME_MODEL),
                           Preferences::GetString(PreferenceKeys::GAME_MODEL));
             }},
            {"ARankUp", "/Client/ExecuteCloudScript", "UpdatePlayerRank",
             [](Test&) { Send(PrestigeCommand{true}); },
             [](Test&, auto, bool) { EXPECT_EQ(Model().Rank.Value()->Rank, 7); },
             // The rank's own reward.
             [](auto) { return 10; }},
            // A purchase that the backend never heard of costs nothing and pays nothing.
            {"APurchase", "/Client/PurchaseItem", "", buy, closePopup,
             [](auto fault) { return fault == Refused ? 0 : 100; }},
            {"TheDeliveryOfAPurchase", "/Client/GetUserInventory", "", buy, closePopup,
             [](auto) { return 100; }},
            {"AVoyagesScore", "/Client/ExecuteCloudScript", "UpdatePlayersLeaderboardScore",
             [](Test& test) {
                 test.SwitchTo(test.voyage);
                 OnHand("trophy").Add(1);
             },
             [](Test& test, auto, bool restarted) {
                 // It waits in the save for the next start of the voyage.
                 if (!restarted)
                     return;
                 test.SwitchTo(test.voyage);
                 test.Advance(6);
                 EXPECT_EQ(Model().FailedLeaderboardScore.Value().Score, 0);
             }},
            // Analytics are sent again, unless the hub has said that it has them.
            {"AnAnalyticsBatch", "/tovrik/messages", "", [](Test&) {},
             [](Test& test, auto, bool restarted) {
                 if (restarted)
                     return;
                 test.Advance(70);
                 const auto kept = Operator().Records(Backend::RecordKind::Analytics);
                 const auto batch = nlohmann::json::parse(test.network->FaultedBody);
                 EXPECT_FALSE(batch.empty());
                 for (const auto& item : batch) {
                     const auto sent = nlohmann::json::parse(item.at("Body").get<std::string>());
                     EXPECT_TRUE(std::ranges::any_of(kept, [&](const std::string& record) {
                         return nlohmann::json::parse(record) == sent;
                     })) << sent.dump();
                 }
             }},
            // Logs that could not be sent are dropped, with a warning.
            {"RemoteLogs",
             "/bulk/",
             "",
             [](Test&) {
                 QelLogger::GetLogger<BackendFaults>().Error("A fault for the remote logs to carry");
             },
             {}},
            {"TheAccountsLanguage", "/Profile/SetProfileLanguage", "",
             [](Test& test) {
                 test.languages = Resolve<LanguageSelectViewModel>();
                 test.languages->SelectLanguage(SystemLanguage::German, "Deutsch");
                 test.WaitFor("confirmButton");
                 test.Tap("confirmButton");
             },
             [](Test&, auto, bool) {
                 EXPECT_EQ(LocalizationService::Instance()->CurrentLanguage(), SystemLanguage::German);
                 // The reboot after the choice has told the account.
                 EXPECT_FALSE(Preferences::HasKey(UNSENT_ACCOUNT_LANGUAGE));
             }},
        };
    }

    std::string player;
    std::shared_ptr<LteModel> voyage;
    std::shared_ptr<LanguageSelectViewModel> languages;
};

TEST_P(BackendFaultsInPlay, EachCallThatFailsEndsInItsPopupOrRetryWithNothingLostOrPaidTwice)
{
    using enum FaultyNetwork::Fault;
    BootAtRank(6);
    player = PlayerId();
    voyage = Voyage();
    Kill();

    const std::vector<PlayCall> calls = Calls();
    const auto named = std::ranges::find(calls, GetParam(), [](const PlayCall& call) { return call.Name; });
    ASSERT_NE(named, calls.end());
    const PlayCall& call = *named;
    for (const auto fault : {Refused, TimedOut, Garbage, Wrong, CutShort}) {
        SCOPED_TRACE(Format("{0}, fault {1}", call.Name, static_cast<int>(fault)));
        Boot();
        const double gold = Gold();
        const int rank = Model().Rank.Value()->Rank;
        network->Arm(fault, call.Path, call.Function);
        network->Faulted.clear();
        call.Make(*this);
        WaitUntil([&] { return !network->Faulted.empty(); });
        // Past any time-out.
        Advance(35);
        WaitForGame();
        ASSERT_THAT(network->Faulted, StartsWith(call.Path));
        network->Disarm();
        if (call.Outcome)
            call.Outcome(*this, fault, false);
        Save();
        TakeProblems();

        for (int start = 0; start < 2; ++start) {
            Kill();
            Boot();
            Advance(2);
            if (call.Outcome)
                call.Outcome(*this, fault, true);
            EXPECT_EQ(Gold(), gold + call.Pays(fault));
            TakeProblems();
        }
        // Back to where the next case starts.
        if (!IsIn(LteModel::Evergreen()))
            SwitchTo(LteModel::Evergreen());
        Model().Rank.Set(Resolve<RankCollection>()->Get(rank));
        Preferences::SetInt(LANGUAGE_PREFERENCE, static_cast<int>(SystemLanguage::English));
        Save();
        Kill();
    }
}

INSTANTIATE_TEST_SUITE_P(, BackendFaultsInPlay, ValuesIn(BackendFaultsInPlay::Names()),
                         [](const TestParamInfo<std::string>& call) { return call.param; });

TEST_F(BackendFaults, AGameWhoseSessionHasEndedSignsInAgainAndItsNextCloudSaveLands)
{
    Boot();
    const std::string player = PlayerId();
    const auto cloudSaveLanded = [&] {
        return Operator().UserData(player, PreferenceKeys::GAME_MODEL) ==
               Preferences::GetString(PreferenceKeys::GAME_MODEL);
    };
    const auto logins = [this] {
        return std::ranges::count_if(
            network->Paths, [](const std::string& path) { return path.starts_with("/Client/Login"); });
    };
    // As many logins of the account elsewhere as it keeps sessions end the game's, then the least recently
    // used.
    const std::string device = Files::Read(Folders::Data() / "device-id").value().substr(0, 48);
    httplib::Client elsewhere(Game::BackendInUse().Url);
    for (int i = 0; i < 8; ++i) {
        const auto login =
            elsewhere.Post("/Client/LoginWithAndroidDeviceID",
                           nlohmann::json{{"AndroidDeviceId", device}}.dump(), "application/json");
        ASSERT_TRUE(login);
        ASSERT_EQ(login->status, 200) << login->body;
    }
    network->Paths.clear();

    OnHand("turnip").Set(4321);
    Save();
    EXPECT_FALSE(cloudSaveLanded());
    Advance(5);
    // Once, however many calls were refused meanwhile.
    EXPECT_EQ(logins(), 1);
    Save();
    EXPECT_TRUE(cloudSaveLanded());
    EXPECT_EQ(PlayerId(), player);
    EXPECT_EQ(OnHand("turnip").Value(), 4321);
    for (const std::string& problem : TakeProblems())
        EXPECT_THAT(problem, HasSubstr("NotAuthenticated"));
}

TEST_F(BackendFaults, ACloudSaveThatTheBackendHasNoRoomForLeavesTheLocalSaveToTheNextStart)
{
    Boot();
    const std::string player = PlayerId();
    Save();
    const std::optional<std::string> cloud = Operator().UserData(player, PreferenceKeys::GAME_MODEL);
    ASSERT_TRUE(cloud);

    OnHand("turnip").Set(4321);
    network->Arm(FaultyNetwork::Fault::StorageFull, "/Client/UpdateUserData");
    Save();
    Advance(1);
    EXPECT_EQ(network->Faulted, "/Client/UpdateUserData");
    EXPECT_EQ(Operator().UserData(player, PreferenceKeys::GAME_MODEL), cloud);
    Kill();

    // The next start takes the local save, newer than the cloud's, and the next cloud save lands.
    network->Disarm();
    Boot();
    EXPECT_EQ(PlayerId(), player);
    EXPECT_EQ(OnHand("turnip").Value(), 4321);
    Save();
    EXPECT_EQ(Operator().UserData(player, PreferenceKeys::GAME_MODEL),
              Preferences::GetString(PreferenceKeys::GAME_MODEL));
}

TEST_F(BackendFaults, ALinkOrUnlinkThatTheBackendGotWrongSaysSoAndCanBeMadeAgain)
{
    using enum FaultyNetwork::Fault;
    const auto isLinked = [] {
        return Resolve<IPlatformAccount>()->GetExtension<GooglePlayIdentitySource>()->IsLinked().Value();
    };
    // The row in the settings, which links with a new code or unlinks.
    const auto tapTheRow = [this, isLinked] {
        Resolve<INavigationService>()->CreateModal<OptionsModal>();
        Advance(0.4);
        probe->Wheel("list_Settings", -30);
        Advance(0.6);
        const bool linking = !isLinked();
        Tap("btn_Link");
        if (linking) {
            WaitFor("RecoveryCodeModal");
            Tap("btn_UseNew");
        }
    };
    const auto closeAll = [this] {
        for (const auto navigation = Resolve<INavigationService>(); navigation->ModalOpen();) {
            navigation->CloseModal();
            Advance(0.6);
        }
    };

    struct Step {
        std::string_view Path;
        bool Links;
    };
    for (const Step& step : {Step{"/SignIn/GetAuthCode", true}, Step{"/Client/LinkGoogleAccount", true},
                             Step{"/Client/UnlinkGoogleAccount", false}}) {
        for (const auto fault : {Refused, TimedOut, Garbage, Wrong, CutShort}) {
            SCOPED_TRACE(Format("{0}, fault {1}", step.Path, static_cast<int>(fault)));
            Boot();
            if (isLinked() == step.Links) {
                tapTheRow();
                WaitUntil([&] { return isLinked() != step.Links; });
                closeAll();
            }
            network->Arm(fault, step.Path);
            network->Faulted.clear();
            tapTheRow();
            WaitUntil([&] { return !network->Faulted.empty(); });
            Advance(35);
            network->Disarm();
            EXPECT_FALSE(IsShown("LoadingModal"));
            if (isLinked() != step.Links) {
                EXPECT_TRUE(IsShown("PopupModal"));
            }
            closeAll();
            TakeProblems();

            // Once the backend answers again, a second try does it.
            if (isLinked() != step.Links) {
                tapTheRow();
                WaitUntil([&] { return isLinked() == step.Links || IsShown("PopupModal"); });
                Advance(1);
                EXPECT_EQ(isLinked(), step.Links);
                closeAll();
            }
            TakeProblems();
            Kill();
            Boot();
            EXPECT_EQ(isLinked(), step.Links);
            EXPECT_EQ(Resolve<RecoveryCodeSignIn>()->IsAuthenticated(), step.Links);
            TakeProblems();
            Kill();
        }
    }
}

TEST_F(BackendFaults, ARestoreThatTheBackendGotWrongKeepsOneWholeGameAndCanBeMadeAgain)
{
    using enum FaultyNetwork::Fault;
    // The first device links a code to its game of 111 gold.
    Boot();
    const std::string first = PlayerId();
    OnHand("gold").Set(111);
    const RecoveryCode code = RecoveryCode::Generate();
    Resolve<RecoveryCodeSignIn>()->ChooseIdentity(code);
    Resolve<IPlatformAccount>()->LinkAccountRecoveryOption(
        Resolve<IPlatformAccount>()->GetExtension<GooglePlayIdentitySource>(), false, {}, {});
    WaitUntil([] {
        return Resolve<IPlatformAccount>()->GetExtension<GooglePlayIdentitySource>()->IsLinked().Value();
    });
    Save();
    Kill();

    for (const auto fault : {Refused, TimedOut, Garbage, Wrong, CutShort}) {
        SCOPED_TRACE(Format("fault {0}", static_cast<int>(fault)));
        // Another device, with a game of its own, enters the code and takes the first one's game.
        for (const char* file : {"device-id", "preferences.sqlite"})
            std::filesystem::remove(Folders::Data() / file);
        Boot();
        // The other device plays in this folder, whose files look lost to the game: it says so, as it would
        // here.
        for (const std::string& problem : TakeProblems())
            EXPECT_THAT(problem, HasSubstr("missing"));
        WaitFor("PopupModal");
        Tap("PopupModal/btn_Action");
        WaitUntil([this] { return !IsShown("PopupModal"); });
        const std::string second = PlayerId();
        ASSERT_NE(second, first);
        OnHand("gold").Set(222);
        Save();
        Resolve<INavigationService>()->CreateModal<OptionsModal>();
        Advance(0.4);
        probe->Wheel("list_Settings", -30);
        Advance(0.6);
        Tap("btn_Link");
        WaitFor("RecoveryCodeModal");
        probe->Find("inp_Code")->Require<TextField>()->SetText(code.Text());
        Tap("btn_UseEntered");
        WaitFor("QuestionModal");
        network->Arm(fault, "/Client/LoginWithGoogleAccount");
        network->Faulted.clear();
        Tap("btn_Yes");
        WaitUntil([&] { return !network->Faulted.empty(); });
        Advance(35);
        network->Disarm();
        const bool restored = PlayerId() == first;
        // Either the other game has come, or this one stands and the question is asked again.
        if (!restored) {
            EXPECT_EQ(Gold(), 222);
            WaitFor("QuestionModal");
            Tap("btn_Yes");
            WaitUntil([&] { return IsShown("Loading"); });
            WaitForGame();
        }
        EXPECT_EQ(PlayerId(), first);
        EXPECT_EQ(Gold(), 111);
        TakeProblems();
        for (int start = 0; start < 2; ++start) {
            Kill();
            Boot();
            EXPECT_EQ(PlayerId(), first);
            EXPECT_EQ(Gold(), 111);
        }
        TakeProblems();
        Kill();
    }
}

TEST_F(BackendFaults, TheRewardsOfAVoyageThatHasEndedArePaidOnceWhateverTheLeaderboardAnswered)
{
    using enum FaultyNetwork::Fault;
    std::list<TemporaryFolder> players;
    const auto openTheVoyage = [this] {
        Advance(1);
        if (IsShown("WelcomeBackModal"))
            Tap("WelcomeBackModal/btn_Continue");
        Advance(1);
        Tap("btn_Event");
    };
    for (const auto fault : {Refused, TimedOut, Garbage, Wrong, CutShort}) {
        SCOPED_TRACE(Format("fault {0}", static_cast<int>(fault)));
        // A new player each time, half a minute before the voyage ends.
        options.Engine.DataDirectory = players.emplace_back().Path();
        options.Engine.SteppedFrom = DateTime::FromDate(2026, 1, 5, 20).AddSeconds(-30);
        std::vector<LteRewardsClaimedEvent> claims;
        const Subscription watching = MessageBroker::Default()->Receive<LteRewardsClaimedEvent>().Subscribe(
            [&](const LteRewardsClaimedEvent& claim) { claims.push_back(claim); });
        BootAtRank(6);
        const std::shared_ptr<LteModel> voyage = Voyage();
        SwitchTo(voyage);
        Model().LteProgressCollection->UpdateProgress(voyage->Id, 5);
        OnHand("trophy").Set(1e6);
        game->Engine().Sleep(TimeSpan::FromSeconds(40));
        WaitFor("BackToEvergreenLteModal");
        Tap("btn_Leave");
        WaitUntil([&] { return IsIn(LteModel::Evergreen()); });
        WaitForGame();

        network->Arm(fault, "/Client/ExecuteCloudScript", "GetPlayerLeaderboardScoreNew");
        network->Faulted.clear();
        openTheVoyage();
        WaitUntil([&] { return !network->Faulted.empty(); });
        Advance(35);
        network->Disarm();
        // Without a place on the leaderboard nothing is paid, and the list says why.
        if (IsShown("LteRewardsView/btn_Claim"))
            Tap("LteRewardsView/btn_Claim");
        Advance(1);
        EXPECT_TRUE(claims.empty());
        EXPECT_TRUE(IsShown("go_ErrorMessage"));
        TakeProblems();

        // The next start finds the place, and pays once.
        Kill();
        Boot();
        openTheVoyage();
        WaitFor("LteRewardsView/btn_Claim");
        Tap("LteRewardsView/btn_Claim");
        Advance(1);
        ASSERT_EQ(claims.size(), 1u);
        EXPECT_EQ(claims[0].RewardModels.size(), 5u);
        EXPECT_EQ(claims[0].LeaderboardPositionData.Position, 1);
        const double gold = Gold();
        Save();
        Kill();
        Boot();
        openTheVoyage();
        WaitFor("btn_ShowRewards");
        EXPECT_FALSE(IsShown("LteRewardsView/btn_Claim"));
        EXPECT_EQ(Gold(), gold);
        EXPECT_EQ(claims.size(), 1u);
        TakeProblems();
        Kill();
    }
}

} // namespace
} // namespace Tovrik
