#include "engine/Application.h"

#include "engine/Clock.h"
#include "engine/EngineLog.h"
#include "engine/EngineRandom.h"
#include "engine/Folders.h"
#include "engine/Scenes.h"
#include "engine/Screen.h"
#include "engine/Services.h"
#include "engine/TemplateTheme.h"
#include "engine/Version.h"
#include "engine/qt/InputRouter.h"
#include "engine/qt/QmlRuntime.h"
#include "engine/qt/QtInternals.h"
#include "engine/qt/Stage.h"
#include "engine/qt/WallClock.h"
#include "engine/widgets/RichText.h"
#include "engine/widgets/qt/GlyphAtlas.h"
#include "runtime/Errors.h"
#include "runtime/Scheduler.h"

#include <QtCore/QEventLoop>
#include <QtCore/QLocale>
#include <QtCore/QScopedValueRollback>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QSessionManager>

#include <csignal>
#include <ctime>

namespace Tovrik {
namespace {

constexpr QSize STEPPED_WINDOW{540, 960};
/// How often a change that only sets the mood (an `ambient` item's) is drawn when nothing else changes: often
/// enough that snow drifts and a glow breathes, a quarter of the frames that the default rate would draw.
constexpr TimeSpan AMBIENT_INTERVAL = TimeSpan::FromTicks(TICKS_PER_SECOND / 15);
constexpr TimeSpan SHORTEST_SLEEP = TimeSpan::FromTicks(TICKS_PER_SECOND);

/// What outlives an application, so that anybody may subscribe or ask at any time.
struct Shared {
    Subject<Unit> Updated;
    Subject<Unit> LateUpdated;
    Subject<bool> PauseChanged;
    Subject<bool> FocusChanged;
    Subject<bool*> QuitRequested;
    Subject<Unit> Quitting;
    std::optional<SystemLanguage> Language;
    bool HasQuit = false;
};

Shared& State()
{
    static auto* state = new Shared;
    return *state;
}

volatile std::sig_atomic_t quitRequested = 0;
/// A quit that nobody may refuse: the system or the desktop session is ending the game.
volatile std::sig_atomic_t shutdownRequested = 0;
/// The signals with which the system asks a program to end, as at a logout or a shutdown.
constexpr int SHUTDOWN_SIGNALS[] = {SIGINT, SIGTERM, SIGHUP};
/// Of the one application that runs.
bool keepsGlyphs = false;

/// Nothing when the cache folder cannot be made, which the game tells the player.
std::optional<std::filesystem::path> GlyphAtlasFile()
{
    try {
        return Folders::Cache() / "glyphs.atlas";
    } catch (const std::filesystem::filesystem_error&) {
        return std::nullopt;
    }
}

template <class T>
void Publish(const char* what, const Subject<T>& subject, const T& value = {})
{
    EngineLog::Guard(what, [&] { subject.OnNext(value); });
}

TimeSpan Read(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return TimeSpan::FromTicks(time.tv_sec * TICKS_PER_SECOND + time.tv_nsec / 100);
}

/// The monotonic clock stands still while the system sleeps; the boot clock does not.
TimeSpan TimeAsleep()
{
    return Read(CLOCK_BOOTTIME) - Read(CLOCK_MONOTONIC);
}

QSize WindowSize(const ApplicationOptions& options)
{
    if (options.Width > 0 && options.Height > 0)
        return {options.Width, options.Height};
    if (options.SteppedFrom)
        return STEPPED_WINDOW;
    const QSizeF room = QSizeF(QGuiApplication::primaryScreen()->availableSize()) * 0.9;
    return QSizeF(Screen::REFERENCE_SIZE.X, Screen::REFERENCE_SIZE.Y)
        .scaled(room, Qt::KeepAspectRatio)
        .toSize();
}

} // namespace

class Application::Loop final : public QObject {
public:
    explicit Loop(const ApplicationOptions& options);
    ~Loop() override;

    void Run();
    void Frame(TimeSpan delta);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void RealFrame();
    /// Whether the frame asked for is drawn now on the engine's own loop.
    bool DrawsNow();
    void AdvanceAnimations(TimeSpan delta);
    void DecideQuit();

