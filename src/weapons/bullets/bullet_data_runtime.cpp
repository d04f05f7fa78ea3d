/*
 * Fills the record of a shot and raises its damage as the bullet bounces or pierces. Init replaces
 * the whole record, so extras such as the bonus fractions must be set after it.
 */
#include "weapons/bullets/bullet_data_runtime.h"

void BulletData_Runtime::Init(BulletType type, int level, Vec2 from, Vec2 direction, float attack,
                              float critDamage, float critChance, WeaponEffType effects) {
  *this = {.bulletType = type,
           .origin = from,
           .shootDir = direction,
           .attackValue = attack,
           .originAttackValue = attack,
           .criticalDamage = critDamage,
           .criticalChance = critChance,
           .weaponEff = effects,
           .moveSpeed = kSpeed,
           .moveDistance = -1,
           .weaponLevel = level,
           .explosionValue = 1,
           .triggerFireCdValue = 1,
           .isUsing = true};
}

void BulletData_Runtime::CalculateKickBackAttack() {
  // The bonus builds on the attack as fired, not on the last result: 10 with a bonus of 0.2 gives
  // 12, then 14.
  if (kickBackAttackUp > 0) attackValue = originAttackValue * (1 + kickBackAttackUp * ++kickBackCount);
}

void BulletData_Runtime::CalculateStrikeAttack() {
  if (strikeAttackUp > 0) attackValue = originAttackValue * (1 + strikeAttackUp * ++strikeCount);
}
