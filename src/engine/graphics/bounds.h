#pragma once

#include <glm/common.hpp>

#include "engine/core/math.h"

// The smallest upright rectangle that holds `area` once `matrix` has placed it.
inline Rect BoundsOf(const Rect& area, const Affine& matrix) {
  const Vec2 half = glm::abs(area.Size()) * 0.5f;
  return Rect::Around(matrix.Point(area.Center()), glm::abs(matrix.x) * half.x + glm::abs(matrix.y) * half.y);
}

inline Rect Union(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }
