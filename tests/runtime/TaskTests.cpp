/*
 * Tests coroutine tasks, their cancellation and WhenAll by driving them by hand. Completion
 * sources and subjects decide when an awaited thing finishes, RunFrames passes the waits for a
 * next frame, and a Lifetime ends a task from outside. A shared counter shows two things at once:
 * how often a coroutine was resumed and, by its use count, whether the coroutine's frame still
 * exists.
 */
#include "runtime/Recorder.h"
#include "runtime/Subject.h"
#include "runtime/Task.h"

#include <gmock/gmock.h>

namespace Tovrik {
namespace {

Task<int> Doubled(Task<int> input)
{
    co_await Scheduler::NextFrame();
    co_return 2 * co_await input;
}

// The stream and the counter are taken by value, so the coroutine's frame holds its own share of
// the counter until it is destroyed. The loop has no exit of its own.
Task<> CountSignals(Observable<Unit> signal, std::shared_ptr<int> count, Callback<void()> afterEach)
{
    for (;;) {
        co_await signal;
        ++*count;
        afterEach();
    }
}

Task<> Await(Task<> task)
{
    co_await task;
}

TEST(Task, PassesResultsAndErrorsUpItsChain)
{
    const CompletionSource<int> good, bad;
    const auto result = Doubled(Doubled(good.GetTask()));
    const auto failure = Doubled(bad.GetTask());
    const auto immediate = Doubled(Task<int>::FromResult(4));
    // One frame is enough for both nested calls, since each has already started and waits for it.
    // The 3 then becomes 6 and 12 without another frame.
    RunFrames(1, 0);
    EXPECT_FALSE(result.IsDone());

    good.SetResult(3);
    // A second result is refused, and the first one stays.
    EXPECT_FALSE(good.SetResult(9));
    bad.SetError(Failure("refused"));

    EXPECT_EQ(result.Result(), 12);
    EXPECT_EQ(immediate.Result(), 8);
    EXPECT_EQ(Recorder(failure.AsObservable()).Error, "refused");
}

TEST(Task, EndsWithItsLifetimeTogetherWithWhatItAwaits)
{
    const UnhandledErrors errors;
    const Subject<> signal;
    const auto count = std::make_shared<int>();
    Lifetime owner;
    Await(CountSignals(signal, count, [] {})).AddTo(owner);

    signal.OnNext();
    owner.Clear();
    signal.OnNext();

    EXPECT_EQ(*count, 1);
    EXPECT_EQ(count.use_count(), 1) << "the coroutine's frame is freed";
    EXPECT_THAT(errors.Messages, testing::IsEmpty());
}

TEST(Task, MayEndItsOwnLifetime)
{
    const Subject<> signal;
    const auto count = std::make_shared<int>();
    auto owner = std::make_unique<Lifetime>();
    // The callback destroys the lifetime while the coroutine is still inside its loop, so it must
    // end there instead of waiting again. The second signal finds nobody to count it.
    Await(CountSignals(signal, count, [&] { owner.reset(); })).AddTo(*owner);

    signal.OnNext();
    signal.OnNext();

    EXPECT_EQ(*count, 1);
    EXPECT_EQ(count.use_count(), 1);
}

TEST(Task, AFailureThatNobodyAwaitsIsReportedButACancellationIsNot)
{
    const UnhandledErrors errors;
    const CompletionSource<> failing, cancelled;
    Lifetime owner;
    Await(failing.GetTask()).AddTo(owner);
    Await(cancelled.GetTask()).AddTo(owner);

    failing.SetError(Failure("lost"));
    cancelled.Cancel();

    EXPECT_THAT(errors.Messages, testing::ElementsAre("lost"));
}

TEST(Task, WhenAllWaitsForEveryTaskEvenAfterAFailure)
{
    const CompletionSource<> first, second;
    const auto all = WhenAll({first.GetTask(), second.GetTask()});
    const auto values = WhenAll<int>({Task<int>::FromResult(1), Doubled(Task<int>::FromResult(1))});

    first.SetError(Failure("first"));
    EXPECT_FALSE(all.IsDone());
    second.SetResult();
    // The frame is for the Doubled in `values`; `all` does not need it.
    RunFrames(1, 0);

    EXPECT_EQ(Recorder(all.AsObservable()).Error, "first");
    EXPECT_THAT(values.Result(), testing::ElementsAre(1, 2));
}

TEST(CancellationToken, TellsEarlyAndLateListeners)
{
    const CancellationSource source;
    const Recorder early(source.Token().Cancelled());
    EXPECT_FALSE(source.Token().IsCancellationRequested());

    source.Cancel();

    EXPECT_EQ(early.Values.size(), 1u);
    // A listener that subscribes after the cancellation is still told of it.
    EXPECT_EQ(Recorder(source.Token().Cancelled()).Values.size(), 1u);
    EXPECT_THROW(source.Token().ThrowIfCancellationRequested(), CancelledError);
    EXPECT_FALSE(CancellationToken().IsCancellationRequested());
}

} // namespace
} // namespace Tovrik
