#pragma once

#include "framework/core/scene_singleton.h"

class UIImage;

// The progress bar of the loading screen.
class GameEnterLoading : public SceneSingleton<GameEnterLoading> {
 public:
  void Describe(Fields& fields) override;

  // From 0 to 1.
  void SetPercent(float percent);

  Ref<UIImage> loadingImg;

 protected:
  void OnInit() override {}
};
