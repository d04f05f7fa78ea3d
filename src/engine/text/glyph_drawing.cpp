/*
 * Turns laid-out glyph quads into tinted vertices over the atlas texture. The one text material
 * carries the distances that the shader needs; DrawGlyphs selects it together with the atlas, then
 * writes four vertices for each quad.
 */
#include "engine/text/glyph_drawing.h"

#include "engine/core/world_local.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/material.h"
#include "engine/text/distance_field.h"
#include "engine/text/typesetter.h"

namespace {

struct TextMaterial {
  TextMaterial() {
    material.SetFloat("_Reach", DistanceField::kReach);
    // These widths come in ems but the field measures in texels, hence the factor; kReach is in
    // texels already.
    material.SetFloat("_Bold", GlyphQuad::kBoldWeight * DistanceField::kTexelsPerEm);
    material.SetFloat("_Outline", GlyphQuad::kOutlineWidth * DistanceField::kTexelsPerEm);
  }

  Material material{*Shader::Find("Text")};
};

}  // namespace

const Material& GlyphMaterial() { return WorldLocal<TextMaterial>().material; }

void DrawGlyphs(DrawList& list, std::span<const GlyphQuad> quads, const Affine& matrix, Color tint) {
  if (quads.empty()) return;
  list.Use(&TheTypesetter().Atlas().Texels(), &GlyphMaterial());

  Vertex* corners = list.AddQuads(static_cast<int>(quads.size()));
  for (const GlyphQuad& quad : quads) {
    // The shader reads the two flags from the signs of the texel coordinates.
    const Vec2 signs(quad.isBold ? -1 : 1, quad.isOutline ? -1 : 1);
    // A bold quad without outline turns texel (100, 40) into (-100, 40).
    const Vec2 first = quad.texelMin * signs;
    const Vec2 last = quad.texelMax * signs;
    const Vec2 corner = matrix.Point(quad.min);
    const Vec2 across = matrix.x * (quad.max.x - quad.min.x);
    // The slant shifts only the upper edge sideways, which leans the glyph and leaves its lower
    // edge in place.
    const Vec2 up = matrix.Vector({quad.slant, quad.max.y - quad.min.y});
    const Rgba8 color = Premultiply(quad.color * tint);
    *corners++ = {corner, first, color};
    *corners++ = {corner + across, {last.x, first.y}, color};
    *corners++ = {corner + across + up, last, color};
    *corners++ = {corner + up, {first.x, last.y}, color};
  }
}
