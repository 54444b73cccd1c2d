/*
 * Connects the game to the support desk SDK in both directions. Initialize installs the desk and
 * subscribes to a fresh HelpshiftCallbacks, whose streams are forwarded into the API's own, so the
 * game's subscriptions survive a new install. Each Show method logs the player in, refreshes the
 * metadata and then opens the screen with the issue fields. The controller supplies ids and custom
 * data for those steps, and the full-privacy flag decides whether user ids are replaced.
 */
#include "platform/sdk/HelpshiftApi.h"

#include "core/logging/QelLogger.h"
#include "engine/Application.h"
#include "engine/PackagedResources.h"
#include "engine/TextCase.h"

#include <charconv>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Tovrik {
namespace {

constexpr const char* CONFIG_PATH = "Nimbrel/Helpshift/HelpshiftConfig";

/// A count that the desk sent as text; 0 for anything that is not a whole number.
int ParseCount(const std::string& text)
{
    int count = 0;
    // The parse must succeed and also use up the whole text. So "12" gives 12 and "-3" gives -3,
    // while "12a", "1.5", " 12" and a number too large for int give 0.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    return error == std::errc() && end == text.data() + text.size() ? count : 0;
}

const char* YesNo(bool value)
{
    return value ? HelpshiftApi::CONFIG_VALUE_YES : HelpshiftApi::CONFIG_VALUE_NO;
}

} // namespace

HelpshiftConfig HelpshiftConfig::Load()
{
    HelpshiftConfig config;
    // Parsing is told not to throw, so malformed text yields a discarded value. That is not an
    // object, and the defaults are returned.
    const auto json =
        nlohmann::json::parse(PackagedResources::LoadText(CONFIG_PATH).value_or(""), nullptr, false);
    if (!json.is_object())
        return config;
    config.ApiKey = json.value("ApiKey", "");
    config.DomainName = json.value("DomainName", "");
    config.AppIdiOs = json.value("AppIdiOs", "");
    config.AppIdAndroid = json.value("AppIdAndroid", "");
    config.ShowAnimations = json.value("ShowAnimations", true);
    config.InAppNotifications = json.value("InAppNotifications", true);
    config.FullPrivacy = json.value("FullPrivacy", false);
    return config;
}

const DateTime IssueConfig::UNIX_TIME = DateTime::UnixEpoch();

void IssueConfig::Add(std::string id, std::string type, std::string value)
{
    // The lower-case id is the key, so adding "DeviceId" and then "deviceid" leaves one field
    // holding the second value.
    fields[ToLower(id)] = {std::move(type), std::move(value)};
}

void IssueConfig::AddNumber(std::string id, int value)
{
    AddNumber(std::move(id), std::to_string(value));
}

void IssueConfig::AddNumber(std::string id, float value)
{
    // Formatted as a float, 0.1f gives "0.1". Widened to double first, it would show the extra
    // digits of its binary value.
    AddNumber(std::move(id), fmt::format("{}", value));
}

void IssueConfig::AddNumber(std::string id, double value)
{
    AddNumber(std::move(id), fmt::format("{}", value));
}

