/*
 * Tests the support conversation, the issues it files and the desk's log. The tests write through
 * the chat's own widgets, let the answer's delay pass by advancing the game's time, and then look
 * at the widgets, at the unread counts collected from UnreadMessageEvent and at the journals in
 * the state folder. Some replace the conversation's file and restart, so that the game starts from
 * exactly those messages. With the chat shut, the badge changes only after both the reply's delay
 * and the wait until the count is asked for again.
 */
#include "core/ReplayBroker.h"
#include "core/logging/QelLogger.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Folders.h"
#include "engine/widgets/TextField.h"
#include "model/social/SocialEvents.h"
#include "model/store/StoreItemData.h"
#include "platform/account/DeviceIdentity.h"
#include "platform/sdk/HelpshiftApi.h"
#include "standins/support/LocalSupportDesk.h"
#include "store/catalogue/IStoreItemService.h"
#include "support/GameFixture.h"

#include <nlohmann/json.hpp>

namespace Tovrik {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

struct Support : GameFixture {
    void SetUp() override
    {
        Boot();
        // Subscribed after the start; the replaying broker hands on the latest count, which is why
        // `counts` already holds a 0 when a test begins.
        ReplayBroker::Default()
            ->Receive<UnreadMessageEvent>()
            .Subscribe(
                [this](const UnreadMessageEvent& event) { counts.push_back(event.UnreadMessageCount); })
            .AddTo(watching);
    }
    void TearDown() override
    {
        // Ends the subscription before the game closes, so that nothing is added to `counts` while
        // it does.
        watching.Clear();
        GameFixture::TearDown();
    }

    // Sends one message and shuts the chat again, so the answer arrives while it is closed. The
    // last step lets the closing finish.
    void Write(const std::string& text)
    {
        Resolve<IHelpshiftApi>()->ShowConversation();
        WaitFor("SupportConversationModal");
        probe->Find("inp_Message")->Require<TextField>()->SetText(text);
        Tap("btn_Send");
        Tap("SupportConversationModal/btn_Close");
        Advance(0.6);
    }
    static std::string Journal(const std::string& name)
    {
        return Files::Read(Folders::State() / (name + ".jsonl")).value_or("");
    }

    std::vector<int> counts;
    Lifetime watching;
};

TEST_F(Support, AReplyShowsOnTheBadgeWithinAMinuteAndGoesOnceRead)
{
    EXPECT_EQ(counts, std::vector<int>{0});
    EXPECT_FALSE(IsShown("TopBar/go_Badge"));
    Write("How do I delete my data?");
    Advance(SupportConversation::REPLY_DELAY.TotalSeconds());
    EXPECT_FALSE(IsShown("TopBar/go_Badge")); // Not asked for again yet.
    Advance(60);
    EXPECT_EQ(counts, (std::vector<int>{0, 1}));
    EXPECT_EQ(TextOf("TopBar/go_Badge"), "1");

    Resolve<IHelpshiftApi>()->ShowConversation();
    WaitFor("SupportConversationModal");
    // The capital D matters: the question itself contains "delete my data" and the match is
    // case-sensitive, so only the reply can satisfy this.
    EXPECT_THAT(TextOf("list_Messages"), HasSubstr("Delete my data"));
    Tap("SupportConversationModal/btn_Close");
    Advance(0.6);
    EXPECT_EQ(counts, (std::vector<int>{0, 1, 0}));
    EXPECT_FALSE(IsShown("TopBar/go_Badge"));

    Restart();
    Resolve<IHelpshiftApi>()->ShowConversation();
    WaitFor("SupportConversationModal");
    EXPECT_THAT(TextOf("list_Messages"), HasSubstr("How do I delete my data?"));
}

TEST_F(Support, AConversationWithADamagedMessageKeepsTheOthers)
{
    const std::string time = Clock::UtcNow().ToString();
    // The first message has text where a boolean belongs, the second a number for its text. Both
    // are dropped, and the third, which is unread, makes the badge show 1.
    Files::Write(Folders::State() / SupportConversation::FILE_NAME,
                 nlohmann::json::array({{{"desk", "yes"}, {"text", "Garbled"}, {"time", time}},
                                        {{"desk", true}, {"text", 7}, {"time", time}},
                                        {{"desk", true}, {"text", "Welcome aboard"}, {"time", time}}})
                     .dump());
    Restart();
    Advance(1);
    EXPECT_EQ(TextOf("TopBar/go_Badge"), "1");
    Resolve<IHelpshiftApi>()->ShowConversation();
    WaitFor("SupportConversationModal");
    EXPECT_THAT(TextOf("list_Messages"), HasSubstr("Welcome aboard"));
    EXPECT_THAT(TextOf("list_Messages"), Not(HasSubstr("Garbled")));
}

// The talk is a record of the game's, which it plays without: where it cannot be kept, it goes on, and
// nothing fails.
TEST_F(Support, AMessageIsAnsweredWhereTheTalkCannotBeKept)
{
    std::filesystem::remove_all(Folders::State());
    // A plain file now stands where the folder belongs, so nothing can be saved beneath it. The
    // game must neither fail nor overwrite it.
    Files::Write(Folders::StatePlace(), "mine");
    Write("How do I delete my data?");
    Advance(SupportConversation::REPLY_DELAY.TotalSeconds() + 60);
    EXPECT_EQ(TextOf("TopBar/go_Badge"), "1");
    EXPECT_EQ(Files::Read(Folders::StatePlace()), "mine");
    std::filesystem::remove(Folders::StatePlace());
}

/// The conversation's rows, oldest first, and whether a row is wholly in the view, or at least its beginning.
struct Conversation {
    Handle<SceneObject> View;
    std::vector<Handle<SceneObject>> Rows;

