/*
 * Checks the path of attribution events from AppsFlyerService through AppsFlyerApi to a fake SDK
 * that records what reaches it. The service takes ids, settings and extra fields from a fake
 * provider. Sdk, api and provider live for the whole test while the service can be replaced, which
 * shows what survives a new set-up. Answers go the other way: the SDK's callbacks receive JSON
 * text, which comes out as events on the message broker. Log messages are collected too, since a
 * refused send leaves its trace there.
 */
#include "core/logging/QelLogger.h"
#include "model/social/SocialEvents.h"
#include "platform/sdk/AppsFlyerApi.h"
#include "runtime/MessageBroker.h"

#include <gmock/gmock.h>

namespace Tovrik {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

// Records life cycle calls in Calls and everything sent in Sent, so a test can compare the exact
// order of the first without the second getting in the way.
struct FakeSdk final : IAttributionSdk {
    void Start() override { Calls.push_back("start"); }
    void Stop(bool) override { Calls.push_back("stop"); }
    void SetIsDebug(bool) override {}
    void SetCustomerUserId(const std::string& id) override { Calls.push_back("user " + id); }
    void Init(const std::string& devKey, const std::string&, IAttributionCallbacks* receiver) override
    {
        // Keeps the developer key only, which shows which settings the SDK was started with.
        Calls.push_back("init " + devKey);
        // Not owned. It stays null until the SDK is initialized, so a test must initialize the
        // service before it raises a callback.
        Callbacks = receiver;
    }
    void SendEvent(const std::string& name, const AttributionFields& values) override
    {
        Sent.emplace_back(name, values);
    }
    // Folds kind, campaign and app id into the name, such as "store hub_x com.x", to keep these
    // sends apart from plain events in the same list.
    void AttributeAndOpenStore(const std::string& appId, const std::string& campaign,
                               const AttributionFields& values, IAttributionCallbacks*) override
    {
        Sent.emplace_back("store " + campaign + " " + appId, values);
    }
    void RecordCrossPromoteImpression(const std::string& appId, const std::string& campaign,
                                      const AttributionFields& values) override
    {
        Sent.emplace_back("impression " + campaign + " " + appId, values);
    }
    void SetAdditionalData(const AttributionFields&) override {}

    std::vector<std::string> Calls;
    std::vector<std::pair<std::string, AttributionFields>> Sent;
    IAttributionCallbacks* Callbacks = nullptr;
};

// Answers with fixed ids that the tests find again in the sent fields. Config may be swapped or
// emptied between calls to play changed or missing settings.
struct FakeProvider final : IAppsFlyerDataProvider {
    std::string PlayFabId() const override { return "PF"; }
    std::string PlayerId() const override { return "P"; }
    std::string SessionId() override { return "S"; }
    std::string CustomerUserId() override { return "PF|P"; }
    bool ShouldRequestIdfaPermissions() const override { return false; }
    std::optional<AppsFlyerConfig> LoadConfig() const override { return Config; }
    void InitializeData(IAppsFlyerService*) override {}
    void InitializeAnalyticExtensions(IAppsFlyerService* service) override { Extensions = service; }
    void ResetSession() override {}
    // Stands for the fields that a provider adds by itself; the key must turn up in an event sent
    // without fields.
    void AddCustomFields(AttributionFields& fields) const override { fields["custom"] = "1"; }
    void Dispose() override { IsDisposed = true; }

    std::optional<AppsFlyerConfig> Config = AppsFlyerConfig{"key", "app"};
    IAppsFlyerService* Extensions = nullptr;
    bool IsDisposed = false;
};

// Holds one api over one fake SDK for the whole test, and listens to the log.
class Attribution : public testing::Test {
protected:
    Attribution()
    {
        QelLogger& logger = QelLogger::GetLogger<AppsFlyerApi>();
        // The logger is reached through a static call and outlives the fixture's use of it, so its
        // level is put back at the end. The level is captured here, before the next line changes
        // it.
        lifetime.OnEnd([&logger, level = logger.CurrentLevel()] { logger.SetLevel(level); });
        logger.SetLevel(LogLevel::Debug);
        QelLogger::LogPublished()
            .Subscribe([this](const LogEntry& entry) { log.push_back(entry.GetFormattedMessage()); })
            .AddTo(lifetime);
    }

    AppsFlyerService& NewService()
    {
        // Destroys an earlier service before the new one is built. The returned reference is good
        // until the next call or `service.reset()`.
        service.emplace(provider, api);
        return *service;
    }

