#pragma once

#include <vector>

#include "engine/graphics/drawable.h"

class Camera;
class Widget;
struct UIContext;

// Draws the widgets at and below its node at its `sortingOrder`, down to the next canvas, which sorts by
// itself. The outermost canvas is the root: it covers its camera's view or, without a camera, lies over
// the finished picture.
class UICanvas final : public Drawable {
 public:
  // The nearest canvas at or above a node; null when there is none.
  static UICanvas* Of(const Node& node);

  void Describe(Fields& fields) override;
  void Draw(DrawList& list) override;

  UICanvas& Root();
  bool IsRoot() { return &Root() == this; }
  // Screen pixels to a canvas unit.
  float ScaleFactor();
  // The screen's size in canvas units.
  Vec2 ScreenUnits();
  // Screen points are pixels from the bottom left.
  Vec2 ScreenToWorld(Vec2 point);
  Vec2 WorldToScreen(Vec2 point);

  // The frontmost of this canvas's nodes that catches a press there; null when none does.
  Node* HitAt(Vec2 screenPoint);
  // Brings a root in line with its camera and scaler. It does so by itself every frame.
  void Fit();

  Ref<Camera> camera;  // only a root's counts

 private:
  void Created() override { Fit(); }
  void Enabled() override;
  void Disabled() override;
  void Reparented() override;
  void LateFrame() override { Fit(); }

  // Visits the widgets in drawing order, each with its context.
  template <class Visitor>
  void ForEachWidget(Visitor visit);
  template <class Visitor>
  void Walk(Node& from, UIContext context, Visitor& visit);

  std::vector<Widget*> onNode;  // scratch for Walk
};

// Sizes the units of the root canvas on its node, so that a layout made for one resolution suits others.
class UICanvasScaler final : public Component {
 public:
  void Describe(Fields& fields) override;

  float ScaleFor(Vec2 screenSize) const;
  // 0 keeps the reference's width, 1 its height; values between blend the two.
  void SetMatch(float value);

  Vec2 reference{1080, 1920};

 private:
  float match = 0;
};

// Lets the pointer reach the widgets of its node's canvas and of the canvases below. The nearest one
// decides, so a disabled raycaster shuts a nested canvas off.
class UIRaycaster final : public Component {};
