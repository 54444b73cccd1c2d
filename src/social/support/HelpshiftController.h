#pragma once

#include "engine/Injected.h"
#include "engine/widgets/Label.h"
#include "platform/sdk/HelpshiftApi.h"

namespace Tovrik {

class IPlatformAccount;
class UniverseModel;

/// The game's side of the support desk. It tells support who the player is and how far they have come, passes
/// the game's warnings and errors on to the desk's log, and asks for the number of unread replies at the
/// start, every minute and after every visit to the desk.
class HelpshiftController final : public IHelpshiftController {
public:
    static constexpr const char* ENGINE_LOG_TAG = "Engine";

    HelpshiftController(std::shared_ptr<IPlatformAccount> platformAccount,
                        std::shared_ptr<UniverseModel> universeModel,
                        std::shared_ptr<IHelpshiftApi> helpshiftApi);

    std::string PlayFabId() const override;
    /// A hash of the installation's id, which is a secret that signs the player in.
    std::string DeviceId() const override;
    std::string UserId() const override { return PlayFabId(); }
    std::string SessionId() const override;
    std::string GameId() const override { return "Tovrik"; }
    void UpdateCustomMetaData(std::map<std::string, std::string>&, bool) override {}
    void UpdateCustomIssueFields(IssueConfig& issueConfig, bool fullPrivacy) override;
    void UpdateTags(std::vector<std::string>&, bool) override {}

    void Initialize();
    void Dispose();

private:
    void OnUnreadMessageCount(int count);

    std::shared_ptr<IPlatformAccount> platformAccount;
    std::shared_ptr<UniverseModel> universeModel;
    std::shared_ptr<IHelpshiftApi> helpshiftApi;
    int previousUnreadCount = std::numeric_limits<int>::min();
    bool isStarted = false;
    Lifetime forwarders;
    Lifetime disposables;
};

/// Shows the number of unread replies from support, and hides itself while there is none.
class HelpshiftBadgePresenter final : public Component {
    void Start() override;

    Ref<SceneObject> go_Badge{this, "go_Badge"};
    Ref<Label> txt_Count{this, "go_Badge/txt_Label"};
};

/// Opens the conversation with support, or its help pages, when tapped.
class HelpshiftClickHandler final : public Component {
public:
    enum class ClickAction { ShowConversation, ShowFaq };

private:
    void Start() override;

    Setting<std::string> clickAction{this, "clickAction", "ShowConversation"};
    Injected<IHelpshiftApi> helpshiftApi{this};
};

} // namespace Tovrik
