#pragma once

#include "ui/window/kx_awindow.h"

class RankConfig;
class UIButton;
class UIText;

// Pays rank experience for the time since it last paid, up to an hour's worth. It opens with the rank tab,
// and closes by itself when there is nothing to pay.
class Panel_OfflineExperience : public KX_AWindow {
 public:
  void Describe(Fields& fields) override;

  void GainOfflineExperience() { Collect(ex); }
  void GainOfflineExperience_AD();

 protected:
  void OnInitProperty(UIWindowProperty& property) override;
  void OnInit() override;
  void OnBeforeShow(const WindowData&) override;
  void OnUpdate() override;

 private:
  void Offer(int minutes);
  void Collect(int experience);

  Ref<UIText> EXPValueText;
  Ref<UIImage> OfflineExperienceBarFill;
  Ref<UIText> OfflineExperienceBarText;
  Ref<UIButton> TakeExperienceButton;
  Ref<UIButton> TakeExperienceButton_AD;

  Ref<RankConfig> rankConfig;
  int ex = 0;  // on offer
};
