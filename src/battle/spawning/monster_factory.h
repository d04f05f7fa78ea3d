#pragma once

#include <memory>
#include <vector>

#include "battle/spawning/monster_machines.h"
#include "battle/spawning/runing_state.h"
#include "data/enums.h"
#include "engine/core/object.h"

class WaveConfig_Time;
struct SingleWaveConfig_Time;

// Ticks a list of spawn machines. While it is turned off they go on counting but release nothing.
class MonsterFactory : public Object {
 public:
  explicit MonsterFactory(float timeInterval) : timeInterval(timeInterval) {}

  void Update_Second();
  // For a caller that runs every frame: ticks once each `timeInterval` seconds.
  void Update_Frame();
  void SetTime(float _timeInterval) { timeInterval = _timeInterval; }

  void TurnOn() { runState = RuningState::running; }
  void TurnOff() { runState = RuningState::stopping; }

  RuningState runState = RuningState::running;
  std::vector<std::unique_ptr<MonsterMachineBase>> monsterMachineList;

 private:
  float timeInterval;
  float timer = 0;
};

// The factory that follows the current map's schedule. Every wave start takes it back to the first step.
class MonsterFactory_Bro_Sec : public MonsterFactory {
 public:
  explicit MonsterFactory_Bro_Sec(float timeInterval);

  // Switches to the step that takes over at that second, if there is one.
  void SetData(WaveType type, int waveSecond);

  const SingleWaveConfig_Time* singleWaveConfig_Time = nullptr;  // the step in force

 private:
  void Rewind();

  Ref<WaveConfig_Time> waveConfig_Time;
};
