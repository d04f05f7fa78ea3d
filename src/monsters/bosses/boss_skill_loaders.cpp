/*
 * Changes the cooldowns of all of a boss's skills together and names the skills of each loader for
 * Fields. The two have to agree: the loops reach only what OnInit has listed, and Describe is kept
 * by hand beside it, so a new skill belongs in both.
 */
#include "monsters/bosses/boss_skill_loaders.h"

#include "engine/assets/fields.h"

// Does nothing until OnInit has filled the list. Skills cool down side by side, not one after
// another.
void Boss_SkillLoader::Update() {
  for (Boss_SkillBase* skill : SkillList) skill->Update();
}

// A skill with a coolTimeMax of 8 is then ready after 8 seconds of updates.
void Boss_SkillLoader::Refresh() {
  for (Boss_SkillBase* skill : SkillList) skill->ResetCoolTime();
}

void Boss_SkillLoader::Refresh_Zero() {
  for (Boss_SkillBase* skill : SkillList) skill->ResetCoolTime_Zero();
}

void Boss_ChargeShooterSkillLoader::Describe(Fields& fields) {
  fields("charage", charage);
  fields("continuousFire", continuousFire);
  fields("aroundFire", aroundFire);
}

void Boss_GolemSkillLoader::Describe(Fields& fields) {
  fields("shoot", shoot);
  fields("shield", shield);
  fields("thump", thump);
  fields("golemCharge", golemCharge);
}

void Boss_OctopusLaserSkillLoader::Describe(Fields& fields) {
  fields("laserShoot", laserShoot);
  fields("staticForce", staticForce);
  fields("summonLaster", summonLaster);
  fields("octopusLaserCharge", octopusLaserCharge);
}

void Boss_PoisonWizardSkillLoader::Describe(Fields& fields) {
  fields("poisonSphereBack", poisonSphereBack);
  fields("summonMonster", summonMonster);
  fields("throwPoison", throwPoison);
  fields("poisonWizardCharge", poisonWizardCharge);
}

void Boss_SummonLaserSkillLoader::Describe(Fields& fields) {
  fields("aimAndShoot", aimAndShoot);
  fields("SummonNorMonster", SummonNorMonster);
  fields("AroundSummonMonster", AroundSummonMonster);
  fields("SummonLaserCharge", SummonLaserCharge);
}

// These skills are plain Boss_SkillBase records, so they carry the conditions for a start but no
// tuning of an attack.
void TestBossSkillLoader::Describe(Fields& fields) {
  fields("charage", charage);
  fields("continuousFire", continuousFire);
}
