#include "model/economy/IndustryModel.h"
#include "model/economy/TradeModel.h"
#include "model/progression/RankCommands.h"
#include "model/progression/RankModel.h"
#include "model/rewards/RewardEvents.h"
#include "runtime/MessageBroker.h"
#include "support/GameFixture.h"

namespace Tovrik {
namespace {

class RankUpInGame : public GameFixture {};

TEST_F(RankUpInGame, TheCapsuleComesBeforeTheResetAndTheBackendAndTheSaveLearnTheRank)
{
    Boot();
    Model().Resources->ById("turnip")->Set(500);
    Model().TradeCollection->At(0)->CurrentLevel = 3;
    Model().Industries->Get("fishery")->UnlockedState.Set(UnlockState::Unlocked);
    double turnipsAtTheCapsule = 0;
    const auto listening = MessageBroker::Default()->Receive<GachaOpenedEvent>().Subscribe(
        [&] { turnipsAtTheCapsule = Model().Resources->ById("turnip")->Value(); });

    Send(PrestigeCommand{true});
    Advance(1);
    EXPECT_GE(turnipsAtTheCapsule, 500);
    EXPECT_EQ(Operator().Players().at(0).Rank, 2);

    Restart();
    EXPECT_EQ(Model().Rank.Value()->Rank, 2);
    EXPECT_LT(Model().Resources->ById("turnip")->Value(), 500);
    EXPECT_EQ(Model().TradeCollection->At(0)->CurrentLevel, 0);
    EXPECT_EQ(Model().Industries->Get("fishery")->UnlockedState.Value(), UnlockState::Unlocked);
}

} // namespace
} // namespace Tovrik
