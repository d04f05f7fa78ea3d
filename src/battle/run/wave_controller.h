#pragma once

#include <functional>
#include <string>

#include "data/enums.h"
#include "framework/core/scene_singleton.h"

class Panel_Loading;
class SpawnDataConfig;
class WaveConfig_Time;

// Drives one run on one map: loads it, counts its seconds down while feeding the spawner, and ends it with
// the boss or the cleared window. A run is a single wave, so `WaveNum` stays 1.
class WaveController : public SceneSingleton<WaveController> {
 public:
  void NewGame();
  void ContinueGame();
  // Revives the run at the saved second.
  void RetryWave();
  // Unlocks the next map and returns to the menu.
  void NextWave();
  // Stops the clock and whatever else is under way.
  void ExitWave();

  // Ends the run as the clock does when the time is up.
  void IsFinish();
  // Ends the run as a victory.
  void SetFinish();

  Routine GameTimeCount();
  // Fills the map's monster pools behind the loading bar.
  Routine LoadWave(WaveType map, std::function<void()> callBack);
  std::string GetNowTime() const { return std::to_string(countDown); }

  // From a wave's start to its end, the boss fight included.
  bool IsInRun() const { return isInRun; }
  // Tells the analytics how the run ended.
  void ReportFinish(bool success) const;

  int WaveNum = 1;
  WaveType waveType{};
  int countDown = 0;  // seconds left
  Ref<::WaveConfig_Time> WaveConfig_Time;
  Ref<SpawnDataConfig> spawnDataConfig;

 protected:
  void OnInit() override;
  void Started() override;

 private:
  void OnWaveStart();
  void OnBossDeath();
  void BeginNewRun();
  void ResumeRun();
  void Tick();
  Routine Finish();
  Routine Victory();

  int TotalTime() const;
  void ShowStartingTime(int seconds);
  void ShowTime() const;
  void SaveWave() const;
  void SaveFreshRun();

  Ref<Panel_Loading> loadingWindow;
  RoutineId clock;
  RoutineId ifFinish;
  bool isInRun = false;
};
