#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "engine/text/distance_field.h"

const GlyphAtlas::Entry& GlyphAtlas::Find(Typeface typeface, const Font& font, uint32_t glyph) {
  const uint32_t key = static_cast<uint32_t>(typeface) << 16 | glyph;
  const auto found = entries.find(key);
  return found != entries.end() ? found->second : entries[key] = Add(font, glyph);
}

GlyphAtlas::Rows GlyphAtlas::TakeChangedRows() { return std::exchange(changed, {}); }

GlyphAtlas::Entry GlyphAtlas::Add(const Font& font, uint32_t glyph) {
  const DistanceField field(font.Contours(glyph));
  if (field.texels.empty()) return {};

  const glm::ivec2 place = Reserve(field.width, field.height);
  for (int y = 0; y < field.height; ++y) {
    std::copy_n(&field.texels[y * field.width], field.width, &texels[(place.y + y) * kWidth + place.x]);
  }
  if (changed.first == changed.end) changed.first = place.y;
  changed.end = usedHeight;

  const Vec2 size(field.width, field.height);
  return {field.corner / DistanceField::kTexelsPerEm, (field.corner + size) / DistanceField::kTexelsPerEm,
          Vec2(place), Vec2(place) + size};
}

// Every field fades to zero at its rim, so neighbours need no gap between them.
glm::ivec2 GlyphAtlas::Reserve(int width, int height) {
  constexpr unsigned kFirstHeight = 512;
  if (nextFree.x + width > kWidth) nextFree = {0, usedHeight};
  const glm::ivec2 place = nextFree;
  nextFree.x += width;
  usedHeight = std::max(usedHeight, place.y + height);
  texels.resize(kWidth * std::max(kFirstHeight, std::bit_ceil<unsigned>(usedHeight)));
  return place;
}
