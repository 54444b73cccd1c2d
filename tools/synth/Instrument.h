#pragma once

#include <string_view>
#include <vector>

namespace Tovrik::Synth {

/// One sine wave of an instrument's tone.
struct Partial {
    double Ratio = 1; ///< Its frequency, as a multiple of the note's.
    double Level = 1;
    double Decay = 0; ///< Seconds in which it fades by 60 dB; 0 holds it.
};

/// A timbre: partials and a band of noise under one envelope. Struck instruments have decaying
/// partials and a long release, so they ring on whatever the note's length.
struct Instrument {
    std::string_view Name;
    double Attack = 0.002;
    double Release = 0.1;
    std::vector<Partial> Partials;
    Partial Noise{.Level = 0};
    double NoiseWidth = 1; ///< Width of the noise band, relative to its centre.
    double Vibrato = 0;    ///< Depth in semitones.

    /// One note, with its release, gliding between two pitches (MIDI numbers) while it is held.
    std::vector<float> Play(double pitch, double endPitch, double seconds, int sampleRate) const;
};

/// The instrument that scores call `name`, or null.
const Instrument* FindInstrument(std::string_view name);

} // namespace Tovrik::Synth
