#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Asset.h"

namespace Tovrik {

/// A sound held in memory: 16-bit samples, mono or interleaved stereo, at any rate.
struct AudioClip {
    static constexpr std::string_view ASSET_KIND = "Audio";

    /// Both throw `std::runtime_error` for anything but a 16-bit PCM WAV file.
    static std::shared_ptr<AudioClip> FromWav(std::string_view name, std::string_view bytes);
    static std::shared_ptr<AudioClip> FromAsset(const Asset& asset)
    {
        return FromWav(asset.Name, asset.Bytes);
    }

    std::size_t Frames() const { return Samples.size() / Channels; }

    /// In seconds.
    float Length() const { return static_cast<float>(Frames()) / static_cast<float>(SampleRate); }

    std::string Name;
    std::uint32_t SampleRate = 44100;
    std::uint32_t Channels = 1;
    std::vector<std::int16_t> Samples;
};

} // namespace Tovrik
