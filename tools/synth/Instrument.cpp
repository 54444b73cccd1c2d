/*
 * Synthesizes single notes from a fixed table of timbres. Play first works out the note's
 * frequency at each sample, then adds the sine partials and the filtered noise to one buffer, and
 * shapes the sum with the attack and release last. Partials and noise both read that frequency
 * list, so glides and vibrato move them together. FindInstrument hands out pointers into the
 * table, which lasts as long as the program.
 */
#include "synth/Instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace Tovrik::Synth {

namespace {

constexpr double TAU = 2 * std::numbers::pi;
constexpr double VIBRATO_HERTZ = 5;
// Kept under one half, the highest frequency that a sample rate can carry; a partial above that
// would fold back as a false lower tone. At 24000 samples per second the limit is 10800 Hz.
constexpr double HIGHEST_SHARE_OF_RATE = 0.45;

// clang-format off
const Instrument INSTRUMENTS[] = {
    // Struck and plucked
    {"kalimba", 0.003, 1.3, {{1, 1, 2.6}, {2, 0.14, 1.1}, {3, 0.04, 0.5}, {5.9, 0.1, 0.16}}},
    {"marimba", 0.002, 0.4, {{1, 1, 0.8}, {4, 0.24, 0.18}, {9.9, 0.05, 0.05}}},
    {"celesta", 0.002, 1.2, {{1, 1, 2.2}, {2, 0.2, 1.2}, {4.01, 0.12, 0.5}, {7.1, 0.03, 0.15}}},
    {"bell", 0.002, 1.8, {{0.5, 0.25, 3}, {1, 1, 2.8}, {1.003, 0.3, 2.6}, {2, 0.4, 1.6}, {2.76, 0.2, 0.9}, {5.4, 0.08, 0.3}}},
    {"guitar", 0.004, 0.9, {{1, 1, 2.8}, {2, 0.5, 1.8}, {3, 0.24, 1.1}, {4, 0.12, 0.7}, {5, 0.04, 0.45}, {6, 0.04, 0.3}}},
    {"steelpan", 0.007, 0.6, {{1, 1, 1.4}, {2.003, 0.6, 1.2}, {3, 0.2, 0.6}, {4.02, 0.1, 0.35}}},
    {"bass", 0.01, 0.2, {{1, 1, 3.4}, {2, 0.55, 2}, {3, 0.2, 1}, {4, 0.08, 0.5}}},
    {"coin", 0.001, 0.25, {{1, 1, 0.5}, {2.41, 0.35, 0.3}, {3.9, 0.15, 0.14}}},
    {"anvil", 0.001, 0.5, {{1, 1, 0.7}, {1.51, 0.5, 0.5}, {2.74, 0.5, 0.35}, {4.2, 0.25, 0.2}}, {3, 0.8, 0.03}},
    // Blown and bowed
    {"flute", 0.07, 0.2, {{1, 1}, {2, 0.18}, {3, 0.07}}, {2, 0.025}, 0.5, 0.09},
    {"accordion", 0.06, 0.16, {{1, 0.7}, {1.004, 0.3}, {2, 0.3}, {2.008, 0.16}, {3, 0.24}, {3.012, 0.1}, {4, 0.08}, {5, 0.06}}},
    {"horn", 0.035, 0.22, {{1, 0.8}, {2, 0.6, 9}, {3, 0.36, 5}, {4, 0.2, 3}, {5, 0.1, 2}, {6, 0.05, 1.4}}, {.Level = 0}, 1, 0.04},
    {"strings", 0.7, 1.1, {{1, 0.6}, {1.003, 0.25}, {0.998, 0.2}, {2.002, 0.2}, {1.996, 0.1}, {3.003, 0.08}, {4, 0.03}}},
    {"whistle", 0.015, 0.06, {{1, 1}, {2, 0.04}}, {1, 0.05}, 0.2, 0.15},
    // Percussion and noises
    {"block", 0.001, 0.06, {{1, 1, 0.11}, {2.6, 0.35, 0.05}}, {3, 0.4, 0.02}},
    {"drum", 0.002, 0.2, {{1, 1, 0.45}, {1.6, 0.4, 0.2}, {2.3, 0.25, 0.12}}, {5, 0.5, 0.06}},
    {"bubble", 0.004, 0.05, {{1, 1, 0.3}, {2, 0.08, 0.1}}},
    {"shaker", 0.012, 0.08, {}, {1, 1, 0.18}, 0.6},
    {"puff", 0.004, 0.35, {}, {1, 1, 0.8}, 1.2},
    {"wind", 0.14, 0.2, {}, {1, 1}, 0.5},
    {"spark", 0.002, 0.08, {{1, 0.6, 0.7}, {1.06, 0.5, 0.7}, {2.1, 0.3, 0.5}, {3.23, 0.25, 0.4}}, {5, 0.5, 0.4}, 0.4},
    {"engine", 0.3, 0.3, {{2, 0.6}, {2.2, 0.5}, {3, 0.4}, {3.2, 0.35}, {5, 0.15}, {5.2, 0.15}}, {6, 0.12}},
};
// clang-format on

double Hertz(double pitch)
{
    // Pitch 69 gives 440 Hz, and 12 semitones double it, so 81 gives 880. Fractions are fine,
    // which glides and vibrato need.
    return 440 * std::exp2((pitch - 69) / 12);
}

/// What a partial's level is multiplied by at each sample.
double Fade(const Partial& partial, int sampleRate)
{
    // A factor of 0.001 in amplitude is a fall of 60 dB. With a Decay of 1 at 24000 samples per
    // second, 24000 multiplications by this result reach it.
    return partial.Decay > 0 ? std::pow(0.001, 1 / (partial.Decay * sampleRate)) : 1;
}

/// `steps` holds the note's frequency at each sample, in cycles per sample.
void AddPartial(std::vector<float>& samples, const std::vector<double>& steps, const Partial& partial,
                int sampleRate)
{
    const double fade = Fade(partial, sampleRate);
    double level = partial.Level;
    double phase = 0;
    // Stops once the level is 80 dB below one, since the rest would not be heard. A held partial
    // has a fade of 1 and runs to the end of the buffer.
    for (std::size_t i = 0; i < samples.size() && level > 1e-4; ++i, level *= fade) {
        const double step = steps[i] * partial.Ratio;
        // Takes the whole cycles off the old phase before adding the step: 1.2 with a step of 0.1
        // becomes 0.3. The phase stays small, so converting it to float for the sine does not lose
        // precision in long notes.
        phase += step - std::floor(phase);
        // Tested at each sample because a glide can carry a partial over the limit and back. Phase
        // and level move on meanwhile, so it returns where it would have been.
        if (step < HIGHEST_SHARE_OF_RATE)
            samples[i] += static_cast<float>(level) * std::sin(static_cast<float>(TAU * phase));
    }
}

/// White noise through a state-variable band-pass filter that follows the note.
void AddNoise(std::vector<float>& samples, const std::vector<double>& steps, const Partial& noise,
              double width, int sampleRate)
{
    // Seeded the same way in each call, so equal notes get equal noise and renders can be
    // repeated.
    std::minstd_rand dice;
    const double fade = Fade(noise, sampleRate);
    double level = noise.Level;
    double bandState = 0;
    double lowState = 0;
    for (std::size_t i = 0; i < samples.size() && level > 1e-4; ++i, level *= fade) {
        const double white = 2.0 * static_cast<double>(dice()) / std::minstd_rand::max() - 1;
        // The tangent grows without bound towards half the sample rate, so the centre frequency is
        // capped before it is taken.
        const double tuning = std::tan(TAU / 2 * std::min(steps[i] * noise.Ratio, HIGHEST_SHARE_OF_RATE));
        // Uses both states from the previous sample, so it has to come before they are updated. A
        // larger width damps the filter more and widens the band.
        const double band = (bandState + tuning * (white - lowState)) / (1 + tuning * (tuning + width));
        bandState = 2 * band - bandState;
        lowState += 2 * tuning * band;
        // A narrow or low band lets little through; this keeps every band about as loud as a sine.
        samples[i] += static_cast<float>(level * band * std::sqrt(width / tuning));
    }
}

} // namespace

