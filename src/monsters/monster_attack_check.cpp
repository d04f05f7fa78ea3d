/*
 * Turns the hero's touch of a trigger into damage, then switches the trigger off until a routine
 * switches it on again. The monster's death and rebirth signals work the same switch.
 */
#include "monsters/monster_attack_check.h"

#include "battle/player/player_controller.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "monsters/monster_base.h"
#include "monsters/player_contact.h"

REGISTER_COMPONENT(MonsterAttackCheck);

void MonsterAttackCheck::Describe(Fields& fields) {
  fields("monster", monster);
  fields("trigger", trigger);
}

void MonsterAttackCheck::Created() {
  if (!monster || !trigger) return Log::Error("MonsterAttackCheck monster or trigger is null!");
  monster->bodyDeadAction.Add(this, &MonsterAttackCheck::Disarm);
  monster->bodyRebirthAction.Add(this, &MonsterAttackCheck::Arm);
}

void MonsterAttackCheck::Enabled() {
  if (trigger) Arm();
}

void MonsterAttackCheck::TriggerEntered(Collider& other) {
  PlayerController* player = PlayerBehind(other);
  if (!player) return;
  player->OnHurt(monster->AttackValueNow);
  Disarm();
  StartRoutine(Rearm());
}

void MonsterAttackCheck::Arm() { trigger->SetEnabled(true); }
void MonsterAttackCheck::Disarm() { trigger->SetEnabled(false); }

Routine MonsterAttackCheck::Rearm() {
  co_yield oneSecond;
  // The monster may have died during the wait, and a dying body must not hurt the hero.
  if (!monster->isDeath) Arm();
}
