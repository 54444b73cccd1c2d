/*
 * Pins down the rules of the reactive streams: the order and number of deliveries, what ends a
 * subscription, and what happens when a handler throws, publishes or destroys its source. Tests
 * push values by hand and compare them with what a Recorder or a plain handler noted. Timed
 * streams advance through RunFrames, which sets both the number of frames and their length, so
 * their results can be traced frame by frame. The broker and the reactive containers are checked
 * in the same way through the streams they expose.
 */
#include "runtime/Combine.h"
#include "runtime/MessageBroker.h"
#include "runtime/ReactiveCollection.h"
#include "runtime/ReactiveDictionary.h"
#include "runtime/ReactiveProperty.h"
#include "runtime/Recorder.h"

#include <gmock/gmock.h>

namespace Tovrik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Sends its values and its end during Subscribe, afresh for each subscriber. The values are
// captured by copy because the stream outlives this call.
Observable<int> Numbers(std::vector<int> values)
{
    return Observable<int>::Create([values](const Observer<int>& observer) {
        for (const int value : values)
            observer.OnNext(value);
        observer.OnCompleted();
    });
}

TEST(Subject, SurvivesSubscribingDisposingAndPublishingDuringADelivery)
{
    Subject<int> subject;
    std::vector<std::string> heard;
    Subscription first, second, late;
    first = subject.Subscribe([&](int value) {
        heard.push_back(Format("first {0}", value));
        first.Dispose();
        second.Dispose();
        // The new subscriber misses the 1 still being delivered but hears the nested 2. The second
        // subscriber was disposed before its turn, so it hears neither.
        late = subject.Subscribe([&](int next) { heard.push_back(Format("late {0}", next)); });
        subject.OnNext(value + 1);
    });
    second = subject.Subscribe([&] { heard.emplace_back("second"); });

    subject.OnNext(1);

    EXPECT_THAT(heard, ElementsAre("first 1", "late 2"));
}

TEST(Subject, MayBeDestroyedWithItsOwnerByASubscriber)
{
    struct Owner {
        Subject<> Signal;
        ReactiveProperty<int> Value;
        Lifetime Subscriptions;
    };
    for (const bool byProperty : {false, true}) {
        auto owner = std::make_unique<Owner>();
        // Changes must not hand over the current value here, or the first subscription below would
        // destroy the owner before the second is made.
        const auto stream = WhenAny(owner->Signal, owner->Value.Changes());
        // The handler destroys the lifetime that holds its own subscription, so delivery must
        // survive the loss of both the source and the running subscription.
        stream.Subscribe([&] { owner.reset(); }).AddTo(owner->Subscriptions);
        stream.Subscribe([] { ADD_FAILURE() << "called after its owner was gone"; })
            .AddTo(owner->Subscriptions);

        byProperty ? owner->Value.Set(1) : owner->Signal.OnNext();

        EXPECT_FALSE(owner);
    }
}

TEST(Subject, ThrowsAtTheSenderWhatNobodyHandles)
{
    Subject<int> subject;
    // Passes through an operator, to show that the exception crosses it on the way back to the
    // sender.
    const auto subscription = subject.Select([](int value) { return value; }).Subscribe([](int value) {
        if (value == 1)
            throw std::runtime_error("handler");
    });

    EXPECT_THROW(subject.OnNext(1), std::runtime_error);
    EXPECT_TRUE(subscription.IsActive());
    // A throwing handler leaves the subscription active, but an error ends it. With no error
    // handler given, the error too is thrown at the sender.
    EXPECT_THROW(subject.OnError(Failure("stream")), std::runtime_error);
    EXPECT_FALSE(subscription.IsActive());
}

TEST(ReplaySubject, HandsItsLastValuesAndItsEndToLateSubscribers)
{
    // Room for two values, so of 1, 2 and 3 the first is dropped.
    ReplaySubject<int> subject(2);
    for (const int value : {1, 2, 3})
        subject.OnNext(value);
    subject.OnCompleted();

    const Recorder late(subject);

    EXPECT_THAT(late.Values, ElementsAre(2, 3));
    EXPECT_TRUE(late.Completed);
}

