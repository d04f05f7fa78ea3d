/*
 * Gives five guns their volleys and the upgrades that set them apart. Each FireVolley loads a shot
 * record, adds the gun's own bonuses and launches it with a hit count and a knock-back distance,
 * with flash, sound and animation around it. Level values are read again at upgrades, while most
 * skill gains are read once in _Internal_Init. Overrides call the Gun version first and then build
 * on the values it leaves.
 */
#include "weapons/guns/firearms.h"

#include "battle/run/battle_controller.h"
#include "data/config/weapon_upgrade_config.h"
#include "engine/core/random.h"
#include "engine/time/time.h"
#include "monsters/monster_base.h"
#include "weapons/bullets/bullet_obj.h"

REGISTER_COMPONENT(Weapon_Pistol);
REGISTER_COMPONENT(Weapon_ShotGun);
REGISTER_COMPONENT(Weapon_SMG);
REGISTER_COMPONENT(Weapon_MSR);
REGISTER_COMPONENT(Weapon_Gatling);

namespace {

constexpr std::string_view pistoalSound[] = {"P_01", "P_02"};
constexpr std::string_view kShotGunSounds[] = {
    "gun_shotgun_sawed_off_shot_01", "gun_shotgun_sawed_off_shot_02", "gun_shotgun_sawed_off_shot_03",
    "gun_shotgun_sawed_off_shot_04"};
constexpr std::string_view smg_soundList[] = {
    "gun_machinegun_auto_heavy_shot_01", "gun_machinegun_auto_heavy_shot_02",
    "gun_machinegun_auto_heavy_shot_03", "gun_machinegun_auto_heavy_shot_04",
    "gun_machinegun_auto_heavy_shot_05", "gun_machinegun_auto_heavy_shot_06",
    "gun_machinegun_auto_heavy_shot_07", "gun_machinegun_auto_heavy_shot_08"};
constexpr std::string_view kSniperSounds[] = {"SR_01"};

constexpr float hotCd = 9;                // seconds of firing before it overheats
constexpr float hotContinueCd = 3;        // seconds that it then cools
constexpr float bulletBodyLength = 1.5f;  // the least distance between two of its bullets
// Where its bullets start, in tenths of a unit above the muzzle. The last is never drawn.
constexpr int gunPointList[] = {5, 4, 3, 2, 1, 0, -1, -2, -3, -4, -5};
constexpr float kGunPointStep = 0.1f;

}  // namespace

// Pistol

void Weapon_Pistol::ReadLevel(int level) {
  kickBackCount = BattleController::Instance()->GetPistolKickBackCount(level);
}

void Weapon_Pistol::FireVolley(Vec2 dir) {
  ShootAnim(dir);
  FlashMuzzle("枪口特效_手枪", dir);
  PlayOneOf(pistoalSound, 0.2f);
  BulletData_Runtime& shot = LoadShot(BulletType::Pistol, dir, WeaponEffType::KickBack);
  // A fraction of the attack as fired, added at each bounce by CalculateKickBackAttack.
  shot.kickBackAttackUp = kickBackAttackUpByGain;
  // The pistol passes its bounces, from level and gain together, where the other guns pass their
  // pierce count.
  Launch(shot, kickBackCount + kickBackCountByGain, attribute_KnockBackDis);
}

// Shotgun

void Weapon_ShotGun::_Internal_Init(WeaponType type) {
  Gun::_Internal_Init(type);
  KnockBackDisByGain = GainOf(GunSkill::ShotGunKnockBack);
}

void Weapon_ShotGun::UpGrade(int targetLv) {
  Gun::UpGrade(targetLv);
  bulletCount = BattleController::Instance()->GetShotGunBulletCount(targetLv);
  angleRange = BattleController::Instance()->GetShotGunAttackAngle(targetLv);
}

void Weapon_ShotGun::FireVolley(Vec2 dir) {
  FlashMuzzle("枪口特效_散弹枪", dir);
  for (int i = 0; i < bulletCount; ++i) {
    // Spreads the pellets evenly from one edge to the other: 5 pellets over 40 degrees leave at
    // 20, 10, 0, -10 and -20. A single pellet goes straight, which also avoids dividing by zero.
    const float degrees = bulletCount > 1 ? angleRange / 2 - angleRange / (bulletCount - 1) * i : 0;
    Launch(LoadShot(BulletType::ShotGun, Rotated(dir, degrees)), attribute_StrikeCount,
           attribute_KnockBackDis + KnockBackDisByGain);
  }
  ShootAnim(dir);
  PlayOneOf(kShotGunSounds, 0.3f);
}

// SMG

void Weapon_SMG::_Internal_Init(WeaponType type) {
  Gun::_Internal_Init(type);
  CriticalChanceByGain = GainOf(GunSkill::SmgCriticalChance);
  CriticalDamageByGain = GainOf(GunSkill::SmgCriticalDamage);
}

