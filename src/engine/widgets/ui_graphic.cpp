/*
 * Holds the colour settings of visible widgets and fades their tint, at once or over time.
 */
#include "engine/widgets/ui_graphic.h"

#include "engine/assets/fields.h"
#include "engine/graphics/material.h"
#include "engine/widgets/ui_rect.h"

void UIGraphic::Describe(Fields& fields) {
  fields("color", color);
  fields("material", material);
  fields("blocks", blocks);
}

bool UIGraphic::Catches(Vec2 point) const { return blocks && rect().Area().Contains(point); }

void UIGraphic::SetNativeSize() { rect().SetSize(NativeSize()); }

void UIGraphic::FadeTint(Color target, float seconds) {
  // A fade still running would go on writing to `tint`, over the new target. The next one starts
  // from whatever tint is reached.
  tintFade.Discard();
  if (seconds > 0 && target != tint) {
    tintFade = TweenMember(*this, &UIGraphic::tint, target, seconds).WithEase(Ease::Linear).InRealTime();
  } else {
    tint = target;
  }
}