TEST(ReactiveProperty, NotifiesOfChangesOnlyUnlessForced)
{
    ReactiveProperty<int> property(1);
    const Recorder heard(property);

    // Equal to the current value, so nobody is told. The forced 2 is heard although nothing
    // changed, and the silent 3 is stored without being heard.
    property.Set(1);
    property.Set(2);
    property.SetAndForceNotify(2);
    property.SetSilently(3);

    EXPECT_THAT(heard.Values, ElementsAre(1, 2, 2));
    EXPECT_EQ(property.Value(), 3);
}

TEST(ReactiveProperty, KeepsTheOrderOfChangesMadeByASubscriber)
{
    ReactiveProperty<int> amount;
    // Sets 10 while 25 is still being delivered. The label, subscribed later, must hear 25 before
    // 10, or it would end up showing the outdated 25.
    const auto capAtTen = amount.Subscribe([&](int value) { amount.Set(std::min(value, 10)); });
    const Recorder label(amount);

    amount.Set(25);

    EXPECT_THAT(label.Values, ElementsAre(0, 25, 10));
}

TEST(DerivedProperty, FollowsItsStreamWhileItLives)
{
    ReactiveProperty<int> source(2);
    {
        const DerivedProperty doubled(source.Select([](int value) { return value * 2; }));
        source.Set(4);
        EXPECT_EQ(doubled.Value(), 8);
    }
    EXPECT_FALSE(source.HasObservers());
}

TEST(Observable, EndingInsideSubscribeReleasesTheSource)
{
    ReactiveProperty<int> property(5);
    int endings = 0;

    // The property sends its value during Subscribe, so First ends the stream before the handle
    // has been returned. The source must still be released, and the ending must run once.
    const Recorder first(property.Finally([&] { ++endings; }).First());

    EXPECT_THAT(first.Values, ElementsAre(5));
    EXPECT_FALSE(first.Handle.IsActive());
    EXPECT_FALSE(property.HasObservers());
    EXPECT_EQ(endings, 1);
}

TEST(Observable, TakeCountsValuesThatItsOwnHandlerPublishes)
{
    Subject<> subject;
    int calls = 0;
    const auto once = subject.Take(1).Subscribe([&] {
        ++calls;
        // The value has to be counted before it is handed on; otherwise this nested call would
        // reach the handler again without end.
        subject.OnNext();
    });
    subject.OnNext();
    EXPECT_EQ(calls, 1);
}

TEST(Observable, OperatorsGiveEachSubscriberItsOwnRun)
{
    const auto source = Numbers({1, 2, 2, 5, 3});
    const auto small = [](int value) { return value < 3; };
    // TakeWhile leaves out the value that fails its test, while TakeUntil with a predicate still
    // passes on the 5 that stops it. TakeUntil with a stream gives nothing here, because that
    // stream fires before the source starts. Scan does not send its seed: the sums begin at 0 + 1
    // = 1.
    const std::vector<std::pair<Observable<int>, std::vector<int>>> cases = {
        {source.Where(small).Select([](int value) { return -value; }), {-1, -2, -2}},
        {source.Skip(1).Take(3), {2, 2, 5}},
        {source.TakeWhile(small), {1, 2, 2}},
        {source.SkipWhile(small), {5, 3}},
        {source.TakeUntil([](int value) { return value > 2; }), {1, 2, 2, 5}},
        {source.TakeUntil(Numbers({0})), {}},
        {source.DistinctUntilChanged(), {1, 2, 5, 3}},
        {source.Scan(0, std::plus()), {1, 3, 5, 10, 13}},
        {source.Pairwise().Select([](const Change<int>& step) { return step.Current - step.Previous; }),
         {1, 0, 3, -2}},
        {source.Last().StartWith(9).Concat(Numbers({7})).Merge(Numbers({8})), {9, 3, 7, 8}},
        {Numbers({1, 2}).SelectMany([](int value) {
             // Each inner stream finishes before the next outer value arrives, hence 1, 10, 2, 20.
             return Numbers({value, value * 10});
         }),
         {1, 10, 2, 20}},
        {Observable<int>::Throw(Failure("lost")).Catch([](auto) { return Numbers({4}); }), {4}},
    };
    for (const auto& [stream, expected] : cases) {
        // The second run would differ if an operator kept its count, sum or last value from one
        // subscriber to the next.
        for (int run = 0; run < 2; ++run) {
            const Recorder heard(stream);
            EXPECT_EQ(heard.Values, expected);
            EXPECT_TRUE(heard.Completed);
        }
    }
}

