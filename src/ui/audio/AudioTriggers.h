#pragma once

#include "engine/Component.h"
#include "ui/theme/ThemeStyles.h"

#include <memory>
#include <string>
#include <vector>

namespace Tovrik {

class AudioController;
class INavigationService;

/// A sound that a template names: by `clipId`, or as the theme's `themedAudioClip`. A looping one ends
/// with the component. Where there is no audio controller it plays nothing.
class AudioComponent : public Component {
public:
    void PlayClip();
    /// Takes the place of the sound that the template names.
    void SetClip(std::shared_ptr<const AudioClip> clip) { ownClip = std::move(clip); }

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<const AudioClip> ChooseClip() const;

    Setting<std::string> clipId{this, "clipId"};
    Setting<ThemedAudioStyle> themedAudioClip{this, "themedAudioClip"};
    Setting<bool> loop{this, "loop"};
    std::shared_ptr<AudioController> audioController;
    std::shared_ptr<const AudioClip> ownClip;
    bool looping = false;
};

/// Plays at every click of its object's button.
class PlayAudioOnButtonClick final : public AudioComponent {
    void OnEnable() override;
};

/// Plays when the player taps its object's button while it may not be pressed, and counts that tap in
/// the object's `deniedTaps`, so that the template can shake the button.
class PlayAudioOnDeniedClick final : public AudioComponent {
    void OnEnable() override;

    int deniedTaps = 0;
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

/// Plays as the window of its object starts to leave.
class PlayAudioOnWindowClose final : public AudioComponent {
    void OnEnable() override;
};

/// Turns the looping effect down while a window or a modal covers the main screen, and off under those
/// whose template paths are in `fullMuteTemplates`.
class AdjustLoopingAudioVolumeWhenHidden final : public Component {
    void Start() override;
    void OnDestroy() override;
    void OnIsOnRootChanged(bool onRoot);

    Setting<float> volumeIfNotVisible{this, "volumeIfNotVisible", 1};
    Setting<std::vector<std::string>> fullMuteTemplates{this, "fullMuteTemplates"};
    std::shared_ptr<INavigationService> navService;
    std::shared_ptr<AudioController> audioController;
    bool isOnRoot = true;
};

} // namespace Tovrik
