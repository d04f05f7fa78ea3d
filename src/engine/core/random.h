#pragma once

#include <cstdint>

#include "engine/core/math.h"

// A seeded uniform source that gives the same numbers on every machine.
class RandomSource {
 public:
  explicit RandomSource(uint64_t seed = 1) : state(seed) {}

  // Includes min and excludes max; min when the range is empty.
  int Int(int min, int max);
  // Includes both ends.
  float Float(float min = 0, float max = 1);
  // A point inside the unit circle.
  Vec2 InCircle();

 private:
  uint32_t Next();

  uint64_t state;
};

// The source of everything that affects play: `Random().Int(0, 100)`.
RandomSource& Random();
// For what is only seen or heard, so that drawing more or less never changes a run.
RandomSource& CosmeticRandom();
