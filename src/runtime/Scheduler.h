#pragma once

#include "runtime/Observable.h"

/// Timers on the frame clock. The engine advances it once a frame; a test may do so by hand. Each
/// callback is a boundary: what it throws is reported and does not hold up the others. Nothing
/// runs in the frame in which it was scheduled, except by AtEndOfFrame.
namespace Tovrik::Scheduler {

/// Begins a frame that took `elapsed`: runs what has fallen due, earliest first.
void Advance(TimeSpan elapsed);

/// Runs what was put off to the end of this frame.
void EndFrame();

/// The frame times so far, added up.
TimeSpan Now();
TimeSpan DeltaTime();
std::int64_t FrameCount();

Subscription After(TimeSpan time, Callback<void()> action);
Subscription AfterFrames(int frames, Callback<void()> action);
Subscription AtEndOfFrame(Callback<void()> action);

// Streams that signal once and complete. A coroutine can await them.
Observable<Unit> Timer(TimeSpan time);
Observable<Unit> Frames(int frames);
Observable<Unit> NextFrame();
Observable<Unit> EndOfFrame();

/// Checks at once and then every frame.
Observable<Unit> WaitUntil(Callback<bool()> condition);

/// Emits 0, 1, 2... each `period`, at most once a frame; periods that a long frame skips are dropped.
Observable<std::int64_t> Interval(TimeSpan period);
Observable<std::int64_t> Interval(TimeSpan firstAfter, TimeSpan period);

/// Emits the time that each frame took.
Observable<TimeSpan> EveryFrame();

} // namespace Tovrik::Scheduler
