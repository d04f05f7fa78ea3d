#pragma once

#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/sprite.h"

NAMED_ENUM(SpriteMode, Plain, Sliced, Tiled);

// Shows a sprite in the world, with its pivot on the node.
class SpriteView final : public Drawable {
 public:
  SpriteView() { drawsOnAnyThread = true; }
  void Describe(Fields& fields) override;
  Rect Bounds() const override;
  void Draw(DrawList& list) override;

  Ref<Sprite> sprite;
  Color color;
  float glow = 0;  // 0 covers what lies behind, 1 adds to it
  bool flipX = false;
  bool flipY = false;
  SpriteMode mode = SpriteMode::Plain;
  // Of a sliced or tiled sprite, in units. The pivot keeps its share of the width and the height.
  Vec2 size{1};

 private:
  Rect Area() const;
  Affine PixelsToWorld() const;
};
