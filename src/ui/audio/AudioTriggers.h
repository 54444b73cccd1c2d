#pragma once

#include "engine/Component.h"
#include "ui/theme/ThemeStyles.h"

#include <memory>
#include <string>

namespace Tovrik {

class AudioController;

/// A sound that a template names: by `clipId`, or as the theme's `themedAudioClip`. A looping one ends
/// with the component. Where there is no audio controller it plays nothing.
class AudioComponent : public Component {
public:
    void PlayClip();

protected:
    void OnDestroy() override;

private:
    Setting<std::string> clipId{this, "clipId"};
    Setting<ThemedAudioStyle> themedAudioClip{this, "themedAudioClip"};
    Setting<bool> loop{this, "loop"};
    std::shared_ptr<AudioController> audioController;
    bool looping = false;
};

/// Plays at every click of its object's button.
class PlayAudioOnButtonClick final : public AudioComponent {
    void OnEnable() override;
};

/// Plays when the player taps its object's toggle, and not when code switches that.
class PlayAudioOnToggleClick final : public AudioComponent {
    void OnEnable() override;
};

/// Plays each time it is enabled; the first time, not before it has started.
class PlayAudioOnEnable final : public AudioComponent {
    void Start() override;
    void OnEnable() override;

    bool started = false;
};

class PlayAudioOnDisable final : public AudioComponent {
    void OnDisable() override { PlayClip(); }
};

} // namespace Tovrik
