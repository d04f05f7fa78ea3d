/*
 * Names the fields of the monster table and the spawner's limits, and indexes the monsters by ID.
 */
#include "data/config/monster_config.h"

#include "engine/engine.h"
#include "monsters/monster_base.h"

REGISTER_TABLE(MonsterConfig);
REGISTER_TABLE(SpawnDataConfig);

void SingleMonsterConfig::Describe(Fields& fields) {
  fields("ID", ID);
  fields("monster", monster);
  fields("detail", detail);
  fields("monsterBaseData", monsterBaseData);
}

void MonsterConfig::Describe(Fields& fields) { fields("WaveConfigList", WaveConfigList); }

void MonsterConfig::Process() {
  Log::Warning("刷新");
  WaveDictionary.Build(WaveConfigList, &SingleMonsterConfig::ID);
}

// Numbers by position and overwrites what was there, so moving a row changes its ID and those of
// the rows it passes. WaveDictionary keeps its old keys until Process runs again.
void MonsterConfig::AutoID() {
  int id = 0;
  for (SingleMonsterConfig& row : WaveConfigList) row.ID = ++id;
}

// There is nothing to index in these limits, so the class has no Process and LoadTable skips that
// step.
void SpawnDataConfig::Describe(Fields& fields) {
  fields("quadrantThresholdValue", quadrantThresholdValue);
  fields("distanceMul", distanceMul);
  fields("distanceMul_Group", distanceMul_Group);
  fields("maxMonsterNum", maxMonsterNum);
  fields("preSpawnMonsterNum", preSpawnMonsterNum);
}
