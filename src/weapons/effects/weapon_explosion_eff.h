#pragma once

#include "weapons/effects/weapon_eff_base.h"

// A blast that hurts every monster around the one that was hit, but not that one again.
class Weapon_ExplosionEff : public WeaponEffBase {
 public:
  static void MakeMonsterExplosion(MonsterBase* monster, float baseAttackValue, float criticalChance,
                                   float criticalDamage);

  void TriggerEff(const AttackDataRuntime& attackData) override;
  void SetExplosionRange(float range) { explosionRange = range; }

  float explosionRange = 0;
};
