#pragma once

#include "engine/Application.h"
#include "engine/SceneObject.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Tovrik {

/// What was asked of a `Probe` cannot be done as the screen stands; the message says why.
class ProbeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A player's eyes and finger on an application with a stepped clock, for tests and journeys. Its input
/// goes through the window, so it reaches only what a player could.
///
/// A target is a visible text in double quotes, or a path of object names: `Store/btn_Buy` is any
/// `btn_Buy` somewhere below a `Store`, and `Row[2]` is the third visible `Row`. A path may end in a
/// quoted text. A text matches when it equals what is shown, or begins so if it ends in `*`.
class Probe {
public:
    static constexpr TimeSpan FRAME = TimeSpan::FromTicks(TICKS_PER_SECOND / 50);

    explicit Probe(Application& application) : application(application) {}

    void Step(int frames = 1);
    void Advance(TimeSpan time, TimeSpan frame = FRAME);
    /// Makes each frame wait for the web requests in flight, so that every answer takes one frame.
    bool WaitsForRequests = false;
    /// Runs after each frame; it may throw to stop the run.
    std::function<void()> AfterFrame;

    /// The visible objects that match, in the order of the tree. Covered ones count.
    std::vector<Handle<SceneObject>> FindAll(std::string_view target) const;
    /// The first of them; throws if there is none.
    Handle<SceneObject> Find(std::string_view target) const;
    /// The visible texts in and below `object`.
    std::vector<std::string> Texts(const SceneObject& object) const;
    static bool TextMatches(std::string_view shown, std::string_view wanted);
    /// Where a finger reaches the target; throws if it is hidden or covered, or input is off.
    Vector2 Reach(std::string_view target) const;
    /// The same for one object that is on screen.
    Vector2 Reach(const SceneObject& object) const;

    // Each of these runs the frames that it takes.
    void Tap(std::string_view target) { TapAt(Reach(target)); }
    void TapAt(Vector2 point);
    void Hold(std::string_view target, TimeSpan time);
    /// Drags by `distance` in the world and comes to rest before letting go.
    void Drag(std::string_view target, Vector2 distance);
    void Wheel(std::string_view target, int notches);
    /// Presses the keys in order and releases them all.
    void PressKeys(const std::vector<KeyCode>& keys);
    /// A key that stays held until `KeyUp`; these run no frame. It is sent as a keyboard sends it, with its
    /// place; `printedAs` is what another layout than the US one prints on that key.
    void KeyDown(KeyCode key, char32_t printedAs = 0);
    void KeyUp(KeyCode key, char32_t printedAs = 0);
    void Type(std::string_view text);

    // These run no frame.
    void PointerDown(Vector2 point);
    void PointerMove(Vector2 point);
    void PointerUp(Vector2 point);

    /// One line for each visible object with a name or a text.
    std::string Tree() const;
    /// The paths and texts of the visible labels that do not fit their boxes.
    std::vector<std::string> OverflowingTexts() const;
    /// The same for the visible labels with characters that no font can draw.
    std::vector<std::string> TextsWithMissingGlyphs() const;
    std::vector<std::string> AllTexts() const;
    void SavePicture(const std::filesystem::path& file) const;

private:
    Application& application;
};

} // namespace Tovrik
