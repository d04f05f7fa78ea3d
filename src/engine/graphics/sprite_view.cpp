/*
 * Draws one sprite at its node, plain, sliced or tiled. Bounds and Draw share the same two
 * helpers, Area for the box in art pixels and PixelsToWorld for its placement, so a change to
 * either moves the culling box and the picture together.
 */
#include "engine/graphics/sprite_view.h"

#include "engine/assets/fields.h"
#include "engine/graphics/bounds.h"
#include "engine/graphics/draw_list.h"

REGISTER_COMPONENT(SpriteView);

void SpriteView::Describe(Fields& fields) {
  Drawable::Describe(fields);
  fields("sprite", sprite);
  fields("color", color);
  fields("glow", glow);
  fields("flipX", flipX);
  fields("flipY", flipY);
  fields("mode", mode);
  fields("size", size);
}

Rect SpriteView::Bounds() const { return BoundsOf(sprite ? Area() : Rect{}, PixelsToWorld()); }

void SpriteView::Draw(DrawList& list) {
  if (!sprite || color.a <= 0) return;
  const Rgba8 tint = Premultiply(color, glow);
  switch (mode) {
    case SpriteMode::Plain:
      return list.AddSprite(*sprite, PixelsToWorld(), tint, material.Get());
    case SpriteMode::Sliced:
      return list.AddSlicedSprite(*sprite, Area(), PixelsToWorld(), tint, material.Get());
    case SpriteMode::Tiled:
      return list.AddTiledSprite(*sprite, Area(), PixelsToWorld(), tint, material.Get());
  }
}

Rect SpriteView::Area() const {
  if (mode == SpriteMode::Plain) return sprite->box;
  // A box from x = -10 to 40 shown 2 units wide is stretched by 200 / 50 = 4, to -40 to 160; the
  // pivot stays a fifth of the way in.
  const Vec2 stretch = size * Sprite::kPixelsPerUnit / sprite->Size();
  return {sprite->box.min * stretch, sprite->box.max * stretch};
}

Affine SpriteView::PixelsToWorld() const {
  const Affine& toWorld = node().ToWorld();
  constexpr float kUnit = 1 / Sprite::kPixelsPerUnit;
  // The origin is left alone, so a flip mirrors about the pivot and not about the middle of the
  // sprite.
  return {toWorld.x * (flipX ? -kUnit : kUnit), toWorld.y * (flipY ? -kUnit : kUnit), toWorld.origin};
}
