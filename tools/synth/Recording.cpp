/*
 * Renders a sound's notes into finished samples and writes them as a WAV file. Render mixes the
 * notes, adds the room's echo, folds a loop's tail back into its start, and only then measures the
 * loudness and applies one gain to all channels. A LoopBeats above zero marks music, which decides
 * the sample rate, the number of channels, the echo's length, the small variations in playing and
 * whether the end is trimmed. The samples stay floating-point until Write turns them into 16-bit
 * numbers.
 */
#include "synth/Recording.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <random>
#include <stdexcept>
#include <tuple>

namespace Tovrik::Synth {

namespace {

using Samples = std::vector<float>;

// The music is mellow enough for half the mixer's rate, which halves the size of its files.
constexpr int MUSIC_RATE = 24000;
constexpr int EFFECT_RATE = 48000;
// Time in which the echo fades by 60 dB, and also the length of the tail added for it.
constexpr double MUSIC_ECHO_SECONDS = 2.4;
constexpr double EFFECT_ECHO_SECONDS = 1.1;
constexpr double EFFECT_LOUDNESS_SECONDS = 0.2;
// Decibels relative to full scale; -3 is an amplitude of about 0.71.
constexpr double HIGHEST_PEAK = -3;
// About -66 dB, measured after the final gain.
constexpr float SILENCE = 0.0005f;

/// How far a one-pole low-pass filter moves towards its input at each sample.
float Smoothing(double hertz, int sampleRate)
{
    // At 3500 Hz and 24000 samples per second this is about 0.6: each step covers 60% of the
    // distance to the input.
    return static_cast<float>(1 - std::exp(-2 * std::numbers::pi * hertz / sampleRate));
}

void MixNotes(Recording& recording, const Sound& sound)
{
    const double beat = 60 / sound.Tempo;
    const bool music = sound.LoopBeats > 0;
    // Renders a repeated note once. Start, gain and pan are missing from the key because they are
    // applied while mixing, and the tempo because it is the same for the whole sound.
    std::map<std::tuple<const Instrument*, double, double, double>, Samples> played;
    std::minstd_rand dice;
    // Always 0 for effects, which therefore play exactly as written. For music the generator
    // starts from the same seed, so a score renders alike each time.
    const auto chance = [&] { return music ? static_cast<double>(dice()) / std::minstd_rand::max() : 0; };

    for (const Note& note : sound.Notes) {
        Samples& tone = played[{note.Voice, note.Pitch, note.EndPitch, note.Length}];
        if (tone.empty())
            tone = note.Voice->Play(note.Pitch, note.EndPitch, note.Length * beat, recording.SampleRate);
        // Players are never quite on the beat, nor equally loud twice.
        const auto start =
            static_cast<std::size_t>((note.Start * beat + 0.012 * chance()) * recording.SampleRate);
        const double gain = note.Gain * (1 - 0.2 * chance());
        // The first channel is the left and gets 1 - Pan, the second gets 1 + Pan. The root keeps
        // the total power equal: a pan of 1 gives levels of 0 and 1.41, the centre 1 and 1. A pan
        // outside -1 to 1 would take the root of a negative number.
        double side = -1;
        for (Samples& channel : recording.Channels) {
            const auto level = static_cast<float>(gain * std::sqrt(music ? 1 + side * note.Pan : 1));
            // Grows for the note that ends last and never shrinks for an earlier one. Both
            // channels get the same length, which Loudness and Write rely on.
            channel.resize(std::max(channel.size(), start + tone.size()));
            for (std::size_t i = 0; i < tone.size(); ++i)
                channel[start + i] += level * tone[i];
            side = 1;
        }
    }
}

/// A room of damped comb filters, smeared by all-pass filters. `size` differs between the ears.
void AddEcho(Samples& samples, double amount, double seconds, double size, int sampleRate)
{
    // Makes room for the echo to ring out after the last note.
    samples.resize(samples.size() + static_cast<std::size_t>(seconds * sampleRate));
    const float damping = Smoothing(3500, sampleRate);
    Samples echo(samples.size());
    // Eight combs run side by side on the dry signal. Their lengths differ so that their repeats
    // rarely fall together, which would sound like a flutter.
    for (const double delay : {0.0297, 0.0341, 0.0371, 0.0411, 0.0437, 0.0479, 0.0533, 0.0587}) {
        Samples line(static_cast<std::size_t>(delay * size * sampleRate));
        // The loss for one trip through the delay, chosen so that all trips within `seconds` add
        // up to 60 dB. A delay of 0.0297 s in a room of 2.4 s keeps about 0.92.
        const auto feedback = static_cast<float>(std::pow(0.001, delay * size / seconds));
        float damped = 0;
        for (std::size_t i = 0, at = 0; i < samples.size(); ++i, at = at + 1 == line.size() ? 0 : at + 1) {
            // The slot is read before it is overwritten, so it still holds what went in one full
            // delay ago.
            echo[i] += line[at];
            // Low-pass filters what is fed back, so high tones die away sooner than low ones.
            damped += damping * (line[at] - damped);
            line[at] = samples[i] + feedback * damped;
        }
    }
    // These run one after another on the summed echo. They spread it in time without favouring any
    // frequency.
    for (const double delay : {0.0113, 0.0071, 0.0043}) {
        Samples line(static_cast<std::size_t>(delay * size * sampleRate));
        for (std::size_t i = 0, at = 0; i < echo.size(); ++i, at = at + 1 == line.size() ? 0 : at + 1) {
            const float stored = echo[i] + 0.6f * line[at];
            echo[i] = line[at] - 0.6f * stored;
            line[at] = stored;
        }
    }
    // The dry signal is changed last because all the combs read it.
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] += static_cast<float>(amount / 5) * echo[i];
}

// With a length of 100, sample 250 is added to sample 50, so a tail longer than the loop wraps
// more than once. A shorter sound is padded with silence to the full length. `length` must not be
// zero while there are samples to fold.
void FoldIntoLoop(Samples& samples, std::size_t length)
{
    for (std::size_t i = length; i < samples.size(); ++i)
        samples[i % length] += samples[i];
    samples.resize(length);
}

// Lowest byte first: 24000 in two bytes is C0 5D. Bits beyond `size` bytes are dropped.
void AppendLittleEndian(std::string& bytes, std::size_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>(value >> (8 * i));
}

} // namespace

