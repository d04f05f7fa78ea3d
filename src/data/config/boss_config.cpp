#include "data/config/boss_config.h"

#include "engine/assets/fields.h"
#include "monsters/monster_base.h"

REGISTER_TABLE(BossConfig);

void BossSpawnWaveType::Describe(Fields& fields) {
  fields("spawnWave", spawnWave);
  fields("bossId", bossId);
}

void BossConfig::BossData::Describe(Fields& fields) {
  fields("name", name);
  fields("id", id);
  fields("monsterBaseData", monsterBaseData);
  fields("BossTemplate", BossTemplate);
}

void BossConfig::Describe(Fields& fields) {
  fields("waveTypeSpawnList", waveTypeSpawnList);
}

void BossConfig::Process() {
  bossIdDic.Clear();
  waveTypeSpawnDic.Clear();
  for (const BossSpawnWaveType& row : waveTypeSpawnList) waveTypeSpawnDic.Add(row.spawnWave, row.bossId);
}
