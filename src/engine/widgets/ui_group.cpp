/*
 * Passes fading, pointer blocking and clipping down the widget tree by narrowing the context that
 * a canvas hands on.
 */
#include "engine/widgets/ui_group.h"

#include <glm/common.hpp>

#include "engine/assets/fields.h"
#include "engine/widgets/ui_rect.h"

REGISTER_COMPONENT(UIGroup);
REGISTER_COMPONENT(UIClip);

void UIGroup::Describe(Fields& fields) {
  fields("alpha", alpha);
  fields("interactable", interactable);
  fields("blocks", blocks);
}

void UIGroup::Impose(UIContext& context) const {
  // Nested groups multiply: 0.5 within 0.5 shows at 0.25.
  context.alpha *= Clamp01(alpha);
  context.takesPointer &= blocks;
}

void UIClip::Impose(UIContext& context) const { ClipTo(rect(), context); }

void ClipTo(const UIRect& rect, UIContext& context) {
  Rect area = rect.WorldArea();
  if (context.clip) {
    area.min = glm::max(area.min, context.clip->min);
    // Keeps max from falling below min: an area from 20 to 30 under a clip from 0 to 10 becomes 20
    // to 20, which is empty rather than inverted.
    area.max = glm::max(area.min, glm::min(area.max, context.clip->max));
  }
  context.clip = area;
}
