#pragma once

#include "engine/core/enum_names.h"
#include "engine/graphics/sprite.h"
#include "engine/widgets/ui_graphic.h"

// Stretch keeps the borders of a sprite that has any. Fit keeps its proportions.
NAMED_ENUM(UIImageMode, Stretch, Fit, Tile);
NAMED_ENUM(UIEdge, Left, Right, Bottom, Top);

// Shows a sprite in its rectangle or, without one, plain colour.
class UIImage : public UIGraphic {
 public:
  void Describe(Fields& fields) override;
  void Draw(DrawList& list, const UIContext& context) override;
  Vec2 NativeSize() const override;

  Ref<Sprite> sprite;
  UIImageMode mode = UIImageMode::Stretch;
  // The share that shows, from the edge `fillFrom`. A sprite with borders gets shorter and keeps its
  // rounded end; any other is cut off.
  float fill = 1;
  UIEdge fillFrom = UIEdge::Left;
  float detailScale = 1;  // of borders and tiles
  float glow = 0;         // 0 covers what lies behind, 1 adds to it

 private:
  Rect FilledPart(Rect whole) const;
};

// Shows a whole texture in its rectangle.
class UIRawImage final : public UIGraphic {
 public:
  void Draw(DrawList& list, const UIContext& context) override;

  Ref<Texture> texture;  // none is plain white
};
