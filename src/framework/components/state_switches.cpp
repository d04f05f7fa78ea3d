/*
 * Two switches that a caller drives with a bool: one picks a sprite for the image on its node, the
 * other swaps two nodes and locks a button. Neither keeps the state it was given.
 */
#include "framework/components/state_switches.h"

#include "engine/assets/fields.h"
#include "engine/widgets/ui_button.h"
#include "engine/widgets/ui_image.h"

REGISTER_COMPONENT(ImgStateCtr);
REGISTER_COMPONENT(TransformStateCtr);

void ImgStateCtr::Describe(Fields& fields) {
  fields("normalSp", normalSp);
  fields("clickSp", clickSp);
}

void ImgStateCtr::Created() { target = node().Get<UIImage>(); }

void ImgStateCtr::SetState(bool canBuy) {
  // Covers a call made while the image has not been found yet.
  if (!target) target = node().Get<UIImage>();
  target->sprite = canBuy ? normalSp : clickSp;
}

void TransformStateCtr::Describe(Fields& fields) {
  fields("clickBtn", clickBtn);
  fields("enableTransform", enableTransform);
  fields("disableTransform", disableTransform);
}

void TransformStateCtr::SetState(bool selected) {
  // For selected = true, disableTransform hides, enableTransform shows and the button stops taking
  // clicks; false reverses all three.
  disableTransform->SetActive(!selected);
  enableTransform->SetActive(selected);
  clickBtn->SetInteractable(!selected);
}
