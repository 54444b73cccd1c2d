/*
 * Checks the score reader and the renderer on short scores written as text. Reading is judged by
 * the notes it yields; rendering by measuring samples, with pitch taken from zero crossings,
 * loudness from mean power and a loop from both sides of its join.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <sstream>

#include "synth/Recording.h"

namespace Tovrik::Synth {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

Sound Read(const std::string& score)
{
    std::istringstream text(score);
    return ReadScore(text).at(0);
}

TEST(Score, PlacesPhrasesChordsRestsAndGlides)
{
    const Sound sound = Read("phrase up C4:0.5 F#4 # a remark\n"
                             "sound a/Two Words\n"
                             "play flute at=1 $up*2 -:1 |\n"
                             "    shift=12 strum=0.25 Bb3+A4>A5\n");
    std::vector<std::tuple<double, double, double>> notes;
    for (const Note& note : sound.Notes)
        notes.emplace_back(note.Start, note.Pitch, note.EndPitch);

    EXPECT_EQ(sound.Path, "a/Two Words");
    // From 1, the phrase's notes last 0.5 each, the second taking over the first's length, so two
    // rounds end at 3 and the rest at 4. The shift lifts Bb3 from 58 to 70 and A4 from 69 to 81,
    // gliding to 93; the strum delays the second chord note by 0.25.
    EXPECT_EQ(notes,
              (decltype(notes){
                  {1, 60, 60}, {1.5, 66, 66}, {2, 60, 60}, {2.5, 66, 66}, {4, 70, 70}, {4.25, 81, 93}}));
}

TEST(Score, MistakesAreRefused)
{
    const std::pair<const char*, const char*> cases[] = {
        {"sound a\nplay kazoo C4", "line 2: unknown instrument"},
        {"sound a\nplay flute H4", "not a note"},
        {"sound a\nplay flute C4:0", "not above zero"},
        {"sound a\nplay flute $nothing", "unknown phrase"},
        {"sound a\nplay flute C4:3 |", "bar line"},
        {"sound a\nplay flute at=-1 C4", "out of range"},
        {"play flute C4", "no sound has begun"},
        {"sound a", "is silent"},
        {"sound a loudness=-3\nplay block C5", "peaks too high"},
    };
    // Reading and rendering both run inside the lambda, so a mistake counts whichever of them
    // refuses it.
    for (const auto& mistake : cases)
        EXPECT_THAT([&] { Render(Read(mistake.first)); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(mistake.second)));
}

TEST(Recording, ANoteIsInTuneAndAsLoudAsAsked)
{
    const Recording recording = Render(Read("sound a loudness=-20\nplay flute A5:2"));
    // One whole second from the middle, clear of the note's start, so the cycles counted are its
    // frequency in hertz.
    const auto second =
        std::span(recording.Channels[0]).subspan(recording.SampleRate / 2, recording.SampleRate);
    int cycles = 0;
    double power = 0;
    for (std::size_t i = 1; i < second.size(); ++i) {
        cycles += second[i - 1] < 0 && second[i] >= 0;
        power += second[i] * second[i] / static_cast<double>(second.size());
    }
    EXPECT_NEAR(cycles, 880, 2);
    // Mean power becomes decibels: 0.01 gives 10 * log10(0.01) = -20.
    EXPECT_NEAR(10 * std::log10(power), -20, 0.5);
}

TEST(Recording, ALoopCarriesItsLastNoteOverTheJoin)
{
    // The note runs from 1 to 3 in a loop of 2, so its second half has to sound at the beginning.
    const Recording recording = Render(Read("sound a loop=2 room=0.3 loudness=-25\nplay strings at=1 C3:2"));
    ASSERT_EQ(recording.Seconds(), 2);
    for (const std::vector<float>& channel : recording.Channels) {
        EXPECT_GT(std::ranges::max(std::span(channel).first(400)), 0.01f);
        EXPECT_NEAR(channel.front(), channel.back(), 0.01f);
    }
}

} // namespace
} // namespace Tovrik::Synth