// The result lasts for `seconds` plus the release. `seconds` and `sampleRate` must be above zero.
std::vector<float> Instrument::Play(double pitch, double endPitch, double seconds, int sampleRate) const
{
    std::vector<float> samples(static_cast<std::size_t>((seconds + Release) * sampleRate));
    std::vector<double> steps(samples.size(), Hertz(pitch) / sampleRate);
    // A steady note keeps the constant steps set above and skips the costly pitch conversion at
    // each sample.
    if (Vibrato > 0 || pitch != endPitch) {
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const double time = static_cast<double>(i) / sampleRate;
            // The vibrato swells to its full depth over the first half second, so short notes stay
            // almost steady.
            const double wobble = Vibrato * std::min(1.0, 2 * time) * std::sin(TAU * VIBRATO_HERTZ * time);
            // Interpolates semitones rather than hertz, so the glide sounds even: from 60 to 72 it
            // passes 66 halfway. After `seconds` the end pitch holds through the release.
            steps[i] = Hertz(std::lerp(pitch, endPitch, std::min(1.0, time / seconds)) + wobble) / sampleRate;
        }
    }
    for (const Partial& partial : Partials)
        AddPartial(samples, steps, partial, sampleRate);
    // Adds nothing for an instrument whose noise level is 0, because the loop inside ends before
    // its first sample.
    AddNoise(samples, steps, Noise, NoiseWidth, sampleRate);

    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / sampleRate;
        // Stays at 1 while the note is held, then falls to 0 over the release. It is squared
        // below, so halfway through the release the gain is 0.25.
        const double remaining = std::min(1.0, 1 - (time - seconds) / Release);
        // The attack rises in a straight line from zero, so the note starts without a click. A
        // note shorter than its attack starts to fade before reaching full level.
        samples[i] *= static_cast<float>(std::min(1.0, time / Attack) * remaining * remaining);
    }
    return samples;
}

const Instrument* FindInstrument(std::string_view name)
{
    // The match is exact, including case. Equal names give the same address, so callers can
    // compare or sort voices by pointer.
    const auto found = std::ranges::find(INSTRUMENTS, name, &Instrument::Name);
    return found == std::end(INSTRUMENTS) ? nullptr : found;
}

} // namespace Tovrik::Synth
