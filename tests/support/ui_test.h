#pragma once

#include "engine/widgets/ui_queries.h"
#include "engine/widgets/widgets.h"
#include "support/world_test.h"

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << arg.x << ", " << arg.y;
  return Distance(arg, Vec2(x, y)) < 0.05f;
}

// A world with fingers to press it. Points are screen pixels from the bottom left, and each move of a
// finger takes a frame.
class UITest : public WorldTest {
 protected:
  using WorldTest::WorldTest;

  void Down(Vec2 point, int finger = 0) { Touch(InputEvent::Kind::FingerDown, point, finger); }
  void MoveTo(Vec2 point, int finger = 0) { Touch(InputEvent::Kind::FingerMoved, point, finger); }
  void Up(Vec2 point, int finger = 0) { Touch(InputEvent::Kind::FingerUp, point, finger); }
  void Tap(Vec2 point) {
    Down(point);
    Up(point);
  }
  static Vec2 CenterOf(const Node& node) { return ScreenRectOf(node).value().Center(); }

 private:
  void Touch(InputEvent::Kind kind, Vec2 point, int finger) {
    platform.input.Push({.kind = kind, .finger = finger, .position = point});
    Step();
  }
};
