/*
 * Carries attribution events from the game to the SDK, and conversion data back. AppsFlyerService
 * adds the provider's custom fields and hands over to AppsFlyerApi, which adds the common ones and
 * forwards the event only while it is initialized and has a provider. In the other direction the
 * SDK calls AppsFlyerTrackerCallbacks, which parses the text and publishes it. SetDataProvider has
 * to come before Initialize, because it loads the configuration that Initialize needs;
 * AppsFlyerService::Initialize keeps that order.
 */
#include "platform/sdk/AppsFlyerApi.h"

#include "core/logging/QelLogger.h"
#include "engine/Application.h"
#include "model/social/SocialEvents.h"
#include "runtime/MessageBroker.h"

#include <nlohmann/json.hpp>

namespace Tovrik {
namespace {

/// The SDK's conversion routine: a JSON object, each value kept as the kind it is. Anything else is empty.
std::map<std::string, ConversionDataEvent::Value> ParseConversionData(const std::string& text)
{
    std::map<std::string, ConversionDataEvent::Value> data;
    // With exceptions turned off, malformed text yields a discarded value instead of a throw. That
    // value is not an object, so it leaves through the same check as a bare array or number.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object())
        return data;
    for (const auto& [key, value] : json.items()) {
        // For example, {"a": true, "b": 3, "c": null, "d": [1,2]} gives the bool true, the double
        // 3.0, a monostate and the string "[1,2]". Whole numbers become doubles too, and nested
        // values are kept as their JSON text.
        if (value.is_string())
            data[key] = value.get<std::string>();
        else if (value.is_boolean())
            data[key] = value.get<bool>();
        else if (value.is_number())
            data[key] = value.get<double>();
        else if (value.is_null())
            data[key] = std::monostate{};
        else
            data[key] = value.dump();
    }
    return data;
}

void AddIfAbsent(AttributionFields& fields, const char* key, const std::string& value)
{
    // try_emplace leaves an existing entry alone, so a value the caller has already set under this
    // key wins.
    fields.try_emplace(key, value);
}

} // namespace

AppsFlyerTrackerCallbacks::AppsFlyerTrackerCallbacks()
    : logger(QelLogger::GetLogger<AppsFlyerTrackerCallbacks>())
{}

void AppsFlyerTrackerCallbacks::onConversionDataSuccess(const std::string& text)
{
    logger.Debug("onConversionDataSuccess=[{0}]", text);
    ConversionDataEvent event{ParseConversionData(text)};
    // The raw text is stored before the event goes out, so a handler of the event can already read
    // it from ConversionData().
    conversionData.Set(text);
    MessageBroker::Default()->Publish(event);
}

void AppsFlyerTrackerCallbacks::onConversionDataFail(const std::string& text)
{
    logger.Debug("onConversionDataFail=[{0}]", text);
}

void AppsFlyerTrackerCallbacks::onAppOpenAttribution(const std::string& text)
{
    logger.Debug("onAppOpenAttribution=[{0}]", text);
    ParseConversionData(text);
}

void AppsFlyerTrackerCallbacks::onAppOpenAttributionFailure(const std::string& text)
{
    logger.Debug("onAppOpenAttributionFailure=[{0}]", text);
}

void AppsFlyerTrackerCallbacks::onInviteLinkGenerated(const std::string&)
{
    logger.Warning("AppsFlyerUserInviteCallback.onInviteLinkGenerated not implemented.");
}

void AppsFlyerTrackerCallbacks::onInviteLinkGeneratedFailure(const std::string&)
{
    logger.Warning("AppsFlyerUserInviteCallback.onInviteLinkGeneratedFailure not implemented.");
}

AppsFlyerApi::AppsFlyerApi(std::shared_ptr<IAttributionSdk> sdk)
    : sdk(std::move(sdk)), logger(QelLogger::GetLogger<AppsFlyerApi>())
{}

// Follows this class's log level, not the build type: a level below Info turns on the SDK's debug
// mode when Initialize runs.
bool AppsFlyerApi::IsDebug() const
{
    return logger.CurrentLevel() < LogLevel::Info;
}

void AppsFlyerApi::StartSdk()
{
    sdk->Start();
}

// Clearing the flag makes IsReady refuse later sends. The loaded configuration, the provider and
// the callbacks object are kept.
void AppsFlyerApi::StopSdk()
{
    initialized = false;
    sdk->Stop(true);
}

void AppsFlyerApi::SetDataProvider(IAppsFlyerDataProvider* provider)
{
    // The pointer is borrowed, so the provider must stay alive until another one, or null, takes
    // its place. Null only detaches: the SDK is not stopped and the initialized flag stays as it
    // was.
    dataProvider = provider;
    if (!dataProvider)
        return;
    std::optional<AppsFlyerConfig> config = dataProvider->LoadConfig();
    if (!config) {
        initialized = false;
        sdk->Stop(true);
        return;
    }
    // On the first load there is nothing to compare with, and an equal configuration leaves a
    // running SDK undisturbed. Only a changed one stops it and clears the flag.
    if (Config && *Config != *config) {
        initialized = false;
        sdk->Stop(true);
    }
    Config = std::move(config);
}

void AppsFlyerApi::Initialize()
{
    if (initialized)
        return logger.Debug("AppsFlyerApi is already initialized.");
    if (!dataProvider)
        return logger.Error("SetDataProvider must be called first");
    if (!Config)
        return logger.Error("Unable to load AppsFlyerConfig");
    if (appsFlyerTrackerCallbacks) {
        initialized = true;
        logger.Debug("AppsFlyerTrackerCallbacks is already initialized.");
    } else {
        appsFlyerTrackerCallbacks = std::make_unique<AppsFlyerTrackerCallbacks>();
    }
    if (!initialized) {
        logger.Trace("Initializing AppsFlyerSdk");
        // The debug flag and customer id are set before Init and Start, so they are in place when
        // the SDK begins to run.
        sdk->SetIsDebug(IsDebug());
        sdk->SetCustomerUserId(dataProvider->CustomerUserId());
        // The SDK gets a raw pointer, while ownership stays with the member, which is not reset
        // anywhere in this class.
        sdk->Init(Config->DevKey, Config->AppId, appsFlyerTrackerCallbacks.get());
        sdk->Start();
    }
    initialized = true;
}

// Both conditions matter. The flag can still be true after the provider has been detached, and
// WithCommonFields dereferences the provider. A refused event is logged and dropped, not queued.
bool AppsFlyerApi::IsReady(const char* method) const
{
    if (initialized && dataProvider)
        return true;
    logger.Error("AppsFlyerApi not initialized. Not sending [{method}].", Named("method", method));
    return false;
}

// Call only after IsReady has returned true. It fills in a copy, so the caller's map is unchanged,
// and an event that brings its own "player_id" keeps it.
AttributionFields AppsFlyerApi::WithCommonFields(const AttributionFields& eventData) const
{
    AttributionFields fields = eventData;
    AddIfAbsent(fields, GAME_ID_KEY, Application::Identifier());
    AddIfAbsent(fields, GAME_VERSION_KEY, Application::Version());
    AddIfAbsent(fields, SESSION_ID_KEY, dataProvider->SessionId());
    AddIfAbsent(fields, PLAYER_ID_KEY, dataProvider->PlayerId());
    AddIfAbsent(fields, PLAYFAB_ID_KEY, dataProvider->PlayFabId());
    return fields;
}

void AppsFlyerApi::SendEvent(const std::string& eventName, const AttributionFields& eventData)
{
    if (IsReady("SendEvent"))
        sdk->SendEvent(eventName, WithCommonFields(eventData));
}

void AppsFlyerApi::SendCrossPromoEventAndOpenStore(const std::string& campaignName, const std::string& appId,
                                                   const AttributionFields& eventData)
{
    // The SDK takes the app id before the campaign name, the reverse of this method. Both are
    // strings, so the compiler would not notice a swap.
    if (IsReady("SendCrossPromoEventAndOpenStore"))
        sdk->AttributeAndOpenStore(appId, campaignName, WithCommonFields(eventData),
                                   appsFlyerTrackerCallbacks.get());
}

void AppsFlyerApi::RecordCrossPromoteImpression(const std::string& campaignName, const std::string& appId,
                                                const AttributionFields& eventData)
{
    if (IsReady("RecordCrossPromoteImpression"))
        sdk->RecordCrossPromoteImpression(appId, campaignName, WithCommonFields(eventData));
}

// Needs no provider, as no common fields are added. Data given before initialization is dropped,
// so the caller has to send it again.
void AppsFlyerApi::SetAdditionalData(const AttributionFields& data)
{
    if (initialized)
        sdk->SetAdditionalData(data);
    else
        logger.Debug("AppsFlyerApi has not been initialized.");
}

AppsFlyerService::AppsFlyerService(std::shared_ptr<IAppsFlyerDataProvider> dataProvider,
                                   std::shared_ptr<IAppsFlyerApi> api)
    : api(std::move(api)), dataProvider(std::move(dataProvider)),
      logger(QelLogger::GetLogger<AppsFlyerService>())
{}

AppsFlyerService::~AppsFlyerService()
{
    Dispose();
}

void AppsFlyerService::Initialize(bool dataProtectionEnabled)
{
    if (dataProtectionEnabled)
        return api->StopSdk(); // For good: nothing here starts it again.
    logger.Trace("Initializing AppsFlyerService");
    // The provider prepares its data first because SetDataProvider asks it for the configuration
    // at once. The analytic extensions come last, when the API has been through its own set-up and
    // can take events they send.
    dataProvider->InitializeData(this);
    api->SetDataProvider(dataProvider.get());
    api->Initialize();
    dataProvider->InitializeAnalyticExtensions(this);
}

void AppsFlyerService::SendEvent(const std::string& eventName, const AttributionFields& eventData)
{
    // Custom fields go into a copy before the API adds the common ones. As those only fill gaps, a
    // custom "session_id" takes precedence over the provider's SessionId().
    AttributionFields fields = eventData;
    dataProvider->AddCustomFields(fields);
    api->SendEvent(eventName, fields);
}

void AppsFlyerService::SendCrossPromoEventAndOpenStore(const std::string& campaignName,
                                                       const std::string& appId)
{
    AttributionFields fields;
    dataProvider->AddCustomFields(fields);
    api->SendCrossPromoEventAndOpenStore(campaignName, appId, fields);
}

void AppsFlyerService::RecordCrossPromoteImpression(const std::string& campaignName,
                                                    const std::string& platformAppId)
{
    AttributionFields fields;
    dataProvider->AddCustomFields(fields);
    api->RecordCrossPromoteImpression(campaignName, platformAppId, fields);
}

void AppsFlyerService::StopService()
{
    api->StopSdk();
    dataProvider->ResetSession();
}

// The process's API outlives this set-up, so it forgets the provider that goes with it.
void AppsFlyerService::Dispose()
{
    // The exchange sets the flag and returns its old value, so an explicit Dispose followed by the
    // destructor does the work once.
    if (std::exchange(isDisposed, true))
        return;
    // Detached before it is disposed, so the API does not hold a provider that has already been
    // shut down.
    api->SetDataProvider(nullptr);
    dataProvider->Dispose();
}

} // namespace Tovrik
