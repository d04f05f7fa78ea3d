#pragma once

#include <cstdint>

#include "engine/core/world_local.h"

class Time;
inline Time& TheTime();

// The frame clock, in seconds. Game time follows the time scale; real time does not, but like game time
// it only passes while the world is stepped.
class Time {
 public:
  static float Delta() { return TheTime().delta; }
  static float RealDelta() { return TheTime().realDelta; }
  static double Now() { return TheTime().now; }
  static double RealNow() { return TheTime().realNow; }
  static int64_t FrameNumber() { return TheTime().frame; }

  static float Scale() { return TheTime().scale; }
  // Changes Delta from the next frame on.
  static void SetScale(float scale) { TheTime().scale = scale > 0 ? scale : 0; }

  // Sixty sixtieths must make a second, whatever the rounding.
  static constexpr float kTolerance = 1e-4f;

  void Advance(float seconds) {
    realDelta = seconds;
    delta = seconds * scale;
    realNow += realDelta;
    now += delta;
    ++frame;
  }

 private:
  float scale = 1;
  float delta = 0;
  float realDelta = 0;
  double now = 0;
  double realNow = 0;
  int64_t frame = 0;
};

inline Time& TheTime() { return WorldLocal<Time>(); }
