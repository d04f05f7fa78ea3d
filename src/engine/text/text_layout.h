#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"

class Fields;

NAMED_ENUM(TextAlign, Left, Center, Right);
NAMED_ENUM(TextVerticalAlign, Top, Middle, Bottom);

inline constexpr Color kTextOutlineColor{0x2E / 255.f, 0x16 / 255.f, 0x38 / 255.f, 1};

// How a text is set. Lengths are in the caller's units: canvas units in a window, world units in the scene.
struct TextStyle {
  void Describe(Fields& fields);

  float size = 38;    // height of the em
  float minSize = 0;  // above 0, the text shrinks as far as this to fit its box
  Color color{1, 1, 1, 1};
  TextAlign align = TextAlign::Center;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
  float lineSpacing = 1;
  bool wrap = true;
  bool richText = true;  // obey <b>, <i> and <color=#RRGGBBAA>
  bool outline = false;  // its width follows the size
  Color outlineColor = kTextOutlineColor;
};

// One picture from the glyph atlas. Mesh effects may move, recolour and copy these freely.
struct GlyphQuad {
  // How far bold ink and an outline reach beyond the glyph's contour, in ems.
  static constexpr float kBoldWeight = 0.018f;
  static constexpr float kOutlineWidth = 0.12f;

  Vec2 min, max;
  Vec2 texelMin, texelMax;  // the points of the atlas that `min` and `max` show
  Color color;
  float slant = 0;  // how far the top edge lies to the right of the bottom edge
  bool isBold = false;
  bool isOutline = false;
};

// A text that has been set. It stays valid at any scale for as long as the world lasts.
struct TextLayout {
  std::vector<GlyphQuad> quads;  // back to front, around the centre of the box, y up
  Vec2 extent{0, 0};             // of all the lines together
  float size = 0;                // the size that was used, after shrinking
  int lineCount = 0;
  bool overflows = false;  // it leaves its box, or a word had to be cut to stay inside
  int missingGlyphs = 0;   // characters that no font has
};
