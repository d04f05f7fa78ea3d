#pragma once

class Session;

// What the game's frames cost: its step and its draw list, without the GPU and without the autopilot.
struct FrameCosts {
  static FrameCosts Measure(Session& session, double seconds);

  double meanMs = 0;
  double p99Ms = 0;
  double maxMs = 0;
  // The same of the time on a processor, which a busy machine's other programs do not stretch.
  double cpuMeanMs = 0;
  double cpuP99Ms = 0;
  double cpuMaxMs = 0;
  int drawCalls = 0;  // the most in one frame
  double allocationsPerFrame = 0;
  double meanMonsters = 0;  // living ones, counted a few frames a second
};
