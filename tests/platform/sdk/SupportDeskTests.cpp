/*
 * Checks what HelpshiftApi hands to a support desk SDK when it is installed, when a screen is
 * opened and when the SDK calls back. Before a screen is shown, the api collects ids, issue
 * fields, metadata and tags from the controller, and logs the player in if that is still due and
 * allowed. The fake desk keeps the latest of these for the tests to compare. Counts and states
 * from the SDK arrive as text and are turned into observable values. The last test looks at the
 * issue fields alone.
 */
#include "platform/sdk/HelpshiftApi.h"

#include <gmock/gmock.h>

namespace Tovrik {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Conversation, FAQ and FAQ section all write to Shown, so it holds the options of the screen
// opened last. Calls lists logins and logouts alone.
struct FakeDesk final : ISupportDeskSdk {
    void Install(const std::string&, const std::string&, const std::string&,
                 const std::map<std::string, std::string>& options) override
    {
        Options = options;
    }
    void RegisterDelegates(ISupportDeskCallbacks* receiver) override { Callbacks = receiver; }
    void Login(const std::string& id) override { Calls.push_back("login " + id); }
    void Logout() override { Calls.push_back("logout"); }
    void ShowFaqs(const SupportScreenOptions& options) override { Shown = options; }
    void ShowFaqSection(const std::string&, const SupportScreenOptions& options) override { Shown = options; }
    void ShowConversation(const SupportScreenOptions& options) override { Shown = options; }
    void RequestUnreadMessagesCount(bool) override {}
    void UpdateMetaData(const SupportMetadata& metadata) override { Metadata = metadata; }
    void LogWarning(const std::string&, const std::string&) override {}
    void LogError(const std::string&, const std::string&) override {}

    std::map<std::string, std::string> Options;
    ISupportDeskCallbacks* Callbacks = nullptr;
    std::vector<std::string> Calls;
    SupportScreenOptions Shown;
    SupportMetadata Metadata;
};

struct FakeController final : IHelpshiftController {
    std::string PlayFabId() const override { return Id; }
    std::string DeviceId() const override { return "HASH"; }
    // Shares Id with PlayFabId, so clearing that one field takes both ids away.
    std::string UserId() const override { return Id; }
    std::string SessionId() const override { return "S"; }
    std::string GameId() const override { return "Tovrik"; }
    void UpdateCustomMetaData(std::map<std::string, std::string>&, bool) override {}
    void UpdateCustomIssueFields(IssueConfig& issue, bool fullPrivacy) override
    {
        // Passes the received flag on as an issue field, which lets a test see that the api
        // reports the privacy state it was installed with.
        issue.AddBoolean("data_protection_enabled", fullPrivacy);
    }
    void UpdateTags(std::vector<std::string>& tags, bool) override { tags.push_back("harbour"); }

    std::string Id = "P1";
};

class SupportDesk : public testing::Test {
protected:
    // Varies privacy and logging; the other settings are the same for each test. The controller is
    // set before a screen is opened, as the screens draw on it.
    void Install(bool fullPrivacy, bool logging = false)
    {
        api.Initialize("key", "domain", "app", true, fullPrivacy, false, logging);
        api.SetController(&controller);
    }

    std::shared_ptr<FakeDesk> desk = std::make_shared<FakeDesk>();
    HelpshiftApi api{desk};
    FakeController controller;
};

TEST_F(SupportDesk, APlayerIsLoggedInOnceUntilLoggedOut)
{
    Install(false);
    api.ShowConversation();
    // The second screen finds the player logged in already and adds no login.
    api.ShowFaq();
    api.Logout();
    // After the logout the next screen logs in again. With an empty id both the login and the
    // "playfabid" field read "[unknown]".
    controller.Id.clear();
    api.ShowFaqSection("store");
    EXPECT_THAT(desk->Calls, ElementsAre("login P1", "logout", "login [unknown]"));
    // A field is a pair of a type mark and its value as text. These are the fields of the last
    // screen, so the cleared id shows here.
    EXPECT_THAT(desk->Shown.CustomIssueFields,
                ElementsAre(Pair("data_protection_enabled", std::array<std::string, 2>{"b", "false"}),
                            Pair("deviceid", std::array<std::string, 2>{"sl", "HASH"}),
                            Pair("playfabid", std::array<std::string, 2>{"sl", "[unknown]"})));
    EXPECT_THAT(desk->Metadata.Values, ElementsAre(Pair("gameID", "Tovrik"), Pair("sessionID", "S")));
    EXPECT_THAT(desk->Metadata.Tags, ElementsAre("harbour"));
}

TEST_F(SupportDesk, FullPrivacyLogsNobodyInAndHidesTheIds)
{
    Install(true);
    api.ShowConversation();
    EXPECT_TRUE(desk->Calls.empty());
    // The fields stay in place with "[private]" as their value, although the controller still
    // offers real ids.
    EXPECT_EQ(desk->Shown.CustomIssueFields.at("deviceid")[1], "[private]");
    EXPECT_EQ(desk->Shown.CustomIssueFields.at("playfabid")[1], "[private]");
    EXPECT_EQ(desk->Shown.CustomIssueFields.at("data_protection_enabled")[1], "true");
    // The switches travel as "yes" or "no". Privacy is on through Install(true), while logging
    // keeps its default of false.
    EXPECT_THAT(desk->Options,
                ElementsAre(Pair("disableEntryExitAnimations", "no"), Pair("enableFullPrivacy", "yes"),
                            Pair("enableInAppNotification", "no"), Pair("enableLogging", "no"),
                            Pair("unityGameObject", "HelpshiftCallbacks")));
}

TEST_F(SupportDesk, CountsNotifyOnlyOnAChange)
{
    Install(false);
    std::vector<int> counts;
    const Subscription watch =
        api.UnreadMessageCount().Subscribe([&](int count) { counts.push_back(count); });
    for (const char* text : {"12", "12", "many", "3"})
        desk->Callbacks->didReceiveUnreadMessagesCount(text);
    // Subscribing delivers the current 0 at once. Then "12" gives 12, its repeat is silent, "many"
    // is no number and gives 0, and "3" gives 3.
    EXPECT_THAT(counts, ElementsAre(0, 12, 0, 3));

    bool active = false;
    const Subscription conversation =
        api.IsConversationActive().Subscribe([&](bool value) { active = value; });
    desk->Callbacks->didCheckIfConversationActive("true");
    EXPECT_TRUE(active);
    // The text is compared with its case: "true" counts as active, "True" does not.
    desk->Callbacks->didCheckIfConversationActive("True");
    EXPECT_FALSE(active);
}

TEST(IssueConfig, IdsAreLowerCaseAndTimesInMilliseconds)
{
    IssueConfig issue;
    issue.AddSingleLine("DeviceId", "a");
    // Differs from the id above in case alone, so it replaces that field: one "deviceid" remains,
    // with the later value "b".
    issue.AddSingleLine("deviceid", "b");
    // One second after UNIX_TIME is written as 1000, in milliseconds.
    issue.AddDateTime("Since", IssueConfig::UNIX_TIME + TimeSpan::FromSeconds(1));
    // A whole number is written without decimals, so 19.0 becomes "19".
    issue.AddNumber("value_to_date", 19.0f);
    EXPECT_THAT(issue.CustomFields(),
                ElementsAre(Pair("deviceid", std::array<std::string, 2>{"sl", "b"}),
                            Pair("since", std::array<std::string, 2>{"dt", "1000"}),
                            Pair("value_to_date", std::array<std::string, 2>{"n", "19"})));
}

} // namespace
} // namespace Tovrik
