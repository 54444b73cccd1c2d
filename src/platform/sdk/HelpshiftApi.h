/*
 * Declares the support desk's settings, the builder for issue fields, the controller interface
 * that the game implements, and the API with the callbacks object behind it. Reports from the SDK
 * enter HelpshiftCallbacks and pass on to the streams of HelpshiftApi, which are the ones the game
 * subscribes to. Requests go the other way: HelpshiftApi asks the controller for ids and custom
 * data when a screen opens, and gives the results to the SDK. The controller is borrowed, whereas
 * the API owns the callbacks object.
 */
#pragma once

#include "platform/sdk/ISupportDeskSdk.h"
#include "runtime/ReactiveProperty.h"
#include "runtime/Subject.h"
#include "runtime/Subscription.h"
#include "runtime/Time.h"

#include <memory>
#include <optional>

namespace Tovrik {

class QelLogger;

/// The support desk's settings, as the build packs them under "Nimbrel/Helpshift/HelpshiftConfig".
struct HelpshiftConfig {
    std::string ApiKey;
    std::string DomainName;
    std::string AppIdiOs;
    std::string AppIdAndroid;
    // These defaults apply when the settings cannot be read as an object. Load repeats them for
    // single missing keys, so a change here has to be made there too.
    bool ShowAnimations = true;
    bool InAppNotifications = true;
    bool FullPrivacy = false;

    /// That of the platform the game runs as.
    const std::string& AppId() const { return AppIdAndroid; }

    /// Defaults where the packaged settings say nothing.
    static HelpshiftConfig Load();
};

/// The custom fields of the issue that a support screen would open. Ids are kept in lower case, and a field
/// replaces one of the same id.
class IssueConfig {
public:
    // The zero point for AddDateTime; an earlier date gives a negative number of milliseconds.
    static const DateTime UNIX_TIME;

    // The short code given as the type is stored beside the value, and values are kept as text
    // whatever their type.
    void AddSingleLine(std::string id, std::string value) { Add(std::move(id), "sl", std::move(value)); }
    void AddMultiline(std::string id, std::string value) { Add(std::move(id), "ml", std::move(value)); }
    void AddDropdown(std::string id, std::string value) { Add(std::move(id), "dd", std::move(value)); }
    void AddBoolean(std::string id, bool value) { Add(std::move(id), "b", value ? "true" : "false"); }
    // The text is taken as it is, with no check that it is a number. The numeric overloads format
    // their value and end here.
    void AddNumber(std::string id, std::string value) { Add(std::move(id), "n", std::move(value)); }
    void AddNumber(std::string id, int value);
    void AddNumber(std::string id, float value);
    void AddNumber(std::string id, double value);
    /// In whole milliseconds since `UNIX_TIME`.
    void AddDateTime(std::string id, const DateTime& value);

    const SupportIssueFields& CustomFields() const { return fields; }

private:
    void Add(std::string id, std::string type, std::string value);

    SupportIssueFields fields;
};

/// The game's side of the support desk: who the player is, and what to tell support of their game.
class IHelpshiftController {
public:
    virtual ~IHelpshiftController() = default;

    // Device, player and user ids may be empty: HelpshiftApi sends "[unknown]" for them, or
    // "[private]" under full privacy. An empty session or game id is left out of the metadata
    // instead.
    virtual std::string PlayFabId() const = 0;
    virtual std::string DeviceId() const = 0;
    virtual std::string UserId() const = 0;
    virtual std::string SessionId() const = 0;
    virtual std::string GameId() const = 0;
    // Runs for each metadata update. HelpshiftApi sends the map on without filtering it
    // afterwards, so an implementation has to honour fullPrivacy itself for what it adds.
    virtual void UpdateCustomMetaData(std::map<std::string, std::string>& metadata, bool fullPrivacy) = 0;
    // Called once for each screen opened, with a new IssueConfig, so fields from an earlier screen
    // do not carry over.
    virtual void UpdateCustomIssueFields(IssueConfig& issueConfig, bool fullPrivacy) = 0;
    // The list starts empty on each update, so the tags wanted must be added every time.
    virtual void UpdateTags(std::vector<std::string>& tags, bool fullPrivacy) = 0;
};

// The part of the API that works without HelpshiftConfig: the overloads of Initialize that take
// one are on the concrete class only.
class IHelpshiftApi {
public:
    virtual ~IHelpshiftApi() = default;

