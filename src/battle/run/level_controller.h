#pragma once

#include "framework/core/scene_singleton.h"

// The hero's level and experience within a run. A level is only gained when its cards can be shown;
// until then the experience waits.
class LevelController : public SceneSingleton<LevelController> {
 public:
  void DataReset();
  void CleanNowExperience();
  void LoadData();
  void SetData(int lastLevel, float lastExperience);
  // Copies the level and the experience into the profile.
  void SaveData() const;

  // Gains one level at most. The card window calls it with 0 as it closes, which brings on the next.
  void AddExperience(float e);
  // Deals the cards and shows them, if there are any.
  void LevelUp();

  int level = 1;
  float nowExperience = 0;
  float maxExperience = 0;

 protected:
  void Created() override;
  void OnInit() override;

 private:
  void OnWaveEnd();
};
