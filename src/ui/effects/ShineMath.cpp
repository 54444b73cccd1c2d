/*
 * Does the shine's vertex arithmetic: an affine map from a rectangle to a turned unit square, and
 * the packing of two to four fractions into one float.
 */
#include "ui/effects/ShineMath.h"

namespace Tovrik {
namespace {

float Pack(std::initializer_list<float> values)
{
    // Two values get 12 bits each, three get 8 and four get 6. Packing 0.5 and 1 gives 2047 +
    // (4095 << 12) = 16775167. Negative values and NaN become 0, and values above 1 count as 1.
    const int bits = 24 / static_cast<int>(values.size());
    const auto largest = static_cast<float>((1 << bits) - 1);
    int packed = 0;
    int shift = 0;
    for (const float value : values) {
        packed += (value > 0 ? static_cast<int>(std::min(value, 1.0f) * largest) : 0) << shift;
        shift += bits;
    }
    return static_cast<float>(packed);
}

} // namespace

Matrix2X3::Matrix2X3(const Rect& rect, float cos, float sin)
{
    // These offsets bring the rectangle's centre to the origin before the turn, and the 0.5 added
    // below moves it to the middle of the square. Width and height must not be zero.
    const float x = -0.5f - rect.X / rect.Width;
    const float y = -0.5f - rect.Y / rect.Height;
    M00 = cos / rect.Width;
    M01 = -sin / rect.Height;
    M02 = x * cos - y * sin + 0.5f;
    M10 = sin / rect.Width;
    M11 = cos / rect.Height;
    M12 = y * cos + x * sin + 0.5f;
}

float FloatPackerUtils::ToFloat(float x, float y)
{
    return Pack({x, y});
}

float FloatPackerUtils::ToFloat(float x, float y, float z)
{
    return Pack({x, y, z});
}

float FloatPackerUtils::ToFloat(float x, float y, float z, float w)
{
    return Pack({x, y, z, w});
}

float FloatPackerUtils::ToFloat(const std::array<float, 4>& values)
{
    return ToFloat(values[0], values[1], values[2], values[3]);
}

} // namespace Tovrik
