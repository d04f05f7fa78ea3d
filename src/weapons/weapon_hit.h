// What all sources of damage share: the carriers of a hit, the critical roll and the spark.
#pragma once

#include "engine/scene/component.h"
#include "weapons/weapon_target.h"

class WeaponHit : public Component {
 public:
  virtual Vec2 GetHitDir() const = 0;
  virtual void ForceRecycle() = 0;

  float attackValue = 1;
  float criticalDamage = 1;
  float criticalChance = 0;
};

class BulletBase : public WeaponHit {
 public:
  int bulletID = 0;  // no two carriers share one; the on-hit effects are filed under it
};

// A hit without bullet or direction. Even at a chance of 0, one in a hundred is critical.
AttackDataRuntime RollHit(MonsterBase& target, float attack, float criticalChance, float criticalDamage);
void PlayHitSpark(const IWeaponTarget& target);
// Null when the collider is not the body of a monster, boss or box.
MonsterBase* MonsterOf(const Collider& collider);
// Whether that many seconds of game time lie between the moment and now.
bool HasPassed(float seconds, double since);
