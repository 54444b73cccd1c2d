/*
 * Steps the game by real time and splits each frame's cost in two. Frame times the engine's step
 * itself, then asks for a redraw and pumps Qt's events until the Watcher has seen the swap.
 */
#include "bench/FrameMeter.h"

#include "bench/Figures.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtQuick/QQuickWindow>

namespace Tovrik::Bench {

/// Notes when the render loop begins a frame (on the update request) and when it has swapped.
class FrameMeter::Watcher final : public QObject {
public:
    explicit Watcher(QQuickWindow& window)
    {
        window.installEventFilter(this);
        connect(&window, &QQuickWindow::frameSwapped, this, [this] {
            Swapped = Now();
            HasSwapped = true;
        });
    }

    double Began = 0;
    double Swapped = 0;
    bool HasSwapped = false;

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest)
            Began = Now();
        // False passes the event on; otherwise the window would never draw.
        return false;
    }
};

FrameMeter::FrameMeter(Application& application, QQuickWindow& window)
    : application(application), window(window), watcher(std::make_unique<Watcher>(window)), last(Now())
{}

FrameMeter::~FrameMeter() = default;

FrameCost FrameMeter::Frame()
{
    constexpr double LONGEST_WAIT = 1;
    const double start = Now();
    // The step lasts from the start of the previous frame to the start of this one, so time spent
    // between calls reaches the game too.
    application.Step(TimeSpan::FromSeconds(start - std::exchange(last, start)));
    const double logicDone = Now();

    watcher->HasSwapped = false;
    window.update();
    while (!watcher->HasSwapped && Now() - logicDone < LONGEST_WAIT && !Application::HasQuit())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    // Counted from the update request, not from the end of the logic, so waiting for the request
    // is left out. Without a swap within a second it is 0.
    const double render = watcher->HasSwapped ? watcher->Swapped - watcher->Began : 0;
    return {(logicDone - start) * 1000, render * 1000};
}

} // namespace Tovrik::Bench
