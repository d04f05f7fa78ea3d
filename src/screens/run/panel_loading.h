#pragma once

#include "engine/time/tween.h"
#include "screens/run/run_popup.h"

class UIGroup;

// The bar that shows while a map's monster pools are filled. That takes a handful of frames, too few to
// read, so the bar runs after its value at a steady pace and the window fades once the bar is full. The
// run has begun by then, and presses pass through the fading window to it.
class Panel_Loading final : public RunPopup, public KX_IWindowAnimate {
 public:
  void Describe(Fields& fields) override;
  // From 0 to 1: where the bar heads for.
  void SetPercent(float v);

  void EnterAnimation(const WindowData&, UIAction onComplete) override { onComplete(); }
  void ExitAnimation(const WindowData&, UIAction onComplete) override;

 private:
  void OnBeforeShow(const WindowData&) override;
  // Until the bar shows the last value that it was given.
  float SecondsToFill() const;

  Ref<UIImage> loadingBar;
  Ref<UIGroup> group;
  float percent = 0;
  Tween filling;
  Tween fading;
};
