#include "engine/widgets/Label.h"
#include "model/economy/IndustryModel.h"
#include "model/economy/TradeModel.h"
#include "model/progression/RankCommands.h"
#include "model/progression/RankModel.h"
#include "model/rewards/RewardEvents.h"
#include "progression/views/RankUpDialogs.h"
#include "runtime/MessageBroker.h"
#include "support/GameFixture.h"
#include "ui/navigation/INavigationService.h"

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

TEST_F(RankUpInGame, AJapaneseTitleShrinksOntoOneLineRatherThanBreakBeforeItsLastSyllable)
{
    options.Engine.Language = SystemLanguage::Japanese;
    Boot();
    Resolve<INavigationService>()->CreateModal<RankUpConfirmView>();
    Advance(0.6);
    const auto title = probe->Find("RankUpConfirmationModal/txt_Header")->Require<Label>();
    EXPECT_EQ(title->Text(), "昇進の準備はいいですか？");
    EXPECT_EQ(title->LineCount(), 1);
    EXPECT_FALSE(title->Overflows());
}

} // namespace
} // namespace Tovrik
