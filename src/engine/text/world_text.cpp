#include "engine/text/world_text.h"

#include <glm/common.hpp>

#include "engine/assets/fields.h"
#include "engine/core/prefetch.h"
#include "engine/core/world_local.h"
#include "engine/text/glyph_drawing.h"
#include "engine/text/typesetter.h"

REGISTER_COMPONENT(WorldText);

namespace {

// Where the typesetter writes, on the main thread, before the glyphs go where they are kept.
struct SettingRoom {
  TextLayout layout;
};

}  // namespace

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

void WorldText::SetSize(float size) {
  if (size == style.size) return;
  style.size = size;
  isStale = true;
}

std::span<const GlyphQuad> WorldText::Quads() const {
  SetIfStale();
  if (quadCount > kQuadsInside) return quadsOutside;
  return std::span(quadsInside).first(quadCount);
}

void WorldText::SetIfStale() const {
  if (!isStale) return;
  isStale = false;
  TextStyle opaque = style;
  opaque.color.a = 1;
  opaque.wrap = false;
  opaque.minSize = 0;
  TextLayout& layout = WorldLocal<SettingRoom>().layout;
  TheTypesetter().Layout(text, opaque, {0, 0}, layout);
  GlyphMaterial();  // here on the main thread, for Draw may run on another

  const std::vector<GlyphQuad>& quads = layout.quads;
  quadCount = static_cast<uint32_t>(quads.size());
  reach = layout.extent + style.size;  // whatever the alignment
  if (quads.size() > kQuadsInside) {
    quadsOutside = quads;
  } else {
    std::ranges::copy(quads, quadsInside.begin());
    quadsOutside = {};
  }
}

Rect WorldText::Bounds() const {
  SetIfStale();
  const Affine& matrix = node().ToWorld();
  return Rect::Around(matrix.origin, glm::abs(matrix.x) * reach.x + glm::abs(matrix.y) * reach.y);
}

void WorldText::Draw(DrawList& list) {
  DrawGlyphs(list, Quads(), node().ToWorld(), kWhite.WithAlpha(Alpha()));
}

// The queue has asked for the start of the component; the rest, through the glyphs of a usual number, is
// asked for without reading any of it, which would wait for memory.
void WorldText::FetchAhead() const {
  Drawable::FetchAhead();
  const auto* start = reinterpret_cast<const char*>(this);
  const auto* end = reinterpret_cast<const char*>(quadsInside.data() + kQuadsFetched);
  PrefetchBytes(start + 64, static_cast<size_t>(end - start - 64));
}
