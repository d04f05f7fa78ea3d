#pragma once

class Session;

// What the game's frames cost: its step and its draw list, without the GPU and without the autopilot.
struct FrameCosts {
  static FrameCosts Measure(Session& session, double seconds);

  double meanMs = 0;
  double p99Ms = 0;
  double maxMs = 0;
  int drawCalls = 0;  // the most in one frame
  double allocationsPerFrame = 0;
  double meanMonsters = 0;
};
