/*
 * Mixes the playing clips of the living sources into blocks of 16-bit stereo and keeps their
 * positions. Each source owns a state on the heap that is also listed in `sources`; the public
 * methods change that state, and `Mix` or `Skip` moves it on in time. One mutex covers the list,
 * the states and the channel levels. It isn't recursive, so the helpers that work on a state take
 * no lock and expect the caller to hold it.
 */
#include "engine/Audio.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace Tovrik {
namespace {

/// A burst of rewards asks for more sounds than an ear can tell apart; the oldest give way.
constexpr std::size_t MAX_ONE_SHOTS = 24;

/// A clip on its way through the mixer.
struct Voice {
    std::shared_ptr<const AudioClip> Clip;
    /// Negative while it waits for its delay.
    double Seconds = 0;
    float Volume = 1;
    bool Playing = false;
    bool Looping = false;

    double Length() const { return static_cast<double>(Clip->Frames()) / Clip->SampleRate; }

    // Keeps the overshoot when looping, so that the rhythm does not drift: a 2 s clip at 1.5 s
    // moved on by 0.75 s lands at 0.25 s. Without looping the voice stops and rewinds to 0.
    void Advance(double elapsed)
    {
        Seconds += elapsed;
        if (Seconds < Length())
            return;
        Playing = Looping;
        Seconds = Looping ? std::fmod(Seconds, Length()) : 0;
    }

    /// Adds its next samples to `mix`, with a gain that slides between two values so as not to click.
    void AddTo(std::span<float> mix, float firstGain, float lastGain) const
    {
        const std::size_t clipFrames = Clip->Frames();
        const std::size_t channels = Clip->Channels;
        const std::size_t frames = mix.size() / Audio::OUTPUT_CHANNELS;
        // Clip frames per output frame: 0.5 for a 24000 Hz clip, so from the start, output frame 3
        // reads position 1.5, halfway between clip frames 1 and 2.
        const double step = static_cast<double>(Clip->SampleRate) / Audio::SAMPLE_RATE;

        float* out = mix.data();
        for (std::size_t i = 0; i < frames; ++i, out += Audio::OUTPUT_CHANNELS) {
            const double position = Seconds * Clip->SampleRate + step * static_cast<double>(i);
            // A delay can run out inside a block; the clip then starts on the right frame of it.
            if (position < 0)
                continue;
            const auto whole = static_cast<std::size_t>(position);
            if (whole >= clipFrames && !Looping)
                return;
            const std::size_t frame = whole % clipFrames;
            // The last frame blends into the first when looping, which hides the seam, and into
            // itself otherwise, so nothing past the end is read.
            const std::size_t next = frame + 1 < clipFrames ? frame + 1 : Looping ? 0 : frame;
            const auto blend = static_cast<float>(position - static_cast<double>(whole));
            const float gain = Volume * (firstGain + (lastGain - firstGain) * i / frames);
            for (std::size_t side = 0; side < Audio::OUTPUT_CHANNELS; ++side) {
                const float here = Clip->SampleAt(frame * channels + side % channels);
                const float there = Clip->SampleAt(next * channels + side % channels);
                out[side] += gain * (here + (there - here) * blend);
            }
        }
    }
};

// Must hold before a voice is set playing: `Length` follows the clip pointer and `AddTo` takes a
// remainder by the frame count.
bool CanPlay(const std::shared_ptr<const AudioClip>& clip)
{
    return clip && clip->Frames() > 0;
}

} // namespace

struct AudioSourceState {
    AudioChannel Channel;
    Voice Main;
    std::vector<Voice> OneShots;
    float Volume = 1;
    bool Muted = false;
    /// The gain at the end of the last mix, while something plays.
    std::optional<float> LastGain;

    void Advance(double seconds)
    {
        if (Main.Playing)
            Main.Advance(seconds);
        for (Voice& voice : OneShots)
            voice.Advance(seconds);
        std::erase_if(OneShots, [](const Voice& voice) { return !voice.Playing; });
        // Forgetting the gain once all is quiet lets the next sound start at its full level
        // instead of sliding from an old one.
        if (!Main.Playing && OneShots.empty())
            LastGain.reset();
    }
};

namespace {

/// Guards the mixer and every source, which the device's thread reads too.
std::mutex mutex;
std::vector<AudioSourceState*> sources;
std::array<float, 2> channelDecibels{};

// Decibels become a factor: -20 gives a tenth of the source's volume. The lowest level counts as a
// true zero, so that `Mix` can pass the source over.
float GainOf(const AudioSourceState& source)
{
    const float decibels = channelDecibels[static_cast<std::size_t>(source.Channel)];
    return source.Muted || decibels <= Audio::SILENT_DECIBELS
               ? 0
               : source.Volume * std::pow(10.0f, decibels / 20);
}

/// Like `std::clamp`, but what is not a number becomes the lower limit.
float Limited(float value, float low, float high)
{
    return value > low ? std::min(value, high) : low;
}

} // namespace

AudioSource::AudioSource(AudioChannel channel)
    : state(std::make_unique<AudioSourceState>(AudioSourceState{channel}))
{
    const std::scoped_lock lock(mutex);
    sources.push_back(state.get());
}

