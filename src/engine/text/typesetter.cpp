/*
 * Sets a text in steps that each read what the last one left in the members: markup to characters,
 * characters to glyphs, glyphs to lines, lines to quads. Glyphs and line widths are measured in
 * ems, so trying another size repeats the line breaks but not the shaping. `glyphs` is a view into
 * the shaper, good until its next use.
 */
#include "engine/text/typesetter.h"

#include <algorithm>
#include <limits>

#include "engine/assets/asset.h"
#include "engine/devices/devices.h"
#include "engine/devices/system_info.h"
#include "engine/text/distance_field.h"

namespace {

// In ems. All scripts share these, so a label sits at the same place in every language.
constexpr float kLineHeight = 1.3f;
constexpr float kAscent = 0.86f;  // centres capitals and ideographs in a line one em high
constexpr float kItalicSlant = 0.2f;
constexpr float kFitTolerance = 0.001f;
constexpr float kEdgeSoftness = 0.05f;  // room for the smoothed edge of the smallest text

// Cuts off the part of a field's rim where nothing is drawn, which saves a good deal of overdraw.
GlyphQuad Trimmed(GlyphQuad quad, float size) {
  const float ink =
      (quad.isBold ? GlyphQuad::kBoldWeight : 0) + (quad.isOutline ? GlyphQuad::kOutlineWidth : 0);
  // The rim left over beyond the ink and its soft edge: a bold outline keeps 0.018 + 0.12 + 0.05 =
  // 0.188 em of it.
  const float texels = DistanceField::kReach - (ink + kEdgeSoftness) * DistanceField::kTexelsPerEm;
  const Vec2 inset(texels / DistanceField::kTexelsPerEm * size);
  // A slanted side moves sideways as its ends are cut. With height 10, slant 2 and inset 1, each
  // end shifts by 0.2, and the slant becomes 1.6 over a height of 8, the same angle.
  const float lean = quad.slant / (quad.max.y - quad.min.y) * inset.y;
  quad.texelMin += texels;
  quad.texelMax -= texels;
  quad.min += inset + Vec2(lean, 0);
  quad.max -= inset - Vec2(lean, 0);
  quad.slant -= 2 * lean;
  return quad;
}

// All outlines go behind all glyphs, or each would bite into its neighbour.
void AddOutlines(Color color, std::vector<GlyphQuad>& quads) {
  const size_t count = quads.size();
  quads.resize(2 * count);
  for (size_t i = 0; i < count; ++i) {
    GlyphQuad& outline = quads[i];
    quads[count + i] = outline;
    outline.color = color.WithAlpha(color.a * outline.color.a);
    outline.isOutline = true;
  }
}

// 0 for the left or top, 0.5 for the middle, 1 for the right or bottom.
float Share(auto alignment) { return static_cast<float>(alignment) / 2; }

std::string ReadFontAsset(std::string_view path) {
  const std::string name(path);
  return AssetFile{.name = name, .diskPath = TheDevices().assetFolder + "/" + name}.ReadBytes();
}

// Goes by the start of the locale, so `ja_JP` counts as Japanese. Others, `en_US` and `zh_CN`
// among them, get the simplified Chinese face.
Typeface HanTypefaceOf(std::string_view locale) {
  if (locale.starts_with("ja")) return Typeface::Japanese;
  if (locale.starts_with("ko")) return Typeface::Korean;
  for (std::string_view traditional : {"zh_TW", "zh_HK", "zh_MO", "zh_Hant"}) {
    if (locale.starts_with(traditional)) return Typeface::TraditionalChinese;
  }
  return Typeface::SimplifiedChinese;
}

}  // namespace

Typesetter::Typesetter() : fonts(ReadFontAsset) {
  fonts.PreferForHan(HanTypefaceOf(TheDevices().system->Locale()));
}

void Typesetter::Layout(std::string_view text, const TextStyle& style, Vec2 box, TextLayout& layout) {
  ParseMarkup(text, style.richText, characters);
  codes.clear();
  for (const StyledCharacter& character : characters) codes.push_back(character.code);
  glyphs = shaper.Shape(codes, fonts);
  breaker.Prepare(codes, glyphs);

  BreakAtSize(style.size, style, box, layout);
  if (layout.overflows && style.minSize > 0 && style.minSize < style.size) ShrinkToFit(style, box, layout);

  PlaceLines(style, box, layout);
  if (style.outline) AddOutlines(style.outlineColor, layout.quads);
  // Trimming comes last, for `isOutline` decides how much rim a quad keeps.
  for (GlyphQuad& quad : layout.quads) quad = Trimmed(quad, layout.size);
}

