/*
 * Gives each glyph a fixed place in one texture: Find looks it up, and on a miss Add draws its
 * field where Reserve finds room.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>

#include "engine/text/distance_field.h"

const GlyphAtlas::Entry& GlyphAtlas::Find(Typeface typeface, const Font& font, uint32_t glyph) {
  // Typeface 2 and glyph 5 give 0x20005; glyph numbers must fit in 16 bits to keep the keys apart.
  const uint32_t key = static_cast<uint32_t>(typeface) << 16 | glyph;
  const auto found = entries.find(key);
  return found != entries.end() ? found->second : entries[key] = Add(font, glyph);
}

GlyphAtlas::Entry GlyphAtlas::Add(const Font& font, uint32_t glyph) {
  const DistanceField field(font.Contours(glyph));
  // A blank is remembered too, as an empty entry.
  if (field.texels.empty()) return {};

  const glm::ivec2 place = Reserve(field.width, field.height);
  texture.Write(place.x, place.y, field.width, field.height, field.texels.data());

  const Vec2 size(field.width, field.height);
  return {field.corner / DistanceField::kTexelsPerEm, (field.corner + size) / DistanceField::kTexelsPerEm,
          Vec2(place), Vec2(place) + size};
}

// Every field fades to zero at its rim, so neighbours need no gap between them.
glm::ivec2 GlyphAtlas::Reserve(int width, int height) {
  // A new row starts below the tallest field so far: at x = 2000, a width of 60 passes 2048 and
  // wraps.
  if (nextFree.x + width > kWidth) nextFree = {0, usedHeight};
  const glm::ivec2 place = nextFree;
  nextFree.x += width;
  usedHeight = std::max(usedHeight, place.y + height);
  if (usedHeight > texture.height()) texture.GrowTo(2 * texture.height());
  return place;
}
