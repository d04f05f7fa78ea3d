#include "framework/color/kx_hsv_col.h"

#include "engine/core/math.h"

namespace {

// The circle has six sectors: red lies at 0, green at 2 and blue at 4.
constexpr float kSectors = 6;

float HueOf(Color color, float brightest, float chroma) {
  if (chroma <= 0) return 0;
  const float sector = brightest == color.r   ? (color.g - color.b) / chroma
                       : brightest == color.g ? 2 + (color.b - color.r) / chroma
                                              : 4 + (color.r - color.g) / chroma;
  return (sector < 0 ? sector + kSectors : sector) / kSectors;
}

}  // namespace

KXHSVCol::KXHSVCol(float H, float S, float V, float colorAddition)
    : H(Clamp01(H)), S(Clamp01(S)), V(Clamp01(V)), colorAddition(Clamp01(colorAddition)) {}

KXHSVCol::KXHSVCol(Color color) {
  const auto [darkest, brightest] = std::minmax({color.r, color.g, color.b});
  const float chroma = brightest - darkest;
  *this = {HueOf(color, brightest, chroma), brightest > 0 ? chroma / brightest : 0, brightest};
}

Color KXHSVCol::ToColor() const {
  // A channel is full within one sector of its own hue, and has faded out two sectors away.
  const auto channel = [this](float ownSector) {
    const float away = std::abs(std::remainder(H * kSectors - ownSector, kSectors));
    return V * (1 - S * Clamp01(away - 1));
  };
  return {channel(0), channel(2), channel(4), 1};
}

KXHSVCol KXHSVCol::Lerp(const KXHSVCol& a, const KXHSVCol& b, float t) {
  t = Clamp01(t);
  return {::Lerp(a.H, b.H, t), ::Lerp(a.S, b.S, t), ::Lerp(a.V, b.V, t),
          ::Lerp(a.colorAddition, b.colorAddition, t)};
}
