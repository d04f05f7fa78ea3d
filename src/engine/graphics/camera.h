#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/graphics/draw_queue.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

class RenderTexture;

// Shows an upright rectangle of the world, centred on its node, on the whole screen. Cameras in play
// draw in order of depth, lowest first. Screen points are logical pixels from the bottom left, and
// viewport points run from 0 to 1; the conversions also work while the camera is disabled.
class Camera final : public Component {
 public:
  // The camera in play whose node is tagged "MainCamera"; null when there is none.
  static Camera* Main();

  void Describe(Fields& fields) override;

  Vec2 PixelSize() const;
  float Aspect() const { return PixelSize().x / PixelSize().y; }
  Rect View() const;

  Vec2 ViewportToWorld(Vec2 point) const { return View().min + point * View().Size(); }
  Vec2 WorldToViewport(Vec2 point) const { return (point - View().min) / View().Size(); }
  Vec2 ScreenToWorld(Vec2 point) const { return ViewportToWorld(point / PixelSize()); }
  Vec2 WorldToScreen(Vec2 point) const { return WorldToViewport(point) * PixelSize(); }

  float halfHeight = 5;  // of the view, in world units
  int depth = 0;
  LayerMask layers;    // of the nodes that it sees
  bool clears = true;  // otherwise it draws over the cameras before it
  Color background = kBlack;
  Ref<RenderTexture> target;  // drawn into in place of the screen

  Signal<> beforeRender;
  Signal<> afterRender;

 private:
  friend class Renderer;

  void Enabled() override;
  void Disabled() override;

  DrawQueue queue;
};
