#pragma once

#include <optional>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"

NAMED_ENUM(Key, W, A, S, D, Up, Left, Down, Right, Escape, Space);

struct InputEvent {
  enum class Kind { FingerDown, FingerMoved, FingerUp, KeyDown, KeyUp, Wheel };

  Kind kind = Kind::FingerMoved;
  int finger = 0;    // the mouse is finger 0
  Vec2 position{0};  // pixels of the logical screen, from its bottom left
  Key key = Key::Escape;
  float notches = 0;  // of a wheel; positive is away from the user
};

class InputDevice {
 public:
  virtual ~InputDevice() = default;

  // The oldest event not yet taken.
  virtual std::optional<InputEvent> Poll() = 0;
};
