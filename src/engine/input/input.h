#pragma once

#include <bitset>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/world_local.h"
#include "engine/devices/input_device.h"

NAMED_ENUM(FingerPhase, Began, Moved, Stationary, Ended, Cancelled);

// Positions are pixels of the logical screen, from its bottom left.
struct Finger {
  bool IsLifted() const { return phase == FingerPhase::Ended || phase == FingerPhase::Cancelled; }

  int id = 0;
  FingerPhase phase = FingerPhase::Began;
  Vec2 position{0};
  Vec2 delta{0};  // since the last frame
};

class Input;
inline Input& TheInput();

// The fingers and keys as they are in this frame. A press and its release never share a frame, however
// quick they are, so polling misses nothing.
class Input {
 public:
  // In order of touching down. A lifted finger is listed for one last frame.
  static std::span<const Finger> Fingers() { return TheInput().fingers; }
  static const Finger* FindFinger(int id) { return TheInput().Find(id); }

  static bool IsHeld(Key key) { return TheInput().held[static_cast<size_t>(key)]; }
  static bool WentDown(Key key) { return IsHeld(key) && TheInput().changed[static_cast<size_t>(key)]; }
  static bool WentUp(Key key) { return !IsHeld(key) && TheInput().changed[static_cast<size_t>(key)]; }
  // From WASD and the arrows: -1, 0 or 1 each way, y up.
  static Vec2 Axes();

  // This frame's turn of a mouse wheel, if there was one.
  static const std::optional<InputEvent>& Wheel() { return TheInput().wheel; }

  // Takes the next frame's events from the device.
  void Advance(InputDevice& device);

 private:
  using Keys = std::bitset<32>;

  Finger* Find(int id);
  // Each answers false for an event that has to wait for the next frame.
  bool Take(const InputEvent& event);
  bool TakeFinger(const InputEvent& event);
  bool TakeKey(Key key, bool down);

  std::vector<Finger> fingers;
  Keys held;
  Keys changed;
  std::optional<InputEvent> wheel;
  std::optional<InputEvent> waiting;
};

inline Input& TheInput() { return WorldLocal<Input>(); }
