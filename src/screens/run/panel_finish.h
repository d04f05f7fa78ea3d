#pragma once

#include "screens/run/run_popup.h"
#include "screens/run/run_summary.h"

class UIButton;

// Ends a map without a boss: stops the game, lists the backpack and leads on to the next map.
class Panel_Finish final : public AnimatedRunPopup {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnInit() override;
  void OnBeforeShow(const WindowData&) override;
  void OnAfterHide(const WindowData&) override;

  void OnClickNext();
  void OnClickCollect();

  Ref<UIButton> nextLevelButton;
  Ref<UIButton> collectButton;
  Ref<UIText> WaveText;
  BackpackSummary backpack;
};
