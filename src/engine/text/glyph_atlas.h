#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/graphics/texture.h"
#include "engine/text/typeface.h"

class Font;

// The distance fields of the glyphs shown so far, packed in rows. It grows in height when it is full, and
// places are given in texels, so a glyph never moves.
class GlyphAtlas {
 public:
  struct Entry {
    Vec2 min, max;  // in ems from the glyph's origin; equal for a blank
    Vec2 texelMin, texelMax;
  };

  // Draws the glyph into the atlas when it is first asked for.
  const Entry& Find(Typeface typeface, const Font& font, uint32_t glyph);

  const EditableTexture& Texels() const { return texture; }

 private:
  static constexpr int kWidth = 2048;
  static constexpr int kFirstHeight = 512;

  Entry Add(const Font& font, uint32_t glyph);
  glm::ivec2 Reserve(int width, int height);

  std::unordered_map<uint32_t, Entry> entries;
  EditableTexture texture{kWidth, kFirstHeight};
  glm::ivec2 nextFree{0, 0};
  int usedHeight = 0;
};
