/*
 * Works out a label's pose from nothing but the seconds since it was shown, so moments may be
 * asked for in any order. At picks the stretch that height, scale and alpha are each in, and
 * Stretch clamps and eases it.
 */
#include "screens/run/hurt_value_sequence.h"

#include <algorithm>

#include "engine/core/math.h"
#include "engine/time/ease.h"

namespace {

constexpr float kHopSeconds = 0.1f;  // each way
constexpr float kHopScale = 1.05f;
constexpr float kFadesAt = 0.55f;

// From `from` to `to` over the stretch that starts at `begins`, seen at `seconds`.
float Stretch(float seconds, float begins, float lasts, float from, float to) {
  // A stretch of no length counts as finished, so a timeToFade of 0 divides nothing. Clamping
  // holds the drop at its end: asked at 0.4 s, (0.4 - 0.1) / 0.1 = 3 becomes 1.
  const float share = lasts > 0 ? (seconds - begins) / lasts : 1;
  return Lerp(from, to, Eased(Ease::OutQuad, Clamp01(share)));
}

}  // namespace

HurtValueSequence::HurtValueSequence(float restY, float moveValue, float scaleValue, float timeToFade)
    : restY(restY), moveValue(moveValue), scaleValue(scaleValue), timeToFade(std::max(timeToFade, 0.0f)) {}

HurtValuePose HurtValueSequence::At(float seconds) const {
  const float up = restY + moveValue;
  HurtValuePose pose;
  if (seconds < kHopSeconds) {
    pose.localY = Stretch(seconds, 0, kHopSeconds, restY, up);
    pose.scale = Stretch(seconds, 0, kHopSeconds, 1, kHopScale);
    return pose;
  }
  pose.localY = Stretch(seconds, kHopSeconds, kHopSeconds, up, restY - moveValue);
  if (seconds < kFadesAt) {
    pose.scale = Stretch(seconds, kHopSeconds, kHopSeconds, kHopScale, 1);
    return pose;
  }
  pose.scale = Stretch(seconds, kFadesAt, timeToFade, 1, scaleValue);
  pose.alpha = Stretch(seconds, kFadesAt, timeToFade, 1, 0);
  return pose;
}

// A timeToFade of 0.5 gives 1.05 s.
float HurtValueSequence::Length() const { return std::max(kFadesAt + timeToFade, 2 * kHopSeconds); }