    virtual bool IsPlatformSupported() const = 0;
    virtual bool FullPrivacy() const = 0;
    // The two counts are properties with a current value, which HelpshiftApi starts at 0. The
    // streams below have no value until the desk first reports something.
    virtual const ReactiveProperty<int>& NotificationCount() const = 0;
    virtual const ReactiveProperty<int>& UnreadMessageCount() const = 0;
    virtual Observable<std::string> SessionBegan() const = 0;
    virtual Observable<std::string> SessionEnded() const = 0;
    virtual Observable<std::string> AlertToRateAppAction() const = 0;
    virtual Observable<Unit> ConversationEnded() const = 0;
    virtual Observable<bool> IsConversationActive() const = 0;

    // Three strings and then four bools stand in a row, so a swapped pair still compiles. Note
    // that fullPrivacy comes before inAppNotifications, the reverse of their order in
    // HelpshiftConfig.
    virtual void Initialize(const std::string& apiKey, const std::string& domainName,
                            const std::string& platformAppId, bool showAnimations, bool fullPrivacy,
                            bool inAppNotifications, bool logging) = 0;
    /// None detaches the controller. It must outlive its use here.
    virtual void SetController(IHelpshiftController* controller) = 0;
    virtual void Logout() = 0;
    virtual void ShowFaq() = 0;
    virtual void ShowFaqSection(const std::string& sectionId) = 0;
    virtual void ShowConversation() = 0;
    virtual void RequestUnreadInAppMessagesCount(bool useLocalCache) = 0;
    /// Lines for the desk's own log, which goes with an issue.
    virtual void LogWarning(const std::string& tag, const std::string& message) = 0;
    virtual void LogError(const std::string& tag, const std::string& message) = 0;
};

/// Receives the support desk's callbacks, and turns them into streams. It lasts as long as the process.
class HelpshiftCallbacks final : public ISupportDeskCallbacks {
public:
    // Keeps only the address, so the logger must outlive this object.
    void Initialize(const QelLogger& log) { logger = &log; }

    const ReactiveProperty<int>& NotificationCount() const { return notificationCount; }
    const ReactiveProperty<int>& UnreadMessageCount() const { return unreadMessageCount; }
    // HelpshiftApi answers this one itself by sending fresh metadata, and does not expose it to
    // the game.
    Observable<Unit> UpdateMetadataRequested() const { return updateMetadataRequested; }
    Observable<std::string> SessionBegan() const { return sessionBegan; }
    Observable<std::string> SessionEnded() const { return sessionEnded; }
    Observable<std::string> AlertToRateAppAction() const { return alertToRateAppActionSubject; }
    Observable<Unit> ConversationEnded() const { return conversationEndedSubject; }
    Observable<bool> IsConversationActive() const { return isConversationActive; }

    // The text that comes with the request is ignored; the request alone is what counts.
    void updateMetaData(const std::string&) override { updateMetadataRequested.OnNext({}); }
    void didReceiveInAppNotificationCount(const std::string& count) override;
    void helpshiftSessionBegan(const std::string& text) override;
    void helpshiftSessionEnded(const std::string& text) override;
    void alertToRateAppAction(const std::string& result) override;
    void didReceiveNotificationCount(const std::string& count) override;
    void conversationEnded() override;
    void didReceiveUnreadMessagesCount(const std::string& count) override;
    void didCheckIfConversationActive(const std::string& text) override;

private:
    // The value stays empty for messages that have no placeholder.
    void Info(std::string_view message, const std::string& value = {}) const;

    // A replay of one hands the latest item to a late subscriber, so a request that arrives before
    // anyone listens is not lost.
    ReplaySubject<Unit> updateMetadataRequested{1};
    ReactiveProperty<int> notificationCount{0};
    ReactiveProperty<int> unreadMessageCount{0};
    ReplaySubject<std::string> sessionBegan{1};
    ReplaySubject<std::string> sessionEnded{1};
    ReplaySubject<std::string> alertToRateAppActionSubject{1};
    ReplaySubject<Unit> conversationEndedSubject{1};
    ReplaySubject<bool> isConversationActive{1};
    // A pointer, not a reference, because it is set after construction; Info checks it before use.
    const QelLogger* logger = nullptr;
};

/// The process's one gate to the support desk. It installs the desk with the build's settings, logs the
/// player in before each screen, and sends what the controller has to say of the game with it.
class HelpshiftApi final : public IHelpshiftApi {
public:
    // These names are sent to the desk as written, so changing one changes the key under which its
    // value arrives.
    static constexpr const char* SESSION_ID_KEY = "sessionID";
    static constexpr const char* GAME_ID_KEY = "gameID";
    // The configuration keys go into the options given to Install, each paired with "yes" or "no"
    // rather than a JSON boolean.
    static constexpr const char* CONFIG_KEY_LOGGING = "enableLogging";
    static constexpr const char* CONFIG_KEY_DISABLE_ANIMATIONS = "disableEntryExitAnimations";
    static constexpr const char* CONFIG_KEY_FULL_PRIVACY = "enableFullPrivacy";
    static constexpr const char* CONFIG_KEY_INAPP_NOTIFICATION = "enableInAppNotification";
    static constexpr const char* CONFIG_VALUE_YES = "yes";
    static constexpr const char* CONFIG_VALUE_NO = "no";
    // The square brackets set these two texts apart from an ordinary id in the desk's records.
    static constexpr const char* UNKNOWN_USER_ID = "[unknown]";
    static constexpr const char* PRIVATE_USER_ID = "[private]";
    static constexpr const char* CALLBACKS_NAME = "HelpshiftCallbacks";
    static constexpr const char* CALLBACKS_KEY = "unityGameObject";
    static constexpr const char* TAGS_KEY = "hs-tags";

