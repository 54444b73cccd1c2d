#include "model/BalanceModel.h"
#include "model/economy/ResourceOnHand.h"
#include "support/TestGame.h"
#include "support/UiFixture.h"
#include "ui/navigation/SmallModals.h"

namespace Tovrik {
namespace {

class TimeWarpSummary : public UiFixture {
protected:
    TestGame game{container};
};

TEST_F(TimeWarpSummary, CountsWhatThePrimaryGeneratorsMadeMeanwhile)
{
    AddStrings("experiment.warp.name = Short Warp");
    game.Game->Resources->ById(game.Balance->MiscBalance.PrimaryGeneratorId)->Set(250);
    Open<TimeHackRewardModal>()->Wire("warp", "", 3600);
    Settle();
    EXPECT_EQ(TextOf("txt_TitlePurchased"), "Short Warp complete!");
    EXPECT_EQ(TextOf("txt_ComradesEarned"), "900,000");
    Tap("btn_Continue");
    Settle();
    EXPECT_FALSE(navigation->ModalOpen());
}

} // namespace
} // namespace Tovrik
