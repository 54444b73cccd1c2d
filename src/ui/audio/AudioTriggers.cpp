#include "ui/audio/AudioTriggers.h"

#include "engine/Scenes.h"
#include "engine/widgets/Button.h"
#include "runtime/Container.h"
#include "ui/audio/AudioController.h"

namespace Tovrik {
namespace {

std::shared_ptr<AudioController> FindController()
{
    try {
        Container& container = Scenes::CurrentContainer();
        return container.IsDisposed() ? nullptr : container.TryResolve<AudioController>();
    } catch (const SceneError&) {
        // Objects are also disabled while a reboot has taken the container away.
        return nullptr;
    }
}

} // namespace

void AudioComponent::PlayClip()
{
    if (!*themedAudioClip && clipId->empty())
        return;
    if (!audioController)
        audioController = FindController();
    if (!audioController || (*themedAudioClip && !ThemeService::IsThemeLoaded()))
        return;

    const AudioClipPtr clip =
        *themedAudioClip ? themedAudioClip->GetAudio() : audioController->GetClip(clipId);
    if (loop) {
        looping = true;
        audioController->PlayLoopingSfx(clip);
    } else {
        audioController->PlaySfxOneShot(clip);
    }
}

void AudioComponent::OnDestroy()
{
    if (looping)
        audioController->StopLoopingSfx();
}

void PlayAudioOnButtonClick::OnEnable()
{
    Require<Button>()->Clicked().Subscribe([this] { PlayClip(); }).AddTo(EnabledLifetime());
}

void PlayAudioOnToggleClick::OnEnable()
{
    const Handle<Selectable> toggle = Require<Selectable>();
    toggle->PointerClicked()
        .Where([toggle] { return toggle->IsUsable(); })
        .Subscribe([this] { PlayClip(); })
        .AddTo(EnabledLifetime());
}

void PlayAudioOnEnable::Start()
{
    started = true;
    PlayClip();
}

void PlayAudioOnEnable::OnEnable()
{
    if (started)
        PlayClip();
}

} // namespace Tovrik
