/*
 * Adds a camera to the renderer when it is enabled, removes it when disabled, and derives the
 * visible rectangle from its node's position and its target's proportions.
 */
#include "engine/graphics/camera.h"

#include "engine/assets/fields.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/world.h"

REGISTER_COMPONENT(Camera);

Camera* Camera::Main() {
  for (Camera* camera : TheRenderer().Cameras()) {
    if (camera->node().tag == "MainCamera") return camera;
  }
  return nullptr;
}

void Camera::Describe(Fields& fields) {
  fields("halfHeight", halfHeight);
  fields("depth", depth);
  fields("layers", layers);
  fields("clears", clears);
  fields("background", background);
}

Vec2 Camera::PixelSize() const { return target ? Vec2(target->width(), target->height()) : ScreenSize(); }

// Around takes half sizes: a halfHeight of 5 on a 1600 by 900 target shows about 17.8 by 10 units.
Rect Camera::View() const { return Rect::Around(node().Position(), {halfHeight * Aspect(), halfHeight}); }

void Camera::Enabled() { TheRenderer().Add(*this); }

void Camera::Disabled() { TheRenderer().Remove(*this); }