AudioSource::~AudioSource()
{
    // Waits for a running mix and takes the pointer off the list before the state is freed, as
    // `Mix` would otherwise follow it.
    const std::scoped_lock lock(mutex);
    std::erase(sources, state.get());
}

std::shared_ptr<const AudioClip> AudioSource::Clip() const
{
    const std::scoped_lock lock(mutex);
    return state->Main.Clip;
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip)
{
    const std::scoped_lock lock(mutex);
    // Setting the same clip again leaves it playing. A different one gets a fresh voice, to which
    // only the looping flag is carried over.
    if (clip != state->Main.Clip)
        state->Main = {.Clip = std::move(clip), .Looping = state->Main.Looping};
}

void AudioSource::Play(float delaySeconds)
{
    const std::scoped_lock lock(mutex);
    Voice& voice = state->Main;
    // A delay is a negative position: 0.5 gives -0.5, and the clip begins after half a second of
    // mixing. It replaces a position set by `SetTime`.
    if (delaySeconds > 0)
        voice.Seconds = -delaySeconds;
    else if (voice.Playing)
        voice.Seconds = 0;
    voice.Playing = CanPlay(voice.Clip);
}

void AudioSource::Stop()
{
    const std::scoped_lock lock(mutex);
    state->Main.Playing = false;
    state->Main.Seconds = 0;
    state->OneShots.clear();
    state->LastGain.reset();
}

bool AudioSource::IsPlaying() const
{
    const std::scoped_lock lock(mutex);
    return state->Main.Playing;
}

float AudioSource::Time() const
{
    const std::scoped_lock lock(mutex);
    return static_cast<float>(std::max(state->Main.Seconds, 0.0));
}

void AudioSource::SetTime(float seconds)
{
    const std::scoped_lock lock(mutex);
    Voice& voice = state->Main;
    voice.Seconds = voice.Clip ? Limited(seconds, 0, voice.Clip->Length()) : 0;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume)
{
    if (!CanPlay(clip))
        return;
    const std::scoped_lock lock(mutex);
    // New voices go to the back and finished ones leave without reordering, so the first is the
    // oldest.
    if (state->OneShots.size() == MAX_ONE_SHOTS)
        state->OneShots.erase(state->OneShots.begin());
    state->OneShots.push_back({.Clip = std::move(clip), .Volume = Limited(volume, 0, 1), .Playing = true});
}

int AudioSource::OneShotsPlaying() const
{
    const std::scoped_lock lock(mutex);
    return static_cast<int>(state->OneShots.size());
}

float AudioSource::Volume() const
{
    const std::scoped_lock lock(mutex);
    return state->Volume;
}

void AudioSource::SetVolume(float volume)
{
    const std::scoped_lock lock(mutex);
    state->Volume = Limited(volume, 0, 1);
}

bool AudioSource::IsMuted() const
{
    const std::scoped_lock lock(mutex);
    return state->Muted;
}

void AudioSource::SetMuted(bool muted)
{
    const std::scoped_lock lock(mutex);
    state->Muted = muted;
}

void AudioSource::SetLooping(bool looping)
{
    const std::scoped_lock lock(mutex);
    state->Main.Looping = looping;
}

float Audio::ChannelDecibels(AudioChannel channel)
{
    const std::scoped_lock lock(mutex);
    return channelDecibels[static_cast<std::size_t>(channel)];
}

void Audio::SetChannelDecibels(AudioChannel channel, float decibels)
{
    const std::scoped_lock lock(mutex);
    channelDecibels[static_cast<std::size_t>(channel)] = Limited(decibels, SILENT_DECIBELS, 0);
}

void Audio::Mix(std::span<std::int16_t> output)
{
    std::vector<float> mix(output.size());
    const std::size_t frames = output.size() / OUTPUT_CHANNELS;
    const double seconds = static_cast<double>(frames) / SAMPLE_RATE;
    {
        const std::scoped_lock lock(mutex);
        for (AudioSourceState* source : sources) {
            const float gain = GainOf(*source);
            // A source that was quiet has no last gain and starts level. One that was just muted
            // slides from its old gain to 0 through this block, and is passed over from the next.
            const float firstGain = std::exchange(source->LastGain, gain).value_or(gain);
            if (gain > 0 || firstGain > 0) {
                if (source->Main.Playing)
                    source->Main.AddTo(mix, firstGain, gain);
                for (const Voice& voice : source->OneShots)
                    voice.AddTo(mix, firstGain, gain);
            }
            // Follows the mixing, which reads the position at the start of the block. Silent
            // sources move on too, so unmuting finds a clip where it would have been.
            source->Advance(seconds);
        }
    }
    // Voices are summed as floats and limited only here: two samples of 20000 make 40000, which
    // becomes 32767 instead of wrapping round.
    std::ranges::transform(mix, output.begin(), [](float sample) {
        return static_cast<std::int16_t>(std::lround(Limited(sample, INT16_MIN, INT16_MAX)));
    });
}

void Audio::Skip(double seconds)
{
    const std::scoped_lock lock(mutex);
    for (AudioSourceState* source : sources)
        source->Advance(seconds);
}

} // namespace Tovrik
