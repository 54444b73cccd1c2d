#include "engine/widgets/Button.h"
#include "engine/widgets/Graphic.h"
#include "model/progression/RankModel.h"
#include "model/progression/StatisticModel.h"
#include "model/progression/StatisticNames.h"
#include "support/GameFixture.h"

namespace Tovrik {
namespace {

struct Hints : GameFixture {
    static void ReachRank(int rank) { Model().Rank.Set(Resolve<RankCollection>()->Get(rank)); }
};

// The generators' arrow waits out three idle seconds a rank, and leaves the player alone from the third rank
// on.
TEST_F(Hints, TheGeneratorArrowWaitsLongerAtEachRankAndStopsAtTheThird)
{
    Boot();
    for (const auto& [rank, seconds] : {std::pair{1, 3.0}, {2, 6.0}, {3, 0.0}}) {
        SCOPED_TRACE(rank);
        ReachRank(rank);
        Restart();
        Tap("farmer/btn_Run");
        if (seconds == 0) {
            Advance(20);
            EXPECT_FALSE(IsShown("img_IdleHintArrow"));
            continue;
        }
        Advance(seconds - 0.5);
        EXPECT_FALSE(IsShown("img_IdleHintArrow"));
        Advance(1);
        EXPECT_TRUE(IsShown("img_IdleHintArrow"));
    }
}

// Once every mission is claimed, the rank-up arrow comes at the button from its left end: from below it would
// cover the words of the tip under the bar. Being the stronger hint, it sends the generators' arrow away.
TEST_F(Hints, TheRankUpArrowMeetsTheButtonFromTheSideAndOutranksTheGenerators)
{
    Boot();
    Advance(4);
    ASSERT_TRUE(IsShown("img_IdleHintArrow"));

    Model()
        .Stats->At(StatisticNames::RANK_MISSIONS_CLAIMED)
        ->Set(Resolve<RankCollection>()->Get(2)->Missions);
    Advance(1);
    ASSERT_TRUE(probe->Find("btn_RankUp")->Require<Button>()->Interactable());
    Advance(6.5);
    ASSERT_TRUE(IsShown("img_HintArrow"));

    const Handle<SceneObject> arrow = probe->Find("img_HintArrow");
    const Rect button = probe->Find("btn_RankUp")->WorldRect();
    EXPECT_NEAR(arrow->Position().X, button.Left(), 1);
    EXPECT_NEAR(arrow->Position().Y, button.Center().Y, 1);
    EXPECT_EQ(arrow->Rotation(), -90) << "the arrow, drawn pointing up, turns to point right";
    Advance(1);
    EXPECT_EQ(probe->Find("img_IdleHintArrow")->Require<Graphic>()->Alpha(), 0);
}

// A finished mission's arrow comes down at its Claim button from above. From below it lay over the totals on
// the industry tabs, which rise to the foot of the header with the panel.
TEST_F(Hints, TheArrowOfAFinishedMissionHidesNothingOfTheRaisedIndustryPanel)
{
    Boot();
    Model().Resources->ById("farmer")->Set(3);
    Advance(1);
    ASSERT_TRUE(IsShown("M01A/btn_Claim"));
    Advance(6.5);
    ASSERT_TRUE(IsShown("img_HintArrow"));

    const Handle<SceneObject> arrow = probe->Find("img_HintArrow");
    const Rect button = probe->Find("M01A/btn_Claim")->WorldRect();
    EXPECT_NEAR(arrow->Position().X, button.Center().X, 1);
    EXPECT_NEAR(arrow->Position().Y, button.Top(), 1);
    EXPECT_EQ(arrow->Rotation(), 180) << "the arrow, drawn pointing up, turns to point down";
    EXPECT_GE(arrow->WorldRect().Bottom(), probe->Find("MainScreen/header")->WorldRect().Bottom());
}

// The gardener's hand shows while she waits for a tap, and gives way to any arrow, so that one thing at a
// time points at her: the low-goods arrow, which comes down at her tool rather than her face, and an idle
// player's.
TEST_F(Hints, TheGardenersHandGivesWayToEveryArrow)
{
    Boot();
    ReachRank(2);
    Restart();
    Model().Resources->ById("turnip")->Set(0);
    Advance(0.5);
    ASSERT_TRUE(IsShown("resourceArrow"));
    EXPECT_FALSE(IsShown("farmer/img_TapHint"));
    const Rect portrait = probe->Find("farmer/btn_Run")->WorldRect();
    const Vector2 tip = probe->Find("resourceArrow")->WorldRect().Center();
    EXPECT_TRUE(portrait.Contains(tip));
    EXPECT_GT(tip.X, portrait.Center().X + portrait.Width / 4) << "right of her face";

    Model().Resources->ById("turnip")->Set(20);
    Tap("farmer/btn_Run");
    Advance(3);
    ASSERT_FALSE(IsShown("resourceArrow"));
    ASSERT_FALSE(IsShown("img_IdleHintArrow"));
    EXPECT_TRUE(IsShown("farmer/img_TapHint"));
    Advance(4);
    ASSERT_TRUE(IsShown("img_IdleHintArrow"));
    EXPECT_FALSE(IsShown("farmer/img_TapHint"));
}

} // namespace
} // namespace Tovrik
