/*
 * Loads each map's schedule by the second and answers which step or elite is due at a given
 * second. Process builds two levels of index: the maps by type, and within each map its steps and
 * elites by their second. The base class holds the order of the maps and reaches the monster table
 * for the authoring aids. CountMaxNum changes the loaded steps themselves, writing a summary into
 * tips.
 */
#include "data/config/wave_config_time.h"

#include <algorithm>

#include "data/config/monster_config.h"
#include "data/profile/game_save_controller.h"
#include "engine/engine.h"

REGISTER_TABLE(WaveConfig_Time);

void MonsterProportion_Time::Describe(Fields& fields) {
  fields("monsterID", monsterID);
  fields("num", num);
  fields("VOfDifficulty", VOfDifficulty);
  fields("speedDifficulty", speedDifficulty);
  fields("randomMul", randomMul);
  fields("spawnType", spawnType);
  fields("spawnR", spawnR);
}

void MonsterGroupProportion_Time::Describe(Fields& fields) {
  fields("monsterID", monsterID);
  fields("intervalTime", intervalTime);
  fields("num", num);
  fields("spawnPos", spawnPos);
  fields("VOfDifficulty", VOfDifficulty);
  fields("speedDifficulty", speedDifficulty);
  fields("randomMul_pos", randomMul_pos);
  fields("randomMul_toPPos", randomMul_toPPos);
}

void EliteMonsterData::Describe(Fields& fields) {
  fields("monsterID", monsterID);
  fields("speed", speed);
  fields("blood", blood);
  fields("AttackValue", AttackValue);
  fields("scale", scale);
  fields("spawnTime", spawnTime);
}

void SingleWaveConfig_Time::Describe(Fields& fields) {
  fields("WaveID", WaveID);
  fields("countDownTime", countDownTime);
  fields("spawnWaitTime", spawnWaitTime);
  fields("minMonsterCount", minMonsterCount);
  fields("maxMonsterCount", maxMonsterCount);
  fields("mayMin", mayMin);
  fields("mayMax", mayMax);
  fields("tips", tips);
  fields("monsterList", monsterList);
  fields("monsterGroupList", monsterGroupList);
}

void SingleWave_Time::Describe(Fields& fields) {
  fields("waveType", waveType);
  fields("totalTime", totalTime);
  fields("WaveList", WaveList);
  fields("eliteMonsterList", eliteMonsterList);
}

void SingleWave_Time::OnInit() {
  // The keys are remaining seconds, so a lookup succeeds only on the exact second at which a step
  // starts or an elite appears.
  WaveDic.Build(WaveList, &SingleWaveConfig_Time::countDownTime);
  eliteMonsterDic.Build(eliteMonsterList, &EliteMonsterData::spawnTime);
}

void WaveOrderTable::Describe(Fields& fields) {
  fields("rely", rely);
  fields("waveOrder", waveOrder);
}

WaveType WaveOrderTable::GetNextWave(WaveType t) const {
  // The list must have an entry before back() is called below, which is undefined on an empty
  // vector.
  if (waveOrder.empty()) throw std::out_of_range(name + " lists no maps");
  const auto place = std::ranges::find(waveOrder, t);
  // Both tests guard the step to place + 1, which would otherwise leave the list. In an order of
  // A, B, C, the map B leads to C, and C stays at C.
  return t == waveOrder.back() || place == waveOrder.end() ? t : *(place + 1);
}

WaveType WaveOrderTable::StartWaveType() const { return GameSaveController::Instance()->GData().WaveType; }

const MonsterConfig& WaveOrderTable::Monsters() const {
  // An authoring aid may run before the monster table has been indexed, so the index is built here
  // on first need. rely must be set by then.
  if (rely->WaveDictionary.IsEmpty()) rely->Process();
  return *rely;
}

void WaveConfig_Time::Describe(Fields& fields) {
  WaveOrderTable::Describe(fields);
  fields("WaveConfigList", WaveConfigList);
}

void WaveConfig_Time::Process() {
  // The maps index their own steps and elites first, so they are complete when they are entered in
  // the outer index.
  for (SingleWave_Time& map : WaveConfigList) map.OnInit();
  WaveConfigsDic.Build(WaveConfigList, &SingleWave_Time::waveType);
}

const SingleWaveConfig_Time* WaveConfig_Time::GetSingleWave(WaveType type, int second) const {
  // With steps at 300 and 240, second 299 gives null and 240 gives the second step. The caller has
  // to keep the current step in between.
  return WaveConfigsDic[type].WaveDic.Find(second);
}

const EliteMonsterData* WaveConfig_Time::GetEliteMonsterData(WaveType type, int second) const {
  return WaveConfigsDic[type].eliteMonsterDic.Find(second);
}

void WaveConfig_Time::CountMaxNum() {
  const MonsterConfig& monsters = Monsters();
  for (SingleWave_Time& map : WaveConfigList) {
    // Counts the steps of one map from 1; the warning below names the step by it, not the entry
    // within the step.
    int position = 0;
    for (SingleWaveConfig_Time& step : map.WaveList) {
      ++position;
      for (const MonsterProportion_Time& entry : step.monsterList) {
        if (entry.monsterID == 0) {
          Log::Warning("表中有id为0的项,所在位置是{}", position);
          continue;
        }
        // Takes the base life, without VOfDifficulty, and leaves out groups and elites. Five
        // monsters of life 20 and three of life 50 come to 8 monsters and 250 life.
        lifeCount += monsters.WaveDictionary[entry.monsterID].monsterBaseData.life * entry.num;
        numCount += entry.num;
      }
      // This changes the step itself and not just its text: a wait of zero or less becomes one
      // tick.
      if (step.spawnWaitTime <= 0) step.spawnWaitTime = 1;
      step.tips = fmt::format("预计间隔：{}秒\n生成：{}个敌人\n预计总血量为：{}", step.spawnWaitTime,
                              numCount, lifeCount);
      // The totals are members shared by all steps, so each step has to leave them at zero for the
      // next.
      numCount = lifeCount = 0;
    }
  }
}
