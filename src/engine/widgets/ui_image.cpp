/*
 * Draws sprites, plain colour and whole textures into a widget's rectangle. `UIImage` picks plain,
 * tiled, sliced or simple drawing from its sprite and mode, and `FilledPart` cuts the shape down
 * to the share that shows.
 */
#include "engine/widgets/ui_image.h"

#include "engine/assets/fields.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/material.h"
#include "engine/widgets/ui_rect.h"

REGISTER_COMPONENT(UIImage);
REGISTER_COMPONENT(UIRawImage);

namespace {

constexpr Rect kWholeTexture{{0, 1}, {1, 0}};

bool HasBorders(const Sprite& sprite) {
  const Sprite::Border& border = sprite.border;
  return border.left + border.top + border.right + border.bottom > 0;
}

Rect Fitted(Vec2 shape, const Rect& room) {
  const Vec2 ratio = room.Size() / shape;
  // The smaller ratio makes both sides fit: 200 by 100 in a 100 by 100 room gives ratios 0.5 and
  // 1, so it becomes 100 by 50, centred.
  return Rect::Around(room.Center(), shape * std::min(ratio.x, ratio.y) * 0.5f);
}

}  // namespace

void UIImage::Describe(Fields& fields) {
  UIGraphic::Describe(fields);
  fields("sprite", sprite);
  fields("mode", mode);
  fields("fill", fill);
  fields("fillFrom", fillFrom);
  fields("detailScale", detailScale);
  fields("glow", glow);
}

Vec2 UIImage::NativeSize() const { return sprite ? sprite->Size() : UIGraphic::NativeSize(); }

void UIImage::Draw(DrawList& list, const UIContext& context) {
  const Color shown = color * TintIn(context);
  const Rect area = rect().Area();
  // Written as a negation so that a NaN fill draws nothing too.
  if (shown.a <= 0 || !(fill > 0) || area.Size().x <= 0 || area.Size().y <= 0) return;
  const Rgba8 ink = Premultiply(shown, glow);
  const Affine& toWorld = node().ToWorld();

  if (!sprite) {
    list.Use(nullptr, material.Get());
    list.AddRect(FilledPart(area), kWholeTexture, toWorld, ink);
  } else if (mode == UIImageMode::Tile || (mode == UIImageMode::Stretch && HasBorders(*sprite))) {
    // The shape is built smaller and the matrix enlarges it again, so the outer size stays while
    // the details grow. At a detail scale of 2, a width of 200 is built as 100, and a border of 10
    // shows as 20.
    const Rect part = FilledPart({area.min / detailScale, area.max / detailScale});
    const Affine matrix = toWorld * Affine{{detailScale, 0}, {0, detailScale}};
    const auto add = mode == UIImageMode::Tile ? &DrawList::AddTiledSprite : &DrawList::AddSlicedSprite;
    (list.*add)(*sprite, part, matrix, ink, material.Get());
  } else {
    list.Use(sprite->texture, material.Get());
    // Cutting the area and the uv by the same share crops the picture instead of squeezing it.
    list.AddRect(FilledPart(mode == UIImageMode::Fit ? Fitted(sprite->Size(), area) : area),
                 FilledPart(sprite->uv), toWorld, ink);
  }
}

Rect UIImage::FilledPart(Rect whole) const {
  const int axis = fillFrom == UIEdge::Left || fillFrom == UIEdge::Right ? 0 : 1;
  // The size is signed, so a uv that runs downward works as well: with y from 1 to 0 and a fill of
  // 0.25 from the bottom, `empty` is -0.75 and y ends up from 1 to 0.75.
  const float empty = whole.Size()[axis] * (1 - Clamp01(fill));
  if (fillFrom == UIEdge::Left || fillFrom == UIEdge::Bottom) {
    whole.max[axis] -= empty;
  } else {
    whole.min[axis] += empty;
  }
  return whole;
}

void UIRawImage::Draw(DrawList& list, const UIContext& context) {
  list.Use(texture.Get(), material.Get());
  list.AddRect(rect().Area(), kWholeTexture, node().ToWorld(), Premultiply(color * TintIn(context)));
}
