/*
 * Drives the shared tween clock by hand through Tweens::Advance, so expected values follow from
 * the steps passed in. The fixture owns the floats being moved, the string that callbacks write to
 * and the lifetime the tweens are tied to. Tests mostly compare x after each step with values
 * worked out for linear easing, and read the order of callbacks from the letters collected.
 */
#include <gmock/gmock.h>

#include "engine/Tween.h"
#include "runtime/Errors.h"
#include "runtime/Subscription.h"

namespace Tovrik {
namespace {

class TweenTest : public testing::Test {
protected:
    // The tween keeps a reference to value, so value must outlive it.
    Tween Move(float& value, float end, float seconds)
    {
        return Tweens::To(
                   lifetime, [&value] { return value; }, [&value](float next) { value = next; }, end, seconds)
            .SetEase(Ease::Linear);
    }

    std::function<void()> Mark(char letter)
    {
        return [this, letter] { marks += letter; };
    }

    /// `x` after each of these steps.
    std::vector<float> Trace(std::initializer_list<double> steps)
    {
        std::vector<float> values;
        for (const double step : steps) {
            Tweens::Advance(step);
            values.push_back(x);
        }
        return values;
    }

    static auto Are(const std::vector<float>& values)
    {
        return testing::Pointwise(testing::FloatNear(1e-4f), values);
    }

    float x = 0;
    float y = 0;
    std::string marks;
    Lifetime lifetime;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactly)
{
    const Tween tween = Move(x, 0.3f, 1).SetDelay(1).OnComplete(Mark('c'));
    Tweens::Advance(0.5);
    x = 0.1f;
    // The start is read when the delay ends, so halfway from 0.1 to 0.3 gives 0.2. The last step
    // stops 0.00001 s short of the end, yet counts as finished.
    EXPECT_THAT(Trace({1, 0.49999}), Are({0.2f, 0.3f}));
    EXPECT_EQ(x, 0.3f);
    EXPECT_EQ(marks, "c");
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, LoopsSpeedsAndTimeScales)
{
    Move(x, 10, 1).SetLoops(4, LoopType::Yoyo);
    // At 1.25 s the second loop is running back, hence 7.5. The fourth loop also runs back, so the
    // end is 0.
    EXPECT_THAT(Trace({0.5, 0.75, 1, 9}), Are({5, 7.5, 2.5, 0}));
    // Based on speed, the 20 means units per second: 10 units take 0.5 s.
    Move(x, 10, 20).SetSpeedBased();
    EXPECT_THAT(Trace({0.25, 0.25}), Are({5, 10}));
    Move(x, 10, 1).SetRelative().SetTimeScale(10);
    EXPECT_THAT(Trace({0.05, 0.05}), Are({15, 20}));
    Move(x, 1, 0).SetLoops(Tween::FOREVER);
    EXPECT_THAT(Trace({0}), Are({1}));
}

TEST_F(TweenTest, ASequenceKeepsItsOrderHoweverLongTheFrame)
{
    for (const double frame : {0.125, 100.0}) {
        x = y = 0;
        marks.clear();
        Sequence sequence(lifetime);
        sequence.AppendCallback(Mark('a')).Append(Move(x, 1, 1).OnComplete(Mark('b'))).Join(Move(y, 4, 2));
        // The joined y tween lasts until 2 s, so the interval ends at 3 s, where 'd' falls, and
        // the last move ends at 4 s.
        sequence.AppendInterval(1).AppendCallback(Mark('d')).Append(Move(x, 2, 1).SetRelative());
        sequence.InsertCallback(2.5f, Mark('c')).OnComplete(Mark('e'));
        EXPECT_EQ(sequence.Duration(), 4);
        while (sequence.IsActive())
            Tweens::Advance(frame);
        EXPECT_EQ(marks, "abcde");
        EXPECT_EQ(x, 3);
        EXPECT_EQ(y, 4);
    }
}

TEST_F(TweenTest, AnEndlessRelativeSequenceRewindsAndRestarts)
{
    x = 100;
    Sequence bounce(lifetime);
    bounce.Append(Move(x, 8, 0.5f)).AppendCallback(Mark('t')).Append(Move(x, -8, 0.5f));
    bounce.SetRelative().SetLoops(Tween::FOREVER).Pause();
    EXPECT_THAT(Trace({0.25}), Are({100}));
    bounce.Restart();
    // The times reached are 0.25, 0.75, 1.125 and 2.625 s. The last step crosses both 1.5 s and
    // 2.5 s, so it alone adds two marks.
    EXPECT_THAT(Trace({0.25, 0.5, 0.375, 1.5}), Are({104, 104, 102, 106}));
    EXPECT_EQ(marks, "ttt");
    bounce.Rewind();
    EXPECT_THAT(Trace({0.25}), Are({100}));
}

TEST_F(TweenTest, CompletingRunsWhatIsLeftOnceEvenFromACallback)
{
    Sequence sequence(lifetime);
    sequence.AppendCallback([&] { sequence.Complete(); }).Append(Move(x, 5, 1)).AppendCallback(Mark('a'));
    // Without auto kill the sequence outlives its end, so the second Complete meets a live
    // sequence and must add no marks.
    sequence.SetAutoKill(false).OnComplete(Mark('b'));
    EXPECT_THAT(Trace({0.1, 0.1}), Are({5, 5}));
    sequence.Complete();
    EXPECT_EQ(marks, "ab");
}

TEST_F(TweenTest, NothingIsCalledAfterAKillOrTheEndOfTheLifetime)
{
    const auto held = std::make_shared<int>();
    Move(x, 1, 1).SetTarget(&x).OnComplete([held] { FAIL(); });
    Tweens::Kill(&x);
    Sequence(lifetime)
        .AppendCallback([this] { lifetime.Clear(); })
        .AppendCallback(Mark('a'))
        .OnComplete(Mark('b'));
    Move(y, 1, 1);

    Tweens::Advance(2);
    EXPECT_EQ(x + y, 0);
    EXPECT_EQ(marks, "");
    // A count of one shows that the killed tween's callback has been destroyed along with its
    // copy.
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(TweenTest, OneThatThrowsIsReportedOnceAndHoldsNobodyUp)
{
    const auto previous = SetUnhandledErrorHandler([this](const std::exception_ptr&) { marks += '!'; });
    Move(y, 1, 1).OnUpdate([] { throw std::runtime_error("broken"); });
    Move(x, 1, 1);
    EXPECT_THAT(Trace({0.5, 0.5}), Are({0.5, 1}));
    EXPECT_EQ(marks, "!");
    // The handler captures this test object, so it must not stay installed after the test.
    SetUnhandledErrorHandler(previous);
}

TEST(Ease, NamesAndCurvesBelongTogether)
{
    EXPECT_EQ(ParseEase("InOutBounce"), Ease::InOutBounce);
    EXPECT_EQ(ParseEase("Wobbly"), std::nullopt);
    EXPECT_FLOAT_EQ(EaseValue(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(EaseValue(Ease::InQuint, 0.5f), 0.03125f);
    EXPECT_GT(EaseValue(Ease::OutBack, 0.7f), 1);
}

} // namespace
} // namespace Tovrik
