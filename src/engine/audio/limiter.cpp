#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int kHoldFrames = 1024;        // Longer than a bass wave, whose shape the gain must not follow.
constexpr float kRecovery = 1 / 8000.f;  // Share of the way back a frame: about 0.2 s.

}  // namespace

void Limiter::Process(std::span<float> stereo) {
  for (size_t frame = 0; frame + 1 < stereo.size(); frame += 2) {
    const float peak = std::max(std::abs(stereo[frame]), std::abs(stereo[frame + 1]));
    if (peak * target > kCeiling) {
      target = kCeiling / peak;
      fall = std::max(fall, (gain - target) / kLookAheadFrames);
      holdFrames = kHoldFrames;
    } else if (peak * boost > kCeiling) {
      holdFrames = std::max(holdFrames, kLookAheadFrames);
    }

    if (holdFrames > 0) {
      --holdFrames;
      gain = std::max(target, gain - fall);
    } else {
      target = gain = gain + (boost - gain) * kRecovery;
      fall = 0;
    }

    for (float& sample : stereo.subspan(frame, 2)) {
      sample = gain * std::exchange(delayed[oldest++], sample);
    }
    oldest %= delayed.size();
  }
}
