/*
 * Names the fields of each boss record and builds two lookups from them. A map type leads through
 * waveTypeSpawnDic to a boss id, and that id leads through bossIdDic to the boss's template. Both
 * lookups hold pointers into the table itself, so Process has to run again if its lists change.
 */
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

// The body is visible only in this source file, so no other one can instantiate it for a new
// Loader.
template <class Loader>
void BossConfig::BossDataWithSkills<Loader>::Describe(Fields& fields) {
  BossData::Describe(fields);
  fields("BossSkill", BossSkill);
}

void BossConfig::BossData_Test::Describe(Fields& fields) {
  BossData::Describe(fields);
  fields("testBossSkill", testBossSkill);
}

void BossConfig::BossData_SummonLaser::Describe(Fields& fields) {
  BossDataWithSkills::Describe(fields);
  fields("followDis", followDis);
  fields("runAwayDis", runAwayDis);
}

void BossConfig::Describe(Fields& fields) {
  fields("testBoss", testBoss);
  fields("chargeShooterData", chargeShooterData);
  fields("summonLaserData", summonLaserData);
  fields("poisonWizardData", poisonWizardData);
  fields("octopusLaserData", octopusLaserData);
  fields("golemData", golemData);
  fields("waveTypeSpawnList", waveTypeSpawnList);
}

void BossConfig::Process() {
  bossIdDic.Clear();
  // A boss left out of this array cannot be found by id. Two records with the same id, such as two
  // still at 0, make Add throw.
  const BossData* const records[] = {&testBoss,         &chargeShooterData, &summonLaserData,
                                     &poisonWizardData, &octopusLaserData,  &golemData};
  for (const BossData* record : records) bossIdDic.Add(record->id, record->BossTemplate);
  waveTypeSpawnDic.Clear();
  // Each row is taken by reference because the index keeps the address of its bossId; a copy would
  // leave that pointer dangling.
  for (const BossSpawnWaveType& row : waveTypeSpawnList) waveTypeSpawnDic.Add(row.spawnWave, row.bossId);
}
