/*
 * Plays tweens and sequences on by the frame clock. `Advance` moves each top-level `TweenState` in
 * `live` to its new time with `GoTo`, which handles delay, loops and completion and leaves the
 * picture to `Show`: a `PathState` sets an eased value, a `SequenceState` calls `GoTo` on its
 * parts. `Tween` and `Sequence` are handles that share such a state. Killing only sets a flag;
 * `Advance` lets go of killed states after its pass, when the callbacks it ran have returned.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "runtime/Errors.h"
#include "runtime/Subscription.h"

namespace Tovrik {
namespace {

/// Frame times are rounded, so a whole number of frames may fall just short of a duration.
constexpr double TOLERANCE = 1e-4;

/// Takes a copy, since a callback may replace itself.
void Call(std::function<void()> callback)
{
    if (callback)
        callback();
}

double NotNegative(float seconds)
{
    // NaN fails the comparison too and becomes 0.
    return seconds > 0 ? seconds : 0;
}

} // namespace

/// The time line that single tweens and sequences share: delay, loops and completion.
///
/// A callback may kill, rewind or complete the very tween that is calling it. Each of those changes
/// `Jumps`, on which the move that was under way gives up.
class TweenState : public Detail::Scope {
public:
    /// Shows the tween as it is `time` seconds after it was started.
    void GoTo(double time)
    {
        Elapsed = time;
        time -= Delay;
        // Until the delay is over nothing is begun, so the start value is not read yet. A tween
        // that has begun once passes here even during its delay, and shows its start.
        if (Killed || (!begun && time < -TOLERANCE))
            return;
        if (!std::exchange(begun, true))
            Begin();

        // Must follow `Begin`, which may change `Length`. Two loops of 0.5 seconds are at their
        // end from 0.9999 seconds on. A tween without length ends as soon as its delay is over,
        // even an endless one.
        const bool atEnd =
            Length <= 0 ? time >= -TOLERANCE : !IsEndless() && time >= Length * Loops - TOLERANCE;
        // Keeps the end from being shown, and `Ended` from being called, a second time.
        if (atEnd && Completed)
            return;
        time = std::max(time, 0.0);
        const auto targetCycle = atEnd        ? std::max(Loops - 1, 0)
                                 : Length > 0 ? static_cast<long>(time / Length)
                                              : 0;

        const unsigned before = Jumps;
        // A long frame may skip whole loops, so each is played to its end for the callbacks in it.
        // From loop 0 to 2.5 seconds at a length of 1, this shows the ends of loops 0 and 1, and
        // then 0.5 seconds into loop 2 is shown below. A yoyo needs no reset, as it turns back
        // from where it is.
        while (cycle < targetCycle) {
            ShowInCycle(Length);
            if (Jumps != before)
                return;
            ++cycle;
            if (Looping == LoopType::Restart)
                Reset();
        }
        // Also goes back to an earlier loop, as when a sequence plays this tween in reverse.
        cycle = targetCycle;
        ShowInCycle(atEnd ? Length : time - Length * static_cast<double>(cycle));
        if (Jumps == before)
            Call(Updated);
        if (Jumps != before)
            return;
        // Set before `Ended` runs, so that a restart from that callback can clear it again.
        Completed = atEnd;
        if (atEnd)
            Finish();
    }

    // Leaves `begun` set: a replay uses the start value read the first time. A tween that never
    // began has nothing to reset.
    void Rewind()
    {
        ++Jumps;
        Elapsed = 0;
        cycle = 0;
        Completed = false;
        if (begun && !Killed)
            Reset();
    }

    // Keeps the callbacks, since one of them may be the caller and must not be destroyed while it
    // runs.
    virtual void Kill()
    {
        ++Jumps;
        Killed = true;
    }

    /// Lets go of everything that its callbacks hold. Never called while one of them runs.
    virtual void Release()
    {
        Updated = nullptr;
        Ended = nullptr;
        Dispose();
    }

    bool IsEndless() const { return Loops < 0; }
    // For a speed-based tween this is right only once it has begun, because `Length` holds the
    // speed until then.
    double Duration() const
    {
        return IsEndless() ? std::numeric_limits<double>::infinity() : Delay + Length * Loops;
    }

    /// The seconds of one loop.
    double Length = 0;
    double Delay = 0;
    // Includes the delay, and is already scaled by `TimeScale`.
    double Elapsed = 0;
    // Read by `Advance` alone, as is `Paused`, so neither affects a tween inside a sequence.
    double TimeScale = 1;
    int Loops = 1;
    LoopType Looping = LoopType::Restart;
    Ease Easing = Ease::OutQuad;
    bool Relative = false;
    bool SpeedBased = false;
    bool AutoKill = true;
    bool Paused = false;
    // Set once a sequence takes the tween in, and never cleared. `Advance` then leaves it to the
    // sequence, and completing does not kill it, so that it can play again.
    bool Nested = false;
    bool Completed = false;
    bool Killed = false;
    unsigned Jumps = 0;
    const void* Target = nullptr;
    std::function<void()> Updated;
    std::function<void()> Ended;

protected:
    virtual void Begin() {}
    /// Shows the moment `time` of one loop.
    virtual void Show(double time) = 0;
    /// Shows the start values, ready to play again.
    virtual void Reset() = 0;

private:
    void OnDisposed() override { Kill(); }

    void ShowInCycle(double time)
    {
        // Odd loops of a yoyo run backwards: with a length of 2, 0.5 seconds into loop 1 shows the
        // moment 1.5.
        Show(Looping == LoopType::Yoyo && cycle % 2 == 1 ? Length - time : time);
    }

    void Finish()
    {
        const unsigned before = Jumps;
        Call(Ended);
        // A callback that restarted the tween has changed `Jumps`, which spares it from the
        // automatic kill.
        if (Jumps == before && AutoKill && !Nested)
            Kill();
    }

    long cycle = 0;
    bool begun = false;
};

namespace {

class PathState final : public TweenState {
public:
    explicit PathState(std::function<TweenPath(bool)> begin) : begin(std::move(begin)) {}

    void Release() override
    {
        TweenState::Release();
        begin = nullptr;
        path = {};
    }

private:
    void Begin() override
    {
        path = begin(Relative);
        // `Length` was a speed so far: a distance of 100 at 50 units a second becomes 2 seconds.
        if (SpeedBased && Length > 0)
            Length = path.Length / Length;
    }

    void Show(double time) override
    {
        // Without a length there is nothing to divide by, so the end value is shown at once.
        path.Show(Length > 0 ? EaseValue(Easing, static_cast<float>(time / Length)) : 1);
    }
    void Reset() override { path.Show(0); }

    std::function<TweenPath(bool)> begin;
    TweenPath path;
};

class SequenceState final : public TweenState {
public:
    void Add(double start, const std::shared_ptr<TweenState>& part)
    {
        // A tween belongs to at most one sequence, so one that is already a part is ignored, as
        // are empty and killed ones and the sequence itself.
        if (!part || part->Killed || part->Nested || part.get() == this)
            return;
        part->Nested = true;
        if (Killed)
            part->Kill();
        // The sequence has to end somewhere, so an endless part counts for one loop.
        Length =
            std::max(Length, start + (part->IsEndless() ? part->Delay + part->Length : part->Duration()));
        // Sorted by start. `upper_bound` puts a part behind those with the same start, so they
        // play in the order they were added.
        items.insert(std::ranges::upper_bound(items, start, {}, &Item::Start), {start, part});
    }

    void Kill() override
    {
        TweenState::Kill();
        for (const Item& item : items)
            item.Part->Kill();
    }

    void Release() override
    {
        TweenState::Release();
        items.clear();
    }

    /// Where the last appended step starts.
    double JoinTime = 0;

private:
    struct Item {
        double Start;
        std::shared_ptr<TweenState> Part;
    };

    void Begin() override
    {
        for (const Item& item : items)
            item.Part->Relative |= Relative;
    }

    void Show(double time) override
    {
        // Going back, the later parts are undone first, so that the earlier ones have the last word.
        std::vector<Item> order = items;
        // Moving back happens in the odd loops of a yoyo, for instance.
        if (time < std::exchange(shown, time))
            std::ranges::reverse(order);

        const unsigned before = Jumps;
        for (const Item& item : order) {
            // The part's own time, delay included: a part at 1 with a delay of 0.5 is first moved
            // when the sequence reaches 1.5. Before that point, a part that has already played is
            // rewound.
            const double partTime = time - item.Start;
            if (partTime >= item.Part->Delay - TOLERANCE)
                item.Part->GoTo(partTime);
            else if (item.Part->Elapsed > 0 || item.Part->Completed)
                item.Part->Rewind();
            // A part's callback has killed, rewound or completed this sequence, so the remaining
            // parts must not be moved to an outdated time.
            if (Jumps != before)
                return;
        }
    }

    void Reset() override
    {
        shown = 0;
        // Last part first, so that where several change the same value, the earliest one's start
        // value remains.
        for (std::size_t i = items.size(); i-- > 0;)
            items[i].Part->Rewind();
    }

    std::vector<Item> items;
    double shown = 0;
};

/// Every tween that has not been released, oldest first.
std::vector<std::shared_ptr<TweenState>> live;

template <class State>
std::shared_ptr<State> Enlist(std::shared_ptr<State> state)
{
    live.push_back(state);
    return state;
}

template <class State>
std::shared_ptr<State> Enlist(Lifetime& lifetime, std::shared_ptr<State> state)
{
    lifetime.Add(Subscription(state));
    return Enlist(std::move(state));
}

/// A step of a sequence that takes no time.
std::shared_ptr<TweenState> CallbackStep(std::function<void()> callback)
{
    // With no length it completes when the sequence reaches it, and that calls `Ended`. It needs
    // no lifetime, as the sequence kills it along with its other parts.
    const auto step = Enlist(std::make_shared<PathState>([](bool) { return TweenPath{[](float) {}}; }));
    step->Ended = std::move(callback);
    return step;
}

void ReleaseKilled()
{
    const auto dead =
        std::stable_partition(live.begin(), live.end(), [](const auto& tween) { return !tween->Killed; });
    // The dead are moved to a list of their own before any is released: dropping callbacks
    // destroys what they captured, and those destructors may add tweens to `live`.
    const std::vector released(dead, live.end());
    live.erase(dead, live.end());
    for (const auto& tween : released)
        tween->Release();
}

SequenceState& AsSequence(const std::shared_ptr<TweenState>& state)
{
    return dynamic_cast<SequenceState&>(*state);
}

} // namespace

Tween Tween::SetEase(Ease ease)
{
    if (IsActive())
        state->Easing = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds)
{
    if (IsActive())
        state->Delay = NotNegative(seconds);
    return *this;
}

Tween Tween::SetLoops(int loops, LoopType type)
{
    if (IsActive()) {
        // Zero loops count as one; any negative number means endless.
        state->Loops = loops == 0 ? 1 : loops;
        state->Looping = type;
    }
    return *this;
}

Tween Tween::SetRelative()
{
    if (IsActive())
        state->Relative = true;
    return *this;
}

Tween Tween::SetSpeedBased()
{
    if (IsActive())
        state->SpeedBased = true;
    return *this;
}

Tween Tween::SetAutoKill(bool autoKill)
{
    if (IsActive())
        state->AutoKill = autoKill;
    return *this;
}

Tween Tween::SetTarget(const void* target)
{
    // Only ever compared, never dereferenced, so it may outlive what it points to.
    if (IsActive())
        state->Target = target;
    return *this;
}

Tween Tween::SetTimeScale(float scale)
{
    if (IsActive())
        state->TimeScale = NotNegative(scale);
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback)
{
    if (IsActive())
        state->Updated = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback)
{
    if (IsActive())
        state->Ended = std::move(callback);
    return *this;
}

Tween Tween::Pause()
{
    if (IsActive())
        state->Paused = true;
    return *this;
}

Tween Tween::Play()
{
    if (IsActive())
        state->Paused = false;
    return *this;
}

void Tween::Rewind()
{
    if (IsActive())
        Pause().state->Rewind();
}

void Tween::Restart()
{
    if (IsActive())
        Play().state->Rewind();
}

void Tween::Complete()
{
    if (!IsActive() || state->IsEndless() || state->Completed)
        return;
    // A callback may replace this handle. A speed-based tween learns its length only as it begins.
    const std::shared_ptr<TweenState> tween = state;
    // Makes a `GoTo` of this tween that is still under way give up once the callback returns.
    ++tween->Jumps;
    tween->GoTo(std::numeric_limits<double>::max());
}

void Tween::Kill()
{
    if (IsActive())
        state->Kill();
}

bool Tween::IsActive() const
{
    return state && !state->Killed;
}

bool Tween::IsPlaying() const
{
    return IsActive() && !state->Paused && !state->Completed;
}

float Tween::Duration() const
{
    return state ? static_cast<float>(state->Duration()) : 0;
}

Sequence::Sequence(Lifetime& lifetime) : Tween(Enlist(lifetime, std::make_shared<SequenceState>())) {}

Sequence Sequence::Append(const Tween& tween)
{
    return AppendInterval(0).Join(tween);
}

Sequence Sequence::AppendInterval(float seconds)
{
    if (state) {
        // Marks where this step begins, for `Join`. After appending 1 second and then 2,
        // `JoinTime` is 1 and `Length` is 3, so a joined tween starts at 1.
        AsSequence(state).JoinTime = state->Length;
        state->Length += NotNegative(seconds);
    }
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback)
{
    return state ? Append(Tween(CallbackStep(std::move(callback)))) : *this;
}

Sequence Sequence::Join(const Tween& tween)
{
    if (state)
        AsSequence(state).Add(AsSequence(state).JoinTime, tween.state);
    return *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween)
{
    if (state)
        AsSequence(state).Add(NotNegative(atSeconds), tween.state);
    return *this;
}

Sequence Sequence::InsertCallback(float atSeconds, std::function<void()> callback)
{
    return state ? Insert(atSeconds, Tween(CallbackStep(std::move(callback)))) : *this;
}

Tween Tweens::Number(Lifetime& lifetime, double from, double to, float seconds,
                     std::function<void(double)> set)
{
    return To(
        lifetime, [from] { return from; }, std::move(set), to, seconds);
}

Tween Tweens::Along(Lifetime& lifetime, float seconds, std::function<TweenPath(bool)> begin)
{
    const auto state = Enlist(lifetime, std::make_shared<PathState>(std::move(begin)));
    state->Length = NotNegative(seconds);
    return Tween(state);
}

void Tweens::Kill(const void* target)
{
    // Killing leaves the list itself as it is, so it can be walked without a copy. A null target
    // matches nothing.
    for (const auto& tween : live) {
        if (target && tween->Target == target)
            tween->Kill();
    }
}

void Tweens::KillAll()
{
    for (const auto& tween : live)
        tween->Kill();
}

void Tweens::Advance(double seconds)
{
    // Tweens that a callback makes wait for the next frame.
    for (const auto& tween : std::vector(live)) {
        // Checked at each tween's turn, so one that an earlier callback in this pass killed or
        // paused is not moved.
        if (tween->Nested || tween->Killed || tween->Paused || tween->Completed)
            continue;
        try {
            tween->GoTo(tween->Elapsed + seconds * tween->TimeScale);
        } catch (...) {
            // The error stops here, and the other tweens still get their frame.
            tween->Kill();
            ReportUnhandledError(std::current_exception());
        }
    }
    ReleaseKilled();
}

} // namespace Tovrik