void Weapon_SMG::UpGrade(int targetLv) {
  Gun::UpGrade(targetLv);
  // Multiplies the attribute without writing it back, so this step does not compound from level to
  // level: 4 at a factor of 1.5 gives 6.
  SetShootSpeed(attribute_ShootSpeed * BattleController::Instance()->GetSMGShootSpeed(targetLv));
}

void Weapon_SMG::FireVolley(Vec2 dir) {
  FlashMuzzle("枪口特效_smg", dir);
  BulletData_Runtime& shot = LoadShot(BulletType::SMG, dir);
  // Changes to the record belong before Launch, because the bullet copies its values when it is
  // fired.
  shot.criticalDamage += CriticalDamageByGain;
  shot.criticalChance += CriticalChanceByGain;
  Launch(shot, attribute_StrikeCount, attribute_KnockBackDis);
  ShootAnim(dir);
  PlayOneOf(smg_soundList, 0.3f);
}

// Sniper rifle

void Weapon_MSR::_Internal_Init(WeaponType type) {
  Gun::_Internal_Init(type);
  // The gain is a float and the cast drops any fraction, so 1.9 would add a single pierce.
  strikeCountByGain = static_cast<int>(GainOf(GunSkill::SniperPierceCount));
  strikeAttackUpByGain = GainOf(GunSkill::SniperPierceDamage);
}

void Weapon_MSR::ReadLevel(int level) {
  // Fills in both strikeCount and bulletBody for the level.
  BattleController::Instance()->GetMSRBulletRangeAndStrikeCount(strikeCount, bulletBody, level);
}

void Weapon_MSR::FireVolley(Vec2 dir) {
  ShootAnim(dir);
  FlashMuzzle("枪口特效_狙击枪", dir);
  PlayOneOf(kSniperSounds, 0.4f);
  BulletData_Runtime& shot = LoadShot(BulletType::MSR, dir);
  // With 0.1 and an attack of 50, the damage is 55 after the first pierce and 60 after the second.
  shot.strikeAttackUp = strikeAttackUpByGain;
  // Launch may return null, and then there is nothing to enlarge.
  if (BulletObj* bullet = Launch(shot, strikeCount + strikeCountByGain, attribute_KnockBackDis)) {
    // The factor applies to this flight only, as BulletObj::Recycle restores the original scale.
    bullet->node().SetLocalScale(bullet->node().LocalScale() * bulletBody);
  }
}

// Gatling

void Weapon_Gatling::_Internal_Init(WeaponType type) {
  Gun::_Internal_Init(type);
  // Needs the attribute and level that Gun::_Internal_Init has set up.
  SetRate();
  strikeCountByGain = static_cast<int>(GainOf(GunSkill::GatlingPierceCount));
}

void Weapon_Gatling::UpGrade(int targetLv) {
  Gun::UpGrade(targetLv);
  SetRate();
}

void Weapon_Gatling::SetRate() {
  const float shootSpeed =
      attribute_ShootSpeed * LevelTables().Gatling.targetConfig.at(currentLv).shootSpeedUp;
  SetShootSpeed(shootSpeed);
  // Successive bullets are moveSpeed / shootSpeed apart, so this keeps them at least 1.5 units
  // from each other: 24 shots a second need a speed of 36. The speed is only ever raised, never
  // lowered again.
  moveSpeed = std::max(moveSpeed, bulletBodyLength * shootSpeed);
}

// One beat of the firing loop, with at most one shot. The heat clock starts at the first beat with
// a live target and keeps running through beats without one. If it starts at second 10, shots go
// on until second 19; the next beat with a target then cools for 3 seconds instead of shooting.
Routine Weapon_Gatling::Beat() {
  if (HasLiveTarget()) {
    if (!hotBeginTime) hotBeginTime = Time::Now();
    if (Time::Now() - *hotBeginTime <= hotCd) {
      Shoot(targetMonster.Get());
    } else {
      SetWeaponHot(true);
      co_yield Seconds(hotContinueCd);
      SetWeaponHot(false);
      // Clears the clock, so the next beat with a live target starts a fresh stretch of firing.
      hotBeginTime.reset();
    }
  }
  co_yield oneSecond;
}

void Weapon_Gatling::FireVolley(Vec2 dir) {
  FlashMuzzle("枪口特效_jtl", dir);
  BulletData_Runtime& shot = LoadShot(BulletType::Gatling, dir);
  // Shifts the start by 0.5 down to -0.4 units, always along y, whichever way the gun points.
  shot.origin.y += kGunPointStep * static_cast<float>(gunPointList[Random().Int(0, 10)]);
  // Replaces the record's default speed with the one that SetRate matched to the rate of fire.
  shot.moveSpeed = moveSpeed;
  Launch(shot, attribute_StrikeCount + strikeCountByGain, attribute_KnockBackDis);
  ShootAnim(dir);
  PlayOneOf(smg_soundList, 0.5f);
}
