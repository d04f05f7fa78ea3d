/*
 * Triggers the monster machines at a fixed interval and keeps the current step of the wave's
 * schedule, which goes back to the first one at each WaveStart.
 */
#include "battle/spawning/monster_factory.h"

#include "battle/run/wave_controller.h"
#include "data/config/config_controller.h"
#include "data/config/wave_config_time.h"
#include "engine/time/time.h"
#include "framework/events/event_dispatcher.h"

void MonsterFactory::Update_Second() {
  for (const auto& machine : monsterMachineList) machine->Trigger();
}

void MonsterFactory::Update_Frame() {
  // The overrun is dropped: with an interval of 1 and frames of 0.4, the timer goes to 0.6, 0.2
  // and -0.2, and the fourth call triggers.
  if (timer > 0) {
    timer -= Time::Delta();
    return;
  }
  Update_Second();
  timer = timeInterval;
}

MonsterFactory_Bro_Sec::MonsterFactory_Bro_Sec(float timeInterval)
    : MonsterFactory(timeInterval), waveConfig_Time(ConfigController::Instance()->waveConfig_Time) {
  Rewind();
  EventDispatcher::Instance()->AddEvent(EventNameDataBase::WaveStart, this, &MonsterFactory_Bro_Sec::Rewind);
  monsterMachineList.push_back(std::make_unique<MonsterMachine_Normal>(*this));
  monsterMachineList.push_back(std::make_unique<MonsterMachine_MonsterGroup>(*this));
}

void MonsterFactory_Bro_Sec::SetData(WaveType type, int waveSecond) {
  // When no step is found for a second, the last one stays in force, so the pointer set by the
  // constructor's Rewind is not replaced by null.
  if (const auto* step = waveConfig_Time->GetSingleWave(type, waveSecond)) singleWaveConfig_Time = step;
}

// The schedule needs at least one step, since at(0) throws on an empty list.
void MonsterFactory_Bro_Sec::Rewind() {
  singleWaveConfig_Time =
      &waveConfig_Time->WaveConfigsDic[WaveController::Instance()->waveType].WaveList.at(0);
}
