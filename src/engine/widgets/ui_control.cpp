/*
 * Tests points against a control's enlarged press area and brings screen points into its node's
 * space.
 */
#include "engine/widgets/ui_control.h"

#include <glm/common.hpp>

#include "engine/scene/node.h"
#include "engine/widgets/ui_canvas.h"
#include "engine/widgets/ui_rect.h"

bool UIControl::Catches(Vec2 point) const {
  const Rect area = rect().Area();
  // Grows about the centre, per axis: 40 by 200 catches as 128 by 200.
  return Rect::Around(area.Center(), glm::max(area.Size(), kMinPressSize) * 0.5f).Contains(point);
}

Vec2 UIControl::ToLocal(Vec2 screenPoint) const {
  UICanvas* canvas = UICanvas::Of(node());
  return node().ToWorld().Inverse().Point(canvas ? canvas->ScreenToWorld(screenPoint) : screenPoint);
}
