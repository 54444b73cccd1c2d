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

    /// How strongly the target is drawn: 0 while hidden, or the product of the opacities of it and its
    /// parents with the alpha of the colour and tint that its item is drawn in.
    float Drawn(std::string_view target) const
    {
        const std::vector<Handle<SceneObject>> found = probe->FindAll(target);
        if (found.empty())
            return 0;
        float alpha = 1;
        if (const Handle<Graphic> graphic = found.front()->Get<Graphic>())
            alpha = graphic->GetColor().A * graphic->Tint().A;
        for (const SceneObject* object = found.front().Get(); object; object = object->Parent().Get())
            alpha *= object->GroupAlpha();
        return alpha;
    }
};

// The generators' arrow waits out three idle seconds a rank, and leaves the player alone from the third rank
// on. The turnips are enough that the low-goods arrow keeps away.
TEST_F(Hints, TheGeneratorArrowWaitsLongerAtEachRankAndStopsAtTheThird)
{
    Boot();
    for (const auto& [rank, seconds] : {std::pair{1, 3.0}, {2, 6.0}, {3, 0.0}}) {
        SCOPED_TRACE(rank);
        ReachRank(rank);
        Restart();
        Model().Resources->ById("turnip")->Set(20);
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
    Model().Resources->ById("turnip")->Set(20);
    Advance(4);
    ASSERT_EQ(Drawn("img_IdleHintArrow"), 1);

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
    EXPECT_EQ(Drawn("img_HintArrow"), 1);
    Advance(1);
    EXPECT_EQ(Drawn("img_IdleHintArrow"), 0);
}

// One arrow at a time: the low-goods arrow, which shows at once, keeps an idle player's arrow off the
// gardener, whose count stands still meanwhile; and it gives way to the rank-up arrow as that one does.
TEST_F(Hints, TheLowGoodsArrowSendsTheIdleArrowAwayAndGivesWayToTheRankUpArrow)
{
    Boot();
    Tap("farmer/btn_Run");
    Model().Resources->ById("turnip")->Set(0);
    Advance(5);
    ASSERT_EQ(Drawn("resourceArrow"), 1);
    EXPECT_EQ(Drawn("img_IdleHintArrow"), 0);

    Model().Resources->ById("turnip")->Set(20);
    Advance(0.5);
    EXPECT_EQ(Drawn("resourceArrow"), 0);
    EXPECT_EQ(Drawn("img_IdleHintArrow"), 0) << "the count stood still while the low-goods arrow showed";
    Advance(3);
    EXPECT_EQ(Drawn("img_IdleHintArrow"), 1);

    Model().Resources->ById("turnip")->Set(0);
    Advance(1);
    EXPECT_EQ(Drawn("resourceArrow"), 1);
    EXPECT_EQ(Drawn("img_IdleHintArrow"), 0) << "it fades as soon as the low-goods arrow shows";

    Model()
        .Stats->At(StatisticNames::RANK_MISSIONS_CLAIMED)
        ->Set(Resolve<RankCollection>()->Get(2)->Missions);
    Advance(7.5);
    ASSERT_EQ(Drawn("img_HintArrow"), 1);
    EXPECT_EQ(Drawn("resourceArrow"), 0);
    EXPECT_EQ(Drawn("img_IdleHintArrow"), 0);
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