TEST(Observable, ASelectorThatThrowsFailsTheStreamAndRetryStartsItAgain)
{
    int attempts = 0;
    const auto failing = Numbers({1}).Select([&]() -> int { throw std::runtime_error(ToText(++attempts)); });
    // The 3 counts all attempts, the first included, and the error of the last one is what comes
    // out.
    EXPECT_EQ(Recorder(failing.Retry(3)).Error, "3");
}

TEST(Observable, SwitchFollowsTheLatestStreamAndEndsWithBoth)
{
    Subject<Observable<int>> outer;
    Subject<int> first, second;
    const Recorder heard(outer.Switch());

    outer.OnNext(first);
    first.OnNext(1);
    // Drops the first stream, so its 2 goes unheard. The outer end alone does not complete the
    // result while the second stream is still open.
    outer.OnNext(second);
    first.OnNext(2);
    outer.OnCompleted();
    second.OnNext(3);
    EXPECT_FALSE(heard.Completed);
    second.OnCompleted();

    EXPECT_THAT(heard.Values, ElementsAre(1, 3));
    EXPECT_FALSE(first.HasObservers());
    EXPECT_TRUE(heard.Completed);
}

TEST(Combine, LatestWaitsForEveryStreamAndWhenAllForEveryEnd)
{
    Subject<int> left, right;
    const Recorder sums(CombineLatest(std::plus(), left, right));
    const Recorder lasts(WhenAll<int>({left, right}));

    left.OnNext(1);
    left.OnNext(2);
    // The first sum appears here, as 2 + 10 = 12; the left 1 was already replaced. After the left
    // stream ends its 2 still counts, which gives 2 + 20 = 22.
    right.OnNext(10);
    left.OnCompleted();
    right.OnNext(20);
    EXPECT_THAT(lasts.Values, IsEmpty());
    right.OnCompleted();

    EXPECT_THAT(sums.Values, ElementsAre(12, 22));
    EXPECT_THAT(lasts.Values, ElementsAre(ElementsAre(2, 20)));
    // A stream of units that ends without a value still counts as finished, so one result is sent.
    EXPECT_EQ(Recorder(WhenAll(std::vector{Observable<Unit>::Empty()})).Values.size(), 1u);
}

TEST(Scheduler, TimedOperatorsFollowTheFrameClock)
{
    const auto second = TimeSpan::FromSeconds(1);
    Subject<int> source;
    const Recorder delayed(source.Delay(second));
    const Recorder framed(source.DelayFrame(1));
    const Recorder debounced(source.Debounce(second));
    const Recorder throttled(source.ThrottleFirst(second));
    const Recorder sampled(source.Sample(Scheduler::Interval(second)));
    const Recorder limited(source.Timeout(second));

    source.OnNext(1);
    EXPECT_THAT(framed.Values, IsEmpty());
    RunFrames(1, 0.5);
    // Sent at 0.5 seconds, this restarts the debounce and the timeout, so neither fires at 1
    // second. ThrottleFirst drops it as too close to the 1, and the sampler picks it up at 1
    // second.
    source.OnNext(2);
    RunFrames(1, 0.5);
    EXPECT_THAT(delayed.Values, ElementsAre(1));
    EXPECT_THAT(debounced.Values, IsEmpty());
    EXPECT_EQ(limited.Error, "");
    // Runs on to 3 seconds. With no new value, debounce and timeout fall due at 1.5 seconds, and
    // the later sampler ticks add nothing.
    RunFrames(4, 0.5);

    EXPECT_THAT(delayed.Values, ElementsAre(1, 2));
    EXPECT_THAT(framed.Values, ElementsAre(1, 2));
    EXPECT_THAT(debounced.Values, ElementsAre(2));
    EXPECT_THAT(throttled.Values, ElementsAre(1));
    EXPECT_THAT(sampled.Values, ElementsAre(2));
    EXPECT_EQ(limited.Error, TimeoutError().what());
}

