// The plane that everything lives on: y is up and angles are degrees, counter-clockwise.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

using Vec2 = glm::vec2;
using Vec4 = glm::vec4;

inline constexpr float kPi = 3.14159265358979f;

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Not clamped, so that eases may overshoot.
template <class T>
constexpr T Lerp(const T& from, const T& to, float share) {
  return from + (to - from) * share;
}

inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float LengthSqr(Vec2 v) { return Dot(v, v); }
inline float Length(Vec2 v) { return std::sqrt(LengthSqr(v)); }
inline float DistanceSqr(Vec2 a, Vec2 b) { return LengthSqr(a - b); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }

// Zero for a vector too short to have a direction.
inline Vec2 Normalized(Vec2 v) {
  const float length = Length(v);
  return length > 1e-5f ? v / length : Vec2(0);
}

// Both measure from the x axis.
inline Vec2 DirectionAt(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }
inline float AngleOf(Vec2 direction) { return Degrees(std::atan2(direction.y, direction.x)); }

inline Vec2 Perpendicular(Vec2 v) { return {-v.y, v.x}; }

inline Vec2 Rotated(Vec2 v, float degrees) {
  const Vec2 turn = DirectionAt(degrees);
  return turn * v.x + Perpendicular(turn) * v.y;
}

struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect Around(Vec2 center, Vec2 halfSize) { return {center - halfSize, center + halfSize}; }
  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
  }
  bool operator==(const Rect&) const = default;
};

// Where a local space's axes and origin lie in the space around it.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0};

  Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
  Vec2 Point(Vec2 p) const { return origin + Vector(p); }
  Affine operator*(const Affine& inner) const {
    return {Vector(inner.x), Vector(inner.y), Point(inner.origin)};
  }

  // A space scaled to nothing maps everything to its origin.
  Affine Inverse() const {
    const float area = x.x * y.y - x.y * y.x;
    const float scale = std::abs(area) > 1e-20f ? 1 / area : 0;
    Affine inverse{Vec2(y.y, -x.y) * scale, Vec2(-y.x, x.x) * scale};
    inverse.origin = -inverse.Vector(origin);
    return inverse;
  }
};
