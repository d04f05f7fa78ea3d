#pragma once

#include "monsters/bosses/boss_skill_loaders.h"
#include "monsters/bosses/state_machine_boss.h"

NAMED_ENUM(Boss_ChargeShooterEnum, none, follow, readyForCharge, charging, continuousFire, aroundFire);

// The ogre: charges, fires aimed volleys and, once it is wounded, rings of shots.
class Boss_ChargeShooter
    : public StateMachineBoss<Boss_ChargeShooter, Boss_ChargeShooterEnum, Boss_ChargeShooterSkillLoader> {
 public:
  void Describe(Fields& fields) override;

  Ref<Monster_ShooterGun> shooterGun_Three;  // aimed
  Ref<Monster_ShooterGun> shooterGun_Around;

 protected:
  void SetUp() override;
  void AddStates() override;
  void PrepareForFight() override { BossSkill.Refresh(); }
};
