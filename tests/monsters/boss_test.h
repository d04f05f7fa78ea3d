#pragma once

#include "data/config/boss_config.h"
#include "data/config/config_controller.h"
#include "monsters/bosses/boss_charge_shooter.h"
#include "monsters/bosses/boss_golem.h"
#include "monsters/bosses/boss_octopus_laser.h"
#include "monsters/bosses/boss_poison_wizard.h"
#include "monsters/bosses/boss_summon_laser.h"
#include "monsters/monster_test.h"

class BossTest : public MonsterTest {
 protected:
  using Names = std::vector<std::string_view>;

  static BossConfig& Table() { return *ConfigController::Instance()->bossConfig; }

  template <class Kind>
  static Kind& Enter(const BossConfig::BossData& record, Vec2 position) {
    MonsterBase& boss = *ObjectPoolController::Instance()->GetBoss(record.id, 1);
    MonsterSpawn::Instance()->Register(boss, position);
    return dynamic_cast<Kind&>(boss);
  }

  // It neither walks nor starts a skill by itself.
  template <class Kind>
  Kind& EnterIdle(const BossConfig::BossData& record, Vec2 position) {
    Kind& boss = Enter<Kind>(record, position);
    boss.MoveSpeedNow = 0;
    for (Boss_SkillBase* skill : boss.BossSkill.SkillList) skill->coolTimeMax = skill->coolTimer = 1000;
    return boss;
  }

  // The states that it goes through, `follow` aside, when every skill is in range and ready once.
  template <class Kind>
  Names StatesAtLife(Kind& boss, float percent) {
    boss.blood = boss.data_config->life * percent / 100;
    for (Boss_SkillBase* skill : boss.BossSkill.SkillList) {
      skill->triggerDisMin = 0;
      skill->triggerDisMax = 1000;
      skill->ResetCoolTime_Zero();
    }
    Names states;
    for (float seconds = 0; seconds < 12; seconds += kFrameSeconds) {
      Step();
      const std::string_view state = boss.StateName();
      if (state != "follow" && (states.empty() || states.back() != state)) states.push_back(state);
    }
    return states;
  }

  // Where the monsters of that kind stand once their markers have gone.
  std::vector<Vec2> Summoned(int id) {
    RunFor(1.1f);
    std::vector<Vec2> places;
    for (const MonsterBase* monster : MonsterSpawn::Instance()->AllMonsterDict) {
      if (monster->id == id) places.push_back(monster->ePosition);
    }
    return places;
  }

  // Leaves the boss on top of a pool that is full enough to hand it out again.
  template <class Kind>
  void Reuse(Kind& boss, const BossConfig::BossData& record) {
    ObjectPoolController::Instance()->RecycleBoss(Enter<Kind>(record, {40, 0}));
    Kill(boss);
    RunFor(1);
    ASSERT_EQ(&Enter<Kind>(record, {0, 12}), &boss);
  }
};
