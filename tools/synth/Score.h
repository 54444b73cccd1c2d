#pragma once

#include <istream>
#include <string>
#include <vector>

#include "synth/Instrument.h"

namespace Tovrik::Synth {

/// One note of a sound. Times are in beats, pitches are MIDI numbers.
struct Note {
    const Instrument* Voice = nullptr;
    double Start = 0;
    double Length = 1;
    double Pitch = 60;
    double EndPitch = 60;
    double Gain = 1;
    double Pan = 0;
};

/// Everything needed to render one WAV file.
struct Sound {
    std::string Path; ///< Below the output folder, without extension.
    double Tempo = 60;
    double Loudness = -18; ///< Decibels below full scale.
    double Room = 0;       ///< How much reverberation is added.
    double LoopBeats = 0;  ///< Above 0 for music, which repeats after that many beats.
    std::vector<Note> Notes;
};

/// Reads the sounds of a score; docs/sound.md describes the notation. A mistake throws
/// std::runtime_error with the number of its line.
std::vector<Sound> ReadScore(std::istream& text);

} // namespace Tovrik::Synth
