#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/world_local.h"

class Camera;
class Drawable;
class UIRect;

// Converts points between the world, the screen and UI rectangles. No camera stands for a canvas that
// is drawn straight onto the screen, where world and screen points are the same.
class TransformUtility {
 public:
  static TransformUtility& Get() { return WorldLocal<TransformUtility>(); }

  // The forms without a camera use ScenceCamera for the world and CanvasCamera for rectangles.
  static Vec2 WorldToScreenPoint(Vec2 worldPoint);
  static Vec2 WorldToScreenPoint(const Camera* cam, Vec2 worldPoint);

  // Every screen point lies on the rectangle's plane, so these all answer true.
  static bool ScreenPointToWorldPointInRectangle(const UIRect& rect, Vec2 screenPoint, Vec2& worldPoint);
  static bool ScreenPointToWorldPointInRectangle(const UIRect& rect, Vec2 screenPoint, const Camera* cam,
                                                 Vec2& worldPoint);
  static bool ScreenPointToLocalPointInRectangle(const UIRect& rect, Vec2 screenPoint, Vec2& localPoint);
  static bool ScreenPointToLocalPointInRectangle(const UIRect& rect, Vec2 screenPoint, const Camera* cam,
                                                 Vec2& localPoint);

  // Both are set at start-up.
  Ref<Camera> ScenceCamera;
  Ref<Camera> CanvasCamera;
};

class RendererExtensions {
 public:
  // Whether its bounds touch the view of the main camera, which is the player's.
  static bool IsInScreen(const Drawable& renderer);
};
