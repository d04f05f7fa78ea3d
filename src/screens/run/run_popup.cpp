/*
 * Gives the popups of a run their common layer and mask, and passes the animated ones' onComplete
 * to KX_TweenTool along with the node to scale.
 */
#include "screens/run/run_popup.h"

#include "engine/engine.h"
#include "ui/window/kx_tween_tool.h"

void RunPopup::OnInitProperty(UIWindowProperty& property) {
  property.windowType = UIWindowType::Popup;
  property.bgMaskMode = UIWindowBgMaskMode::Normal;
}

// A subclass with fields of its own must call this too, or scaleBg is left undescribed.
void AnimatedRunPopup::Describe(Fields& fields) { fields("scaleBg", scaleBg); }

void AnimatedRunPopup::EnterAnimation(const WindowData&, UIAction onComplete) {
  KX_TweenTool::PopupOpen(*scaleBg, std::move(onComplete));
}

void AnimatedRunPopup::ExitAnimation(const WindowData&, UIAction onComplete) {
  KX_TweenTool::PopupClose(*scaleBg, std::move(onComplete));
}
