/*
 * Passes points through a camera where there is one and leaves them unchanged otherwise. The
 * overloads without a camera fetch one from the shared instance and forward to those that take it.
 * The conversion to local points goes through the world first and then into the rectangle's own
 * space.
 */
#include "framework/helpers/transform_utility.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/drawable.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_rect.h"

Vec2 TransformUtility::WorldToScreenPoint(Vec2 worldPoint) {
  return WorldToScreenPoint(Get().ScenceCamera.Get(), worldPoint);
}

Vec2 TransformUtility::WorldToScreenPoint(const Camera* cam, Vec2 worldPoint) {
  return cam ? cam->WorldToScreen(worldPoint) : worldPoint;
}

bool TransformUtility::ScreenPointToWorldPointInRectangle(const UIRect& rect, Vec2 screenPoint,
                                                          Vec2& worldPoint) {
  return ScreenPointToWorldPointInRectangle(rect, screenPoint, Get().CanvasCamera.Get(), worldPoint);
}

// The rectangle is ignored: a point outside its bounds is converted too.
bool TransformUtility::ScreenPointToWorldPointInRectangle(const UIRect&, Vec2 screenPoint, const Camera* cam,
                                                          Vec2& worldPoint) {
  worldPoint = cam ? cam->ScreenToWorld(screenPoint) : screenPoint;
  return true;
}

bool TransformUtility::ScreenPointToLocalPointInRectangle(const UIRect& rect, Vec2 screenPoint,
                                                          Vec2& localPoint) {
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, Get().CanvasCamera.Get(), localPoint);
}

bool TransformUtility::ScreenPointToLocalPointInRectangle(const UIRect& rect, Vec2 screenPoint,
                                                          const Camera* cam, Vec2& localPoint) {
  Vec2 worldPoint;
  ScreenPointToWorldPointInRectangle(rect, screenPoint, cam, worldPoint);
  // The inverse undoes the node's placement: for a rectangle merely shifted to (100, 50), the
  // world point (130, 70) becomes (30, 20).
  localPoint = rect.node().ToWorld().Inverse().Point(worldPoint);
  return true;
}

// Without a main camera nothing counts as on screen.
bool RendererExtensions::IsInScreen(const Drawable& renderer) {
  const Camera* camera = Camera::Main();
  return camera && camera->View().Overlaps(renderer.Bounds());
}
