#pragma once

#include "screens/run/run_popup.h"
#include "screens/run/run_summary.h"

class UIButton;

// Follows a boss's death with the run's tallies, and leads on to the next map. The game runs on behind it.
class Panel_Finish_Victory final : public AnimatedRunPopup {
 public:
  void Describe(Fields& fields) override;
  void SetData(int gold, int kill) { tallies.Show(gold, kill); }

 private:
  void OnInit() override;
  void OnBeforeShow(const WindowData&) override;

  void OnClickNext();

  Ref<UIButton> nextLevelButton;
  TallySummary tallies;
};
