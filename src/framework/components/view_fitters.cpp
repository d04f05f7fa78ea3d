/*
 * Fits views to sizes: one component sets a camera's half height from a design width and the
 * screen's shape, the other resizes a trigger from half-extents.
 */
#include "framework/components/view_fitters.h"

#include "engine/assets/fields.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"

REGISTER_COMPONENT(Camera2DAdapter);
REGISTER_COMPONENT(ViewCheckController);

void Camera2DAdapter::Describe(Fields& fields) {
  fields("designWidth", designWidth);
  fields("designHeight", designHeight);
  fields("targetCamera", targetCamera);
}

void Camera2DAdapter::Adapt() {
  const Vec2 screen = ScreenSize();
  const float viewWidth = static_cast<float>(designWidth) / Sprite::kPixelsPerUnit;
  // Width over aspect gives the full height, and the 2 halves it. On a 1600 x 800 screen the
  // aspect is 2, so the half height is a quarter of viewWidth.
  targetCamera->halfHeight = viewWidth / (2 * screen.x / screen.y);
  m_LastScreenWidth = static_cast<int>(screen.x);
  m_LastScreenHeight = static_cast<int>(screen.y);
}

void ViewCheckController::Describe(Fields& fields) { fields("mTrigger", mTrigger); }

void ViewCheckController::SetCameraSize(float width, float height) {
  // Half-extents of 5 and 3 make a 10 x 6 box.
  if (mTrigger) mTrigger->size = {2 * width, 2 * height};
}
