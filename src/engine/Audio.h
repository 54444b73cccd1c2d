#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/AudioClip.h"

namespace Tovrik {

enum class AudioChannel { Music, Sfx };

struct AudioSourceState;

/// Plays one clip at a time, and any number of one-shots on top of it, into a channel of the mixer.
/// Destroying the source silences all of them. A null clip plays nothing.
class AudioSource {
public:
    explicit AudioSource(AudioChannel channel);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    std::shared_ptr<const AudioClip> Clip() const;
    /// Another clip than the present one stops the playing and goes back to the start.
    void SetClip(std::shared_ptr<const AudioClip> clip);

    /// Starts the clip from `Time`, or from its beginning if it is playing already.
    void Play(float delaySeconds = 0);
    /// Ends the clip and the one-shots, and goes back to the start.
    void Stop();
    /// Whether the clip plays or waits for its delay.
    bool IsPlaying() const;

    /// The position in the clip, in seconds.
    float Time() const;
    void SetTime(float seconds);

    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume = 1);
    int OneShotsPlaying() const;

    /// Linear, from 0 to 1.
    float Volume() const;
    void SetVolume(float volume);
    bool IsMuted() const;
    void SetMuted(bool muted);
    void SetLooping(bool looping);

private:
    std::unique_ptr<AudioSourceState> state;
};

/// The mixer. Until `OpenDevice`, and on a machine without sound, sources play silently by the frame
/// clock, so the game behaves the same either way.
namespace Audio {

inline constexpr int SAMPLE_RATE = 48000;
inline constexpr int OUTPUT_CHANNELS = 2;
inline constexpr float SILENT_DECIBELS = -80;

float ChannelDecibels(AudioChannel channel);
void SetChannelDecibels(AudioChannel channel, float decibels);

/// Sends the mix to the desktop's default output, and follows that when it changes.
void OpenDevice();
void CloseDevice();

/// Whether a device is taking the mix.
bool HasDevice();

/// Fills `output` with the next interleaved stereo samples. May be called from any thread.
void Mix(std::span<std::int16_t> output);

/// Moves every source on without making a sound.
void Skip(double seconds);

} // namespace Audio

} // namespace Tovrik
