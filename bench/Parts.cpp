#include "bench/Parts.h"

#include "bench/BenchGame.h"
#include "bench/CodeRatios.h"
#include "bench/Figures.h"
#include "bench/FrameMeter.h"
#include "core/ICommandHandler.h"
#include "model/lifecycle/LifecycleCommands.h"
#include "ui/navigation/INavigationService.h"

#include <QtCore/QTimer>
#include <QtQuick/QQuickWindow>

#include <fmt/format.h>

namespace Tovrik::Bench {
namespace {

constexpr int SETTLING_FRAMES = 120;
constexpr int MEASURED_FRAMES = 300;
/// Long enough for any window's or modal's opening animation.
constexpr int OPENING_FRAMES = 60;
constexpr int REBOOTS = 50;
constexpr int EARLY_REBOOTS = 5;

/// What a player can open from the main screen of a late game; Escape opens the question whether to leave.
constexpr const char* OPENINGS[] = {"btn_Store",  "btn_Radio",   "farmer/btn_PriceTag", "btn_Researchers",
                                    "btn_Trades", "btn_SpecOps", "btn_Options",         "btn_Event",
                                    "btn_Info",   "Escape"};

void Print(const std::string& line)
{
    fmt::print("bench: {}\n", line);
    std::fflush(stdout);
}

/// A game on the real clock in a window, with its frames timed.
struct WindowedRun {
    explicit WindowedRun(const std::filesystem::path& dataDirectory)
        : game({.DataDirectory = dataDirectory}), meter(game.Engine(), Window())
    {
        game.WaitUntilPlayable([this] { meter.Frame(); });
    }

    QQuickWindow& Window()
    {
        if (!game.Window())
            throw std::runtime_error("the game has no window; run the bench with a display");
        return *game.Window();
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            meter.Frame();
    }
    void PressEscape()
    {
        game.Finger().KeyDown(KeyCode::Escape);
        meter.Frame();
        game.Finger().KeyUp(KeyCode::Escape);
        Frames(OPENING_FRAMES);
    }
    /// Closes what lies over the main screen.
    void BackToMain()
    {
        const auto navigation = BenchGame::Get<INavigationService>();
        for (int tries = 0; tries < 6 && (navigation->ModalOpen() || navigation->WindowOpen()); ++tries)
            PressEscape();
    }
    void Quit()
    {
        game.Quit([this] { meter.Frame(); });
    }

    BenchGame game;
    FrameMeter meter;
};

/// On the engine's own loop, which draws only what has changed, as a player's start does.
void Start(const std::filesystem::path& dataDirectory)
{
    BenchGame run({.DataDirectory = dataDirectory});
    QQuickWindow* window = run.Window();
    if (!window)
        throw std::runtime_error("the game has no window; run the bench with a display");
    bool playable = false;
    const Subscription watch =
        Application::LateUpdated().Subscribe([&] { playable = BenchGame::IsPlayable(); });
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (playable && !Application::HasQuit()) {
            Print("playable");
            Application::Quit();
        }
    });
    run.Engine().Run();
}

/// The slowest frame of those that follow a tap on `target`, or nothing if it is not there to tap.
std::optional<double> SlowestOpening(WindowedRun& run, const std::string& target)
{
    double slowest = 0;
    if (target == "Escape") {
        run.game.Finger().KeyDown(KeyCode::Escape);
        slowest = run.meter.Frame().Whole();
        run.game.Finger().KeyUp(KeyCode::Escape);
    } else {
        Vector2 point;
        try {
            point = run.game.Finger().Reach(target);
        } catch (const ProbeError& error) {
            fmt::print(stderr, "tovrik-bench: cannot open {}: {}\n", target, error.what());
            return std::nullopt;
        }
        run.game.Finger().PointerDown(point);
        slowest = run.meter.Frame().Whole();
        run.game.Finger().PointerUp(point);
    }
    for (int i = 0; i < OPENING_FRAMES; ++i)
        slowest = std::max(slowest, run.meter.Frame().Whole());
    return slowest;
}

/// Lets the start settle, past the welcome back where an absence brings one, and comes back to the main
/// screen.
void SettleOnMain(WindowedRun& run)
{
    run.Frames(SETTLING_FRAMES);
    if (!run.game.Finger().FindAll("WelcomeBackModal/btn_Continue").empty())
        run.game.Finger().Tap("WelcomeBackModal/btn_Continue");
    run.Frames(SETTLING_FRAMES);
    run.BackToMain();
}

