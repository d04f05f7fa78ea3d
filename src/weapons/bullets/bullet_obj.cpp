/*
 * Flies a pooled bullet, deals its hits and takes it back. Shoot copies the record into the
 * bullet, wakes the node and starts the lifetime; from then on Frame moves it and TriggerEntered
 * handles the monsters that it meets. An effect that changes the record must call UpdateBulletInfo
 * before the flight notices. Each flight ends in Recycle, which also frees the record.
 */
#include "weapons/bullets/bullet_obj.h"

#include "engine/time/time.h"
#include "monsters/monster_base.h"
#include "weapons/bullets/bullet_controller.h"
#include "weapons/weapon_eff_helper.h"

REGISTER_COMPONENT(BulletObj);

namespace {

constexpr Wait oneSecond = Seconds(3);  // the lifetime of a bullet

}  // namespace

void BulletObj::Init() {
  originalScale = node().LocalScale();
  bulletID = BulletController::Instance()->GenerateUniqueID();
  WeaponEffHelper::MakeRoomFor(bulletID);
}

void BulletObj::Shoot(BulletData_Runtime& bulletData) {
  mBulletData = &bulletData;
  UpdateBulletInfo();
  isUsing = true;
  node().SetActive(true);
  StartRoutine(Lifetime());
}

void BulletObj::UpdateBulletInfo() {
  attackValue = mBulletData->attackValue;
  criticalDamage = mBulletData->criticalDamage;
  criticalChance = mBulletData->criticalChance;
  moveSpeed = mBulletData->moveSpeed;
  moveDistance = mBulletData->moveDistance;
  firePoint = mBulletData->origin;
  // This undoes any steering since the shot, so a caller that turns the bullet has to call
  // SetShootDir afterwards.
  SetShootDir(Normalized(mBulletData->shootDir));
}

void BulletObj::SetShootDir(Vec2 direction) {
  shootDir = direction;
  node().SetRight(Normalized(direction));
}

// Recycling ends it, so it never cuts a later flight short.
Routine BulletObj::Lifetime() {
  co_yield oneSecond;
  Recycle();
}

void BulletObj::Frame() {
  if (!isUsing) return;
  // Without the test for above 0, an unlimited -1 would square to 1 and end the flight after one
  // unit. The range is checked before the move, so a bullet may overshoot it by one frame's step.
  if (moveDistance > 0 && DistanceSqr(firePoint, node().Position()) >= moveDistance * moveDistance) {
    return Recycle();
  }
  // Normalised again, since SetShootDir stores the direction at whatever length it was given and
  // that must not change the speed.
  node().Move(Normalized(shootDir) * (moveSpeed * Time::Delta()));
}

void BulletObj::TriggerEntered(Collider& other) {
  MonsterBase* monster = MonsterOf(other);
  if (!monster) return;
  if (monster == missWeaponTarget.Get()) {
    missWeaponTarget = nullptr;
    return;
  }

  AttackDataRuntime hit =
      RollHit(*monster, attackValue, mBulletData->criticalChance, mBulletData->criticalDamage);
  hit.bullet_attacker = this;
  hit.hitDir = node().Right();
  const bool killed = monster->OnHurt(hit);
  PlayHitSpark(*monster);
  if (killed && OnBulletKillTarget) OnBulletKillTarget();

  WeaponEffHelper::TryTriggerEff(hit);
  // A piercing bullet is left to Weapon_StrikeEff, which counts the hits and recycles it when they
  // are used up.
  if (!WeaponEffHelper::IsContainEff(bulletID, WeaponEffType::Strike)) Recycle();
}

// May run on an idle bullet, as ForceRecycle reaches the whole pool; the record is then left
// alone.
void BulletObj::Recycle() {
  // A free bullet's last record may be another's by now.
  if (std::exchange(isUsing, false)) mBulletData->Recycle();
  node().SetActive(false);
  node().SetLocalPosition(Vec2(0));
  // Undoes the enlargement by Weapon_MSR, which would otherwise multiply from flight to flight.
  node().SetLocalScale(originalScale);
  WeaponEffHelper::ClearRuntimeEff(bulletID);
  missWeaponTarget = nullptr;
}
