#pragma once

#include "core/KeyComparison.h"
#include "engine/Audio.h"
#include "engine/Tween.h"
#include "runtime/Subscription.h"

#include <memory>
#include <string>
#include <vector>

namespace Tovrik {

class GameModel;

using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// Sound effects by id.
struct AudioData {
    static constexpr std::string_view ASSET_KIND = "AudioData";
    static std::shared_ptr<AudioData> FromAsset(const Asset& asset);

    KeyedMap<std::string, AudioClipPtr> ClipIdToAudio{KeyComparison::IgnoreCase};
};

/// All music and sound of the game: a stack of tracks that fade into one another, effects by id, one
/// looping effect, and silence while an advertisement plays. The player's volumes act on the mixer and
/// the fades on the sources, so neither disturbs the other. Effects are mute until the game has started.
class AudioController {
public:
    static constexpr const char* MAIN_MUSIC = "Main Music";
    static constexpr const char* REWARD_MUSIC = "Reward Music";

    explicit AudioController(std::shared_ptr<GameModel> gameModel);

    /// Adds these clips, replacing those of the same ids.
    void MergeData(const std::shared_ptr<const AudioData>& data);
    /// Ids ignore case. An unknown one gives the "missing" sound.
    AudioClipPtr GetClip(const std::string& clipId) const;

    void PlaySfxOneShot(AudioClipPtr clip);
    void PlaySfxOneShot(const std::string& clipId) { PlaySfxOneShot(GetClip(clipId)); }
    /// Replaces the effect that loops now.
    void PlayLoopingSfx(AudioClipPtr clip);
    void PlayLoopingSfx(const std::string& clipId) { PlayLoopingSfx(GetClip(clipId)); }
    void StopLoopingSfx() { Aud_LoopingSfx.Stop(); }

    /// Starts the theme's music and lets effects be heard.
    void OnGameStarted();

    void PushMusic(AudioClipPtr clip);
    void PushRewardMusic();
    /// The main music goes on from where it was covered; any other track starts over.
    void PopMusic();

    /// Silences the mixer. The player's settings stay as they are.
    void ToggleMute(bool mute);
    /// `volume` is linear, from 0 to 1.
    static void SetVolume(AudioChannel channel, float volume);

    void Dispose();

    AudioSource Aud_BackgroundMusic{AudioChannel::Music};
    AudioSource Aud_Sfx{AudioChannel::Sfx};
    AudioSource Aud_LoopingSfx{AudioChannel::Sfx};

private:
    void ApplyVolumes();
    void FadeInToClip(AudioClipPtr clip, float position);

    std::shared_ptr<GameModel> gameModel;
    KeyedMap<std::string, AudioClipPtr> audioClips{KeyComparison::IgnoreCase};
    AudioClipPtr defaultSfxClip;
    bool isMuted = false;
    std::vector<AudioClipPtr> musicStack;
    Sequence changeMusicSequence;
    /// Where the main music was when another track covered it, in seconds.
    float mainMusicTimestamp = 0;
    Lifetime lifetime;
};

} // namespace Tovrik
