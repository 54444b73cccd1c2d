#include "core/ReplayBroker.h"

#include <deque>
#include <gmock/gmock.h>

namespace Tovrik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ReplayBrokerTest : public testing::Test {
protected:
    std::vector<int>& Listen()
    {
        std::vector<int>& seen = heard.emplace_back();
        broker.Receive<int>().Subscribe([&seen](int event) { seen.push_back(event); }).AddTo(lifetime);
        return seen;
    }

    ReplayBroker broker;
    std::deque<std::vector<int>> heard;
    Lifetime lifetime;
};

TEST_F(ReplayBrokerTest, ALateSubscriberGetsTheLastEventOfItsTypeAtOnce)
{
    const auto& early = Listen();
    broker.Publish(1);
    broker.Publish(2);
    broker.Publish(9.5);
    const auto& late = Listen();
    EXPECT_THAT(late, ElementsAre(2));

    broker.Publish(3);
    EXPECT_THAT(early, ElementsAre(1, 2, 3));
    EXPECT_THAT(late, ElementsAre(2, 3));
}

TEST_F(ReplayBrokerTest, ResetForgetsEventsAndSubscribersEvenDuringADelivery)
{
    broker.Receive<int>().Subscribe([this] { broker.Reset(); }).AddTo(lifetime);
    const auto& before = Listen();
    broker.Publish(1);

    const auto& after = Listen();
    EXPECT_THAT(after, IsEmpty());
    broker.Publish(2);
    EXPECT_THAT(before, ElementsAre(1));
    EXPECT_THAT(after, ElementsAre(2));
}

TEST_F(ReplayBrokerTest, ADisposedBrokerDropsEventsAndRefusesSubscribers)
{
    const auto& seen = Listen();
    broker.Dispose();
    broker.Publish(1);
    EXPECT_THAT(seen, IsEmpty());
    EXPECT_THROW(broker.Receive<int>(), std::logic_error);
}

} // namespace
} // namespace Tovrik
