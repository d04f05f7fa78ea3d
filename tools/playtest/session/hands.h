#pragma once

#include <optional>

#include "engine/core/object.h"
#include "engine/devices/input_device.h"

class ScriptedInput;
class UIJoystick;

// A player's hands: one finger that taps, a thumb on the joystick, and the keys. All of it reaches the game
// as input events. Points are pixels from the bottom left.
class Hands {
 public:
  explicit Hands(ScriptedInput& input) : input(input) {}

  // The game sees the press in its next frame, and the release in the one after.
  void Tap(Vec2 point);
  void SetKey(Key key, bool down);
  // One event of a finger of its own, which neither taps nor the stick use: for drags and other gestures.
  void Touch(InputEvent::Kind kind, Vec2 point);
  // Holds the stick that way, y up, and takes hold again whenever the game shakes it off. Zero lets go.
  void Steer(Vec2 direction) { wanted = Normalized(direction); }

  // Moves the thumb; call it before each frame.
  void Move();
  // For a new world, which knows of no finger.
  void Forget();

 private:
  void TouchJoystick();
  void PushThumb(InputEvent::Kind kind, Vec2 offset);

  ScriptedInput& input;
  Vec2 wanted{0};
  std::optional<Vec2> held;  // where the thumb points while it is down; zero before its first move
  Ref<UIJoystick> joystick;
};
