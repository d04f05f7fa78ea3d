#pragma once

#include <algorithm>
#include <glm/common.hpp>

#include "engine/core/math.h"

// Where the logical screen lies in a window of another shape: as large as fits, centred, on whole
// pixels. The picture and the pointer both go by it.
inline Rect Letterbox(Vec2 screenSize, Vec2 windowSize) {
  const float scale = std::min(windowSize.x / screenSize.x, windowSize.y / screenSize.y);
  const Vec2 size = glm::round(screenSize * scale);
  const Vec2 corner = glm::floor((windowSize - size) / 2.f);
  return {corner, corner + size};
}
