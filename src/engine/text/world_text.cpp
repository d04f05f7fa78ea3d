#include "engine/text/world_text.h"

#include <glm/common.hpp>
#include <span>

#include "engine/assets/fields.h"
#include "engine/core/world_local.h"
#include "engine/text/glyph_drawing.h"
#include "engine/text/typesetter.h"

REGISTER_COMPONENT(WorldText);

void WorldText::Describe(Fields& fields) {
  Drawable::Describe(fields);
  fields("text", text);
  style.Describe(fields);
}

void WorldText::SetText(std::string_view value) {
  if (value == text) return;
  text = value;
  isStale = true;
}

void WorldText::SetColor(Color color) {
  if (color.WithAlpha(1) != style.color.WithAlpha(1)) isStale = true;
  style.color = color;
}

const TextLayout& WorldText::Layout() const {
  // Not written when fresh: Draw may run on another thread.
  if (isStale) {
    isStale = false;
    // Room for any outlined number, so that a reused label does not grow digit by digit.
    constexpr size_t kUsualQuads = 12;
    layout.quads.reserve(kUsualQuads);

    TextStyle opaque = style;
    opaque.color.a = 1;
    opaque.wrap = false;
    opaque.minSize = 0;
    WorldLocal<Typesetter>().Layout(text, opaque, {0, 0}, layout);
    layout.overflows = false;  // there is no box
    GlyphMaterial();           // here on the main thread, for Draw may run on another
  }
  return layout;
}

Rect WorldText::Bounds() const {
  const Affine& matrix = node().ToWorld();
  const Vec2 reach = Layout().extent + style.size;  // whatever the alignment
  return Rect::Around(matrix.origin, glm::abs(matrix.x) * reach.x + glm::abs(matrix.y) * reach.y);
}

void WorldText::Draw(DrawList& list) {
  DrawGlyphs(list, Layout().quads, node().ToWorld(), kWhite.WithAlpha(Alpha()));
}

// A number's quads span several cache lines, which the drawing would otherwise wait for one by one.
void WorldText::FetchAhead() const {
  Drawable::FetchAhead();
  const std::span<const GlyphQuad> quads = layout.quads;
  if (quads.empty()) return;
  const auto* first = reinterpret_cast<const char*>(quads.data());
  const char* last = first + quads.size_bytes() - 1;
  for (const char* line = first; line < last; line += 64) __builtin_prefetch(line);
  __builtin_prefetch(last);
}
