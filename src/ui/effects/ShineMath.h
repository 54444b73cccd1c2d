#pragma once

#include "engine/Geometry.h"

namespace Tovrik {

/// Maps a rectangle onto the unit square, turned about its centre by the angle with this cosine and sine.
struct Matrix2X3 {
    Matrix2X3(const Rect& rect, float cos, float sin);

    Vector2 operator*(Vector2 p) const { return {M00 * p.X + M01 * p.Y + M02, M10 * p.X + M11 * p.Y + M12}; }

    float M00, M01, M02, M10, M11, M12;
};

/// Packs values from 0 to 1 into the 24 bits that a float holds exactly, the first in the lowest bits.
namespace FloatPackerUtils {

float ToFloat(float x, float y);
float ToFloat(float x, float y, float z);
float ToFloat(float x, float y, float z, float w);
float ToFloat(const std::array<float, 4>& values);

} // namespace FloatPackerUtils

} // namespace Tovrik
