/*
 * Fills areas with sprites straight into the draw list, working everything out anew at each draw.
 * Draw goes through the coats in order and hands each area to Strew, or to Stretch when the coat
 * has no cell size. Seeds are nested from component to coat, area, row and column, so a cell looks
 * the same whichever others are visited.
 */
#include "engine/graphics/scatter.h"

#include "engine/assets/fields.h"
#include "engine/core/random.h"
#include "engine/graphics/bounds.h"
#include "engine/graphics/draw_list.h"

REGISTER_COMPONENT(Scatter);

namespace {

constexpr float kPixel = 1 / Sprite::kPixelsPerUnit;

// A seed for the `index`th part of something, unrelated to those of its neighbours.
uint64_t SeedOfPart(uint64_t whole, int index) {
  // Without the 1, part 0 of seed 0 would come out as 0 again at every level.
  const uint64_t mixed = (whole + index + 1) * 0xD6E8FEB86659FD93;
  return mixed ^ (mixed >> 29);
}

template <class T>
const T& PickFrom(const std::vector<T>& list, RandomSource& random) {
  return list[random.Int(0, static_cast<int>(list.size()))];
}

}  // namespace

void Scatter::Describe(Fields& fields) {
  Drawable::Describe(fields);
  fields("seed", seed);
  fields("area", area);
  fields("coats", coats);
}

void Scatter::Coat::Describe(Fields& fields) {
  fields("sprites", sprites);
  fields("areas", areas);
  fields("cell", cell);
  fields("chance", chance);
  fields("jitter", jitter);
  fields("scale", scale);
  fields("rotation", rotation);
  fields("randomFlip", randomFlip);
  fields("palette", palette);
}

float Scatter::Coat::Overhang() const {
  float reach = 0;
  for (const Ref<Sprite>& sprite : sprites) {
    // This distance from the origin holds at any rotation or flip: a box from (-3, -4) to (3, 2)
    // gives (3, 4), and so 5 pixels.
    reach = std::max(reach, Length(glm::max(-sprite->box.min, sprite->box.max)));
  }
  return reach * kPixel * scale.y;
}

void Scatter::Draw(DrawList& list) {
  int coatIndex = 0;
  for (const Coat& coat : coats) {
    // The index counts empty coats too, so filling one leaves the seeds of the others as they are.
    const uint64_t coatSeed = SeedOfPart(SeedOfPart(0, seed), coatIndex++);
    if (coat.sprites.empty()) continue;
    int areaIndex = 0;
    for (const Rect& over : coat.areas.empty() ? std::span<const Rect>(&area, 1) : coat.areas) {
      if (coat.cell.x > 0 && coat.cell.y > 0) {
        Strew(list, coat, over, SeedOfPart(coatSeed, areaIndex++));
      } else {
        Stretch(list, coat, over);
      }
    }
  }
}

void Scatter::Stretch(DrawList& list, const Coat& coat, const Rect& over) const {
  const Affine& toWorld = node().ToWorld();
  if (!BoundsOf(over, toWorld).Overlaps(list.View())) return;
  const Sprite& sprite = *coat.sprites.front();
  const Vec2 stretch = over.Size() / sprite.Size();
  // The shift brings the scaled corner of the box to that of the area: at a stretch of 0.5, a left
  // edge of -4 and an area from 1, it is 1 + 2 = 3.
  const Affine placement{{stretch.x, 0}, {0, stretch.y}, over.min - sprite.box.min * stretch};
  const Color tint = coat.palette.empty() ? kWhite : coat.palette.front();
  list.AddSprite(sprite, toWorld * placement, Premultiply(tint), material.Get());
}

void Scatter::Strew(DrawList& list, const Coat& coat, const Rect& over, uint64_t gridSeed) const {
  const Affine& toWorld = node().ToWorld();
  const Rect view = BoundsOf(list.View(), toWorld.Inverse());
  const float overhang = coat.Overhang();
  // Rounds to whole cells that fill the area exactly: 10 units at 3 a cell make 3 cells of 3.33.
  const Vec2 count = glm::max(glm::round(over.Size() / coat.cell), 1.f);
  const Vec2 cell = over.Size() / count;
  const glm::ivec2 first = glm::max(glm::floor((view.min - overhang - over.min) / cell), 0.f);
  // When the view misses the area, `last` ends up below `first` and the loops do nothing.
  const glm::ivec2 last = glm::min(glm::floor((view.max + overhang - over.min) / cell), count - 1.f);

  // From the top down, so that nearer things stand in front.
  for (int row = last.y; row >= first.y; --row) {
    for (int column = first.x; column <= last.x; ++column) {
      RandomSource random(SeedOfPart(SeedOfPart(gridSeed, row), column));
      // The order of the draws from here on is part of the picture: adding or moving one changes
      // existing scenery.
      if (random.Float() > coat.chance) continue;
      const Sprite& sprite = *PickFrom(coat.sprites, random);
      // Braces, unlike parentheses, fix the order of the two draws.
      const Vec2 shift = coat.jitter * Vec2{random.Float(-0.5f, 0.5f), random.Float(-0.5f, 0.5f)};
      const float size = random.Float(coat.scale.x, coat.scale.y) * kPixel;
      const Vec2 right = DirectionAt(random.Float(coat.rotation.x, coat.rotation.y)) * size;
      const bool flipped = coat.randomFlip && random.Int(0, 2) == 0;
      const Affine placement{flipped ? -right : right, Perpendicular(right),
                             over.min + (Vec2(column, row) + 0.5f + shift) * cell};
      if (!BoundsOf(sprite.box, placement).Overlaps(view)) continue;
      const Color tint = coat.palette.empty() ? kWhite : PickFrom(coat.palette, random);
      list.AddSprite(sprite, toWorld * placement, Premultiply(tint), material.Get());
    }
  }
}
