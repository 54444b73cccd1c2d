/*
 * Turns interface events into sounds: clicks, denied taps, toggles, enabling and window closing
 * all end in `PlayClip`, which finds the audio controller, chooses a clip and plays it once or as
 * a loop. A separate component sets the looping source's volume as the player leaves and returns
 * to the root screen.
 */
#include "ui/audio/AudioTriggers.h"

#include "engine/Scenes.h"
#include "engine/widgets/Button.h"
#include "runtime/Container.h"
#include "ui/audio/AudioController.h"
#include "ui/navigation/Window.h"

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

AudioClipPtr AudioComponent::ChooseClip() const
{
    // The order of precedence: a clip set by code, the themed clip, then the id. A themed clip
    // whose theme is not loaded yields silence and does not fall back to the id.
    if (ownClip)
        return ownClip;
    if (*themedAudioClip)
        return ThemeService::IsThemeLoaded() ? themedAudioClip->GetAudio() : nullptr;
    return clipId->empty() ? nullptr : audioController->GetClip(clipId);
}

void AudioComponent::PlayClip()
{
    // Looked up at the first play and kept. If none is found, the next play tries again.
    if (!audioController)
        audioController = FindController();
    const AudioClipPtr clip = audioController ? ChooseClip() : nullptr;
    if (!clip)
        return;
    if (loop) {
        // Remembered so that a component that never started a loop does not stop one when
        // destroyed.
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
    // Bound to the enabled lifetime, so enabling the object again does not stack a second
    // subscription.
    Require<Button>()->Clicked().Subscribe([this] { PlayClip(); }).AddTo(EnabledLifetime());
}

void PlayAudioOnDeniedClick::OnEnable()
{
    const Handle<Button> button = Require<Button>();
    button->PointerClicked()
        .Where([button] { return !button->IsUsable(); })
        .Subscribe([this] {
            PlayClip();
            Object().SetProperty("deniedTaps", ++deniedTaps);
        })
        .AddTo(EnabledLifetime());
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
    // The first enabling comes before `Start`, so it is silent here and `Start` plays instead;
    // later ones play from here.
    if (started)
        PlayClip();
}

void PlayAudioOnWindowClose::OnEnable()
{
    Require<Window>()->OutroAnimStarted().Subscribe([this] { PlayClip(); }).AddTo(EnabledLifetime());
}

void AdjustLoopingAudioVolumeWhenHidden::Start()
{
    audioController = Injected<AudioController>(this);
    navService = Injected<INavigationService>(this);
    navService->IsOnRoot().Subscribe([this](bool onRoot) { OnIsOnRootChanged(onRoot); }).AddTo(Lifetime());
}

void AdjustLoopingAudioVolumeWhenHidden::OnIsOnRootChanged(bool onRoot)
{
    // The flag starts as true, so a first report of being on the root changes nothing.
    if (std::exchange(isOnRoot, onRoot) == onRoot)
        return;
    const auto isShowing = [this](std::string_view path) {
        // Keeps what follows the last slash: "Prefabs/Store/Store" gives "Store". Without a slash,
        // `rfind` returns `npos`, adding 1 wraps to 0, and the whole text is used.
        return navService->IsModalOrWindowActive(path.substr(path.rfind('/') + 1));
    };
    float volume = 1;
    if (!onRoot)
        volume = std::ranges::any_of(*fullMuteTemplates, isShowing) ? 0 : *volumeIfNotVisible;
    audioController->Aud_LoopingSfx.SetVolume(volume);
}

void AdjustLoopingAudioVolumeWhenHidden::OnDestroy()
{
    // The source is shared and outlives this component, so its volume is put back to full. The
    // controller is null if `Start` never ran.
    if (audioController)
        audioController->Aud_LoopingSfx.SetVolume(1);
}

} // namespace Tovrik
