#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/drawable.h"
#include "engine/text/text_layout.h"

// A text in the scene, aligned on its node and sized in the node's units; it never wraps. It is set anew
// only when it is culled, drawn or asked for its glyphs after a change, and fading it is no change. A short
// text keeps its glyphs inside the component, beside what culling and drawing read, so that each of many
// is drawn from one stretch of memory.
class WorldText : public Drawable {
 public:
  WorldText() { drawsOnAnyThread = true; }
  void Describe(Fields& fields) override;

  const std::string& Text() const { return text; }
  void SetText(std::string_view value);

  void SetColor(Color color);
  // The height of the em, in the node's units.
  void SetSize(float size);
  const TextStyle& Style() const { return style; }
  float Alpha() const { return style.color.a; }
  void SetAlpha(float alpha) { style.color.a = alpha; }

  // The glyphs as last set, around the node's origin, y up, back to front.
  std::span<const GlyphQuad> Quads() const;
  // From the node's origin to the farthest glyph, in any direction, in the node's units.
  Vec2 Reach() const {
    SetIfStale();
    return reach;
  }

  Rect Bounds() const override;
  void Draw(DrawList& list) override;
  void FetchAhead() const override;

 private:
  static constexpr size_t kQuadsInside = 6;  // an outlined number of three digits
  static constexpr size_t kQuadsFetched = 4;

  void SetIfStale() const;

  // In the order that culling and drawing read them, next to the drawable's own fields. Not written
  // when fresh: Draw may run on another thread.
  mutable bool isStale = true;
  mutable uint32_t quadCount = 0;
  mutable Vec2 reach{0};  // from the node's origin to the farthest glyph, in any direction
  TextStyle style{.size = 1};
  mutable std::array<GlyphQuad, kQuadsInside> quadsInside;
  mutable std::vector<GlyphQuad> quadsOutside;  // those of a longer text
  std::string text;
};