void IssueConfig::AddDateTime(std::string id, const DateTime& value)
{
    // A tick is 100 nanoseconds, so 10,000 make a millisecond: 1.5 seconds after the epoch is
    // 15,000,000 ticks and is stored as "1500". The division drops any part of a millisecond.
    Add(std::move(id), "dt", std::to_string((value - UNIX_TIME).Ticks() / 10'000));
}

// Silent until Initialize has supplied a logger; the callbacks still update their streams without
// one.
void HelpshiftCallbacks::Info(std::string_view message, const std::string& value) const
{
    if (logger)
        logger->Info(message, value);
}

void HelpshiftCallbacks::didReceiveInAppNotificationCount(const std::string& count)
{
    const int parsed = ParseCount(count);
    Info("Helpshift received [{0}] in-app notifications", std::to_string(parsed));
    // didReceiveNotificationCount sets this same property, so the latest of the two callbacks
    // decides its value.
    notificationCount.Set(parsed);
}

void HelpshiftCallbacks::helpshiftSessionBegan(const std::string& text)
{
    Info("Helpshift Support Session Began");
    sessionBegan.OnNext(text);
}

void HelpshiftCallbacks::helpshiftSessionEnded(const std::string& text)
{
    Info("Helpshift Support Session Ended");
    sessionEnded.OnNext(text);
}

void HelpshiftCallbacks::alertToRateAppAction(const std::string& result)
{
    Info("Helpshift User action on alert: [{0}]", result);
    alertToRateAppActionSubject.OnNext(result);
}

void HelpshiftCallbacks::didReceiveNotificationCount(const std::string& count)
{
    Info("Helpshift Notification async count: [{0}]", count);
    notificationCount.Set(ParseCount(count));
}

void HelpshiftCallbacks::conversationEnded()
{
    Info("Helpshift conversation ended.");
    conversationEndedSubject.OnNext({});
}

void HelpshiftCallbacks::didReceiveUnreadMessagesCount(const std::string& count)
{
    const int parsed = ParseCount(count);
    Info("Helpshift received [{0}] unread messages count", std::to_string(parsed));
    unreadMessageCount.Set(parsed);
}

void HelpshiftCallbacks::didCheckIfConversationActive(const std::string& text)
{
    Info("Helpshift conversation active status: [{0}]", text);
    // Only the exact text "true" counts as active; "True" or "1" is published as false.
    isConversationActive.OnNext(text == "true");
}

HelpshiftApi::HelpshiftApi(std::shared_ptr<ISupportDeskSdk> sdk)
    : sdk(std::move(sdk)), logger(QelLogger::GetLogger<HelpshiftApi>())
{}

// Elsewhere Initialize, the Show methods and the unread count request return without reaching the
// SDK.
bool HelpshiftApi::IsPlatformSupported() const
{
    const std::string platform = Application::PlatformName();
    return platform == "Android" || platform == "IPhonePlayer";
}

void HelpshiftApi::Initialize(const HelpshiftConfig& config)
{
#ifdef NDEBUG
    Initialize(config, false);
#else
    Initialize(config, true);
#endif
}

void HelpshiftApi::Initialize(const HelpshiftConfig& config, bool logging)
{
    Initialize(config.ApiKey, config.DomainName, config.AppId(), config.ShowAnimations, config.FullPrivacy,
               config.InAppNotifications, logging);
}

// Each start of a game installs the desk again; the callbacks of the one before are let go first.
void HelpshiftApi::Initialize(const std::string& apiKey, const std::string& domainName,
                              const std::string& platformAppId, bool showAnimations, bool isFullPrivacy,
                              bool inAppNotifications, bool logging)
{
    if (!IsPlatformSupported())
        return;
    disposables.Clear();
    auto callbacks = std::make_unique<HelpshiftCallbacks>();
    callbacks->Initialize(logger);
    // The handlers are attached before the SDK learns of the callbacks object, so they are in
    // place for its first report.
    callbacks->UpdateMetadataRequested().Subscribe([this](Unit) { UpdateMetaData(); }).AddTo(disposables);
    callbacks->ConversationEnded()
        .Subscribe([this](Unit) { conversationEndedSubject.OnNext({}); })
        .AddTo(disposables);
    callbacks->SessionBegan()
        .Subscribe([this](const std::string& text) { sessionBegan.OnNext(text); })
        .AddTo(disposables);
    callbacks->SessionEnded()
        .Subscribe([this](const std::string& text) { sessionEnded.OnNext(text); })
        .AddTo(disposables);
    callbacks->AlertToRateAppAction()
        .Subscribe([this](const std::string& text) { alertToRateAppActionSubject.OnNext(text); })
        .AddTo(disposables);
    callbacks->IsConversationActive()
        .Subscribe([this](bool active) { isConversationActive.OnNext(active); })
        .AddTo(disposables);
    callbacks->NotificationCount()
        .Subscribe([this](int count) { notificationCount.Set(count); })
        .AddTo(disposables);
    callbacks->UnreadMessageCount()
        .Subscribe([this](int count) { unreadMessageCount.Set(count); })
        .AddTo(disposables);
    // Set before the delegates are registered, because a metadata request arriving through them
    // runs UpdateMetaData, which reads this flag.
    fullPrivacy = isFullPrivacy;
    // The desk's animation option is a negative one, so showAnimations is inverted: true is sent
    // as "no".
    sdk->Install(apiKey, domainName, platformAppId,
                 {{CALLBACKS_KEY, CALLBACKS_NAME},
                  {CONFIG_KEY_LOGGING, YesNo(logging)},
                  {CONFIG_KEY_DISABLE_ANIMATIONS, YesNo(!showAnimations)},
                  {CONFIG_KEY_FULL_PRIVACY, YesNo(isFullPrivacy)},
                  {CONFIG_KEY_INAPP_NOTIFICATION, YesNo(inAppNotifications)}});
    // The new callbacks are registered while the member still owns the old ones. Moving first
    // would destroy the old object while the SDK could still point to it.
    sdk->RegisterDelegates(callbacks.get());
    helpshiftCallbacks = std::move(callbacks);
}

// Privacy is checked first, so even an empty id comes back as "[private]" in that mode.
std::string HelpshiftApi::IdOrUnknown(const std::string& id) const
{
    if (fullPrivacy)
        return PRIVATE_USER_ID;
    return id.empty() ? UNKNOWN_USER_ID : id;
}

// Does nothing when the id equals the last one logged in, so opening several screens in a row logs
// in once. Without a controller it logs an error, and the calling Show method still opens its
// screen.
void HelpshiftApi::Login()
{
    if (fullPrivacy)
        return;
    if (!helpshiftController)
        return logger.Error("Trying to use Helpshift without setting the Helpshift Controller");
    const std::string id = IdOrUnknown(helpshiftController->UserId());
    if (id == lastLoggedInId)
        return;
    lastLoggedInId = id;
    sdk->Login(id);
}

void HelpshiftApi::Logout()
{
    logger.Info("Logout");
    if (lastLoggedInId.empty())
        return;
    sdk->Logout();
    // Forgetting the id lets the same player log in again; otherwise Login would take them for
    // already logged in.
    lastLoggedInId.clear();
}

void HelpshiftApi::UpdateMetaData()
{
    SupportMetadata metadata;
    if (helpshiftController) {
        if (std::string session = helpshiftController->SessionId(); !session.empty())
            metadata.Values[SESSION_ID_KEY] = std::move(session);
        if (std::string game = helpshiftController->GameId(); !game.empty())
            metadata.Values[GAME_ID_KEY] = std::move(game);
        // The controller gets the map after the session and game ids are in, so it can change them
        // as well as add to them.
        helpshiftController->UpdateCustomMetaData(metadata.Values, fullPrivacy);
        helpshiftController->UpdateTags(metadata.Tags, fullPrivacy);
    }
    // Sent even without a controller, in which case nothing has been filled in.
    sdk->UpdateMetaData(metadata);
}

SupportScreenOptions HelpshiftApi::IssueConfiguration()
{
    IssueConfig issue;
    if (helpshiftController) {
        // The two ids go in first, so a controller that adds a field with the same id, in any
        // letter case, replaces them.
        issue.AddSingleLine("DeviceId", IdOrUnknown(helpshiftController->DeviceId()));
        issue.AddSingleLine("PlayFabID", IdOrUnknown(helpshiftController->PlayFabId()));
        helpshiftController->UpdateCustomIssueFields(issue, fullPrivacy);
    }
    return {issue.CustomFields()};
}

void HelpshiftApi::ShowFaq()
{
    logger.Info("Show FAQ");
    if (!IsPlatformSupported())
        return;
    // Login and metadata come before the screen, so that it opens for the current player with
    // up-to-date details.
    Login();
    UpdateMetaData();
    sdk->ShowFaqs(IssueConfiguration());
}

void HelpshiftApi::ShowFaqSection(const std::string& sectionId)
{
    logger.Info("Show FAQ Section [{0}]", sectionId);
    if (!IsPlatformSupported())
        return;
    Login();
    UpdateMetaData();
    sdk->ShowFaqSection(sectionId, IssueConfiguration());
}

void HelpshiftApi::ShowConversation()
{
    logger.Info("Show Conversation");
    if (!IsPlatformSupported())
        return;
    Login();
    UpdateMetaData();
    sdk->ShowConversation(IssueConfiguration());
}

void HelpshiftApi::RequestUnreadInAppMessagesCount(bool useLocalCache)
{
    logger.Debug("Request Unread In App Messages Count");
    if (IsPlatformSupported())
        sdk->RequestUnreadMessagesCount(useLocalCache);
}

void HelpshiftApi::LogWarning(const std::string& tag, const std::string& message)
{
    // The callbacks object exists only between a completed Initialize and Dispose, so it serves
    // here as the sign that the desk is installed.
    if (helpshiftCallbacks)
        sdk->LogWarning(tag, message);
}

void HelpshiftApi::LogError(const std::string& tag, const std::string& message)
{
    if (helpshiftCallbacks)
        sdk->LogError(tag, message);
}

// Subscriptions end first, then the SDK lets go of its pointer, and only then is the callbacks
// object destroyed. A second call finds no callbacks and leaves the SDK alone.
void HelpshiftApi::Dispose()
{
    disposables.Clear();
    if (helpshiftCallbacks)
        sdk->RegisterDelegates(nullptr);
    helpshiftCallbacks.reset();
}

} // namespace Tovrik
