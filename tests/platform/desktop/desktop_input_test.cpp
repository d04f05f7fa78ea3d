/*
 * Feeds hand-made SDL events to the input of the desktop and polls what comes out, for the mouse
 * and for touch.
 */
#include "platform/desktop/desktop_input.h"

#include <SDL_events.h>
#include <gtest/gtest.h>

namespace {

using Kind = InputEvent::Kind;

// The picture is half size, between bars 100 wide.
constexpr Vec2 kScreen{540, 960};
constexpr Vec2 kWindow{470, 480};

SDL_Event Finger(uint32_t type, int id) { return {.tfinger = {.type = type, .fingerId = id}}; }

TEST(DesktopInput, TheMouseIsAFingerOnTheLogicalScreenWhileItsButtonIsHeld) {
  DesktopInput input(kScreen);
  input.Translate({.motion = {.type = SDL_MOUSEMOTION}}, kWindow);
  input.Translate({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}}, kWindow);
  EXPECT_FALSE(input.Poll());

  // The point loses the left bar and doubles: (235 - 100) * 2 = 270. Height counts from the
  // bottom, so 120 below the top becomes 960 - 2 * 120 = 720.
  input.Translate({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 235, .y = 120}},
                  kWindow);
  EXPECT_EQ(input.Poll().value().position, Vec2(270, 720));

  input.LiftFingers();
  // The finger was lifted already, so this release must add nothing: one FingerUp comes out, not
  // two.
  input.Translate({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT}}, kWindow);
  EXPECT_EQ(input.Poll().value().kind, Kind::FingerUp);
  EXPECT_FALSE(input.Poll());
}

TEST(DesktopInput, FingersKeepTheirNumbersAndReuseFreeOnes) {
  DesktopInput input(kScreen);
  std::vector<int> numbers;
  for (const SDL_Event& event :
       {Finger(SDL_FINGERDOWN, 71), Finger(SDL_FINGERDOWN, 72), Finger(SDL_FINGERUP, 71),
        Finger(SDL_FINGERMOTION, 72), Finger(SDL_FINGERDOWN, 73)}) {
    input.Translate(event, kWindow);
    numbers.push_back(input.Poll().value().finger);
  }
  // 71 takes number 0 and 72 takes 1; lifting 71 frees 0, which 73 then gets while 72 keeps its
  // own.
  EXPECT_EQ(numbers, (std::vector{0, 1, 0, 1, 0}));
}

}  // namespace
