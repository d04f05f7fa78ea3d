#pragma once

#include "screens/run/run_popup.h"

// The bar that shows while a map's monster pools are filled.
class Panel_Loading final : public RunPopup {
 public:
  void Describe(Fields& fields) override;
  // From 0 to 1.
  void SetPercent(float v);

 private:
  void OnBeforeShow(const WindowData&) override { SetPercent(0); }

  Ref<UIImage> loadingBar;
};