void Typesetter::BreakAtSize(float size, const TextStyle& style, Vec2 box, TextLayout& layout) {
  const Vec2 room = box / size + kFitTolerance;
  lines = breaker.Break(style.wrap ? room.x : std::numeric_limits<float>::infinity());

  // The last line counts one em and each before it a full step: three at spacing 1 make 1 + 2 *
  // 1.3 = 3.6.
  Vec2 extent(0, lines.empty() ? 0 : 1 + (lines.size() - 1) * kLineHeight * style.lineSpacing);
  for (const LineBreaker::Line& line : lines) extent.x = std::max(extent.x, line.width);

  layout.size = size;
  layout.extent = extent * size;
  layout.lineCount = static_cast<int>(lines.size());
  layout.overflows =
      extent.x > room.x || extent.y > room.y || std::ranges::any_of(lines, &LineBreaker::Line::cutsWord);
}

// Halves the span between a size that fits and one that does not: from 38 down to 10, seven
// halvings leave a doubt of 28 / 128, about 0.2. `minSize` is taken untested, so the text may
// still overflow there.
void Typesetter::ShrinkToFit(const TextStyle& style, Vec2 box, TextLayout& layout) {
  constexpr int kHalvings = 7;
  float fitting = style.minSize;
  float tooLarge = style.size;
  for (int i = 0; i < kHalvings; ++i) {
    BreakAtSize((fitting + tooLarge) / 2, style, box, layout);
    (layout.overflows ? tooLarge : fitting) = layout.size;
  }
  // The last size tried may have been too large, so the lines and the layout are made again for
  // the one kept.
  BreakAtSize(fitting, style, box, layout);
}

void Typesetter::PlaceLines(const TextStyle& style, Vec2 box, TextLayout& layout) {
  layout.quads.clear();
  layout.missingGlyphs = 0;

  // y points up from the box's centre. For a box 100 high and a text of 40, the top lies at 50, 20
  // or -10.
  const float top = box.y / 2 - (box.y - layout.extent.y) * Share(style.verticalAlign);
  Vec2 pen(0, top - kAscent * layout.size);
  for (const LineBreaker::Line& line : lines) {
    pen.x = -box.x / 2 + (box.x - line.width * layout.size) * Share(style.align);
    for (const ShapedGlyph& glyph : glyphs.subspan(line.first, line.end - line.first)) {
      if (!IsBlank(codes[glyph.character])) PlaceGlyph(glyph, pen, style, layout);
      pen.x += glyph.advance * layout.size;
    }
    pen.y -= kLineHeight * style.lineSpacing * layout.size;
  }
}

void Typesetter::PlaceGlyph(const ShapedGlyph& glyph, Vec2 pen, const TextStyle& style, TextLayout& layout) {
  if (glyph.id == 0) ++layout.missingGlyphs;
  const GlyphAtlas::Entry& entry = atlas.Find(glyph.typeface, fonts[glyph.typeface], glyph.id);
  if (entry.min == entry.max) return;

  const StyledCharacter& character = characters[glyph.character];
  Color color = character.color.value_or(style.color);
  // A colour from markup replaces the style's but still fades with the style's alpha.
  if (character.color) color.a *= style.color.a;

  const float slant = character.italic ? kItalicSlant : 0;
  // Slants about the baseline: a bottom edge 0.2 em below it moves 0.04 em to the left.
  const Vec2 origin = glyph.offset + Vec2(slant * (glyph.offset.y + entry.min.y), 0);
  layout.quads.push_back({.min = pen + (origin + entry.min) * layout.size,
                          .max = pen + (origin + entry.max) * layout.size,
                          .texelMin = entry.texelMin,
                          .texelMax = entry.texelMax,
                          .color = color,
                          .slant = slant * (entry.max.y - entry.min.y) * layout.size,
                          .isBold = character.bold});
}
