/*
 * Applies the small on-hit effects once the hit's own damage has been dealt. Effects that alter
 * the flight change the bullet's record first and then let the bullet read it again. The others
 * act on the monster or the hero, or launch new bullets through the controller. Where an effect
 * needs the bullet, it gives up if the hit came from something else.
 */
#include "weapons/effects/bullet_effects.h"

#include "battle/player/player_controller.h"
#include "battle/run/battle_controller.h"
#include "engine/time/timer.h"
#include "monsters/monster_base.h"
#include "weapons/bullets/bullet_controller.h"

namespace {

constexpr float kSplitDegrees = 25;

}  // namespace

void Weapon_KnockBackEff::TriggerEff(const AttackDataRuntime& attackData) {
  MonsterBase* monster = attackData.hurtTarget;
  if (!monster || monster->IsKillCount || monster->IsBoss) return;
  monster->DoHitBack(monster->node().Position() + Normalized(attackData.hitDir) * knockBackDistance);
}

void Weapon_StrikeEff::TriggerEff(const AttackDataRuntime& attackData) {
  // The count is tested before it drops: with 2, the first and second hits let the bullet fly on
  // and the third takes it back.
  const bool fliesOn = strikeCount-- > 0;
  BulletObj* bullet = BulletOf(attackData);
  if (!bullet) return;
  if (!fliesOn) return bullet->ForceRecycle();
  bullet->mBulletData->CalculateStrikeAttack();
  // The bullet deals damage from its own copy of the attack, so the raised value counts only after
  // this.
  bullet->UpdateBulletInfo();
}

Weapon_StrikeEff& Weapon_StrikeEff::SetStrikeCount(int count) {
  strikeCount = count;
  return *this;
}

Weapon_StrikeEff& Weapon_StrikeEff::SetPiercingValue(float value) {
  piercing = std::min(value, 1.0f);
  return *this;
}

void Weapon_KickBackEff::TriggerEff(const AttackDataRuntime& attackData) {
  BulletObj* bullet = BulletOf(attackData);
  const MonsterBase* next = BattleController::Instance()->GetAnyAliveMonster(attackData.hurtTarget);
  // With no other monster alive the bullet keeps its course and gains no bonus.
  if (!bullet || !next) return;
  bullet->mBulletData->CalculateKickBackAttack();
  bullet->UpdateBulletInfo();
  // Has to follow UpdateBulletInfo, which restores the direction as fired. The line runs from
  // monster to monster, not from the bullet, and its length does not matter because Frame
  // normalises it.
  bullet->SetShootDir(next->node().Position() - attackData.hurtTarget->node().Position());
}

void Weapon_DizzyEff::TriggerEff(const AttackDataRuntime& attackData) {
  MonsterBase* monster = attackData.hurtTarget;
  if (!monster) return;
  // Each stun adds one limit, and its own timer takes one away again.
  monster->AddMoveLimit();
  Timer::After(dizzySecond, monster, [monster] { monster->RemoveLimit(); });
}

void Weapon_SplitEff::TriggerEff(const AttackDataRuntime& attackData) {
  const BulletObj* bullet = BulletOf(attackData);
  if (!bullet) return;
  // A copy: if this hit has ended the flight, the first half may get the very same record.
  const BulletData_Runtime whole = *bullet->mBulletData;
  BulletController& bullets = *BulletController::Instance();
  for (const float degrees : {kSplitDegrees, -kSplitDegrees}) {
    BulletData_Runtime& data = bullets.GetFreeBulletData();
    // Init marks the record as used, so the second half cannot be given the same one. The halves
    // carry Strike but not Split, so they do not split again. They start from the attack as it
    // stands now, pierce or bounce bonuses included.
    data.Init(whole.bulletType, whole.weaponLevel, attackData.hurtTarget->node().Position(),
              Rotated(attackData.hitDir, degrees), whole.attackValue, whole.criticalDamage,
              whole.criticalChance, WeaponEffType::Strike);
    // A half starts at the monster's own position and would hit it at once if it were not told to
    // pass through.
    if (BulletObj* half = bullets.Shoot(data, whole.weaponLevel))
      half->missWeaponTarget = attackData.hurtTarget;
  }
}

void Weapon_FetchBloodEff::TriggerEff(const AttackDataRuntime& attackData) {
  if (const auto& player = PlayerController::APlayerController()) {
    // A fraction of 0.1 and an attack of 20 heal 2.
    player->AddlayerLife(fetchBloodPercent * attackData.attackValue);
  }
}
