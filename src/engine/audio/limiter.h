#pragma once

#include <array>
#include <span>

// The last stage of the mix. It turns the volume down just before a peak that would clip and slowly back
// up afterwards, so any number of sounds may pile up. To see peaks coming it delays the sound by 1.5 ms.
class Limiter {
 public:
  static constexpr float kCeiling = 0.95f;

  // `boost` is the gain while nothing is too loud.
  explicit Limiter(float boost) : boost(boost), gain(boost), target(boost) {}

  // Samples alternate between left and right.
  void Process(std::span<float> stereo);

 private:
  static constexpr int kLookAheadFrames = 64;

  float boost;
  float gain;
  float target;    // The gain that the loudest frame in `delayed` needs.
  float fall = 0;  // Gain lost with each frame on the way to the target.
  int holdFrames = 0;
  std::array<float, 2 * kLookAheadFrames> delayed{};
  size_t oldest = 0;
};
