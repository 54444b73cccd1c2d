#pragma once

#include "engine/Handle.h"

#include <string>

namespace Tovrik {

class SceneObject;

struct TutorialEvent {
    enum class EventStatus { Start, Checkpoint, Disabled, Complete };

    EventStatus Status = EventStatus::Start;
    std::string TutorialId;
    std::string Checkpoint;
    int Step = 0;
    /// The checkpoint's name, when the status is `Checkpoint`.
    std::string Description;
};

/// A tutorial goes on from where the player left it. It is not the controller's running tutorial, and it
/// publishes no `Start`, but it has the screen until its `Complete`.
struct TutorialResumedEvent {
    std::string TutorialId;
};

/// This player skips the tutorials. It is known at login, long before they start, so it travels on the
/// replay broker.
struct BypassFTUEEvent {};

/// Shows or hides the one-line tip above the missions.
struct SetMissionBarTipMsg {
    bool SetActive = false;
    std::string MessageToken;
};

/// Asks the operations tab to scroll its first completed operation into view.
struct ScrollToSpecClaimableOpsRequest {};

/// Dims the screen around `Bounds`, or lifts the dimming.
struct UIFocusViewEvent {
    bool Enable = false;
    Handle<SceneObject> Bounds;
};

struct MuteEvent {
    /// "music" or "sfx".
    std::string Key;
    bool Muted = false;
};

} // namespace Tovrik
