/*
 * Checks that tweens on scene objects leave exact values behind and survive the loss of an object,
 * by advancing time by hand.
 */
#include "engine/ObjectTweens.h"
#include "engine/SceneObject.h"
#include "support/EngineFixture.h"

namespace Tovrik {
namespace {

class ObjectTweenTest : public EngineFixture {
protected:
    Handle<SceneObject> box = SceneObject::Create("box");
};

TEST_F(ObjectTweenTest, PunchesAndShakesEndWhereTheyBegan)
{
    box->SetScale(2);
    box->SetRotation(10);
    TweenPunchScale(box, {0.5f, 0.5f}, 1, 0, 0);
    TweenShakePosition(box, {20, 20}, 1, 15, 10);
    TweenShakeRotation(box, 30, 1, 10, 10);

    Advance(0.5);
    // Halfway through, the punch adds its full 0.5 to the scale of 2.
    EXPECT_NEAR(box->Scale().X, 2.5f, 0.01f);
    EXPECT_NE(box->Displacement(), Vector2());
    EXPECT_NE(box->Rotation(), 10);

    Advance(0.6);
    // At 1.1 of 1 second all have ended, so the comparison is exact.
    EXPECT_EQ(box->Scale(), (Vector2{2, 2}));
    EXPECT_EQ(box->Displacement(), Vector2());
    EXPECT_EQ(box->Rotation(), 10);
}

TEST_F(ObjectTweenTest, ASequenceGoesOnWhenOneOfItsObjectsIsDestroyed)
{
    const Handle<SceneObject> other = SceneObject::Create("other");
    Sequence(lifetime)
        .Append(TweenScale(box, 3, 1))
        .Append(TweenFade(box, 0, 1))
        .Join(TweenAnchoredY(other, 40, 1));
    Advance(0.5);
    box->DestroyNow();
    // More than the 1.5 seconds left. The joined move has to run although the fade beside it has
    // lost its object.
    Advance(2);
    EXPECT_FLOAT_EQ(other->AnchoredPosition().Y, 40);
}

} // namespace
} // namespace Tovrik
