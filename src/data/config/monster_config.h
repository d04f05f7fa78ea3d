#pragma once

#include <string>
#include <vector>

#include "data/config/row_index.h"
#include "data/entity_data.h"
#include "engine/assets/asset.h"

class MonsterBase;

struct SingleMonsterConfig {
  void Describe(Fields& fields);

  int ID = 0;  // 0 names no monster
  Ref<MonsterBase> monster;
  std::string detail;  // a note for the author
  MonsterBaseData monsterBaseData;
};

// The monster kinds. How each behaves is set on its template.
class MonsterConfig : public Asset {
 public:
  void Describe(Fields& fields) override;
  void Process();

  // Authoring aid: numbers the rows from 1.
  void AutoID();

  std::vector<SingleMonsterConfig> WaveConfigList;
  RowIndex<int, SingleMonsterConfig> WaveDictionary;
};

// The spawner's limits.
class SpawnDataConfig : public Asset {
 public:
  void Describe(Fields& fields) override;

  // A monster or group further from the player than this is moved round to their other side,
  int quadrantThresholdValue = 0;
  // with its distance scaled by these.
  float distanceMul = 0;
  float distanceMul_Group = 0;
  int maxMonsterNum = 0;       // the spawner rests while more are alive
  int preSpawnMonsterNum = 0;  // copies of each kind made before a run
};
