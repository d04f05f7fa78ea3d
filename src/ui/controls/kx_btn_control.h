#pragma once

#include <vector>

#include "framework/core/scene_singleton.h"

class UIButton;

// Keeps buttons from being pressed for a while. It counts game time, so a pause prolongs the wait.
class KX_BtnControl final : public SceneSingleton<KX_BtnControl> {
 public:
  // Starts the wait anew for a button that is waiting already.
  void AddClickInterval(UIButton* button, float interval);

 private:
  struct BtnItem {
    Ref<UIButton> btn;
    float timer = 0;
    float interval = 0;
  };

  void OnInit() override {}
  void Frame() override;

  std::vector<BtnItem> m_btnList;
};
