/*
 * Draws 32-bit numbers from a seeded counter and shapes them into integers, floats and points.
 * Each draw advances the state, so the order and number of calls decide what follows.
 */
#include "engine/core/random.h"

#include "engine/core/world_local.h"

namespace {

struct RandomSources {
  RandomSource play;
  RandomSource cosmetic{0xC05E71C};
};

}  // namespace

// A counter put through a 64-bit mixer: neighbouring seeds give unrelated sequences.
uint32_t RandomSource::Next() {
  uint64_t bits = state += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return static_cast<uint32_t>(bits >> 32);
}

int RandomSource::Int(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<uint64_t>(int64_t{max} - min);
  // Scales by the upper half of a 64-bit product: for Int(0, 10), a draw of 2^31 gives 5.
  return static_cast<int>(min + static_cast<int64_t>(Next() * span >> 32));
}

float RandomSource::Float(float min, float max) {
  // A float holds 24-bit integers exactly, so the largest draw divides to exactly 1 and reaches
  // max.
  constexpr float kSteps = (1 << 24) - 1;
  return std::lerp(min, max, static_cast<float>(Next() >> 8) / kSteps);
}

Vec2 RandomSource::InCircle() {
  while (true) {
    // Braces fix the order of the draws, x before y.
    const Vec2 point{Float(-1, 1), Float(-1, 1)};
    // Points in the square's corners are drawn again, which keeps the spread even but makes the
    // number of draws vary.
    if (LengthSqr(point) <= 1) return point;
  }
}

RandomSource& Random() { return WorldLocal<RandomSources>().play; }
RandomSource& CosmeticRandom() { return WorldLocal<RandomSources>().cosmetic; }