    InputRouter input;
    Stage stage;
    const bool stepped;
    UnhandledErrorHandler previousHandler;
    bool inFrame = false;
    /// On the engine's own loop, as opposed to frames that a driver steps and draws as it asks.
    bool running = false;
    /// When a frame was last drawn on the engine's own loop, and whether an ambient change waits for one.
    TimeSpan lastDrawn;
    bool ambientWaits = false;
    TimeSpan lastFrame;
    TimeSpan asleep;
    /// Qt's animations count whole milliseconds; this is what is left over.
    std::int64_t animationTicks = 0;
};

Application::Loop::Loop(const ApplicationOptions& options)
    : stage(WindowSize(options)), stepped(options.SteppedFrom.has_value())
{
    previousHandler = SetUnhandledErrorHandler([](const std::exception_ptr& error) {
        EngineLog::Guard("A timer, a task or a callback", [&] { std::rethrow_exception(error); });
    });

    // The desktop session is ending, as at a logout: like a signal, it does not wait for the player.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [](QSessionManager&) { ShutDown(); });

    // Qt's own timer is brought to a standstill: the frame alone moves animations on.
    QtInternals::StopAnimationTimer();

    TemplateTheme::ResetColors();
    Screen::SetBackdrop(TemplateTheme::FindColor("night").value_or(Color::Black()));
    stage.Window().installEventFilter(this);
    stage.Window().show();
    stage.Window().requestActivate();
    QCoreApplication::processEvents();
}

Application::Loop::~Loop()
{
    stage.Window().removeEventFilter(this);
    stage.DestroyEverything();
    Services::Reset();
    RichText::Reset();
    Scenes::SetContainer(nullptr);
    SetUnhandledErrorHandler(std::move(previousHandler));
    FlushEngineLog();
}

bool Application::Loop::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Close:
        Quit();
        event->ignore();
        return true;
    case QEvent::UpdateRequest:
        // Nobody watches a stepped run, so it draws only when asked for a picture. On its own loop the game
        // draws only what would be seen: what changed under a window that hides the screen waits, kept as
        // changed, for the next frame that shows something.
        return stepped || (running && !DrawsNow());
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // When a stepped run gains the focus is the desktop's whim, which must not change its course.
        if (!stepped) {
            input.ReleaseKeys();
            Publish("A change of focus", State().FocusChanged, event->type() == QEvent::FocusIn);
        }
        return false;
    default: break;
    }
    if (!event->isInputEvent())
        return false;

    bool consumed = false;
    EngineLog::Guard("Input", [&] {
        consumed = input.Route(*event);
        if (!inFrame)
            stage.StartComponents();
    });
    return consumed;
}

void Application::Loop::Run()
{
    lastFrame = Read(CLOCK_MONOTONIC);
    asleep = TimeAsleep();
    TimeSpan due = lastFrame;

    QEventLoop events;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, this, [&] {
        EngineLog::Guard("A frame", [this] { RealFrame(); });
        if (HasQuit()) {
            events.quit();
            return;
        }
        const TimeSpan now = Read(CLOCK_MONOTONIC);
        // A waiting ambient change is drawn in its time even when nothing asks for a frame again.
        if (ambientWaits && now - lastDrawn >= AMBIENT_INTERVAL)
            stage.Window().update();
        due = std::max(due + TimeSpan::FromTicks(TICKS_PER_SECOND / stage.FrameCap), now);
        timer.start(static_cast<int>((due - now).TotalMilliseconds()));
    });
    timer.start(0);
    const QScopedValueRollback onOwnLoop(running, true);
    events.exec();
}

bool Application::Loop::DrawsNow()
{
    const Stage::Change change = stage.ShownChange();
    if (change == Stage::Change::Unseen)
        return false;
    const TimeSpan now = Read(CLOCK_MONOTONIC);
    ambientWaits = change == Stage::Change::Ambient && now - lastDrawn < AMBIENT_INTERVAL;
    if (ambientWaits)
        return false;
    lastDrawn = now;
    return true;
}

void Application::Loop::RealFrame()
{
    if (const TimeSpan slept = TimeAsleep() - asleep; slept >= SHORTEST_SLEEP) {
        asleep += slept;
        // A sleep is only noticed afterwards, so the pause is reported on the clock as it was before.
        Clock::ShiftWallClock(-slept);
        Publish("Pausing", State().PauseChanged, true);
        Clock::ShiftWallClock(slept);
        Publish("Resuming", State().PauseChanged, false);
    }
    const TimeSpan now = Read(CLOCK_MONOTONIC);
    Frame(now - std::exchange(lastFrame, now));
}

void Application::Loop::Frame(TimeSpan delta)
{
    if (inFrame)
        throw SceneError("A frame cannot be run from inside a frame");
    if (stepped) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Clock::ShiftWallClock(delta);
    }
    const QScopedValueRollback guard(inFrame, true);

    FlushEngineLog();
    stage.StartComponents();
    Scheduler::Advance(delta);
    EngineLog::Guard("Web replies", Services::BeginFrame);

    stage.StartComponents();
    stage.UpdateComponents();
    Publish("A frame's update", State().Updated);

    stage.StartComponents();
    EngineLog::Guard("Tweens", [delta] { Services::Advance(delta.TotalSeconds()); });
    AdvanceAnimations(delta);

    stage.StartComponents();
    stage.SettleLayout();
    stage.LateUpdateComponents();
    Publish("A frame's late update", State().LateUpdated);
    Scheduler::EndFrame();

    stage.StartComponents();
    stage.EndFrame();
    input.EndFrame();
    DecideQuit();
}

