#include "data/loading/HoldController.h"
#include "runtime/MessageBroker.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

namespace Tovrik {
namespace {

using namespace ::testing;

class Holds : public EngineFixture {
protected:
    Holds()
    {
        barrier.MonitorHolds().Subscribe([this](const std::string& text) { summary = text; }).AddTo(lifetime);
    }

    ~Holds() override { barrier.Dispose(); }

    HoldController barrier;
    std::optional<std::string> summary;
};

TEST_F(Holds, TheBarrierStaysShutForItsMinimumPauseEvenWithNothingHeld)
{
    Advance(0.06);
    EXPECT_FALSE(summary);
    Advance(0.1);
    ASSERT_TRUE(summary);
    EXPECT_THAT(*summary, HasSubstr("[minimum-pause]"));
}

TEST_F(Holds, AHoldPlacedTwiceNeedsOneReleaseAndIsTimedFromTheSecond)
{
    HoldController::Hold("login");
    Advance(1);
    HoldController::Hold("login");
    HoldController::Release("never-held");
    Advance(0.5);
    EXPECT_FALSE(summary);

    HoldController::Release("login");
    Step(2);
    ASSERT_TRUE(summary);
    EXPECT_THAT(*summary, HasSubstr("\t[login] - [0.5"));
    EXPECT_THAT(*summary, Not(HasSubstr("never-held")));
}

TEST_F(Holds, AStepThatReleasesItsHoldAndPlacesTheNextInOneFrameKeepsTheBarrierShut)
{
    HoldController::Hold("dateTimeService");
    Advance(0.5);
    HoldController::Release("dateTimeService");
    HoldController::Hold("data-import");
    Advance(0.5);
    EXPECT_FALSE(summary);

    HoldController::Release("data-import");
    Step(2);
    EXPECT_TRUE(summary);
}

} // namespace
} // namespace Tovrik
