/*
 * Turns a share of time into a share of the way. Each curved family is written once, as the shape
 * that starts slowly, and `Out` and `InOut` derive the others by turning it around.
 */
#include "engine/time/ease.h"

#include "engine/core/math.h"

namespace {

using Shape = float (*)(float);

float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
// Dips to about -0.1 near t = 0.42 before it rises, so results may leave the range from 0 to 1.
float Back(float t) {
  constexpr float kOvershoot = 1.70158f;  // ten percent
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Out(Shape in, float t) { return 1 - in(1 - t); }
// Two half-size copies meet at 0.5: with `Quad`, 0.25 gives 0.125 and 0.75 gives 0.875.
float InOut(Shape in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Eased(Ease ease, float share) {
  if (share <= 0 || share >= 1) return Clamp01(share);
  switch (ease) {
    case Ease::Linear:
      return share;
    case Ease::InQuad:
      return Quad(share);
    case Ease::OutQuad:
      return Out(Quad, share);
    case Ease::InOutQuad:
      return InOut(Quad, share);
    case Ease::InCubic:
      return Cubic(share);
    case Ease::OutCubic:
      return Out(Cubic, share);
    case Ease::InOutCubic:
      return InOut(Cubic, share);
    case Ease::InSine:
      return Sine(share);
    case Ease::OutSine:
      return Out(Sine, share);
    case Ease::InOutSine:
      return InOut(Sine, share);
    case Ease::InBack:
      return Back(share);
    case Ease::OutBack:
      return Out(Back, share);
  }
  return share;
}
