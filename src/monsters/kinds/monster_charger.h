#pragma once

#include "monsters/kinds/state_machine_monster.h"

namespace MonsterFSM {
NAMED_ENUM(MonsterChargerState, none, follow, charging, readyForCharge);
}

// Walks up to the hero, winds up, charges straight through where the hero then stands, and rests.
class Monster_Charger : public StateMachineMonster<Monster_Charger, MonsterFSM::MonsterChargerState> {
 public:
  void Describe(Fields& fields) override;
  void Recycle() override;
  void NormalMonsterMove() override;
  void UpdateState(MonsterFSM::MonsterChargerState v) override { monsterChargerState = v; }

  MonsterFSM::MonsterChargerState monsterChargerState{};
  float triggerChargeDistance = 0;  // it winds up this near the hero, and charges twice as far
  float chargeWaitTime = 0;         // seconds of winding up
  float chargeSpeed = 0;            // units a second
  float maxChargeCoolTime = 0;      // seconds of rest
  float chargeCoolTime = 0;

 protected:
  void AddStates() override;
};

// Reserved for a charger that blows itself up; it has no behaviour.
class Monster_ChargeSelfBomber : public Component {};
