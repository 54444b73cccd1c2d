#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"

namespace Tovrik {

/// A sound held in memory: 16-bit samples, mono or interleaved stereo, at any rate.
struct AudioClip {
    static constexpr std::string_view ASSET_KIND = "Audio";

    /// Both throw `std::runtime_error` for anything but a 16-bit PCM WAV file. With a `keeper` of the
    /// bytes, the samples are played where they lie in them (a long piece of music is most of a theme's
    /// bundle); otherwise they are copied.
    static std::shared_ptr<AudioClip> FromWav(std::string_view name, std::string_view bytes,
                                              std::shared_ptr<const void> keeper = nullptr);
    static std::shared_ptr<AudioClip> FromAsset(const Asset& asset)
    {
        return FromWav(asset.Name, asset.Bytes, asset.Keeper);
    }
    static std::shared_ptr<AudioClip> FromSamples(std::vector<std::int16_t> samples, std::uint32_t sampleRate,
                                                  std::uint32_t channels = 1);

    std::size_t Frames() const { return SampleBytes.size() / sizeof(std::int16_t) / Channels; }

    std::int16_t SampleAt(std::size_t index) const
    {
        std::int16_t sample;
        std::memcpy(&sample, SampleBytes.data() + index * sizeof sample, sizeof sample);
        return sample;
    }

    /// In seconds.
    float Length() const { return static_cast<float>(Frames()) / static_cast<float>(SampleRate); }

    std::string Name;
    std::uint32_t SampleRate = 44100;
    std::uint32_t Channels = 1;
    /// The samples as they are stored, little-endian and not necessarily aligned.
    std::string_view SampleBytes;
    /// What holds them.
    std::shared_ptr<const void> Storage;
};

} // namespace Tovrik
