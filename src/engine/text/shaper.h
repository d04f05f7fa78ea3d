#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/text/font_set.h"

struct hb_buffer_t;

// Lengths are in ems, so one shaping serves every size.
struct ShapedGlyph {
  Typeface typeface;
  uint32_t id;         // within its font; 0 is the box that stands for a missing glyph
  uint32_t character;  // index of the first character of the cluster that it belongs to
  float advance;
  Vec2 offset;
};

// Turns characters into placed glyphs: splits a text into runs of one font and one script, and has
// HarfBuzz apply kerning, ligatures and marks to each. All our scripts run from left to right.
class Shaper {
 public:
  Shaper();

  // The result lasts until the next call.
  std::span<const ShapedGlyph> Shape(std::span<const uint32_t> text, FontSet& fonts);

 private:
  struct Run;
  struct Close {
    void operator()(hb_buffer_t* buffer) const;
  };

  static Run FindRun(std::span<const uint32_t> text, size_t first, FontSet& fonts);
  void ShapeRun(std::span<const uint32_t> text, const Run& run, const Font& font);

  std::unique_ptr<hb_buffer_t, Close> buffer;
  std::vector<ShapedGlyph> glyphs;
};
