// A schedule by monster count instead of time. It is loaded and indexed, but play follows WaveConfig_Time.
#pragma once

#include "data/config/wave_config_time.h"

struct MonsterProportion {
  void Describe(Fields& fields);

  int monsterID = 0;
  float monsterProportion = 0;  // share of the step
  int num = 0;
  float VOfDifficulty = 1;
  float spawnR = 0;
};

struct SingleWaveConfig {
  void Describe(Fields& fields);

  int WaveID = 0;
  int countDownTime = 0;
  int minMonsterCount = 0;
  int maxMonsterCount = 0;
  float mayMin = 0;
  float mayMax = 0;
  std::string monsterAllLife;
  EliteMonsterData eliteMonster;
  std::vector<MonsterProportion> monsterList;
};

class WaveConfig : public WaveOrderTable {
 public:
  using Steps = std::vector<SingleWaveConfig>;

  void Describe(Fields& fields) override;
  void Process();

  // Authoring aid: fills in each step's expected monster counts and life.
  void CountMaxNum();

  WaveType waveType1{};
  Steps WaveConfigList;
  WaveType waveType2{};
  Steps WaveConfigList2;
  WaveType waveType3{};
  Steps WaveConfigList3;
  WaveType waveType4{};
  Steps WaveConfigList4;
  WaveType waveType5{};
  Steps WaveConfigList5;
  RowIndex<WaveType, Steps> WaveConfigsDic;

 private:
  void Summarise(SingleWaveConfig& step);

  float lifeCountMin = 0;
  float lifeCountMax = 0;
};