    // Top is the larger coordinate. With a view from 100 to 500, a row from 120 to 180 counts as
    // shown and one from 460 to 520 does not; one unit of tolerance is allowed at either edge.
    bool Shows(const SceneObject& row) const
    {
        const Rect view = View->WorldRect();
        const Rect shown = row.WorldRect();
        return shown.Top() <= view.Top() + 1 && shown.Bottom() >= view.Bottom() - 1;
    }
    // Needs the row's top no more than 120 units below the view's: with a view top of 500, from
    // 380 to 501. The bottom is not looked at, since a tall row may run out of view.
    bool ShowsBeginning(const SceneObject& row) const
    {
        const Rect view = View->WorldRect();
        const float top = row.WorldRect().Top();
        return top <= view.Top() + 1 && top >= view.Top() - 120;
    }
};

TEST_F(Support, EveryNewMessageComesIntoViewAndALongReplyFromItsBeginning)
{
    // Looks the rows up anew on each call, because messages are added between calls. go_Empty is
    // no message and would spoil the counts.
    const auto conversation = [this] {
        Conversation shown{probe->Find("list_Messages/scroll"), {}};
        for (const Handle<SceneObject>& row : probe->Find("list_Messages/rows")->Children())
            if (row->Name() != "go_Empty")
                shown.Rows.push_back(row);
        return shown;
    };
    // Enough read messages that the view holds only the last few, and one reply taller than the view.
    nlohmann::json messages = nlohmann::json::array();
    const std::string time = (Clock::UtcNow() - TimeSpan::FromSeconds(60)).ToString();
    for (int pair = 0; pair < 12; ++pair) {
        messages.push_back({{"desk", false}, {"text", fmt::format("Question {}", pair)}, {"time", time}});
        messages.push_back(
            {{"desk", true}, {"text", fmt::format("Answer {}", pair)}, {"time", time}, {"read", true}});
    }
    std::string tall;
    for (int sentence = 0; sentence < 60; ++sentence)
        tall += fmt::format("Sentence {} of a reply that the desk wrote at some length. ", sentence);
    // Without a "read" mark this reply is unread. It is the 25th message, after twelve pairs.
    messages.push_back({{"desk", true}, {"text", tall}, {"time", time}});
    Files::Write(Folders::State() / SupportConversation::FILE_NAME, messages.dump());
    Restart();

    Resolve<IHelpshiftApi>()->ShowConversation();
    WaitFor("SupportConversationModal");
    Advance(0.6);
    Conversation shown = conversation();
    ASSERT_EQ(shown.Rows.size(), 25u);
    EXPECT_TRUE(shown.ShowsBeginning(*shown.Rows.back())) << "the unread reply opens at its beginning";
    // The oldest row being out of view proves that the list really is scrolled.
    EXPECT_FALSE(shown.Shows(*shown.Rows.front()));

    probe->Find("inp_Message")->Require<TextField>()->SetText("Thank you, and where do I get capsules?");
    Tap("btn_Send");
    Advance(0.6);
    shown = conversation();
    ASSERT_EQ(shown.Rows.size(), 26u);
    EXPECT_TRUE(shown.Shows(*shown.Rows.back())) << "the player's own message";

    // The reply arrives while the player watches.
    Advance(SupportConversation::REPLY_DELAY.TotalSeconds() + 1.5);
    shown = conversation();
    ASSERT_EQ(shown.Rows.size(), 27u);
    EXPECT_TRUE(shown.Shows(*shown.Rows.back())) << "the reply that came in while the chat was open";

    // And one that arrives while the chat is shut shows when it opens again.
    probe->Find("inp_Message")->Require<TextField>()->SetText("Is my game saved?");
    Tap("btn_Send");
    Tap("SupportConversationModal/btn_Close");
    Advance(SupportConversation::REPLY_DELAY.TotalSeconds() + 1);
    Resolve<IHelpshiftApi>()->ShowConversation();
    WaitFor("SupportConversationModal");
    Advance(0.6);
    shown = conversation();
    // The question and its reply make 27 rows into 29.
    ASSERT_EQ(shown.Rows.size(), 29u);
    EXPECT_TRUE(shown.Shows(*shown.Rows.back())) << "the reply that came in while the chat was shut";
}

TEST_F(Support, EveryMessageShowsOnceInItsPlaceHoweverItArrives)
{
    // Returns the first text of each message row in the order of the list's children, so a row out
    // of place or shown twice changes the result.
    const auto texts = [this] {
        std::vector<std::string> shown;
        for (const Handle<SceneObject>& row : probe->Find("list_Messages/rows")->Children())
            if (row->Name() != "go_Empty")
                shown.push_back(probe->Texts(*row->Find("txt_Text")).front());
        return shown;
    };
    const auto send = [this](const std::string& text) {
        probe->Find("inp_Message")->Require<TextField>()->SetText(text);
        Tap("btn_Send");
        // The second between messages gives the first question an earlier time than the second.
        Advance(1);
    };
    // The conversation is as long as it is kept, so that each message pushes out the oldest.
    nlohmann::json messages = nlohmann::json::array();
    const std::string time = (Clock::UtcNow() - TimeSpan::FromSeconds(60)).ToString();
    for (std::size_t line = 0; line < SupportConversation::MAX_MESSAGES; ++line)
        messages.push_back({{"desk", false}, {"text", fmt::format("Old {}", line)}, {"time", time}});
    Files::Write(Folders::State() / SupportConversation::FILE_NAME, messages.dump());
    Restart();
    Resolve<IHelpshiftApi>()->ShowConversation();
    WaitFor("SupportConversationModal");

    // A second question before the first is answered: its answer comes in above it.
    send("How do I get more gold?");
    send("Is my game saved?");
    // The second question has already aged by a second, so one whole delay is enough for both
    // answers.
    Advance(SupportConversation::REPLY_DELAY.TotalSeconds());
    std::vector<std::string> shown = texts();
    ASSERT_EQ(shown.size(), SupportConversation::MAX_MESSAGES);
    // Two questions and two answers push out Old 0 to Old 3. Each answer stands below its own
    // question, though both questions were sent before the first answer came.
    EXPECT_EQ(shown.front(), "Old 4");
    EXPECT_EQ(shown[shown.size() - 4], "How do I get more gold?");
    EXPECT_THAT(shown[shown.size() - 3], HasSubstr("Thank you for writing"));
    EXPECT_EQ(shown[shown.size() - 2], "Is my game saved?");
    EXPECT_THAT(shown.back(), HasSubstr("Thank you for writing"));
}

TEST_F(Support, TheIssueTellsSupportOfTheGameButNotTheDeviceSecret)
{
    Write("<b>hello</b>");
    // Parsing the whole journal works because it holds a single issue, one line of JSON.
    const auto issue = nlohmann::json::parse(Journal("support-desk"));
    EXPECT_EQ(issue["user"], PlayerId());
    EXPECT_EQ(issue["message"], "<b>hello</b>");
    const auto& fields = issue["fields"];
    EXPECT_EQ(fields["playfabid"][1], PlayerId());
    EXPECT_EQ(fields["deviceid"][0], "sl");
    // The issue names the device by a 32-character value that does not contain the device id,
    // which has to stay secret.
    EXPECT_THAT(fields["deviceid"][1].get<std::string>(), Not(HasSubstr(LoadDeviceId())));
    EXPECT_EQ(fields["deviceid"][1].get<std::string>().size(), 32u);
    EXPECT_EQ(fields["tovrik_current_rank"], nlohmann::json::array({"n", "1"}));
    EXPECT_EQ(fields["tovrik_last_lte"], nlohmann::json::array({"sl", ""}));
    EXPECT_EQ(fields["data_protection_enabled"], nlohmann::json::array({"b", "false"}));
    EXPECT_EQ(fields["current_gold"][0], "n");
    EXPECT_TRUE(fields.contains("creation_date"));
    EXPECT_EQ(issue["metadata"]["gameID"], "Tovrik");
}

// The issue names the installation by the id that the game signed in with. Reading the file again would make
// a new id in play where the player has deleted or spoilt it, and the next start would sign in to a new
// account and tell it as one that the server had lost.
TEST_F(Support, AskingLeavesTheSignInFileAsTheGameFoundIt)
{
    // The last line of the journal is the newest issue. The search starts before the final
    // newline; in a journal of one line it finds nothing, and npos + 1 wraps to 0, which takes the
    // line from its start.
    const auto deviceField = [] {
        const std::string issues = Journal("support-desk");
        const std::string last = issues.substr(issues.rfind('\n', issues.size() - 2) + 1);
        return nlohmann::json::parse(last)["fields"]["deviceid"][1].get<std::string>();
    };
    const fs::path file = Folders::Data() / "device-id";
    const std::string id = Files::Read(file).value();
    Write("Hello");
    const std::string installation = deviceField();
    // An empty optional stands for the deleted file. Files::Read gives the same for a missing
    // file, so one comparison below covers both cases.
    for (const std::optional<std::string>& spoilt :
         {std::optional<std::string>(), std::optional<std::string>("x")}) {
        SCOPED_TRACE(spoilt ? "spoilt" : "deleted");
        if (spoilt)
            Files::Write(file, *spoilt);
        else
            fs::remove(file);
        Write("Is my game saved?");
        EXPECT_EQ(deviceField(), installation);
        EXPECT_EQ(Files::Read(file), spoilt);
        EXPECT_FALSE(fs::exists(Folders::Data() / "device-id.damaged-1"));
    }
    // The original id goes back in place before the fixture closes the game.
    Files::Write(file, id);
}

TEST_F(Support, TheIssueTellsTheWholeDollarsSpentAsTheLastLoginKnewThem)
{
    const auto valueToDate = [] {
        const std::string issues = Journal("support-desk");
        const std::string last = issues.substr(issues.rfind('\n', issues.size() - 2) + 1);
        return nlohmann::json::parse(last)["fields"]["value_to_date"];
    };
    Write("Hello");
    EXPECT_EQ(valueToDate(), nlohmann::json::array({"n", "0"}));

    for (int purchase = 0; purchase < 2; ++purchase) {
        const auto store = Resolve<IStoreItemService>();
        store->PurchaseItem(store->GetCatalogStoreItem(StoreItemData::GetPrefix() + "gold_pile"), "RM", {},
                            {});
        Advance(0.6);
        Tap("BillingSheet/btn_Buy");
        Advance(2);
    }
    // The restart brings a new login, and with it the new total.
    Restart();
    // Two pockets of gold at 1.99 each.
    Write("Hello again");
    // The total of 3.98 is cut down to 3. Rounding would give 4, and cutting each purchase on its
    // own would give 2.
    EXPECT_EQ(valueToDate(), nlohmann::json::array({"n", "3"}));
}

TEST_F(Support, WarningsAndErrorsReachTheDesksLog)
{
    const QelLogger& logger = QelLogger::GetLogger<Support>();
    logger.Info("Only for the game's log");
    logger.Warning("The kettle is cold");
    EngineLog::Warning("A picture is missing");
    logger.Exception("The boiler burst", std::runtime_error("pressure"));
    // The outer blanks of the trace are trimmed, and it follows the message on a new line.
    EngineLog::Write({EngineLogKind::Exception, "Out of coal", "  Stoker.qml:12\n"});
    // The warnings and errors above were made on purpose, so they are taken before the test ends.
    TakeProblems();
    const std::string log = Journal("support-log");
    EXPECT_THAT(log, Not(HasSubstr("Only for the game's log")));
    EXPECT_THAT(log,
                HasSubstr(R"({"level":"warning","message":"The kettle is cold","tag":"Tovrik.Support"})"));
    // A warning from the engine's log arrives as an error, unlike one from the logger.
    EXPECT_THAT(log, HasSubstr(R"("level":"error","message":"A picture is missing","tag":"Engine")"));
    // Matching the whole object shows that the exception's own text, "pressure", is not part of
    // this line.
    EXPECT_THAT(log, HasSubstr(R"({"level":"error","message":"The boiler burst","tag":"Tovrik.Support"})"));
    EXPECT_THAT(log, HasSubstr(R"("level":"error","message":"Out of coal\nStoker.qml:12","tag":"Engine")"));
}

} // namespace
} // namespace Tovrik
