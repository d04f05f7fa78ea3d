#pragma once

#include "engine/core/color.h"

// A colour as hue (a share of the full circle), saturation and value, all made within 0..1.
struct KXHSVCol {
  KXHSVCol(float H, float S, float V, float colorAddition = 0);
  explicit KXHSVCol(Color color);

  // Opaque.
  Color ToColor() const;
  // The hue does not wrap round.
  static KXHSVCol Lerp(const KXHSVCol& a, const KXHSVCol& b, float t);

  float H = 0;
  float S = 0;
  float V = 0;
  float colorAddition = 0;  // carried along and blended; no conversion uses it
};
