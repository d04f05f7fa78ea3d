#pragma once

#include "monsters/kinds/state_machine_monster.h"

namespace MonsterFSM {
NAMED_ENUM(MonsterMotherState, none, follow, dead);
class Monster_Mother_Dead;
}  // namespace MonsterFSM

// A chaser that, killed by a hit, bursts into smaller monsters in place of dropping anything. It must
// have a skeleton.
class Monster_Mother : public StateMachineMonster<Monster_Mother, MonsterFSM::MonsterMotherState> {
 public:
  void Describe(Fields& fields) override;
  void OnDeath(const AttackDataRuntime& attackData) override;
  void Recycle() override;
  void UpdateState(MonsterFSM::MonsterMotherState v) override { monsterMotherState = v; }

  MonsterFSM::MonsterMotherState monsterMotherState{};
  int childID = 0;
  int childNum = 0;

 protected:
  void AddStates() override;

 private:
  friend class MonsterFSM::Monster_Mother_Dead;
};
