#include <gmock/gmock.h>

#include "engine/Audio.h"

namespace Tovrik {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

std::shared_ptr<AudioClip> Clip(std::vector<std::int16_t> samples, std::uint32_t rate = Audio::SAMPLE_RATE)
{
    return std::make_shared<AudioClip>(AudioClip{.SampleRate = rate, .Samples = std::move(samples)});
}

/// The left side of the next frames.
std::vector<int> Heard(std::size_t frames)
{
    std::vector<std::int16_t> output(frames * 2);
    Audio::Mix(output);
    std::vector<int> left;
    for (std::size_t i = 0; i < frames; ++i)
        left.push_back(output[i * 2]);
    return left;
}

TEST(Audio, OneShotsOverlapAreResampledAndSaturate)
{
    AudioSource source(AudioChannel::Sfx);
    source.PlayOneShot(Clip({0, 100}, Audio::SAMPLE_RATE / 2));
    source.PlayOneShot(Clip({1, 1, 32700}));
    source.PlayOneShot(nullptr);
    EXPECT_THAT(Heard(5), ElementsAre(1, 51, 32767, 100, 0));
    EXPECT_EQ(source.OneShotsPlaying(), 0);
}

TEST(Audio, EachChannelHasItsOwnDecibels)
{
    AudioSource music(AudioChannel::Music);
    AudioSource effects(AudioChannel::Sfx);
    Audio::SetChannelDecibels(AudioChannel::Music, -20);
    Audio::SetChannelDecibels(AudioChannel::Sfx, -80);
    music.SetClip(Clip({1000, 2000}));
    music.SetLooping(true);
    music.SetVolume(0.5f);
    music.Play();
    effects.PlayOneShot(Clip({30000, 30000, 30000}));

    EXPECT_THAT(Heard(3), ElementsAre(50, 100, 50));
    Audio::SetChannelDecibels(AudioChannel::Music, 0);
    Audio::SetChannelDecibels(AudioChannel::Sfx, 0);
}

TEST(Audio, MusicKeepsItsPlaceWithoutADevice)
{
    AudioSource music(AudioChannel::Music);
    music.SetClip(Clip(std::vector<std::int16_t>(400), 10));
    music.SetLooping(true);
    music.SetTime(37);
    music.Play();
    Audio::Skip(5);
    EXPECT_FLOAT_EQ(music.Time(), 2);

    music.SetLooping(false);
    music.Play(1);
    Audio::Skip(40.5);
    EXPECT_TRUE(music.IsPlaying());
    Audio::Skip(1);
    EXPECT_FALSE(music.IsPlaying());
}

TEST(Audio, OnlyWholePcmFilesAreRead)
{
    const std::string wav = "RIFF\0\0\0\0WAVEfmt \x10\0\0\0\1\0\2\0\x22\x56\0\0\0\0\0\0\4\0\x10\0"
                            "LIST\1\0\0\0x\0"
                            "data\4\0\0\0\1\0\xFF\xFF"s;
    const auto clip = AudioClip::FromWav("horn", wav);
    EXPECT_EQ(clip->SampleRate, 22050u);
    EXPECT_EQ(clip->Frames(), 1u);
    EXPECT_THAT(clip->Samples, ElementsAre(1, -1));
    for (std::size_t size = 0; size < wav.size(); ++size)
        EXPECT_THROW(AudioClip::FromWav("horn", wav.substr(0, size)), std::runtime_error) << size;
}

} // namespace
} // namespace Tovrik
