#pragma once

#include "engine/core/color.h"
#include "engine/core/signal.h"
#include "engine/widgets/ui_control.h"

class UIGraphic;

// Raises `onClick` when a finger goes down and up on it, and tints a graphic to show its state.
class UIButton : public UIControl {
 public:
  void Describe(Fields& fields) override;
  bool Wants(UIEventKind kind) const override { return IsHover(kind) || IsPress(kind); }
  void Handle(const UIEvent& event) override;

  // One that is not still stops presses.
  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool value);

  Signal<> onClick;

  Ref<UIGraphic> target;  // the graphic of its own node, unless another is named
  Color normalColor;
  Color highlightedColor;
  Color pressedColor{0.86f, 0.86f, 0.86f, 1};
  Color disabledColor{0.66f, 0.66f, 0.66f, 1};
  float colorMultiplier = 1;
  float fadeSeconds = 0.08f;

 protected:
  void Created() override;
  void Enabled() override { ShowState(0); }
  void Disabled() override;

 private:
  void ShowState(float seconds);

  bool interactable = true;
  bool isPressed = false;
  bool isHovered = false;
};
