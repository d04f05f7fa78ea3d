/*
 * Keeps the state of one burn together: whom it hurts, how hard, for how long and whether the slot
 * is taken.
 */
#pragma once

#include "engine/core/enum_names.h"
#include "engine/time/timer.h"
#include "monsters/monster_base.h"

NAMED_ENUM(MonsterHurtBuffType, WeaponFire, LandFire);

// One timed burn on one monster.
struct MonsterBuffBase {
  // The damage and the tick count are not arguments; they stay 0 until the creator sets them.
  MonsterBuffBase(MonsterBase& monster, MonsterHurtBuffType type, Timer timer)
      : BuffTimer(timer), TargetMonster(&monster), BuffType(type) {}

  void Recycle() { IsUsing = false; }

  Timer BuffTimer;
  Ref<MonsterBase> TargetMonster;
  MonsterHurtBuffType BuffType;
  bool IsUsing = true;
  float damage = 0;  // of each tick
  int ticksLeft = 0;
};
