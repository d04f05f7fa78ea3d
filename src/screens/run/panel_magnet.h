#pragma once

#include "screens/run/run_popup.h"

class UIButton;

// Stops the game and offers, for a video, a magnet that draws in all experience for the rest of the run.
class Panel_Magnet final : public AnimatedRunPopup {
 public:
  void Describe(Fields& fields) override;
  void MagnetActive();

 private:
  void OnInit() override;
  void OnBeforeShow(const WindowData&) override;
  void OnAfterHide(const WindowData&) override;

  void GrantMagnet();

  Ref<UIButton> magnetButton;
  Ref<UIButton> hideButton;
};
