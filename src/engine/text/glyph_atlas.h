#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/typeface.h"

class Font;

// The distance fields of the glyphs shown so far, packed in rows. It grows in height when it is full, and
// places are given in texels, so a glyph never moves.
class GlyphAtlas {
 public:
  static constexpr int kWidth = 2048;

  struct Entry {
    Vec2 min, max;  // in ems from the glyph's origin; equal for a blank
    Vec2 texelMin, texelMax;
  };

  struct Rows {
    int first = 0;
    int end = 0;
  };

  // Draws the glyph into the atlas when it is first asked for.
  const Entry& Find(Typeface typeface, const Font& font, uint32_t glyph);

  int Height() const { return static_cast<int>(texels.size()) / kWidth; }
  std::span<const uint8_t> Texels() const { return texels; }

  // The rows that were drawn into since the last call.
  Rows TakeChangedRows();

 private:
  Entry Add(const Font& font, uint32_t glyph);
  glm::ivec2 Reserve(int width, int height);

  std::unordered_map<uint32_t, Entry> entries;
  std::vector<uint8_t> texels;
  glm::ivec2 nextFree{0, 0};
  int usedHeight = 0;
  Rows changed;
};
