#pragma once

#include "framework/core/scene_singleton.h"

// The tallies of the current run, revives included. They are never saved.
class GamePlayingDataController : public SceneSingleton<GamePlayingDataController> {
 public:
  float Exvalue() const { return exvalue; }
  int GoldValue() const { return goldValue; }
  int KillValue() const { return killValue; }
  // Each also refreshes the HUD's counters.
  void SetExvalue(float value);
  void SetGoldValue(int value);
  void SetKillValue(int value);

  void ResetData();
  void SetUIRecordedData();

  float exvalue = 0;
  int goldValue = 0;
  int killValue = 0;
  bool isWaveMagnet = false;

 protected:
  void OnInit() override;
};
