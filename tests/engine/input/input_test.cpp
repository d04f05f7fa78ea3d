/*
 * Pushes raw events into the platform and checks what the game sees of them frame by frame, above
 * all when several arrive within one frame or one is missing.
 */
#include "engine/input/input.h"

#include "support/ui_test.h"

namespace {

using InputTest = UITest;
using Kind = InputEvent::Kind;

TEST_F(InputTest, ATapWithinOneFrameStillShowsEveryPhase) {
  platform.input.Push({.kind = Kind::FingerDown, .position = {10, 10}});
  platform.input.Push({.kind = Kind::FingerMoved, .position = {12, 10}});
  platform.input.Push({.kind = Kind::FingerUp, .position = {15, 10}});
  Step();
  EXPECT_EQ(Input::FindFinger(0)->phase, FingerPhase::Began);
  Step();
  // The move and the release share the second frame, so its delta runs from 10 to 15.
  EXPECT_EQ(Input::FindFinger(0)->phase, FingerPhase::Ended);
  EXPECT_THAT(Input::FindFinger(0)->delta, IsAt(5, 0));
  Step();
  EXPECT_TRUE(Input::Fingers().empty());
}

TEST_F(InputTest, AFingerWhoseReleaseGotLostIsCancelled) {
  Down({10, 10});
  Down({50, 50});
  // A second press of a finger that is still down first cancels the old touch and begins the new
  // one a frame later.
  EXPECT_EQ(Input::FindFinger(0)->phase, FingerPhase::Cancelled);
  Step();
  EXPECT_EQ(Input::FindFinger(0)->phase, FingerPhase::Began);
}

TEST_F(InputTest, KeysGoDownOnceAndSteerTheAxes) {
  for (Key key : {Key::W, Key::Left, Key::Escape}) platform.input.Push({.kind = Kind::KeyDown, .key = key});
  // The release waits for the next frame, or the press would never be seen.
  platform.input.Push({.kind = Kind::KeyUp, .key = Key::Escape});
  Step();
  EXPECT_TRUE(Input::WentDown(Key::Escape));
  EXPECT_THAT(Input::Axes(), IsAt(-1, 1));
  Step();
  EXPECT_TRUE(Input::WentUp(Key::Escape));
  EXPECT_TRUE(Input::IsHeld(Key::W));
  EXPECT_FALSE(Input::WentDown(Key::W));
}

}  // namespace
