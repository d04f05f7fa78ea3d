#pragma once

#include "engine/widgets/ui_control.h"

// Fades everything at and below its node as one, and can keep the pointer from it.
// To tween it: `TweenMember(group, &UIGroup::alpha, 0, seconds)`.
class UIGroup final : public Widget, public UIGate {
 public:
  void Describe(Fields& fields) override;
  void Impose(UIContext& context) const override;
  bool AdmitsPresses() const override { return interactable; }

  float alpha = 1;
  bool interactable = true;  // otherwise presses are swallowed
  bool blocks = true;        // otherwise they pass through
};

// Hides, and keeps the pointer from, whatever of the nodes below leaves its rectangle.
class UIClip final : public Widget {
 public:
  void Impose(UIContext& context) const override;
};

// Narrows a context to a rectangle.
void ClipTo(const UIRect& rect, UIContext& context);
