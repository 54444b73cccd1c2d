#pragma once

#include <algorithm>
#include <array>
#include <cmath>

namespace Tovrik {

/// A point, a size or a direction. In game code y grows upwards.
struct Vector2 {
    float X = 0;
    float Y = 0;

    float Length() const { return std::hypot(X, Y); }

    constexpr bool operator==(const Vector2&) const = default;
    constexpr Vector2 operator-() const { return {-X, -Y}; }
    constexpr Vector2 operator+(Vector2 other) const { return {X + other.X, Y + other.Y}; }
    constexpr Vector2 operator-(Vector2 other) const { return {X - other.X, Y - other.Y}; }
    constexpr Vector2 operator*(Vector2 other) const { return {X * other.X, Y * other.Y}; }
    constexpr Vector2 operator*(float factor) const { return {X * factor, Y * factor}; }
    constexpr Vector2 operator/(float divisor) const { return {X / divisor, Y / divisor}; }
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
};

/// An upright rectangle, given by its lower left corner and its size.
struct Rect {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;

    constexpr float Left() const { return X; }
    constexpr float Right() const { return X + Width; }
    constexpr float Bottom() const { return Y; }
    constexpr float Top() const { return Y + Height; }
    constexpr Vector2 Size() const { return {Width, Height}; }
    constexpr Vector2 Center() const { return {X + Width / 2, Y + Height / 2}; }

    constexpr bool Contains(Vector2 point) const
    {
        return point.X >= Left() && point.X <= Right() && point.Y >= Bottom() && point.Y <= Top();
    }

    constexpr bool Overlaps(const Rect& other) const
    {
        return other.Left() < Right() && other.Right() > Left() && other.Bottom() < Top() &&
               other.Top() > Bottom();
    }

    constexpr bool operator==(const Rect&) const = default;
};

/// The corners of a box: lower left, upper left, upper right, lower right.
using Corners = std::array<Vector2, 4>;

/// The point `t` of the way from `from` to `to`. It is not clamped, so that eases may overshoot.
constexpr Vector2 Lerp(Vector2 from, Vector2 to, float t)
{
    return from + (to - from) * t;
}

} // namespace Tovrik
