#pragma once

#include <string_view>
#include <vector>

#include "engine/core/world_local.h"
#include "engine/text/font_set.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/line_breaker.h"
#include "engine/text/markup.h"
#include "engine/text/shaper.h"
#include "engine/text/text_layout.h"

// Sets texts: markup, shaping, line breaks, shrinking and alignment. The world's one is
// `TheTypesetter()`. Once its glyphs are in the atlas, setting a text allocates nothing.
class Typesetter {
 public:
  // Reads the world's fonts, and prefers the face that suits the system's language.
  Typesetter();
  explicit Typesetter(FontSet::FileReader readFile) : fonts(std::move(readFile)) {}

  // Replaces `layout` by `text` set in a box of that size, whose centre is the origin.
  void Layout(std::string_view text, const TextStyle& style, Vec2 box, TextLayout& layout);

  FontSet& Fonts() { return fonts; }
  GlyphAtlas& Atlas() { return atlas; }

 private:
  void BreakAtSize(float size, const TextStyle& style, Vec2 box, TextLayout& layout);
  void ShrinkToFit(const TextStyle& style, Vec2 box, TextLayout& layout);
  void PlaceLines(const TextStyle& style, Vec2 box, TextLayout& layout);
  void PlaceGlyph(const ShapedGlyph& glyph, Vec2 pen, const TextStyle& style, TextLayout& layout);

  FontSet fonts;
  GlyphAtlas atlas;
  Shaper shaper;
  LineBreaker breaker;

  // The text being set.
  std::vector<StyledCharacter> characters;
  std::vector<uint32_t> codes;
  std::span<const ShapedGlyph> glyphs;
  std::span<const LineBreaker::Line> lines;
};

inline Typesetter& TheTypesetter() { return WorldLocal<Typesetter>(); }