    std::shared_ptr<FakeSdk> sdk = std::make_shared<FakeSdk>();
    std::shared_ptr<AppsFlyerApi> api = std::make_shared<AppsFlyerApi>(sdk);
    std::shared_ptr<FakeProvider> provider = std::make_shared<FakeProvider>();
    std::optional<AppsFlyerService> service;
    std::vector<std::string> log;
    // Declared last and so destroyed first, while `log`, which the subscription writes to, still
    // exists.
    Lifetime lifetime;
};

TEST_F(Attribution, EventsCarryTheCommonFieldsWithoutOverwritingTheCallers)
{
    NewService().Initialize(false);
    // The order matters: the user id is set before the SDK is initialized, and the start comes
    // last.
    EXPECT_THAT(sdk->Calls, ElementsAre("user PF|P", "init key", "start"));
    EXPECT_EQ(provider->Extensions, &*service);

    // The caller's "mine" must win over the provider's "P", while the fields that the caller left
    // out are still filled in.
    service->SendEvent("rank", {{"player_id", "mine"}});
    service->SendEvent("bare");
    service->RecordCrossPromoteImpression("hub_x", "com.x");
    // Ends the test on a wrong count, as the lines below index into the list.
    ASSERT_EQ(sdk->Sent.size(), 3u);
    EXPECT_EQ(sdk->Sent[0].second.at("player_id"), "mine");
    EXPECT_EQ(sdk->Sent[0].second.at("playfab_id"), "PF");
    // Lists the complete set of fields for an event sent with none of its own, so an added or lost
    // common field fails here.
    EXPECT_THAT(sdk->Sent[1].second, ElementsAre(Pair("custom", "1"), Pair("game_id", "com.nimbrel.tovrik"),
                                                 Pair("game_version", testing::_), Pair("player_id", "P"),
                                                 Pair("playfab_id", "PF"), Pair("session_id", "S")));
    EXPECT_EQ(sdk->Sent[2].first, "impression hub_x com.x");
}

TEST_F(Attribution, DataProtectionStopsEverySend)
{
    // With data protection on, the SDK is told to stop and is never initialized. Both sends end in
    // a log message that names the refused method.
    NewService().Initialize(true);
    service->SendEvent("rank");
    service->SendCrossPromoEventAndOpenStore("hub_x", "com.x");
    EXPECT_THAT(sdk->Calls, ElementsAre("stop"));
    EXPECT_THAT(sdk->Sent, IsEmpty());
    EXPECT_THAT(log,
                ElementsAre("AppsFlyerApi not initialized. Not sending [SendEvent].",
                            "AppsFlyerApi not initialized. Not sending [SendCrossPromoEventAndOpenStore]."));
}

TEST_F(Attribution, TheSdkStartsOnceAcrossSetUps)
{
    NewService().Initialize(false);
    // Destroying the service disposes its provider but leaves the SDK running: no "stop" shows up
    // in the calls below.
    service.reset();
    EXPECT_TRUE(provider->IsDisposed);
    NewService().Initialize(false);
    EXPECT_THAT(sdk->Calls, ElementsAre("user PF|P", "init key", "start"));
    EXPECT_THAT(log, Contains(HasSubstr("AppsFlyerApi is already initialized.")));
    // The second service can send although the SDK was not started again for it.
    service->SendEvent("after");
    EXPECT_EQ(sdk->Sent.size(), 1u);
}

TEST_F(Attribution, ChangedOrMissingSettingsStopTheSdk)
{
    NewService().Initialize(false);
    // Another key makes the settings differ from those in use, so handing over the provider again
    // ends the initialized state.
    provider->Config = AppsFlyerConfig{"other", "app"};
    api->SetDataProvider(provider.get());
    EXPECT_FALSE(api->IsInitialized());
    // The api counts as initialized again, yet the SDK sees no second "init" or "start".
    api->Initialize();
    EXPECT_TRUE(api->IsInitialized());
    // LoadConfig now returns nothing, which has to end the initialized state just as a changed key
    // does.
    provider->Config.reset();
    api->SetDataProvider(provider.get());
    EXPECT_FALSE(api->IsInitialized());
    // A stopped SDK is not started again within the process.
    EXPECT_THAT(sdk->Calls, ElementsAre("user PF|P", "init key", "start", "stop", "stop"));
}

TEST_F(Attribution, ConversionDataIsPublishedWithItsKinds)
{
    NewService().Initialize(false);
    std::vector<ConversionDataEvent> events;
    // Declared after `events`, so the subscription goes before the vector that it fills.
    const Subscription watch = MessageBroker::Default()->Receive<ConversionDataEvent>().Subscribe(
        [&](const ConversionDataEvent& event) { events.push_back(event); });
    // Each JSON kind maps to its own kind of value: a boolean, a text, a number as a double (2
    // becomes 2.0) and null as the default value.
    sdk->Callbacks->onConversionDataSuccess(
        R"({"is_first_launch":true,"campaign_id":"c1","cost":2,"x":null})");
    // Text that cannot be parsed still publishes an event, with no data, hence two events in all.
    sdk->Callbacks->onConversionDataSuccess("not json");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].Data.at("is_first_launch"), ConversionDataEvent::Value(true));
    EXPECT_EQ(events[0].Data.at("campaign_id"), ConversionDataEvent::Value(std::string("c1")));
    EXPECT_EQ(events[0].Data.at("cost"), ConversionDataEvent::Value(2.0));
    EXPECT_EQ(events[0].Data.at("x"), ConversionDataEvent::Value());
    EXPECT_THAT(events[1].Data, IsEmpty());
}

} // namespace
} // namespace Tovrik
