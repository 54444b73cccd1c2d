#pragma once

#include "runtime/Observable.h"
#include "runtime/Time.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Tovrik {

/// The numbers are stored in the preferences, so they never change.
enum class SystemLanguage {
    Arabic = 1,
    English = 10,
    French = 14,
    German = 15,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Portuguese = 28,
    Russian = 30,
    Spanish = 34,
    Turkish = 37,
    Unknown = 42
};

struct ApplicationOptions {
    /// Holds all of the player's files; when empty they go to the desktop's usual folders.
    std::filesystem::path DataDirectory;
    /// Needs no display. Logic, layout and input work; shaders are not drawn.
    bool Headless = false;
    /// When set, time starts here and passes only by `Application::Step`.
    std::optional<DateTime> SteppedFrom;
    std::optional<std::uint64_t> Seed;
    /// The window in pixels; zero fits a phone's shape to the desktop.
    int Width = 0;
    int Height = 0;
    /// Overrides the desktop's language.
    std::optional<SystemLanguage> Language;
};

/// The running engine: its window, its scenes and its frame loop. There is one at a time, and destroying
/// it destroys every scene object.
///
/// A frame runs timers and coroutines, web replies, `Update` hooks, `Updated`, tweens, QML animations,
/// `LateUpdate` hooks and `LateUpdated`; then it destroys what was marked. `Start` hooks run between
/// these steps, so nothing is drawn before it has started.
class Application {
public:
    explicit Application(const ApplicationOptions& options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Runs frames in real time until the application quits.
    void Run();
    /// Runs one frame of this length.
    void Step(TimeSpan delta);
    /// Goes through a system sleep of this length, as a stepped clock never does by itself.
    void Sleep(TimeSpan length);

    static Observable<Unit> Updated();
    static Observable<Unit> LateUpdated();
    /// True as the system goes to sleep, false once it is back. Losing focus is not a pause.
    static Observable<bool> PauseChanged();
    static Observable<bool> FocusChanged();

    /// Asks to quit, as closing the window does. It is decided at the end of the frame.
    static void Quit();
    /// Asks to quit in a way that no handler can refuse, as SIGINT, SIGTERM, SIGHUP and the end of the
    /// desktop session do: the handlers are asked once more, for a last save, and the application quits.
    static void ShutDown();
    static bool IsShuttingDown();
    /// While `lifetime` lasts, `mayQuit` is asked at each request and refuses it by returning false.
    static void OnQuitRequest(Lifetime& lifetime, std::function<bool()> mayQuit);
    /// Once, when a request has been granted and the scenes still stand.
    static Observable<Unit> Quitting();
    static bool HasQuit();

    static std::string Version();
    static std::string Identifier() { return "com.nimbrel.tovrik"; }
    /// The game is written for a phone, and the engine presents itself as one.
    static std::string PlatformName() { return "Android"; }
    static SystemLanguage Language();

private:
    class Loop;
    std::unique_ptr<Loop> loop;
};

} // namespace Tovrik
