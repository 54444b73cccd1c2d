/*
 * Controls three audio sources, one for music and two for effects, and the volumes of their mixer
 * channels. Clips are looked up by id in a merged table, while music follows a stack whose top is
 * the track to be heard. Pushing or popping fades the single music source out, swaps its clip and
 * fades it in. Changes to the player's volumes and the start or end of an advertisement all lead
 * to `ApplyVolumes`, which recomputes both channels. `OnGameStarted` must come before the other
 * music calls, because it puts the main track at the bottom of the stack.
 */
#include "ui/audio/AudioController.h"

#include "engine/EngineLog.h"
#include "engine/PackagedResources.h"
#include "model/GameModel.h"
#include "model/ads/AdEvents.h"
#include "runtime/MessageBroker.h"
#include "ui/theme/ThemeService.h"

#include <nlohmann/json.hpp>

namespace Tovrik {
namespace {

constexpr float FULL_VOLUME = 1;
constexpr float FADE_SECONDS = 0.5f;
constexpr float MUSIC_DELAY_SECONDS = 0.01f;

} // namespace

std::shared_ptr<AudioData> AudioData::FromAsset(const Asset& asset)
{
    const auto json = nlohmann::json::parse(asset.Bytes);
    auto data = std::make_shared<AudioData>();
    // A path that does not resolve is left out, so its id later gets the default clip from
    // `GetClip`. A missing "ClipIdToAudio" key throws.
    for (const auto& [id, path] : json.at("ClipIdToAudio").items())
        if (auto clip = asset.Resolve<AudioClip>(path.get<std::string>()))
            data->ClipIdToAudio[id] = std::move(clip);
    return data;
}

AudioController::AudioController(std::shared_ptr<GameModel> gameModel)
    : gameModel(std::move(gameModel)),
      defaultSfxClip(PackagedResources::Load<AudioClip>("BundledAssets/Missing Audio"))
{
    Aud_BackgroundMusic.SetLooping(true);
    Aud_LoopingSfx.SetLooping(true);
    Aud_Sfx.SetMuted(true);
    Aud_LoopingSfx.SetMuted(true);
    MergeData(PackagedResources::Load<AudioData>("Data/Misc/AudioData"));

    // `this->` is needed: the parameter of the same name hides the member and was emptied by the
    // move above.
    this->gameModel->MusicVolume.Subscribe([this] { ApplyVolumes(); }).AddTo(lifetime);
    this->gameModel->SfxVolume.Subscribe([this] { ApplyVolumes(); }).AddTo(lifetime);
    MessageBroker::Default()->Receive<AdStartEvent>().Subscribe([this] { ToggleMute(true); }).AddTo(lifetime);
    MessageBroker::Default()
        ->Receive<AdFinishEvent>()
        .Subscribe([this] { ToggleMute(false); })
        .AddTo(lifetime);
}

void AudioController::MergeData(const std::shared_ptr<const AudioData>& data)
{
    if (!data)
        return;
    for (const auto& [id, clip] : data->ClipIdToAudio)
        audioClips[id] = clip;
}

AudioClipPtr AudioController::GetClip(const std::string& clipId) const
{
    const auto found = audioClips.find(clipId);
    return found == audioClips.end() ? defaultSfxClip : found->second;
}

void AudioController::PlaySfxOneShot(AudioClipPtr clip)
{
    Aud_Sfx.PlayOneShot(std::move(clip));
}

void AudioController::PlayLoopingSfx(AudioClipPtr clip)
{
    Aud_LoopingSfx.SetClip(std::move(clip));
    Aud_LoopingSfx.Play();
}

void AudioController::OnGameStarted()
{
    Aud_Sfx.SetMuted(false);
    Aud_LoopingSfx.SetMuted(false);

    const AudioClipPtr music = ThemeService::Instance().GetAudio(MAIN_MUSIC);
    Aud_BackgroundMusic.SetClip(music);
    // The bottom entry; `PushMusic` and `PopMusic` take a stack of size 1 to mean that the main
    // music is on.
    musicStack.push_back(music);
    if (!Aud_BackgroundMusic.IsPlaying())
        Aud_BackgroundMusic.Play(MUSIC_DELAY_SECONDS);

    // The sources stay at full, as the player's volume is applied to the channels.
    for (AudioSource* source : {&Aud_BackgroundMusic, &Aud_Sfx, &Aud_LoopingSfx})
        source->SetVolume(FULL_VOLUME);
    ApplyVolumes();
}

void AudioController::PushMusic(AudioClipPtr clip)
{
    // Finishes a running fade, so that the time read next belongs to the track on top of the stack
    // and not to one still fading out.
    changeMusicSequence.Complete();
    // Saved only when the main music is being covered. With another track already above it, the
    // earlier position must survive.
    if (musicStack.size() == 1)
        mainMusicTimestamp = Aud_BackgroundMusic.Time();
    musicStack.push_back(clip);
    FadeInToClip(std::move(clip), 0);
}

void AudioController::PushRewardMusic()
{
    PushMusic(ThemeService::Instance().GetAudio(REWARD_MUSIC));
}

void AudioController::PopMusic()
{
    if (musicStack.empty())
        return;
    musicStack.pop_back();
    if (musicStack.empty()) {
        EngineLog::Warning("Music stack is empty! This should never happen because the LTE theme should "
                           "always be on the stack.");
        return;
    }
    // With main, A and B stacked, the first pop starts A at 0 and the second resumes the main
    // music at its saved time.
    FadeInToClip(musicStack.back(), musicStack.size() == 1 ? mainMusicTimestamp : 0);
}

void AudioController::FadeInToClip(AudioClipPtr clip, float position)
{
    const auto fadeTo = [this](float volume) {
        return Tweens::To(
            lifetime, [this] { return Aud_BackgroundMusic.Volume(); },
            [this](float value) { Aud_BackgroundMusic.SetVolume(value); }, volume, FADE_SECONDS);
    };
    // Half a second down to silence, the swap, then half a second up. The swap sits between the
    // fades so that the cut is not heard.
    changeMusicSequence = Sequence(lifetime)
                              .Append(fadeTo(0))
                              .AppendCallback([this, clip = std::move(clip), position] {
                                  Aud_BackgroundMusic.Stop();
                                  Aud_BackgroundMusic.SetClip(clip);
                                  Aud_BackgroundMusic.SetTime(position);
                                  Aud_BackgroundMusic.Play();
                              })
                              .Append(fadeTo(FULL_VOLUME));
}

void AudioController::ToggleMute(bool mute)
{
    // A plain flag, not a count: one unmute ends any number of mutes.
    isMuted = mute;
    ApplyVolumes();
}

void AudioController::SetVolume(AudioChannel channel, float volume)
{
    // Converts linear volume to decibels: 1 gives 0 dB, 0.5 about -6 dB and 0.1 gives -20 dB. Zero
    // has no finite logarithm, hence the separate silent value.
    Audio::SetChannelDecibels(channel, volume > 0 ? 20 * std::log10(volume) : Audio::SILENT_DECIBELS);
}

void AudioController::ApplyVolumes()
{
    SetVolume(AudioChannel::Music, isMuted ? 0 : gameModel->MusicVolume.Value());
    SetVolume(AudioChannel::Sfx, isMuted ? 0 : gameModel->SfxVolume.Value());
}

void AudioController::Dispose()
{
    // Ends the fades before the sources stop; a fade's callback could otherwise start the music
    // again.
    lifetime.Dispose();
    for (AudioSource* source : {&Aud_BackgroundMusic, &Aud_Sfx, &Aud_LoopingSfx})
        source->Stop();
}

} // namespace Tovrik
