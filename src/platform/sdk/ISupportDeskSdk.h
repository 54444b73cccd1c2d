#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

namespace Tovrik {

/// The custom fields of a support issue, by id: a type code and the value as text.
using SupportIssueFields = std::map<std::string, std::array<std::string, 2>>;

/// What accompanies the opening of a support screen.
struct SupportScreenOptions {
    SupportIssueFields CustomIssueFields;
};

/// What the desk is told of the player, beside the issue's fields.
struct SupportMetadata {
    std::map<std::string, std::string> Values;
    std::vector<std::string> Tags;
};

/// What the support desk calls back with, on the main thread. Counts arrive as text.
class ISupportDeskCallbacks {
public:
    virtual ~ISupportDeskCallbacks() = default;

    virtual void updateMetaData(const std::string& text) = 0;
    virtual void didReceiveInAppNotificationCount(const std::string& count) = 0;
    virtual void helpshiftSessionBegan(const std::string& text) = 0;
    virtual void helpshiftSessionEnded(const std::string& text) = 0;
    virtual void alertToRateAppAction(const std::string& result) = 0;
    virtual void didReceiveNotificationCount(const std::string& count) = 0;
    virtual void conversationEnded() = 0;
    virtual void didReceiveUnreadMessagesCount(const std::string& count) = 0;
    virtual void didCheckIfConversationActive(const std::string& text) = 0;
};

/// The support-desk SDK itself: its help pages, the conversation with support, and its own log.
class ISupportDeskSdk {
public:
    virtual ~ISupportDeskSdk() = default;

    virtual void Install(const std::string& apiKey, const std::string& domainName, const std::string& appId,
                         const std::map<std::string, std::string>& options) = 0;
    /// The callbacks must outlive the SDK, or be replaced first; none takes them back.
    virtual void RegisterDelegates(ISupportDeskCallbacks* callbacks) = 0;
    virtual void Login(const std::string& identifier) = 0;
    virtual void Logout() = 0;
    virtual void ShowFaqs(const SupportScreenOptions& options) = 0;
    virtual void ShowFaqSection(const std::string& sectionId, const SupportScreenOptions& options) = 0;
    virtual void ShowConversation(const SupportScreenOptions& options) = 0;
    /// Answers through `didReceiveUnreadMessagesCount`.
    virtual void RequestUnreadMessagesCount(bool fromLocalCache) = 0;
    virtual void UpdateMetaData(const SupportMetadata& metadata) = 0;
    virtual void LogWarning(const std::string& tag, const std::string& message) = 0;
    virtual void LogError(const std::string& tag, const std::string& message) = 0;
};

} // namespace Tovrik
