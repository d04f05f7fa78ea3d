/*
 * Loads a schedule made of five pairs, each a map and its list of steps, and files the lists under
 * their maps in Process. CountMaxNum walks the same five lists and lets Summarise write the
 * expected monster counts and total life into each step, with stats from the monster table. The
 * life totals build up in two members that must be zero whenever a step begins.
 */
#include "data/config/wave_config.h"

#include <cmath>

#include "data/config/monster_config.h"
#include "engine/engine.h"

REGISTER_TABLE(WaveConfig);

void MonsterProportion::Describe(Fields& fields) {
  fields("monsterID", monsterID);
  fields("monsterProportion", monsterProportion);
  fields("num", num);
  fields("VOfDifficulty", VOfDifficulty);
  fields("spawnR", spawnR);
}

void SingleWaveConfig::Describe(Fields& fields) {
  fields("WaveID", WaveID);
  fields("countDownTime", countDownTime);
  fields("minMonsterCount", minMonsterCount);
  fields("maxMonsterCount", maxMonsterCount);
  fields("mayMin", mayMin);
  fields("mayMax", mayMax);
  fields("monsterAllLife", monsterAllLife);
  fields("eliteMonster", eliteMonster);
  fields("monsterList", monsterList);
}

void WaveConfig::Describe(Fields& fields) {
  WaveOrderTable::Describe(fields);
  fields("waveType1", waveType1);
  fields("WaveConfigList", WaveConfigList);
  fields("waveType2", waveType2);
  fields("WaveConfigList2", WaveConfigList2);
  fields("waveType3", waveType3);
  fields("WaveConfigList3", WaveConfigList3);
  fields("waveType4", waveType4);
  fields("WaveConfigList4", WaveConfigList4);
  fields("waveType5", waveType5);
  fields("WaveConfigList5", WaveConfigList5);
}

void WaveConfig::Process() {
  // Emptying the index first lets Process run again without meeting its earlier entries.
  WaveConfigsDic.Clear();
  WaveConfigsDic.Add(waveType1, WaveConfigList);
  WaveConfigsDic.Add(waveType2, WaveConfigList2);
  WaveConfigsDic.Add(waveType3, WaveConfigList3);
  WaveConfigsDic.Add(waveType4, WaveConfigList4);
  WaveConfigsDic.Add(waveType5, WaveConfigList5);
}

void WaveConfig::CountMaxNum() {
  for (Steps* steps :
       {&WaveConfigList, &WaveConfigList2, &WaveConfigList3, &WaveConfigList4, &WaveConfigList5}) {
    for (SingleWaveConfig& step : *steps) Summarise(step);
  }
}

void WaveConfig::Summarise(SingleWaveConfig& step) {
  const auto& monsters = Monsters().WaveDictionary;
  // Both fields are summed up below, so values loaded from the file or left by an earlier run must
  // go first.
  step.mayMin = step.mayMax = 0;
  for (size_t i = 0; i < step.monsterList.size(); ++i) {
    const MonsterProportion& entry = step.monsterList[i];
    // A zero or unknown ID ends the sum for this step: what was added before it stands, and the
    // entries after it are not counted.
    if (entry.monsterID == 0) {
      Log::Warning("wave中有ID为0的内容{}", i);
      break;
    }
    if (!monsters.Contains(entry.monsterID)) {
      Log::Warning("怪物表中ID为{}不存在", entry.monsterID);
      break;
    }
    const MonsterBaseData& stats = monsters[entry.monsterID].monsterBaseData;
    // Life compounds from the first wave on: with a growth of 100 percent, wave 1 has a factor of
    // 1, wave 2 of 2 and wave 3 of 4.
    const float growth = std::pow((stats.bloodGrow__Percentage + 100) / 100, step.WaveID - 1);
    const float life = entry.VOfDifficulty * stats.life * growth;
    // A proportion of 0.5 and a num of 4 give 2 per spawn. With counts from 10 to 15 that adds 20
    // to mayMin and 30 to mayMax, and at a life of 5 it adds 100 and 150 to the life totals.
    const float perSpawn = entry.monsterProportion * entry.num;
    step.mayMin += perSpawn * step.minMonsterCount;
    step.mayMax += perSpawn * step.maxMonsterCount;
    lifeCountMin += life * perSpawn * step.minMonsterCount;
    lifeCountMax += life * perSpawn * step.maxMonsterCount;
  }
  step.monsterAllLife =
      fmt::format("最少总血量:{}; 最多总血量:{}", std::floor(lifeCountMin), std::floor(lifeCountMax));
  // The next step adds to these same members, so they are cleared once the text is written.
  lifeCountMin = lifeCountMax = 0;

  // Zero stands for no elite. The elite is only looked up for the warning and adds nothing to the
  // totals.
  const int elite = step.eliteMonster.monsterID;
  if (elite != 0 && !monsters.Contains(elite)) Log::Warning("精英怪表中ID为{}不存在", elite);
}
