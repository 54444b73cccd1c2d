#pragma once

#include <ostream>
#include <vector>

#include "synth/Score.h"

namespace Tovrik::Synth {

/// A rendered sound: music in stereo, effects in mono.
struct Recording {
    int SampleRate = 0;
    std::vector<std::vector<float>> Channels;

    double Seconds() const;
    /// The highest sample, in decibels below full scale.
    double Peak() const;
    /// The mean power of the loudest stretch of that many seconds, in decibels below full scale.
    /// Deep bass counts for little, as it does to the ear.
    double Loudness(double seconds) const;
    /// Writes a 16-bit PCM WAV file.
    void Write(std::ostream& file) const;
};

/// Renders a sound at the loudness it asks for. What rings on past the end of a loop is heard at
/// its start, so the join cannot be heard. Throws std::runtime_error if it is silent or would clip.
Recording Render(const Sound& sound);

/// The stretch over which a sound's loudness is judged: all of a loop, a moment of an effect.
double LoudnessWindow(const Sound& sound);

} // namespace Tovrik::Synth
