#pragma once

#include <optional>

#include "engine/core/signal.h"
#include "engine/widgets/ui_control.h"

// A floating stick: its base jumps to wherever a finger goes down in the rectangle, is pulled along by a
// finger that leaves it, and returns to its authored place on release. `base` is a child, and `knob` a
// child of that. Disabling it lets go without raising `released`.
class UIJoystick final : public UIControl {
 public:
  void Describe(Fields& fields) override;
  bool Wants(UIEventKind kind) const override { return IsPress(kind) || IsDrag(kind); }
  void Handle(const UIEvent& event) override;

  // No longer than 1, y up; zero at rest.
  Vec2 Axes() const { return axes; }
  bool IsHeld() const { return finger.has_value(); }
  // Zeroes the axes and centres the knob, until the finger moves again.
  void Recenter();

  Signal<> pressed;
  Signal<> released;

 private:
  void Enabled() override { ShowHeld(false); }
  void Disabled() override { LetGo(); }

  void Grab(const UIEvent& event);
  void Steer(Vec2 point);
  void LetGo();
  void ShowHeld(bool held);

  Ref<UIRect> base;
  Ref<Node> knob;
  float radius = 110;      // of the knob's travel
  float deadZone = 0.1f;   // a share of the radius
  float restAlpha = 0.7f;  // of a UIGroup on the base, if it has one

  std::optional<int> finger;
  Vec2 restPosition{0};
  Vec2 axes{0};
};
