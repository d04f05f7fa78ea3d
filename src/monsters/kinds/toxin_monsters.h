// The two kinds that leave poison where they are.
#pragma once

#include "monsters/kinds/state_machine_monster.h"

class Trail;

namespace MonsterFSM {
NAMED_ENUM(MonsterToxinBoomerState, none, follow, dead);
class Monster_Toxin_Boomer_Dead;
}  // namespace MonsterFSM

// A chaser that leaves a puddle where a hit kills it.
class Monster_Toxin_Boomer
    : public StateMachineMonster<Monster_Toxin_Boomer, MonsterFSM::MonsterToxinBoomerState> {
 public:
  void Describe(Fields& fields) override;
  void OnDeath(const AttackDataRuntime& attackData) override;
  void Recycle() override;
  void UpdateState(MonsterFSM::MonsterToxinBoomerState v) override { monsterMotherState = v; }

  void ToxinOut();

  MonsterFSM::MonsterToxinBoomerState monsterMotherState{};
  int toxinTime = 0;  // seconds

 protected:
  void AddStates() override;

 private:
  friend class MonsterFSM::Monster_Toxin_Boomer_Dead;
};

namespace MonsterFSM {

// A dying state on the ownerless base: it leaves the puddle and gives the boomer back to its pool when
// its clip ends. A boomer dies through OnDeath, at once, so its machine never holds this state; it
// stays for a kind that would rather go out with its clip.
class Monster_Toxin_Boomer_Dead final : public State_FSM<> {
 public:
  explicit Monster_Toxin_Boomer_Dead(Monster_Toxin_Boomer& boomer) : boomer(&boomer) {}

  void WhyChange() override {}
  void OnUpdate() override {}
  void OnStart() override;
  void OnEnd() override {}

 private:
  // Named after the splitting kind's, whose dying state this one follows.
  void MonsterMotherDead();

  Ref<Monster_Toxin_Boomer> boomer;
};

}  // namespace MonsterFSM

// A chaser that drips puddles as it goes. It always drops its item.
class Monster_Toxin_Thrower : public Monster {
 public:
  void Describe(Fields& fields) override;
  void mUpdate() override;
  void OnDeath(const AttackDataRuntime& attackData) override;
  void NormalMonsterMove() override;

  // Goes back to its pool once the trail has faded.
  void WaitTrailFinish();

  float fogBrithTime = 0;  // seconds between puddles
  float fogBrithTimer = 0;
  Ref<Trail> trail;

 private:
  Routine AwaitTrail();
};
