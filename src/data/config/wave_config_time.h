// What each map sends at the player, and when. Every second here is a remaining second of the map's
// countdown, which runs from totalTime down to 0; a tick is one second in which the spawner runs.
#pragma once

#include <string>
#include <vector>

#include "data/config/row_index.h"
#include "data/enums.h"
#include "engine/assets/asset.h"
#include "engine/core/math.h"

class MonsterConfig;

// A ring around the player, or along two opposite edges of the screen.
NAMED_ENUM(SpawnType, Around, UpDown, LeftRight);

// One monster kind of a step.
struct MonsterProportion_Time {
  void Describe(Fields& fields);

  int monsterID = 0;
  int num = 5;
  float VOfDifficulty = 1;  // scales life and attack
  float speedDifficulty = 1;
  float randomMul = 1;  // scatter
  SpawnType spawnType = SpawnType::Around;
  float spawnR = 1;  // of the ring, in view radii
};

// A formation that marches across the player.
struct MonsterGroupProportion_Time {
  void Describe(Fields& fields);

  int monsterID = 0;
  int intervalTime = 0;  // ticks
  int num = 0;
  Vec2 spawnPos{0, 0};  // from the player
  float VOfDifficulty = 1;
  float speedDifficulty = 1;
  float randomMul_pos = 1;     // scatter of the members
  float randomMul_toPPos = 1;  // scatter of the point that they aim for
};

// Its stats replace those of the monster kind.
struct EliteMonsterData {
  void Describe(Fields& fields);

  int monsterID = 0;
  float speed = 0;
  float blood = 0;
  float AttackValue = 0;
  float scale = 0;
  int spawnTime = 0;
};

// One step of a map's schedule. It is in force from countDownTime until the next step takes over.
struct SingleWaveConfig_Time {
  void Describe(Fields& fields);

  int WaveID = 0;
  int countDownTime = 0;
  float spawnWaitTime = 1;  // ticks between two spawns of the whole monsterList
  int minMonsterCount = 1;
  int maxMonsterCount = 1;
  float mayMin = 0;
  float mayMax = 0;
  std::string tips;
  std::vector<MonsterProportion_Time> monsterList;
  std::vector<MonsterGroupProportion_Time> monsterGroupList;
};

// One map's schedule.
struct SingleWave_Time {
  void Describe(Fields& fields);
  void OnInit();

  WaveType waveType = WaveType::GrassLand;
  int totalTime = 0;
  std::vector<SingleWaveConfig_Time> WaveList;  // in descending order of countDownTime
  std::vector<EliteMonsterData> eliteMonsterList;
  RowIndex<int, SingleWaveConfig_Time> WaveDic;
  RowIndex<int, EliteMonsterData> eliteMonsterDic;
};

// What both wave tables share: the order of the maps.
class WaveOrderTable : public Asset {
 public:
  void Describe(Fields& fields) override;

  // The last map, and one that is not listed, lead to themselves.
  WaveType GetNextWave(WaveType t) const;
  // The map saved in the profile, whatever was last set.
  WaveType StartWaveType() const;
  void SetStartWaveType(WaveType value) { _StartWaveType = value; }

  Ref<MonsterConfig> rely;  // for the authoring aids
  std::vector<WaveType> waveOrder;

 protected:
  // The monster table, indexed if it was not.
  const MonsterConfig& Monsters() const;

 private:
  WaveType _StartWaveType = WaveType::GrassLand;
};

class WaveConfig_Time : public WaveOrderTable {
 public:
  void Describe(Fields& fields) override;
  void Process();

  // The step that takes over, or the elite that appears, at exactly that second; null on most seconds.
  const SingleWaveConfig_Time* GetSingleWave(WaveType type, int second) const;
  const EliteMonsterData* GetEliteMonsterData(WaveType type, int second) const;

  // Authoring aid: sums up each step in its tips.
  void CountMaxNum();

  std::vector<SingleWave_Time> WaveConfigList;
  RowIndex<WaveType, SingleWave_Time> WaveConfigsDic;

 private:
  float numCount = 0;
  float lifeCount = 0;
};
