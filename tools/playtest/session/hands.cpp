/*
 * Turns taps, keys and steering into events queued on the scripted input. Steer only stores
 * `wanted`; Move compares it with `held` and pushes at most one thumb event, so grip, shift and
 * release each take a call of their own. The thumb and the gesture finger have their own numbers,
 * which keeps their events apart.
 */
#include "playtest/session/hands.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/widgets/ui_canvas.h"
#include "engine/widgets/ui_events.h"
#include "engine/widgets/ui_joystick.h"
#include "platform/headless/headless_platform.h"

namespace {

using Kind = InputEvent::Kind;

constexpr int kThumb = 1;
constexpr int kGestureFinger = 2;
constexpr float kThumbReach = 100;  // canvas units; within the knob's travel, so that the base stays put

Vec2 ThumbRest() { return ScreenSize() * Vec2(0.5f, 0.2f); }

}  // namespace

void Hands::Tap(Vec2 point) {
  input.Push({.kind = Kind::FingerDown, .position = point});
  input.Push({.kind = Kind::FingerUp, .position = point});
}

void Hands::SetKey(Key key, bool down) {
  input.Push({.kind = down ? Kind::KeyDown : Kind::KeyUp, .key = key});
}

void Hands::Touch(InputEvent::Kind kind, Vec2 point) {
  input.Push({.kind = kind, .finger = kGestureFinger, .position = point});
}

void Hands::Move() {
  if (!held) return TouchJoystick();

  // The game has dropped the thumb if the stick is gone, or reads zero though the thumb points
  // somewhere. A thumb just put down reads zero too, hence the test of `held`. The finger is
  // lifted now, and a later Move presses again.
  const bool wasShakenOff = !joystick || (*held != Vec2(0) && joystick->Axes() == Vec2(0));
  if (wanted == Vec2(0) || wasShakenOff) {
    PushThumb(Kind::FingerUp, {0, 0});
    held.reset();
  } else if (wanted != *held) {
    held = wanted;
    // The reach is in canvas units but events are in pixels: at a scale of 0.5, a full push is 50
    // pixels from the rest point.
    PushThumb(Kind::FingerMoved, wanted * kThumbReach * UICanvas::Of(joystick->node())->ScaleFactor());
  }
}

// Never on a window that covers it, where the thumb would press some button.
void Hands::TouchJoystick() {
  // Something else on top gives a node without a joystick; then nothing is pressed and the next
  // Move tries again.
  const Node* hit = wanted == Vec2(0) ? nullptr : TheUIEvents().HitAt(ThumbRest());
  joystick = hit ? hit->Get<UIJoystick>() : nullptr;
  if (!joystick) return;
  PushThumb(Kind::FingerDown, {0, 0});
  held = Vec2(0);
}

void Hands::PushThumb(Kind kind, Vec2 offset) {
  input.Push({.kind = kind, .finger = kThumb, .position = ThumbRest() + offset});
}

void Hands::Forget() {
  // Events still queued for the old world would otherwise reach the new one.
  while (input.Poll()) {
  }
  wanted = Vec2(0);
  held.reset();
}