TEST(Scheduler, AnIntervalKeepsItsBeatAndOutlivesAThrowingHandler)
{
    const UnhandledErrors errors;
    const auto beat =
        Scheduler::Interval(TimeSpan::FromSeconds(1)).Subscribe([] { throw std::runtime_error("tick"); });

    // 34 frames of 0.3 seconds make 10.2 seconds and so ten ticks. Counting afresh from each late
    // frame would tick every 1.2 seconds and give eight.
    RunFrames(34, 0.3);
    EXPECT_EQ(errors.Messages.size(), 10u);
    // The long frame and the short one after it add a single tick between them: missed beats are
    // not made up.
    RunFrames(1, 60);
    RunFrames(1, 0.3);
    EXPECT_EQ(errors.Messages.size(), 11u);
}

TEST(Lifetime, NothingCallsBackOnceItHasEnded)
{
    const auto fail = [] { ADD_FAILURE() << "called after its owner was gone"; };
    auto owner = std::make_unique<Lifetime>();
    auto guarded = owner->Guard(fail);
    // Ends the lifetime from inside one of its own callbacks. The next callback is due in the same
    // frame and the delayed value a frame later, and neither may arrive.
    Scheduler::AfterFrames(1, [&] { owner.reset(); }).AddTo(*owner);
    Scheduler::AfterFrames(1, fail).AddTo(*owner);
    Numbers({1}).DelayFrame(2).Subscribe(fail).AddTo(*owner);

    RunFrames(3, 1);
    guarded();

    Lifetime ended;
    ended.Dispose();
    // Adding to a lifetime that has already ended must cancel the subscription at once.
    Scheduler::EveryFrame().Subscribe(fail).AddTo(ended);
    RunFrames(1, 1);
}

TEST(MessageBroker, DeliversByTypeToCurrentSubscribers)
{
    MessageBroker broker;
    broker.Publish(1);
    const Recorder numbers(broker.Receive<int>());
    // A double goes to a different type's subscribers, and the earlier 1 was not kept, so the 3
    // alone is heard.
    broker.Publish(2.0);
    broker.Publish(3);
    EXPECT_THAT(numbers.Values, ElementsAre(3));
}

TEST(ReactiveCollection, AnnouncesItemsAndCounts)
{
    ReactiveCollection<char> list;
    const Recorder counts(list.ObserveCountChanged(true));
    const Recorder removed(list.ObserveRemove().Select([](const auto& event) { return event.Index; }));

    list.Add('b');
    // Pushes 'b' to index 1, which is the index its removal reports. Clear changes the count but
    // announces no single removals.
    list.Insert(0, 'a');
    EXPECT_FALSE(list.Remove('z'));
    list.Remove('b');
    list.Clear();

    EXPECT_THAT(counts.Values, ElementsAre(0, 1, 2, 1, 0));
    EXPECT_THAT(removed.Values, ElementsAre(1));
}

TEST(ReactiveDictionary, KeepsTheOrderOfAddingAcrossRemovals)
{
    ReactiveDictionary<std::string, int> map;
    const Recorder replaced(map.ObserveReplace().Select([](const auto& event) { return event.OldValue; }));

    map.Set("z", 1);
    map.Set("m", 2);
    map.Set("a", 3);
    map.Remove("z");
    // Replacing keeps the entry's place and reports the old value, 3. With 'm' still ahead of 'a',
    // the order is that of adding, not of sorting.
    map.Set("a", 4);

    EXPECT_THAT(std::vector(map.begin(), map.end()),
                ElementsAre(testing::Pair("m", 2), testing::Pair("a", 4)));
    EXPECT_THAT(replaced.Values, ElementsAre(3));
    EXPECT_THROW(map.At("z"), KeyNotFoundError);
}

} // namespace
} // namespace Tovrik
