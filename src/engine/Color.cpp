/*
 * Converts colours to and from hexadecimal text, a byte for each channel.
 */
#include "engine/Color.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace Tovrik {

std::optional<Color> Color::Parse(std::string_view text)
{
    if (text.starts_with('#'))
        text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8)
        return std::nullopt;

    const std::size_t digits = text.size() <= 4 ? 1 : 2;
    // Alpha stays 255 when the text gives only three channels.
    std::uint8_t channels[] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < text.size() / digits; ++i) {
        const char* first = text.data() + i * digits;
        // from_chars stops at the first character that is no digit, so "1G" ends early and is
        // refused.
        if (std::from_chars(first, first + digits, channels[i], 16).ptr != first + digits)
            return std::nullopt;
        // One digit is doubled: "8" is 8 * 17 = 136, the same as "88".
        if (digits == 1)
            channels[i] *= 0x11;
    }
    return FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

std::string Color::ToHex() const
{
    const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.0f, 1.0f) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(R), byte(G), byte(B), byte(A));
}

} // namespace Tovrik
