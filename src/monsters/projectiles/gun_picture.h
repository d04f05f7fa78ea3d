#pragma once

#include "engine/scene/node.h"

// Mirrors a gun's picture, if it has one, so that it stays upright while it points left (`adjust` -1).
// Answers the picture's scale.
inline Vec2 KeepUpright(Node* gunImg, int adjust) {
  const Vec2 scale(gunImg ? gunImg->LocalScale().x : 1, adjust);
  if (gunImg) gunImg->SetLocalScale(scale);
  return scale;
}
