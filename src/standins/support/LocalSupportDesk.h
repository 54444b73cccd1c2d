#pragma once

#include "engine/Template.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextField.h"
#include "platform/sdk/ISupportDeskSdk.h"
#include "runtime/Time.h"
#include "standins/JsonLinesFile.h"
#include "ui/navigation/ModalBase.h"

#include <deque>
#include <functional>

namespace Tovrik {

/// The help page that a message's words point to, as the key of its texts ("support.faq.currencies"); empty
/// when none shares a word with it that tells the pages apart. The language's common words count for nothing.
std::string FindHelpPage(const std::string& message);

/// One line of the conversation with the desk.
struct SupportMessage {
    bool FromDesk = false;
    std::string Text;
    DateTime Time;
    /// A reply counts from this time on; until then the desk is "writing".
    bool IsRead = false;

    /// The same line, whether or not it has been read.
    bool IsSameLine(const SupportMessage& other) const
    {
        return FromDesk == other.FromDesk && Time == other.Time && Text == other.Text;
    }
};

/// The conversation as this computer keeps it, in `support-conversation.json` of the state folder. The desk
/// answers each message a little later, from the help pages where it can.
class SupportConversation {
public:
    static constexpr const char* FILE_NAME = "support-conversation.json";
    static constexpr std::size_t MAX_MESSAGES = 200;
    /// How long the desk takes to answer.
    static constexpr TimeSpan REPLY_DELAY = TimeSpan::FromTicks(20 * TICKS_PER_SECOND);

    SupportConversation();

    /// The messages that have arrived by now, oldest first.
    std::vector<SupportMessage> Arrived() const;
    int UnreadCount() const;
    void MarkArrivedRead();
    void Send(const std::string& text);

private:
    void Store() const;

    std::deque<SupportMessage> messages;
};

/// The desk's help pages. `Section` limits them to one section.
class SupportFaqModal final : public ModalBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Support/SupportFaqModal";

    void Wire(const std::string& section, std::function<void()> openConversation);

private:
    void Start() override;
    void Fill();

    Setting<Template> sectionTemplate{this, "sectionTemplate"};
    Setting<Template> questionTemplate{this, "questionTemplate"};
    Ref<SceneObject> rows{this, "list_Faq/rows"};
    Ref<Button> btn_Close{this, "btn_Close"};
    Ref<Button> btn_Contact{this, "btn_Contact"};
    std::string section;
    std::function<void()> openConversation;
};

/// The conversation with the desk, kept on this computer.
class SupportConversationModal final : public ModalBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Support/SupportConversationModal";

    void Wire(std::shared_ptr<SupportConversation> conversation,
              std::function<void(const std::string&)> onSend);

private:
    void Start() override;
    void Refresh();
    void SendTyped();
    void ScrollToNewest(const SceneObject& first);

    Setting<Template> playerTemplate{this, "playerTemplate"};
    Setting<Template> deskTemplate{this, "deskTemplate"};
    Ref<SceneObject> rows{this, "list_Messages/rows"};
    Ref<ScrollView> scroll{this, "list_Messages/scroll"};
    Ref<SceneObject> go_Empty{this, "go_Empty"};
    Ref<TextField> inp_Message{this, "inp_Message"};
    Ref<Button> btn_Send{this, "btn_Send"};
    Ref<Button> btn_Close{this, "btn_Close"};
    std::shared_ptr<SupportConversation> conversation;
    std::function<void(const std::string&)> onSend;
    /// What the rows show, one row a message.
    std::vector<SupportMessage> shown;
    std::vector<Handle<SceneObject>> messageRows;
};

/// Stands in for the support desk. Its help pages are the game's own, the conversation never leaves this
/// computer, and what a real desk would have been sent goes to `support-desk.jsonl`.
class LocalSupportDesk final : public ISupportDeskSdk {
public:
    void Install(const std::string&, const std::string&, const std::string&,
                 const std::map<std::string, std::string>&) override;
    void RegisterDelegates(ISupportDeskCallbacks* receiver) override { callbacks = receiver; }
    void Login(const std::string& identifier) override { userId = identifier; }
    void Logout() override { userId.clear(); }
    void ShowFaqs(const SupportScreenOptions& options) override { ShowFaqSection({}, options); }
    void ShowFaqSection(const std::string& sectionId, const SupportScreenOptions& options) override;
    void ShowConversation(const SupportScreenOptions& options) override;
    void RequestUnreadMessagesCount(bool fromLocalCache) override;
    void UpdateMetaData(const SupportMetadata& data) override { metadata = data; }
    void LogWarning(const std::string& tag, const std::string& message) override;
    void LogError(const std::string& tag, const std::string& message) override;

private:
    void BeginSession();
    void EndSession();
    void Record(const std::string& text, const SupportScreenOptions& options) const;

    ISupportDeskCallbacks* callbacks = nullptr;
    std::shared_ptr<SupportConversation> conversation;
    std::string userId;
    SupportMetadata metadata;
    int sessions = 0;
    JsonLinesFile issues{"support-desk"};
    JsonLinesFile log{"support-log"};
};

} // namespace Tovrik
