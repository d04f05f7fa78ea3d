#pragma once

#include "framework/core/scene_singleton.h"

class BoxCollider;
class Camera;

// Makes a camera show a fixed width, whatever the screen's shape. It fits once, when it starts.
class Camera2DAdapter : public Component {
 public:
  void Describe(Fields& fields) override;
  void Adapt();

 protected:
  void Started() override { Adapt(); }

 private:
  int designWidth = 1920;  // in art pixels
  int designHeight = 1080;
  int m_LastScreenWidth = 0;
  int m_LastScreenHeight = 0;
  Ref<Camera> targetCamera;
};

// Sizes a trigger to a camera's view.
class ViewCheckController : public SceneSingleton<ViewCheckController> {
 public:
  void Describe(Fields& fields) override;
  // Both are half-extents.
  void SetCameraSize(float width, float height);

 protected:
  void OnInit() override {}

 private:
  Ref<BoxCollider> mTrigger;
};
