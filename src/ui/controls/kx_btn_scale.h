#pragma once

#include "engine/time/tween.h"
#include "engine/widgets/ui_button.h"

// The game's button: it shrinks while it is held, makes a sound, and may rest for a moment after a click.
// A click counts only after one finger's press and release.
class KX_BtnScale final : public UIButton {
 public:
  void Describe(Fields& fields) override;
  void Handle(const UIEvent& event) override;

  void Show();
  void Hide();
  bool isTouch() const { return m_isTouch; }
  UIRect& rectTransform() const { return rect(); }

  float clickScale = 0.9f;
  float clickInterval = 0.2f;  // seconds of game time
  bool clickIntervalEnable = false;
  float clickTweenTime = 0.2f;
  bool tweenerEnable = true;

 private:
  void Created() override;
  void Disabled() override;

  void Press(const UIEvent& event);
  void Release(const UIEvent& event);
  void Click(const UIEvent& event);
  void ScaleTo(Vec2 scale);

  int m_pointerId = 0;
  bool m_isTouch = false;
  bool m_isCanTriggerClickEvent = false;
  Tween m_scaleTweener;
  Vec2 m_originScale{1};
};
