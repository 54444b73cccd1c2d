#pragma once

#include "app/Game.h"
#include "engine/Probe.h"
#include "engine/Scenes.h"
#include "runtime/Container.h"
#include "runtime/Subscription.h"

#include <functional>
#include <optional>

class QQuickWindow;

namespace Tovrik::Bench {

/// The window of every measured run, in pixels: the size a journey plays at.
inline constexpr int WIDTH = 540;
inline constexpr int HEIGHT = 960;

/// One run of the game for the bench, in the player's folder that the bench prepared. Tutorials are
/// bypassed, as in journeys, so that every run shows the main screen.
class BenchGame {
public:
    struct Options {
        std::filesystem::path DataDirectory;
        /// On a stepped clock, without a window: for arranging and for work that draws nothing.
        bool Stepped = false;
    };

    explicit BenchGame(const Options& options);
    ~BenchGame();

    Application& Engine() { return game->Engine(); }
    Probe& Finger() { return *probe; }
    /// The game's window; null on a stepped clock.
    QQuickWindow* Window() const;

    /// Whether the game scene has taken over from the loading scene.
    static bool IsPlayable();
    /// Runs `frame` until the game is playable, accepting the privacy notice if it is asked.
    void WaitUntilPlayable(const std::function<void()>& frame);
    /// Quits as a player would, which saves, and waits for the game to agree.
    void Quit(const std::function<void()>& frame);

    template <class T>
    static std::shared_ptr<T> Get()
    {
        return Scenes::CurrentContainer().Resolve<T>();
    }

private:
    std::optional<Game> game;
    std::optional<Probe> probe;
    Subscription bypass;
};

/// Makes the player in `options` a late one: the last rank, every researcher, every generator owned.
void PrepareLateGame(const std::filesystem::path& dataDirectory);

} // namespace Tovrik::Bench
