/*
 * Turns a device's events into the state of keys, wheel and fingers that holds until the next
 * Advance. Events are taken in order until one would hide an earlier change of the same key or
 * finger; that one is kept in `waiting`, and polling stops so that nothing overtakes it.
 */
#include "engine/input/input.h"

#include "engine/gui/immediate_gui.h"

namespace {

// The developer's windows lie above everything, so they get the first pick.
std::optional<InputEvent> NextForTheGame(InputDevice& device) {
  std::optional<InputEvent> event = device.Poll();
  while (event && TheGui().Take(*event)) event = device.Poll();
  return event;
}

}  // namespace

Vec2 Input::Axes() {
  const auto either = [](Key letter, Key arrow) { return IsHeld(letter) || IsHeld(arrow) ? 1.f : 0.f; };
  // Opposite keys cancel out, and a diagonal gives (1, 1), which is longer than 1.
  return {either(Key::D, Key::Right) - either(Key::A, Key::Left),
          either(Key::W, Key::Up) - either(Key::S, Key::Down)};
}

void Input::Advance(InputDevice& device) {
  // Lifted fingers stayed in the list since the last Advance so that their end could be seen.
  std::erase_if(fingers, [](const Finger& finger) { return finger.IsLifted(); });
  for (Finger& finger : fingers) {
    finger.phase = FingerPhase::Stationary;
    finger.delta = Vec2(0);
  }
  changed.reset();
  wheel.reset();

  // A waiting event was already offered to the windows, so it goes straight to Take.
  if (!waiting) waiting = NextForTheGame(device);
  while (waiting && Take(*waiting)) waiting = NextForTheGame(device);
}

Finger* Input::Find(int id) {
  const auto found = std::ranges::find(fingers, id, &Finger::id);
  return found == fingers.end() ? nullptr : &*found;
}

// False means that the event cannot be shown yet and must wait for the next Advance.
bool Input::Take(const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::KeyDown:
      return TakeKey(event.key, true);
    case InputEvent::Kind::KeyUp:
      return TakeKey(event.key, false);
    case InputEvent::Kind::Wheel: {
      const float earlier = wheel ? wheel->notches : 0;
      // The latest event supplies the position, while the notches add up.
      wheel = event;
      wheel->notches += earlier;
      return true;
    }
    default:
      return TakeFinger(event);
  }
}

bool Input::TakeFinger(const InputEvent& event) {
  const bool touchesDown = event.kind == InputEvent::Kind::FingerDown;
  Finger* finger = Find(event.finger);
  if (!finger) {
    // A move or release of an unknown finger is used up without effect.
    if (touchesDown) fingers.push_back({.id = event.finger, .position = event.position});
    return true;
  }
  // A touch has to be seen as Began first, so a tap that arrives at once is spread over two
  // Advances.
  if (finger->phase == FingerPhase::Began || finger->IsLifted()) return false;
  if (touchesDown) {
    // Its release got lost, say to another application.
    finger->phase = FingerPhase::Cancelled;
    return false;
  }
  finger->delta += event.position - finger->position;
  finger->position = event.position;
  finger->phase = event.kind == InputEvent::Kind::FingerUp ? FingerPhase::Ended : FingerPhase::Moved;
  return true;
}

bool Input::TakeKey(Key key, bool down) {
  const auto index = static_cast<size_t>(key);
  // A repeated press changes nothing and does not count as a change.
  if (held[index] == down) return true;
  // A key pressed and released at once reads as held now and as released after the next Advance.
  if (changed[index]) return false;
  held[index] = down;
  changed[index] = true;
  return true;
}
