#include <gmock/gmock.h>

#include "engine/Audio.h"
#include "engine/Bundle.h"
#include "engine/BundleFormat.h"

namespace Tovrik {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

std::shared_ptr<AudioClip> Clip(std::vector<std::int16_t> samples, std::uint32_t rate = Audio::SAMPLE_RATE)
{
    return AudioClip::FromSamples(std::move(samples), rate);
}

std::vector<std::int16_t> SamplesOf(const AudioClip& clip)
{
    std::vector<std::int16_t> samples;
    for (std::size_t i = 0; i < clip.Frames() * clip.Channels; ++i)
        samples.push_back(clip.SampleAt(i));
    return samples;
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
    EXPECT_THAT(SamplesOf(*clip), ElementsAre(1, -1));
    for (std::size_t size = 0; size < wav.size(); ++size)
        EXPECT_THROW(AudioClip::FromWav("horn", wav.substr(0, size)), std::runtime_error) << size;
}

TEST(Audio, KeptBytesArePlayedWhereTheyLieAndOutliveTheirBundle)
{
    const std::string wav = "RIFF\0\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x22\x56\0\0\0\0\0\0\2\0\x10\0"
                            "data\4\0\0\0\1\0\xFF\xFF"s;
    // Also at an odd address, as samples often lie in a bundle.
    for (const std::string& prefix : {""s, "x"s}) {
        const auto kept = std::make_shared<const std::string>(prefix + wav);
        const auto clip = AudioClip::FromWav("horn", std::string_view(*kept).substr(prefix.size()), kept);
        EXPECT_EQ(clip->SampleBytes.data(), kept->data() + kept->size() - 4);
        EXPECT_THAT(SamplesOf(*clip), ElementsAre(1, -1));
    }

    auto bundle = Bundle::Open(BundleFormat::Write({"sea", {{"Audio", "horn", "wav", wav}}}));
    const auto bundled = bundle->Load<AudioClip>("horn");
    bundle->Unload();
    bundle.reset();
    EXPECT_THAT(SamplesOf(*bundled), ElementsAre(1, -1));
}

} // namespace
} // namespace Tovrik
