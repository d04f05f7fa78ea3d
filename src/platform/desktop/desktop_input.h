#pragma once

#include <cstdint>
#include <vector>

#include "engine/devices/input_device.h"

union SDL_Event;

// Turns SDL's touch, mouse and key events into the engine's. The left mouse button is one finger.
class DesktopInput final : public InputDevice {
 public:
  explicit DesktopInput(Vec2 screenSize) : screenSize(screenSize) {}

  void Translate(const SDL_Event& event, Vec2 windowSize);
  // For when the window loses the focus, and with it the ends of the presses under way.
  void LiftFingers();

  std::optional<InputEvent> Poll() override;

 private:
  struct Finger {
    int64_t source;  // SDL's name for it
    int number;      // the engine's: the lowest that was free
  };

  void Touch(InputEvent::Kind kind, int64_t source, Vec2 inWindow, Vec2 windowSize);
  Vec2 OnScreen(Vec2 inWindow, Vec2 windowSize) const;

  Vec2 screenSize;
  std::vector<Finger> fingers;
  std::vector<InputEvent> events;
};
