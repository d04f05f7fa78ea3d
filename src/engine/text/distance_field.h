#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/text/font.h"

// A glyph as the distance of each texel from its contour: 128 on it, 255 deep inside, 0 far outside. One
// such picture draws the glyph sharply at every size, and its outline too.
struct DistanceField {
  static constexpr float kTexelsPerEm = 56;
  static constexpr int kReach = 12;  // texels from the contour to the values 0 and 255

  explicit DistanceField(std::span<const ContourEdge> contours);

  int width = 0;
  int height = 0;
  Vec2 corner{0, 0};            // the bottom left, in texels from the glyph's origin
  std::vector<uint8_t> texels;  // bottom row first
};
