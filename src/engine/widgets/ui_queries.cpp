/*
 * Answers what the interface shows by turning canvas-world rectangles into screen pixels.
 * Visibility joins a node's own rectangle with the alpha and clip its ancestors impose, and the
 * list of labels puts each one through that test before measuring its glyphs. Measuring asks the
 * label for its layout, so a query may cause a stale label to be set again.
 */
#include "engine/widgets/ui_queries.h"

#include <glm/common.hpp>

#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/widgets/widgets.h"

namespace {

Rect ToScreen(UICanvas& canvas, const Rect& area) {
  return {canvas.WorldToScreen(area.min), canvas.WorldToScreen(area.max)};
}

// By more than a pixel each way, so that a page parked just beside the screen does not count.
bool ShareSpace(const Rect& a, const Rect& b) {
  // Spans 0..10 and 9.5..20 share half a pixel, which is too little; spans that lie apart give a
  // negative number.
  const auto shared = [&](int axis) {
    return std::min(a.max[axis], b.max[axis]) - std::max(a.min[axis], b.min[axis]) > 1;
  };
  return shared(0) && shared(1);
}

}  // namespace

std::optional<Rect> ScreenRectOf(const Node& node) {
  const auto* rect = node.Get<UIRect>();
  UICanvas* canvas = UICanvas::Of(node);
  return rect && canvas ? std::optional(ToScreen(*canvas, rect->WorldArea())) : std::nullopt;
}

std::optional<Rect> ScreenInkOf(UIText& label) {
  UICanvas* canvas = UICanvas::Of(label.node());
  if (!canvas) return std::nullopt;
  // Glyph quads are placed relative to the centre of the label's rectangle, so this is the same
  // transform that UIText::Draw uses.
  const Affine toWorld = label.node().ToWorld() * Affine{.origin = label.rect().Area().Center()};
  std::optional<Rect> ink;
  for (const GlyphQuad& quad : label.Layout().quads) {
    // A turned label has its extremes at any corner.
    for (const Vec2 corner :
         {quad.min, quad.max, Vec2(quad.min.x, quad.max.y), Vec2(quad.max.x, quad.min.y)}) {
      const Vec2 point = toWorld.Point(corner);
      ink = ink ? Rect{glm::min(ink->min, point), glm::max(ink->max, point)} : Rect{point, point};
    }
  }
  return ToScreen(*canvas, ink.value_or(Rect{toWorld.origin, toWorld.origin}));
}

bool IsVisible(const Node& node) {
  const std::optional<Rect> area = ScreenRectOf(node);
  if (!area || !node.IsActive() || !ShareSpace(*area, {{0, 0}, ScreenSize()})) return false;
  // Cannot be null here: an area was found above, and that needs a canvas.
  UICanvas& canvas = *UICanvas::Of(node);
  const UIContext context = ContextOf(node);
  return canvas.IsInPlay() && context.alpha > 0 &&
         (!context.clip || ShareSpace(*area, ToScreen(canvas, *context.clip)));
}

std::vector<VisibleLabel> VisibleLabels() {
  std::vector<VisibleLabel> labels;
  for (Node* root : TheScene().Roots()) {
    for (UIText* label : root->GetAllBelow<UIText>()) {
      if (!label->IsInPlay() || label->color.a <= 0 || !IsVisible(label->node())) continue;
      // Laid out before the text is read, because a beforeLayout handler may still change it.
      const TextLayout& layout = label->Layout();
      if (label->Text().empty()) continue;
      labels.push_back({label->Text(), *ScreenRectOf(label->node()), *ScreenInkOf(*label), layout.overflows,
                        layout.missingGlyphs});
    }
  }
  return labels;
}
