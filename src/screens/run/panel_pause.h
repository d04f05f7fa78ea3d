#pragma once

#include "screens/run/run_popup.h"
#include "screens/run/run_summary.h"

class UIButton;

// Stops the game and lists the backpack. A run that is left from here can be continued later.
class Panel_Pause final : public RunPopup {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnInit() override;
  void OnBeforeShow(const WindowData&) override;

  void OnClickContinue();
  void OnClickBack();

  Ref<UIButton> backBtn;
  Ref<UIButton> continueBtn;
  BackpackSummary backpack;
};
