#pragma once

#include "monsters/kinds/state_machine_monster.h"

class Laster;

namespace MonsterFSM {
NAMED_ENUM(Monster_LasterShooterState, none, follow, aimAndShoot, runAway);
}

// Stands at a distance and fires its laser. Only after a firing does it look at the distance again, to back
// away from a hero who has come close or follow one who has left.
class Monster_LasterShooter
    : public StateMachineMonster<Monster_LasterShooter, MonsterFSM::Monster_LasterShooterState> {
 public:
  void Describe(Fields& fields) override;
  void OnDeath(const AttackDataRuntime& attackData) override;
  void Recycle() override;
  void UpdateState(MonsterFSM::Monster_LasterShooterState v) override { lasterShooterState = v; }

  MonsterFSM::Monster_LasterShooterState lasterShooterState{};
  float shootDis = 0;
  float runAwayDis = 0;
  Ref<Laster> laster;
  float aimShootTime = 0;   // seconds of aiming
  float readyWaitTime = 0;  // seconds for which the aim then holds still

 protected:
  void Created() override;
  void AddStates() override;
};
