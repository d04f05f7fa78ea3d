#pragma once

#include "engine/assets/asset.h"
#include "engine/core/math.h"
#include "engine/graphics/texture.h"

// A rectangle of a texture with a pivot. It is measured in art pixels, which are canvas units in a
// window and hundredths of a unit in the world.
class Sprite final : public Asset {
 public:
  static constexpr float kPixelsPerUnit = 100;

  // The strips that keep their size when the sprite is stretched.
  struct Border {
    float left = 0, top = 0, right = 0, bottom = 0;
  };

  Vec2 Size() const { return box.Size(); }
  // The box in world units.
  Rect UnitBox() const { return {box.min / kPixelsPerUnit, box.max / kPixelsPerUnit}; }

  const Texture* texture = nullptr;
  Rect box;  // around the pivot, y up
  Rect uv;   // `uv.min` belongs to `box.min`, the bottom left corner, so `uv.min.y` is the larger
  Border border;
  bool opaque = false;
};