void Frames(const std::filesystem::path& dataDirectory)
{
    WindowedRun run(dataDirectory);
    SettleOnMain(run);

    for (int i = 0; i < MEASURED_FRAMES; ++i) {
        const FrameCost cost = run.meter.Frame();
        Print(fmt::format("frame {:.4f} {:.4f}", cost.Logic, cost.Render));
    }
    for (const std::string target : OPENINGS) {
        if (const auto slowest = SlowestOpening(run, target))
            Print(fmt::format("opening {:.4f} {}", *slowest, target));
        run.BackToMain();
        run.Frames(OPENING_FRAMES);
    }

    // On the engine's own loop: three seconds visible, then three minimised.
    QQuickWindow& window = run.Window();
    double visible = 0;
    double hidden = 0;
    double mark = 0;
    QTimer::singleShot(1000, [&] { mark = ProcessorSeconds(); });
    QTimer::singleShot(4000, [&] {
        visible = ProcessorSeconds() - mark;
        window.showMinimized();
    });
    QTimer::singleShot(4500, [&] {
        // Without a window manager nothing minimises; unmapping the window is what minimising does.
        if (window.isExposed())
            window.hide();
    });
    QTimer::singleShot(5000, [&] {
        Print(fmt::format("minimised {}", window.isExposed() ? "no" : "yes"));
        mark = ProcessorSeconds();
    });
    QTimer::singleShot(8000, [&] {
        hidden = ProcessorSeconds() - mark;
        Application::Quit();
    });
    run.game.Engine().Run();
    Print(fmt::format("processor {:.6f} {:.6f}", visible, hidden));
}

/// Ten seconds of the engine's own loop with nobody touching the game, on the main screen or, with `opening`,
/// on what a tap on it opens.
void AtRest(const std::filesystem::path& dataDirectory, const std::string& opening)
{
    constexpr int SETTLING_MILLISECONDS = 2000;
    constexpr int RESTING_MILLISECONDS = 10000;
    WindowedRun run(dataDirectory);
    SettleOnMain(run);
    if (!opening.empty()) {
        run.game.Finger().Tap(opening);
        run.Frames(OPENING_FRAMES);
    }

    QQuickWindow& window = run.Window();
    int swapped = 0;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] { ++swapped; });
    double mark = 0;
    double resting = 0;
    int frames = 0;
    QTimer::singleShot(SETTLING_MILLISECONDS, [&] {
        mark = ProcessorSeconds();
        frames = swapped;
    });
    QTimer::singleShot(SETTLING_MILLISECONDS + RESTING_MILLISECONDS, [&] {
        resting = ProcessorSeconds() - mark;
        frames = swapped - frames;
        Application::Quit();
    });
    run.game.Engine().Run();
    Print(fmt::format("processor {:.6f} {}", resting, frames));
}

void Leak(const std::filesystem::path& dataDirectory)
{
    WindowedRun run(dataDirectory);
    run.Frames(SETTLING_FRAMES);
    const double began = Now();
    for (int reboot = 1; reboot <= REBOOTS; ++reboot) {
        BenchGame::Get<ICommandHandler<RebootCommand>>()->Handle({});
        for (int frames = 0; BenchGame::IsPlayable() && frames < 300; ++frames)
            run.meter.Frame();
        run.game.WaitUntilPlayable([&] { run.meter.Frame(); });
        run.Frames(30);
        if (reboot == EARLY_REBOOTS || reboot == REBOOTS)
            Print(fmt::format("resident {} {}", reboot, ResidentKilobytes()));
    }
    fmt::print(stderr, "tovrik-bench: {} reboots took {:.1f} s\n", REBOOTS, Now() - began);
    run.Quit();
}

} // namespace

int RunPart(const std::string& part, const std::filesystem::path& dataDirectory)
{
    if (part == "prepare")
        PrepareLateGame(dataDirectory);
    else if (part == "start")
        Start(dataDirectory);
    else if (part == "frames")
        Frames(dataDirectory);
    else if (part == "rest")
        AtRest(dataDirectory, "");
    else if (part == "still")
        AtRest(dataDirectory, "btn_Researchers");
    else if (part == "leak")
        Leak(dataDirectory);
    else if (part == "code")
        return MeasureCode(dataDirectory);
    else
        throw std::runtime_error("there is no part " + part);
    return 0;
}

} // namespace Tovrik::Bench
