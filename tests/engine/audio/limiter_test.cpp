/*
 * Sends cosine tones through a single limiter and checks its gain by the peaks that come out: 0.1
 * is doubled to 0.2, louder tones end at the ceiling, and the gain returns afterwards.
 */
#include "engine/audio/limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The peak of what comes out for a stereo tone of that amplitude and length.
float PeakThrough(Limiter& limiter, float amplitude, float seconds) {
  std::vector<float> stereo(2 * static_cast<size_t>(seconds * 44100));
  // Halving the index gives both samples of a stereo pair the same value.
  for (size_t i = 0; i < stereo.size(); ++i) stereo[i] = amplitude * std::cos(0.05f * (i / 2));
  limiter.Process(stereo);
  return std::abs(std::ranges::max(stereo, {}, [](float sample) { return std::abs(sample); }));
}

TEST(Limiter, BoostsQuietSoundCatchesSuddenPeaksAndRecovers) {
  Limiter limiter(2);
  EXPECT_NEAR(PeakThrough(limiter, 0.1f, 0.1f), 0.2f, 1e-3);
  for (float amplitude : {0.6f, 3.0f, 20.0f}) {
    EXPECT_NEAR(PeakThrough(limiter, amplitude, 0.1f), Limiter::kCeiling, 1e-3) << amplitude;
  }
  // The limiter keeps its state between calls, so this quiet stretch gives the gain time to
  // recover from the amplitude of 20.
  PeakThrough(limiter, 0.1f, 2);
  EXPECT_NEAR(PeakThrough(limiter, 0.1f, 0.1f), 0.2f, 1e-3);
}

}  // namespace
