/*
 * Turns the bytes of a WAV file, or samples made in code, into an `AudioClip`. `FromWav` finds the
 * format and data chunks, checks them, and then either points into the caller's bytes or copies
 * them. Either way `Storage` holds what `SampleBytes` views, so a clip can outlive the call that
 * made it.
 */
#include "engine/AudioClip.h"

#include <bit>
#include <cstring>
#include <stdexcept>

#include <fmt/format.h>

namespace Tovrik {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV numbers are copied as they are stored");

constexpr std::size_t RIFF_HEADER_SIZE = 12;
constexpr std::size_t CHUNK_HEADER_SIZE = 8;
constexpr std::size_t FORMAT_SIZE = 16;
constexpr std::uint16_t PCM = 1;

template <class T>
T NumberAt(std::string_view bytes, std::size_t offset)
{
    T number;
    // Copying works at any alignment. The caller checks beforehand that the number lies within
    // `bytes`.
    std::memcpy(&number, bytes.data() + offset, sizeof number);
    return number;
}

std::string_view FindChunk(std::string_view file, std::string_view id)
{
    if (file.size() < RIFF_HEADER_SIZE || !file.starts_with("RIFF") || file.substr(8, 4) != "WAVE")
        return {};
    for (std::size_t at = RIFF_HEADER_SIZE; at + CHUNK_HEADER_SIZE <= file.size();) {
        const std::size_t size = NumberAt<std::uint32_t>(file, at + id.size());
        const std::string_view body = file.substr(at + CHUNK_HEADER_SIZE, size);
        // A chunk cut short by the end of the file doesn't count as found.
        if (file.substr(at, id.size()) == id && body.size() == size)
            return body;
        // An odd size is followed by a padding byte: after a chunk of 5 bytes at 12, the next is
        // at 12 + 8 + 5 + 1 = 26.
        at += CHUNK_HEADER_SIZE + size + size % 2;
    }
    return {};
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::vector<std::int16_t> samples, std::uint32_t sampleRate,
                                                  std::uint32_t channels)
{
    auto clip = std::make_shared<AudioClip>();
    clip->SampleRate = sampleRate;
    clip->Channels = channels;
    // The vector moves to its final place before the view is taken, and being const it cannot
    // reallocate under it.
    const auto kept = std::make_shared<const std::vector<std::int16_t>>(std::move(samples));
    clip->SampleBytes = {reinterpret_cast<const char*>(kept->data()), kept->size() * sizeof(std::int16_t)};
    clip->Storage = kept;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string_view name, std::string_view bytes,
                                              std::shared_ptr<const void> keeper)
{
    const std::runtime_error refusal(
        fmt::format("The sound [{}] is not a mono or stereo 16-bit PCM WAV file.", name));
    const std::string_view format = FindChunk(bytes, "fmt ");
    const std::string_view data = FindChunk(bytes, "data");
    if (format.size() < FORMAT_SIZE || NumberAt<std::uint16_t>(format, 0) != PCM ||
        NumberAt<std::uint16_t>(format, 14) != 16)
        throw refusal;

    auto clip = std::make_shared<AudioClip>();
    clip->Name = name;
    clip->Channels = NumberAt<std::uint16_t>(format, 2);
    clip->SampleRate = NumberAt<std::uint32_t>(format, 4);
    const std::size_t frameSize = clip->Channels * sizeof(std::int16_t);
    // Makes sure that `frameSize` isn't 0 for the division below and that the clip has at least
    // one frame.
    if (clip->Channels < 1 || clip->Channels > 2 || clip->SampleRate == 0 || data.size() < frameSize)
        throw refusal;

    // Drops an incomplete last frame: 10 bytes of stereo, at 4 a frame, become 8.
    const std::string_view whole = data.substr(0, data.size() / frameSize * frameSize);
    if (keeper) {
        clip->SampleBytes = whole;
        clip->Storage = std::move(keeper);
    } else {
        const auto kept = std::make_shared<const std::string>(whole);
        clip->SampleBytes = *kept;
        clip->Storage = kept;
    }
    return clip;
}

} // namespace Tovrik