void Application::Loop::AdvanceAnimations(TimeSpan delta)
{
    animationTicks += delta.Ticks();
    QtInternals::AdvanceAnimations(animationTicks / TICKS_PER_MILLISECOND);
    animationTicks %= TICKS_PER_MILLISECOND;
}

void Application::Loop::DecideQuit()
{
    if (!quitRequested || HasQuit())
        return;
    quitRequested = 0;
    bool granted = true;
    State().QuitRequested.OnNext(&granted);
    // The handlers have had their say, such as a last save; the system does not wait for an answer.
    if (granted || shutdownRequested) {
        State().HasQuit = true;
        Publish("Quitting", State().Quitting);
    }
}

Application::Application(const ApplicationOptions& options)
{
    if (Stage::Exists())
        throw SceneError("An application is already running");
    if (!options.DataDirectory.empty())
        Folders::UseDataDir(options.DataDirectory);
    if (options.Seed)
        EngineRandom::Seed(*options.Seed);
    WallClock::Reset(options.SteppedFrom);
    State().Language = options.Language;
    State().HasQuit = false;
    quitRequested = 0;
    shutdownRequested = 0;
    for (const int signal : SHUTDOWN_SIGNALS)
        std::signal(signal, [](int) { ShutDown(); });

    StartQt(options.Headless);
    // Text is only drawn in a window, and there its glyphs are worth keeping for the next start.
    keepsGlyphs = !options.Headless;
    if (const auto atlas = keepsGlyphs ? GlyphAtlasFile() : std::nullopt)
        GlyphAtlas::Restore(*atlas);
    loop = std::make_unique<Loop>(options);
}

Application::~Application()
{
    if (const auto atlas = keepsGlyphs ? GlyphAtlasFile() : std::nullopt)
        GlyphAtlas::Keep(*atlas);
    loop.reset();
    WallClock::Reset(std::nullopt);
    for (const int signal : SHUTDOWN_SIGNALS)
        std::signal(signal, SIG_DFL);
}

void Application::Run()
{
    loop->Run();
}

void Application::Step(TimeSpan delta)
{
    loop->Frame(delta);
}

void Application::Sleep(TimeSpan length)
{
    Publish("Pausing", State().PauseChanged, true);
    Clock::ShiftWallClock(length);
    Publish("Resuming", State().PauseChanged, false);
}

Observable<Unit> Application::Updated()
{
    return State().Updated;
}

Observable<Unit> Application::LateUpdated()
{
    return State().LateUpdated;
}

Observable<bool> Application::PauseChanged()
{
    return State().PauseChanged;
}

Observable<bool> Application::FocusChanged()
{
    return State().FocusChanged;
}

void Application::Quit()
{
    quitRequested = 1;
}

void Application::ShutDown()
{
    shutdownRequested = 1;
    quitRequested = 1;
}

bool Application::IsShuttingDown()
{
    return shutdownRequested != 0;
}

void Application::OnQuitRequest(Lifetime& lifetime, std::function<bool()> mayQuit)
{
    // A handler that throws does not refuse: the player must always be able to leave.
    const auto ask = [mayQuit = std::move(mayQuit)](bool* granted) {
        EngineLog::Guard("A quit request", [&] { *granted = mayQuit() && *granted; });
    };
    State().QuitRequested.Subscribe(ask).AddTo(lifetime);
}

Observable<Unit> Application::Quitting()
{
    return State().Quitting;
}

bool Application::HasQuit()
{
    return State().HasQuit;
}

std::string Application::Version()
{
    return VERSION;
}

SystemLanguage Application::Language()
{
    if (State().Language)
        return *State().Language;
    switch (QLocale::system().language()) {
    case QLocale::C:
    case QLocale::English: return SystemLanguage::English;
    case QLocale::Arabic: return SystemLanguage::Arabic;
    case QLocale::French: return SystemLanguage::French;
    case QLocale::German: return SystemLanguage::German;
    case QLocale::Italian: return SystemLanguage::Italian;
    case QLocale::Japanese: return SystemLanguage::Japanese;
    case QLocale::Korean: return SystemLanguage::Korean;
    case QLocale::Portuguese: return SystemLanguage::Portuguese;
    case QLocale::Russian: return SystemLanguage::Russian;
    case QLocale::Spanish: return SystemLanguage::Spanish;
    case QLocale::Turkish: return SystemLanguage::Turkish;
    default: return SystemLanguage::Unknown;
    }
}

} // namespace Tovrik
