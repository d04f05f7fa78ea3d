#pragma once

#include "monsters/bosses/boss_skill_loaders.h"
#include "monsters/bosses/state_machine_boss.h"

class Laster;

NAMED_ENUM(Boss_SummonLaserEnum, none, follow, runAway, aimAndShoot, summonNorMonster, aroundSummonMonster,
           readyForCharge, charging);

// The robot keeps its distance: it fires an aimed laser, summons monsters to cover its retreat, charges and,
// once it is wounded, summons rings. It enters with every skill ready.
class Boss_SummonLaser
    : public StateMachineBoss<Boss_SummonLaser, Boss_SummonLaserEnum, Boss_SummonLaserSkillLoader> {
 public:
  void Describe(Fields& fields) override;

  int followDis = 0;   // it comes no closer than this
  int runAwayDis = 0;  // and backs away inside this
  Ref<Laster> laster;

 protected:
  void SetUp() override;
  void AddStates() override;
  void PrepareForFight() override;
  void StopAttacks() override;
};
