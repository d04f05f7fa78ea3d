#pragma once

#include "data/enums.h"
#include "engine/core/math.h"
#include "weapons/effects/weapon_eff_type.h"

// One shot: a gun fills it in, and the bullet and its effects keep it up to date. Records are pooled.
struct BulletData_Runtime {
  static constexpr float kSpeed = 30;  // unless the gun sets another

  // Takes the record into use, with every other value at a plain bullet's.
  void Init(BulletType type, int level, Vec2 from, Vec2 direction, float attack, float critDamage,
            float critChance, WeaponEffType effects);
  // Each counts one more bounce or pierce and adds its bonus, if the shot has one.
  void CalculateKickBackAttack();
  void CalculateStrikeAttack();
  bool IsFree() const { return !isUsing; }
  void Recycle() { isUsing = false; }

  BulletType bulletType = BulletType::Normal;
  Vec2 origin{0};
  Vec2 shootDir{1};  // of any length
  float attackValue = 1;
  float originAttackValue = 1;  // as fired
  float criticalDamage = 1;
  float criticalChance = 0;
  WeaponEffType weaponEff = WeaponEffType::None;
  float moveSpeed = 0;     // units a second
  float moveDistance = 0;  // from the origin; unlimited unless above 0
  int weaponLevel = 0;
  float explosionValue = 0;  // the blast's damage, as a factor of the bullet's
  // Fractions of the attack as fired, gained at each bounce and each pierce.
  float kickBackAttackUp = 0;
  float strikeAttackUp = 0;
  int kickBackCount = 0;
  int strikeCount = 0;
  float triggerFireCdValue = 0;  // seconds between the ticks of its burn
  bool isUsing = false;
};
