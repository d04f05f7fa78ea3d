// Fitting a layout made for 1080 x 1920 to screens of other shapes. The screen's size is fixed for the
// world's life, so each component adapts once.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

struct KX_ScreenAdaptTool {
  static constexpr int width_designed = 1080;
  static constexpr int height_designed = 1920;

  // A length grown by as much as the screen is wider, or taller, than the design.
  static float LengthFromWidth(float length);
  static float LengthFromHeight(float length);
  static int LengthFromWidth(int length);
  static int LengthFromHeight(int length);
};

// Has the scaler of its node keep the whole reference resolution on the screen.
class UIAdaptor final : public Component {
 private:
  void Created() override;
};

// Moves its node outward from the parent's origin on a wider or taller screen.
class KXUIAdaptDesign final : public Component {
 public:
  void Describe(Fields& fields) override;

  bool adaptX = true;
  bool adaptY = true;

 private:
  void Created() override;
  void Enabled() override;

  Vec2 m_DesignPos{0};
};

// Enlarges its node on a screen that is narrower than the design.
class ScreenAdaptScaler final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Adapt();

  float designWidth = 1920;
  float designHeight = 1080;

 private:
  void Started() override { Adapt(); }
};
