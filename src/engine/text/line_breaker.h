#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/text/shaper.h"

// Spaces and control characters: they draw nothing, and take no room at the end of a line.
bool IsBlank(char32_t character);

// Cuts a shaped text into lines by the Unicode rules. Thai has no spaces between its words, so its texts
// mark them with U+200B. Korean breaks at spaces only.
class LineBreaker {
 public:
  struct Line {
    size_t first = 0;  // glyph indices
    size_t end = 0;
    float width = 0;        // ems
    bool cutsWord = false;  // the word is wider than a whole line
  };

  // Finds where the text may break. Both spans must last until the final `Break`.
  void Prepare(std::span<const uint32_t> text, std::span<const ShapedGlyph> glyphs);

  // The result lasts until the next call.
  std::span<const Line> Break(float maxWidth);

 private:
  Line NextLine(size_t first, float maxWidth) const;

  std::span<const uint32_t> text;
  std::span<const ShapedGlyph> glyphs;
  std::vector<char> breaksAfter;  // for each character
  std::vector<Line> lines;
};
