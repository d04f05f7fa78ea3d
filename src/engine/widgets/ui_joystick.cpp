/*
 * Turns one finger's press and drag into stick axes while moving the base and knob to show it.
 * `Grab` takes the finger and moves the base, `Steer` follows it, and `LetGo` puts everything
 * back.
 */
#include "engine/widgets/ui_joystick.h"

#include "engine/assets/fields.h"
#include "engine/widgets/ui_group.h"
#include "engine/widgets/ui_rect.h"

REGISTER_COMPONENT(UIJoystick);

void UIJoystick::Describe(Fields& fields) {
  fields("base", base);
  fields("knob", knob);
  fields("radius", radius);
  fields("deadZone", deadZone);
  fields("restAlpha", restAlpha);
}

void UIJoystick::Handle(const UIEvent& event) {
  // A drag grabs too: its finger may have stayed down while the stick was disabled or another's.
  if (!finger && (event.kind == UIEventKind::Down || event.kind == UIEventKind::Drag)) Grab(event);
  // An empty `finger` equals no id, so this drops other fingers' events and those that come while
  // nobody holds the stick.
  if (finger != event.finger) return;

  if (event.kind == UIEventKind::Drag) Steer(ToLocal(event.position));
  if (event.kind == UIEventKind::Up || event.kind == UIEventKind::DragEnd) {
    // Lifting after a drag brings Up and then DragEnd. The first clears `finger`, so the second
    // stops above and `released` is raised once.
    LetGo();
    released();
  }
}

void UIJoystick::Recenter() {
  axes = Vec2(0);
  if (knob) knob->SetLocalPosition(Vec2(0));
}

void UIJoystick::Grab(const UIEvent& event) {
  finger = event.finger;
  // Must be read before the base moves, or release would return it to the finger's place.
  restPosition = base->AnchoredPosition();
  base->node().SetLocalPosition(ToLocal(event.position));
  ShowHeld(true);
  pressed();
}

void UIJoystick::Steer(Vec2 point) {
  Vec2 reach = point - base->node().LocalPosition();
  if (Length(reach) > radius) {
    reach = Normalized(reach) * radius;
    // With a radius of 110 and the base at 0, a finger at 200 pulls the base to 90 and leaves the
    // knob 110 out.
    base->node().SetLocalPosition(point - reach);
  }
  knob->SetLocalPosition(reach);
  // The axes are not rescaled past the dead zone: with 0.1 of 110, a reach of 8 gives 0 and one of
  // 22 gives 0.2.
  axes = Length(reach) > deadZone * radius ? reach / radius : Vec2(0);
}

void UIJoystick::LetGo() {
  // Without a grab there is no stored place to return to, so disabling an idle stick moves
  // nothing.
  if (!std::exchange(finger, std::nullopt)) return;
  Recenter();
  if (base) base->SetAnchoredPosition(restPosition);
  ShowHeld(false);
}

void UIJoystick::ShowHeld(bool held) {
  if (auto* group = base ? base->node().Get<UIGroup>() : nullptr) group->alpha = held ? 1 : restAlpha;
}
