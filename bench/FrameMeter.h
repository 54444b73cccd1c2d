#pragma once

#include "engine/Application.h"

#include <memory>

class QQuickWindow;

namespace Tovrik::Bench {

/// What one frame cost, in milliseconds.
struct FrameCost {
    /// The game's own work: timers, coroutines, web replies, updates, tweens, layout, destruction.
    double Logic = 0;
    /// The rest: polishing, synchronising and drawing the scene graph, and the swap.
    double Render = 0;

    double Whole() const { return Logic + Render; }
};

/// Runs the frames of a game on the real clock as the engine's own loop does, and times their two halves.
/// Each frame draws the whole window again, so that every frame is a full one.
class FrameMeter {
public:
    FrameMeter(Application& application, QQuickWindow& window);
    ~FrameMeter();

    FrameCost Frame();

private:
    class Watcher;

    Application& application;
    QQuickWindow& window;
    std::unique_ptr<Watcher> watcher;
    double last = 0;
};

} // namespace Tovrik::Bench
