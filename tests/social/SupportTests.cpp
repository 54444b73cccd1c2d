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

using testing::HasSubstr;
using testing::Not;

struct Support : GameFixture {
    void SetUp() override
    {
        Boot();
        ReplayBroker::Default()
            ->Receive<UnreadMessageEvent>()
            .Subscribe(
                [this](const UnreadMessageEvent& event) { counts.push_back(event.UnreadMessageCount); })
            .AddTo(watching);
    }
    void TearDown() override
    {
        watching.Clear();
        GameFixture::TearDown();
    }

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

TEST_F(Support, TheIssueTellsSupportOfTheGameButNotTheDeviceSecret)
{
    Write("<b>hello</b>");
    const auto issue = nlohmann::json::parse(Journal("support-desk"));
    EXPECT_EQ(issue["user"], PlayerId());
    EXPECT_EQ(issue["message"], "<b>hello</b>");
    const auto& fields = issue["fields"];
    EXPECT_EQ(fields["playfabid"][1], PlayerId());
    EXPECT_EQ(fields["deviceid"][0], "sl");
    EXPECT_THAT(fields["deviceid"][1].get<std::string>(), Not(HasSubstr(LoadDeviceId())));
    EXPECT_EQ(fields["deviceid"][1].get<std::string>().size(), 32u);
    EXPECT_EQ(fields["tovrik_current_rank"], nlohmann::json::array({"n", "1"}));
    EXPECT_EQ(fields["tovrik_last_lte"], nlohmann::json::array({"sl", ""}));
    EXPECT_EQ(fields["data_protection_enabled"], nlohmann::json::array({"b", "false"}));
    EXPECT_EQ(fields["current_gold"][0], "n");
    EXPECT_TRUE(fields.contains("creation_date"));
    EXPECT_EQ(issue["metadata"]["gameID"], "Tovrik");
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
    Restart();
    // Two pockets of gold at 1.99 each.
    Write("Hello again");
    EXPECT_EQ(valueToDate(), nlohmann::json::array({"n", "3"}));
}

TEST_F(Support, WarningsAndErrorsReachTheDesksLog)
{
    const QelLogger& logger = QelLogger::GetLogger<Support>();
    logger.Info("Only for the game's log");
    logger.Warning("The kettle is cold");
    EngineLog::Warning("A picture is missing");
    logger.Exception("The boiler burst", std::runtime_error("pressure"));
    EngineLog::Write({EngineLogKind::Exception, "Out of coal", "  Stoker.qml:12\n"});
    TakeProblems();
    const std::string log = Journal("support-log");
    EXPECT_THAT(log, Not(HasSubstr("Only for the game's log")));
    EXPECT_THAT(log,
                HasSubstr(R"({"level":"warning","message":"The kettle is cold","tag":"Tovrik.Support"})"));
    EXPECT_THAT(log, HasSubstr(R"("level":"error","message":"A picture is missing","tag":"Engine")"));
    EXPECT_THAT(log, HasSubstr(R"({"level":"error","message":"The boiler burst","tag":"Tovrik.Support"})"));
    EXPECT_THAT(log, HasSubstr(R"("level":"error","message":"Out of coal\nStoker.qml:12","tag":"Engine")"));
}

} // namespace
} // namespace Tovrik
