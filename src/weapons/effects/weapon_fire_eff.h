#pragma once

#include "weapons/effects/weapon_eff_base.h"

enum class MonsterHurtBuffType;

// Sets the monster alight, unless a flame's burn is already running on it.
class Weapon_FireEff : public WeaponEffBase {
 public:
  // Starts a burn that hurts every `triggerCd` seconds, at least once. Burns are never critical.
  static void TransferBurns(MonsterBase& target, MonsterHurtBuffType type, float fireDamage, int fireSecond,
                            float criticalChance, float criticalDamage, float triggerCd);
  static int TickCount(int seconds, float triggerCd);
  static void PlayFlame(MonsterBase& target, int seconds);

  void TriggerEff(const AttackDataRuntime& attackData) override;
  void SetFireSecond(int seconds) { fireSecond = seconds; }
  void SetFireDamage(float damage) { fireDamage = damage; }

  int fireSecond = 0;
  float fireDamage = 0;  // of each tick
};
