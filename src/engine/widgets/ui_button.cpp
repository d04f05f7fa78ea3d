/*
 * Tints a graphic to show whether a button is hovered, pressed or disabled, and passes clicks on
 * to onClick while it is interactable. Events and SetInteractable change the flags, from which
 * ShowState picks the colour.
 */
#include "engine/widgets/ui_button.h"

#include "engine/assets/fields.h"
#include "engine/widgets/ui_graphic.h"

REGISTER_COMPONENT(UIButton);

void UIButton::Describe(Fields& fields) {
  fields("interactable", interactable);
  fields("target", target);
  fields("normalColor", normalColor);
  fields("highlightedColor", highlightedColor);
  fields("pressedColor", pressedColor);
  fields("disabledColor", disabledColor);
  fields("colorMultiplier", colorMultiplier);
  fields("fadeSeconds", fadeSeconds);
}

void UIButton::Created() {
  UIControl::Created();
  // A target already set is kept. There may still be none afterwards, so each use tests for it.
  if (!target) target = node().Get<UIGraphic>();
}

void UIButton::Disabled() {
  isPressed = isHovered = false;
  if (target) target->FadeTint(kWhite);
}

void UIButton::Handle(const UIEvent& event) {
  if (event.kind == UIEventKind::Click) {
    if (interactable) onClick();
    return;
  }
  if (IsHover(event.kind)) {
    isHovered = event.kind == UIEventKind::Enter;
  } else {
    isPressed = event.kind == UIEventKind::Down;
  }
  ShowState(fadeSeconds);
}

void UIButton::SetInteractable(bool value) {
  if (std::exchange(interactable, value) == value) return;
  isPressed = false;
  if (IsInPlay()) ShowState(fadeSeconds);
}

void UIButton::ShowState(float seconds) {
  if (!target) return;
  // Later tests win: a button both hovered and pressed shows pressedColor, and one that is not
  // interactable shows disabledColor whatever else holds.
  Color state = isHovered ? highlightedColor : normalColor;
  if (isPressed) state = pressedColor;
  if (!interactable) state = disabledColor;
  target->FadeTint(state * colorMultiplier, seconds);
}
