/*
 * Sets monsters alight and hurts them at a steady interval. TriggerEff takes the damage and
 * duration from the effect and the interval from the shot, then TransferBurns starts a timer and
 * stores what is left of the burn in the monster's buff record. Each tick looks that record up
 * again by monster and type. TickCount and PlayFlame also serve Weapon_FireBuff.
 */
#include "weapons/effects/weapon_fire_eff.h"

#include "battle/effects/game_eff_controller.h"
#include "weapons/weapon_eff_helper.h"

namespace {

// A death clears the monster's burns, so a timer that fires always finds its record.
void Tick(MonsterBase& target, MonsterHurtBuffType type) {
  MonsterBuffBase& burn = *WeaponEffHelper::GetMonsterBuffTimer(target, type);
  // Everything needed from the record is used before OnHurt runs, because a deadly tick clears the
  // burns and the reference with them. Cancelling only after the count drops means that even a
  // count of 0 gives one tick.
  if (--burn.ticksLeft <= 0) burn.BuffTimer.Cancel();
  target.OnHurt({.hurtTarget = &target, .attackValue = burn.damage});
}

// A monster that leaves play alive must not take its burn into its next life.
void EndIfGone(const MonsterBase& target) {
  if (target.isDeath || !target.node().IsActive()) WeaponEffHelper::ClearMonsterBuffTimer(target);
}

}  // namespace

void Weapon_FireEff::TriggerEff(const AttackDataRuntime& attackData) {
  const BulletObj* bullet = BulletOf(attackData);
  // A second hit on a burning monster is ignored: it neither extends the burn nor raises its
  // damage.
  if (!bullet || WeaponEffHelper::IsBurning(*attackData.hurtTarget, MonsterHurtBuffType::WeaponFire)) return;
  TransferBurns(*attackData.hurtTarget, MonsterHurtBuffType::WeaponFire, fireDamage, fireSecond,
                bullet->criticalChance, bullet->criticalDamage, bullet->mBulletData->triggerFireCdValue);
}

void Weapon_FireEff::TransferBurns(MonsterBase& target, MonsterHurtBuffType type, float fireDamage,
                                   int fireSecond, float /*criticalChance*/, float /*criticalDamage*/,
                                   float triggerCd) {
  if (target.isDeath) return;
  PlayFlame(target, fireSecond);
  // The timer comes first because the record is created with it. Damage and count are filled in
  // below, before the first interval has passed.
  const Timer timer = Timer::Start({.seconds = triggerCd,
                                    .repeats = true,
                                    .owner = &target,
                                    .onComplete = [&target, type] { Tick(target, type); },
                                    .onFrame = [&target](float) { EndIfGone(target); }});
  MonsterBuffBase& burn = WeaponEffHelper::AddMonsterBuffTimer(target, type, timer);
  burn.damage = fireDamage;
  burn.ticksLeft = TickCount(fireSecond, triggerCd);
}

// A half rounds to the even neighbour.
int Weapon_FireEff::TickCount(int seconds, float triggerCd) {
  // 3 seconds at 0.5 make 6 ticks, 5 at 2 make 2, and 1 at 4 makes 0, which still hurts once.
  // `triggerCd` must be above 0.
  return static_cast<int>(std::lrint(static_cast<float>(seconds) / triggerCd));
}

void Weapon_FireEff::PlayFlame(MonsterBase& target, int seconds) {
  GameEffController::Instance()->PlayFollowParticleEff(target, "Flame", seconds,
                                                       GameSortLayerType::SceneEffect);
}
