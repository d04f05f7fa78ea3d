#pragma once

#include <string>
#include <vector>

#include "data/config/row_index.h"
#include "data/entity_data.h"
#include "data/enums.h"
#include "engine/assets/asset.h"

class MonsterBase;

struct BossSpawnWaveType {
  void Describe(Fields& fields);

  WaveType spawnWave = WaveType::GrassLand;
  int bossId = 0;
};

// The bosses, and which of them appears when a map's countdown runs out.
class BossConfig : public Asset {
 public:
  // What the records of all bosses share.
  struct BossData {
    void Describe(Fields& fields);

    std::string name;  // for the author
    int id = 0;
    MonsterBaseData monsterBaseData;
    Ref<MonsterBase> BossTemplate;
  };

  void Describe(Fields& fields) override;
  void Process();

  std::vector<BossSpawnWaveType> waveTypeSpawnList;
  RowIndex<int, Ref<MonsterBase>> bossIdDic;
  RowIndex<WaveType, int> waveTypeSpawnDic;  // the map's boss id
};