    explicit HelpshiftApi(std::shared_ptr<ISupportDeskSdk> sdk);
    // The SDK object is shared and may outlive this one, so its pointer to the callbacks has to be
    // withdrawn before the members are destroyed.
    ~HelpshiftApi() override { Dispose(); }

    bool IsPlatformSupported() const override;
    // False until an Initialize on a supported platform has set it; on other platforms the
    // argument is not stored.
    bool FullPrivacy() const override { return fullPrivacy; }
    const ReactiveProperty<int>& NotificationCount() const override { return notificationCount; }
    const ReactiveProperty<int>& UnreadMessageCount() const override { return unreadMessageCount; }
    Observable<std::string> SessionBegan() const override { return sessionBegan; }
    Observable<std::string> SessionEnded() const override { return sessionEnded; }
    Observable<std::string> AlertToRateAppAction() const override { return alertToRateAppActionSubject; }
    Observable<Unit> ConversationEnded() const override { return conversationEndedSubject; }
    Observable<bool> IsConversationActive() const override { return isConversationActive; }

    /// With `logging` as the build's debug flag.
    void Initialize(const HelpshiftConfig& config);
    // Unpacks the settings and calls the long overload below, where the platform check and the
    // install take place.
    void Initialize(const HelpshiftConfig& config, bool logging);
    void Initialize(const std::string& apiKey, const std::string& domainName,
                    const std::string& platformAppId, bool showAnimations, bool fullPrivacy,
                    bool inAppNotifications, bool logging) override;
    // Only stores the pointer. The new controller is first consulted at the next screen or
    // metadata request, so setting it does not log anyone in.
    void SetController(IHelpshiftController* controller) override { helpshiftController = controller; }
    void Logout() override;
    void ShowFaq() override;
    void ShowFaqSection(const std::string& sectionId) override;
    void ShowConversation() override;
    void RequestUnreadInAppMessagesCount(bool useLocalCache) override;
    void LogWarning(const std::string& tag, const std::string& message) override;
    void LogError(const std::string& tag, const std::string& message) override;
    void Dispose();

private:
    std::string IdOrUnknown(const std::string& id) const;
    void Login();
    void UpdateMetaData();
    SupportScreenOptions IssueConfiguration();

    std::shared_ptr<ISupportDeskSdk> sdk;
    bool fullPrivacy = false;
    // Kept apart from the streams of HelpshiftCallbacks, which are replaced on each install, so
    // the latest values remain available after Dispose too.
    ReactiveProperty<int> notificationCount{0};
    ReactiveProperty<int> unreadMessageCount{0};
    ReplaySubject<std::string> sessionBegan{1};
    ReplaySubject<std::string> sessionEnded{1};
    ReplaySubject<std::string> alertToRateAppActionSubject{1};
    ReplaySubject<Unit> conversationEndedSubject{1};
    ReplaySubject<bool> isConversationActive{1};
    // Not owned. Null is allowed: the metadata and issue fields are then sent without the
    // controller's part.
    IHelpshiftController* helpshiftController = nullptr;
    // Holds the subscriptions to the current callbacks object. Their handlers capture this, so
    // they are cleared on Dispose and before each new install.
    Lifetime disposables;
    const QelLogger& logger;
    // Null before the first completed install and after Dispose; LogWarning, LogError and Dispose
    // test it for that reason.
    std::unique_ptr<HelpshiftCallbacks> helpshiftCallbacks;
    // The id as passed to the SDK, so it can be "[unknown]". Empty means that nobody is logged in,
    // and Logout then skips the SDK call.
    std::string lastLoggedInId;
};

} // namespace Tovrik
