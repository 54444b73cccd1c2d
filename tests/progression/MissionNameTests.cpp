#include "engine/PackagedResources.h"
#include "model/progression/MissionModel.h"
#include "support/GameFixture.h"
#include "ui/localization/LocalizationService.h"

#include <sstream>

namespace Tovrik {
namespace {

class MissionNames : public GameFixture {
protected:
    /// The English table as the version before served it: without the texts of a goal's further missions, nor
    /// the words that a goal is told in since.
    static std::string TableOfTheVersionBefore()
    {
        std::istringstream packaged(PackagedResources::LoadText("Data/Localization/English").value());
        std::string table;
        for (std::string line; std::getline(packaged, line);)
            if (!line.starts_with("mission.resourcequantity.farmer.2.") &&
                !line.starts_with("mission.resourcequantity.farmer.3.") &&
                !line.starts_with("conditionmodel.times.") && !line.starts_with("conditionmodel.card.") &&
                !line.starts_with("resource.farmer.plural="))
                table += line + '\n';
        return table + "resource.farmer.plural = Growers\n";
    }
};

// The rank's first and third missions both ask for gardeners, and the third has texts of its own, which a
// shared server still on the version before does not serve: the game's own words stand in for those it lacks,
// and for them alone.
TEST_F(MissionNames, TextsThatTheServedTableLacksAreTheGamesOwnAndTheRestAreServed)
{
    Boot();
    Model().Flags.Set("FTUE_ShowMissions", 1);
    WaitFor("M01C");
    ASSERT_EQ(Model().Missions->Get("M01C")->Token, "resourcequantity.farmer.2");
    EXPECT_EQ(TextOf("M01C/txt_MissionName"), "Own More Gardeners");

    LocalizationService::Instance()->SetDownloadedLanguage(DeviceLanguage::English,
                                                           TableOfTheVersionBefore());
    Advance(0.5);
    EXPECT_EQ(TextOf("M01A/txt_MissionName"), "Own Gardeners");
    EXPECT_EQ(TextOf("M01C/txt_MissionName"), "Own More Gardeners");
    EXPECT_EQ(Translate("conditionmodel.times.twice"), "twice");
    EXPECT_EQ(Translate("resource.farmer.plural"), "Growers") << "what the table serves is what shows";
    Tap("M01C/btn_Info");
    Advance(0.5);
    EXPECT_TRUE(IsShown("MissionClaimConfirmation/\"Own More Gardeners\""));
    EXPECT_THAT(TakeProblems(), testing::IsEmpty()) << "no text is missing";
}

} // namespace
} // namespace Tovrik
