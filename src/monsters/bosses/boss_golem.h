#pragma once

#include "monsters/bosses/boss_skill_loaders.h"
#include "monsters/bosses/state_machine_boss.h"

class SkillObj_Thump;

NAMED_ENUM(Boss_GolemEnum, none, follow, shoot, shield, thumpReady, thumping, charging, chargeReady);

// The golem: fires aimed volleys, thumps the ground, charges and, once it is wounded, shields itself.
class Boss_Golem : public StateMachineBoss<Boss_Golem, Boss_GolemEnum, Boss_GolemSkillLoader> {
 public:
  void Describe(Fields& fields) override;

  // The share of each hit that the shield takes, in percent.
  void RaiseShield(int percent);
  void DropShield();

  Ref<Monster_ShooterGun> shooterGun;
  Ref<SkillObj_Thump> skillNorHitObj;
  Ref<Node> shieldObj;

 protected:
  void SetUp() override;
  void AddStates() override;
  void PrepareForFight() override { StopAttacks(); }
  void StopAttacks() override;
};
