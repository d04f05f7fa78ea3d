#pragma once

#include "ui/window/kx_awindow.h"

// A window that lies over the battle and stops all presses.
class RunPopup : public KX_AWindow {
 protected:
  void OnInitProperty(UIWindowProperty& property) override;
};

// One whose `scaleBg` grows in and shrinks away.
class AnimatedRunPopup : public RunPopup, public KX_IWindowAnimate {
 public:
  void Describe(Fields& fields) override;
  void EnterAnimation(const WindowData&, UIAction onComplete) override;
  void ExitAnimation(const WindowData&, UIAction onComplete) override;

 private:
  Ref<Node> scaleBg;
};