double Recording::Seconds() const
{
    return static_cast<double>(Channels[0].size()) / SampleRate;
}

double Recording::Peak() const
{
    float peak = 0;
    for (const Samples& channel : Channels)
        for (const float sample : channel)
            peak = std::max(peak, std::abs(sample));
    // Silence gives minus infinity; a peak of 0.5 gives about -6.
    return 20 * std::log10(peak);
}

double Recording::Loudness(double seconds) const
{
    const float smoothing = Smoothing(120, SampleRate);
    std::vector<double> power(Channels[0].size());
    for (const Samples& channel : Channels) {
        float bass = 0;
        for (std::size_t i = 0; i < power.size(); ++i) {
            // Follows what lies below about 120 Hz; subtracting it leaves the part that counts.
            bass += smoothing * (channel[i] - bass);
            power[i] += (channel[i] - bass) * (channel[i] - bass);
        }
    }
    const auto window = static_cast<std::size_t>(seconds * SampleRate);
    double sum = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < power.size(); ++i) {
        // A running sum: the new sample enters and the one that is a window old leaves.
        sum += power[i] - (i >= window ? power[i - window] : 0);
        loudest = std::max(loudest, sum);
    }
    // Divides by the full window even if the sound is shorter, so a brief click measures quieter
    // than a sustained tone. Silence gives minus infinity.
    return 10 * std::log10(loudest / static_cast<double>(window * Channels.size()));
}

void Recording::Write(std::ostream& file) const
{
    const std::size_t frameSize = 2 * Channels.size();
    const std::size_t dataSize = frameSize * Channels[0].size();
    std::string bytes = "RIFF";
    // 36 is the header's size after this field: 44 bytes less the first 8.
    AppendLittleEndian(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4); // Size of the format block
    AppendLittleEndian(bytes, 1, 2);  // PCM
    AppendLittleEndian(bytes, Channels.size(), 2);
    AppendLittleEndian(bytes, SampleRate, 4);
    AppendLittleEndian(bytes, SampleRate * frameSize, 4);
    AppendLittleEndian(bytes, frameSize, 2);
    AppendLittleEndian(bytes, 16, 2); // Bits per sample
    bytes += "data";
    AppendLittleEndian(bytes, dataSize, 4);
    // Interleaves the channels frame by frame. Samples must lie within -1 and 1; negative ones
    // become two's complement in the cast.
    for (std::size_t i = 0; i < Channels[0].size(); ++i)
        for (const Samples& channel : Channels)
            AppendLittleEndian(bytes, static_cast<std::uint16_t>(std::lround(channel[i] * 32767)), 2);
    file << bytes;
}

double LoudnessWindow(const Sound& sound)
{
    // A loop of 8 beats at a tempo of 120 gives 4 seconds. Render also cuts the loop to this
    // length.
    return sound.LoopBeats > 0 ? sound.LoopBeats * 60 / sound.Tempo : EFFECT_LOUDNESS_SECONDS;
}

Recording Render(const Sound& sound)
{
    const bool music = sound.LoopBeats > 0;
    Recording recording{music ? MUSIC_RATE : EFFECT_RATE, std::vector<Samples>(music ? 2 : 1)};
    MixNotes(recording, sound);
    // The second channel's room is 7% larger, so its echoes arrive at other times and the stereo
    // echo sounds wide.
    double roomSize = 1;
    for (Samples& channel : recording.Channels) {
        if (sound.Room > 0)
            AddEcho(channel, sound.Room, music ? MUSIC_ECHO_SECONDS : EFFECT_ECHO_SECONDS, roomSize,
                    recording.SampleRate);
        // Comes after the echo so that its tail is folded in too.
        if (music)
            FoldIntoLoop(channel, static_cast<std::size_t>(LoudnessWindow(sound) * recording.SampleRate));
        roomSize *= 1.07;
    }

    // A target of -20 and a measured -26 give a boost of 6 dB, a gain of about 2.
    const double boost = sound.Loudness - recording.Loudness(LoudnessWindow(sound));
    // Silence measures as minus infinity, which makes the boost infinite.
    if (!std::isfinite(boost))
        throw std::runtime_error(sound.Path + " is silent");
    if (const double excess = recording.Peak() + boost - HIGHEST_PEAK; excess > 0)
        throw std::runtime_error(sound.Path + " peaks too high by " + std::to_string(excess) + " dB");
    const auto gain = static_cast<float>(std::pow(10, boost / 20));
    for (Samples& channel : recording.Channels) {
        for (float& sample : channel)
            sample *= gain;
        // Effects lose their inaudible end. A loop must keep its exact length to repeat in time.
        while (!music && !channel.empty() && std::abs(channel.back()) < SILENCE)
            channel.pop_back();
    }
    return recording;
}

} // namespace Tovrik::Synth
