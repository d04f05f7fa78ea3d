/*
 * Turns SDL events into a queue that Poll empties oldest first. Fingers and the left mouse button
 * pass through Touch, which keeps the list of presses under way; keys and the wheel go straight
 * into the queue. LiftFingers ends the open presses by itself.
 */
#include "platform/desktop/desktop_input.h"

#include <SDL.h>

#include "engine/graphics/letterbox.h"

namespace {

using Kind = InputEvent::Kind;

// The mouse's entry in `fingers`, in the same list as SDL's finger ids.
constexpr int64_t kMouse = INT64_MIN;

// By place rather than by letter, so that the movement keys lie together on every keyboard layout.
constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
    {SDL_SCANCODE_W, Key::W},           {SDL_SCANCODE_A, Key::A},         {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_D, Key::D},           {SDL_SCANCODE_UP, Key::Up},       {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_DOWN, Key::Down},     {SDL_SCANCODE_RIGHT, Key::Right}, {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
};

}  // namespace

void DesktopInput::Translate(const SDL_Event& event, Vec2 windowSize) {
  const auto finger = [&](Kind kind) {
    // SDL gives touches as shares of the window from 0 to 1, but the mouse in window units, so
    // only touches are scaled.
    Touch(kind, event.tfinger.fingerId, Vec2(event.tfinger.x, event.tfinger.y) * windowSize, windowSize);
  };
  const auto button = [&](Kind kind) {
    if (event.button.button != SDL_BUTTON_LEFT) return;
    Touch(kind, kMouse, Vec2(event.button.x, event.button.y), windowSize);
  };
  const auto key = [&](Kind kind) {
    for (const auto& [scancode, meaning] : kKeys) {
      if (scancode == event.key.keysym.scancode && !event.key.repeat) {
        events.push_back({.kind = kind, .key = meaning});
      }
    }
  };

  switch (event.type) {
    case SDL_FINGERDOWN:
      return finger(Kind::FingerDown);
    case SDL_FINGERMOTION:
      return finger(Kind::FingerMoved);
    case SDL_FINGERUP:
      return finger(Kind::FingerUp);
    case SDL_MOUSEBUTTONDOWN:
      return button(Kind::FingerDown);
    case SDL_MOUSEMOTION:
      return Touch(Kind::FingerMoved, kMouse, Vec2(event.motion.x, event.motion.y), windowSize);
    case SDL_MOUSEBUTTONUP:
      return button(Kind::FingerUp);
    case SDL_MOUSEWHEEL:
      return events.push_back({.kind = Kind::Wheel,
                               .position = OnScreen(Vec2(event.wheel.mouseX, event.wheel.mouseY), windowSize),
                               .notches = event.wheel.preciseY});
    case SDL_KEYDOWN:
      return key(Kind::KeyDown);
    case SDL_KEYUP:
      return key(Kind::KeyUp);
  }
}

void DesktopInput::Touch(Kind kind, int64_t source, Vec2 inWindow, Vec2 windowSize) {
  auto finger = std::ranges::find(fingers, source, &Finger::source);
  const bool isDown = finger != fingers.end();
  // A press counts only for a source that is up, a move or a lift only for one that is down. This
  // drops mouse motion without the button, and the late lift of a press that LiftFingers has
  // already ended.
  if (isDown == (kind == Kind::FingerDown)) return;
  if (!isDown) {
    // With 0 and 2 taken, a new finger gets 1.
    int number = 0;
    while (std::ranges::count(fingers, number, &Finger::number)) ++number;
    finger = fingers.insert(fingers.end(), {source, number});
  }

  events.push_back({kind, finger->number, OnScreen(inWindow, windowSize)});
  // Erased last, because the event above reads its number through this iterator.
  if (kind == Kind::FingerUp) fingers.erase(finger);
}

Vec2 DesktopInput::OnScreen(Vec2 inWindow, Vec2 windowSize) const {
  const Rect picture = Letterbox(screenSize, windowSize);
  // SDL's y runs down and the engine's up, hence the flip. If the picture spans x from 100 to 640
  // and the screen is 1080 wide, 370 in the window becomes 270 / 540 * 1080 = 540. Points beside
  // the picture land outside the screen's range.
  return (Vec2(inWindow.x, windowSize.y - inWindow.y) - picture.min) / picture.Size() * screenSize;
}

void DesktopInput::LiftFingers() {
  constexpr Vec2 kOffScreen{-1, -1};  // where letting go presses no button
  for (const Finger& finger : fingers) events.push_back({Kind::FingerUp, finger.number, kOffScreen});
  fingers.clear();
}

std::optional<InputEvent> DesktopInput::Poll() {
  if (events.empty()) return std::nullopt;
  const InputEvent oldest = events.front();
  events.erase(events.begin());
  return oldest;
}
