#pragma once

#include <optional>

#include "engine/core/math.h"

// A circle or a rotated box in the world.
struct Shape {
  Vec2 center{0};
  Vec2 halfSize{0};  // zero for a circle
  Vec2 axis{1, 0};   // the direction of a box's width
  float radius = 0;  // zero for a box

  static Shape Circle(Vec2 center, float radius) { return {.center = center, .radius = radius}; }

  bool IsCircle() const { return halfSize == Vec2(0); }
  Rect Bounds() const {
    const Vec2 along(std::abs(axis.x), std::abs(axis.y));
    return Rect::Around(center, along * halfSize.x + Vec2(along.y, along.x) * halfSize.y + radius);
  }
  Vec2 ClosestPoint(Vec2 point) const;
};

// The shortest move that takes `a` out of `b`; nothing when they do not overlap.
std::optional<Vec2> Separation(const Shape& a, const Shape& b);
