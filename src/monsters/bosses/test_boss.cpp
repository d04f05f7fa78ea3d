/*
 * Keeps a boss in place that turns to the hero and updates its skill loader.
 */
#include "monsters/bosses/test_boss.h"

#include "data/config/boss_config.h"
#include "engine/engine.h"

REGISTER_COMPONENT(TestBoss);

void TestBoss::Created() {
  BossBase::Created();
  testBossSkill->OnInit();
}

void TestBoss::mUpdate() {
  testBossSkill->Update();
  FacingCorrection(false);
}

void TestBoss::Recycle() {
  // Set before Refresh, so that Refresh and later updates act on the table's loader and not on
  // `ownSkills`.
  testBossSkill = &config->testBoss.testBossSkill;
  data_config = &config->testBoss.monsterBaseData;
  id = config->testBoss.id;
  BossBase::Recycle();
  testBossSkill->Refresh();
}
