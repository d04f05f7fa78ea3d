#pragma once

#include "monsters/bosses/boss_base.h"
#include "monsters/bosses/boss_skill_loaders.h"

NAMED_ENUM(TestBossEnum, charage, continuousFire);

// The prototype boss, for trying out a map's ending. It only turns to the hero and waits to be killed, and it
// has no life bar.
class TestBoss : public BossBase {
 public:
  void mUpdate() override;
  void Recycle() override;
  std::string_view StateName() const override { return EnumName(monsterChargerState); }

  TestBossEnum monsterChargerState = TestBossEnum::charage;
  TestBossSkillLoader* testBossSkill = &ownSkills;  // the table's own, once it has been handed out

 protected:
  void Created() override;

 private:
  TestBossSkillLoader ownSkills;
};
