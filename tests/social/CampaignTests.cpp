/*
 * Tests how a player is enrolled in a deep-link campaign and paid for it. A campaign arrives
 * either from the attribution file that InstallThrough writes before the game boots, or from a
 * ConversionDataEvent that Convert publishes into the running game. The tests then read status and
 * gold from the model, also across restarts where the outcome must last.
 */
#include "engine/PackagedResources.h"
#include "model/progression/RankModel.h"
#include "model/social/DeepLinkCampaign.h"
#include "model/social/SocialEvents.h"
#include "runtime/MessageBroker.h"
#include "support/GameFixture.h"

#include <fstream>

namespace Tovrik {
namespace {

/// A player whose install, says the attribution stand-in, came through the link of a campaign.
struct Campaigns : GameFixture {
    void InstallThrough(const std::string& campaign)
    {
        std::ofstream(settings / "attribution-standin.txt") << "campaign_id = " << campaign << "\n";
        PackagedResources::UseOverlay(settings.Path());
    }
    void TearDown() override
    {
        // The game goes down before the overlay that it was started with.
        GameFixture::TearDown();
        PackagedResources::UseOverlay({});
    }

    static const DeepLinkCampaignStatusModel& Status() { return *Model().DeepLinkCampaignStatus; }
    static double Gold() { return Model().Resources->ById("gold")->Value(); }
    static void ReachRank(int rank) { Model().Rank.Set(Resolve<RankCollection>()->Get(rank)); }
    static void Convert(ConversionDataEvent::Value firstLaunch, const std::string& campaign)
    {
        MessageBroker::Default()->Publish(
            ConversionDataEvent{{{"is_first_launch", firstLaunch}, {"campaign_id", campaign}}});
    }

    TemporaryFolder settings;
};

TEST_F(Campaigns, AFirstLaunchCampaignPaysOnceAlsoAcrossRestarts)
{
    // The link's capitals differ from the id in the model, which comes out as "welcome".
    InstallThrough("WELCOME");
    Boot();
    Step(2);
    EXPECT_EQ(Status().Id, "welcome");
    EXPECT_EQ(Status().Status, CampaignStatus::InProgress);
    Restart();
    EXPECT_EQ(Status().Status, CampaignStatus::InProgress);

    std::vector<DeepLinkCampaignCompletedEvent> completed;
    const Subscription watch = MessageBroker::Default()->Receive<DeepLinkCampaignCompletedEvent>().Subscribe(
        [&](const DeepLinkCampaignCompletedEvent& event) { completed.push_back(event); });
    const double before = Gold();
    ReachRank(3);
    Advance(8);
    EXPECT_EQ(Gold(), before + 50);
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0].Id, "welcome");
    EXPECT_EQ(Status().Status, CampaignStatus::Complete);

    // The attribution file still names the campaign at both starts, so this shows that a completed
    // one is neither reopened nor paid again.
    for (int start = 0; start < 2; ++start) {
        Restart();
        Step(2);
        Advance(3);
        EXPECT_EQ(Gold(), before + 50);
        EXPECT_EQ(Status().Status, CampaignStatus::Complete);
    }
}

TEST_F(Campaigns, OnlyAFirstLaunchThatNamesACampaignOfTheBalanceEnrols)
{
    Boot();
    Step(2);
    EXPECT_EQ(Status().Status, CampaignStatus::None); // The install came from no campaign.
    // Text that reads True is not the boolean true, so it does not count as a first launch.
    Convert(std::string("True"), "welcome");
    Convert(true, "no-such-campaign");
    Convert(true, "");
    EXPECT_EQ(Status().Status, CampaignStatus::None);
    Convert(true, "Welcome");
    EXPECT_EQ(Status().Id, "welcome");
    // A player who is enrolled keeps that campaign when another is named.
    Convert(true, "other");
    EXPECT_EQ(Status().Id, "welcome");
    EXPECT_EQ(Status().Status, CampaignStatus::InProgress);
}

TEST_F(Campaigns, AnEstablishedPlayerIsNotEnrolled)
{
    Boot();
    // Eleven saves are enough for the player to count as established, even though the event below
    // still says first launch.
    for (int save = 0; save < 11; ++save)
        Save(SaveLocation::Local);
    Restart();
    Convert(true, "welcome");
    EXPECT_EQ(Status().Status, CampaignStatus::None);
}

} // namespace
} // namespace Tovrik
