/*
 * Compares the screen's shape with a design's shape and turns the ratio into lengths, a canvas
 * match, a node position or a node scale. WidthOver feeds them all, and clamping it at 1 leaves a
 * screen of the design's own shape unchanged.
 */
#include "ui/layout/screen_adaptation.h"

#include "engine/assets/fields.h"
#include "engine/scene/world.h"
#include "engine/widgets/ui_canvas.h"

REGISTER_COMPONENT(UIAdaptor);
REGISTER_COMPONENT(KXUIAdaptDesign);
REGISTER_COMPONENT(ScreenAdaptScaler);

namespace {

constexpr Vec2 kDesign{KX_ScreenAdaptTool::width_designed, KX_ScreenAdaptTool::height_designed};

// Above 1 when the screen is the wider of the two shapes.
float WidthOver(Vec2 design) { return ScreenSize().x * design.y / (ScreenSize().y * design.x); }

}  // namespace

// On 1440 x 1920 the ratio is 1.333, so 300 becomes 400 and LengthFromHeight changes nothing. On
// 1080 x 2400 it is 0.8, so there a height of 400 becomes 500 and widths stay.
float KX_ScreenAdaptTool::LengthFromWidth(float length) { return length * std::max(WidthOver(kDesign), 1.f); }

float KX_ScreenAdaptTool::LengthFromHeight(float length) {
  return length / std::min(WidthOver(kDesign), 1.f);
}

int KX_ScreenAdaptTool::LengthFromWidth(int length) {
  return static_cast<int>(std::lrint(LengthFromWidth(static_cast<float>(length))));
}

int KX_ScreenAdaptTool::LengthFromHeight(int length) {
  return static_cast<int>(std::lrint(LengthFromHeight(static_cast<float>(length))));
}

// Measures against the scaler's own reference, not kDesign. An equal shape gets 1.
void UIAdaptor::Created() {
  if (auto* scaler = node().Get<UICanvasScaler>()) scaler->SetMatch(WidthOver(scaler->reference) < 1 ? 0 : 1);
}

void KXUIAdaptDesign::Describe(Fields& fields) {
  fields("adaptX", adaptX);
  fields("adaptY", adaptY);
}

// Kept because Enabled can run many times: starting from the design position, not the current one,
// stops the shift from adding up.
void KXUIAdaptDesign::Created() { m_DesignPos = node().LocalPosition(); }

void KXUIAdaptDesign::Enabled() {
  Vec2 position = node().LocalPosition();
  if (adaptX) position.x = KX_ScreenAdaptTool::LengthFromWidth(m_DesignPos.x);
  if (adaptY) position.y = KX_ScreenAdaptTool::LengthFromHeight(m_DesignPos.y);
  node().SetLocalPosition(position);
}

void ScreenAdaptScaler::Describe(Fields& fields) {
  fields("designWidth", designWidth);
  fields("designHeight", designHeight);
}

// For the default 1920 x 1080, a 1440 x 1080 screen gives 0.75 and so a scale of 1.333; a wider
// one gives 1. The scale is set outright, so adapting again does not compound it.
void ScreenAdaptScaler::Adapt() {
  node().SetLocalScale(1 / std::min(WidthOver({designWidth, designHeight}), 1.f));
}
