#pragma once

#include <vector>

#include "engine/core/math.h"

struct Value;

// A smooth line through authored points, level beyond its ends. In content: [[0, 0], [0.5, 1], [1, 0]].
class Curve {
 public:
  Curve() = default;
  // In ascending order of x.
  explicit Curve(std::vector<Vec2> points) : points(std::move(points)) {}

  // 0 when there are no points.
  float At(float x) const;
  bool IsEmpty() const { return points.empty(); }
  size_t PointCount() const { return points.size(); }
  // The x of the last point; 0 when there is none.
  float End() const { return IsEmpty() ? 0 : points.back().x; }

  void Read(const Value& value);

 private:
  float SlopeAt(size_t index) const;

  std::vector<Vec2> points;
};
