#pragma once

#include "screens/run/run_popup.h"
#include "screens/run/run_summary.h"

class UIButton;

// Follows the hero's death with the run's tallies. A video revives the run while the profile has revives
// left; going home ends it for good.
class Panel_Fail final : public AnimatedRunPopup {
 public:
  void Describe(Fields& fields) override;
  void SetData(int gold, int kill) { tallies.Show(gold, kill); }
  // Opens the window for a death; one that comes while the window is still closing opens it again as soon
  // as it has closed, since the manager refuses to show a window that is on its way out.
  static void ShowForDeath();

 private:
  void OnInit() override;
  void OnBeforeShow(const WindowData&) override;
  void OnAfterShow(const WindowData&) override;
  void OnAfterHide(const WindowData&) override;

  void OnClickRetry();
  void Revive();
  void OnClickHome();

  Ref<UIButton> backToTheMenuBtn;
  Ref<UIButton> reTryBtn;
  Ref<UIText> reliveText;
  Ref<UIButton> backToTheMenuBtnByNonRelive;
  BackpackSummary backpack;  // never filled
  TallySummary tallies;
  bool reopenWhenHidden = false;
};
