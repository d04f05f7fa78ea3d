/*
 * Fires flames, rockets and crossbow bolts. Each gun reads its training gains at init and its
 * level's values in ReadLevel, and FireVolley brings the two together. Part of the result goes
 * into the shot record before Launch; the burn and the explosion range go into the bullet's
 * runtime effect, which is found by the bullet's id and so can be set only once Launch has
 * returned a bullet.
 */
#include "weapons/guns/launchers.h"

#include "battle/player/player_controller.h"
#include "battle/run/battle_controller.h"
#include "data/config/config_controller.h"
#include "data/config/weapon_config.h"
#include "data/config/weapon_upgrade_config.h"
#include "engine/animation/animator.h"
#include "framework/sound/kx_music_mgr.h"
#include "weapons/effects/weapon_explosion_eff.h"
#include "weapons/effects/weapon_fire_eff.h"
#include "weapons/vice_weapon.h"
#include "weapons/weapon_eff_helper.h"

REGISTER_COMPONENT(Weapon_Fire);
REGISTER_COMPONENT(Weapon_Rocket);
REGISTER_COMPONENT(Weapon_CrossBow);

namespace {

constexpr std::string_view shootSoundName[] = {"gas_small_flame_ignite_01", "gas_small_flame_ignite_02",
                                               "gas_med_flame_ignite_02", "gas_med_flame_ignite_01"};
constexpr int kFlamesPerSound = 3;
constexpr float kFlameSpeed = 16;
constexpr float kFlameRange = 8;
constexpr int kFlamePierceCount = 9999;
constexpr float kBoltGap = 0.8f;
constexpr std::string_view soundName = "Rocket_Fire";

}  // namespace

// Flamethrower

void Weapon_Fire::_Internal_Init(WeaponType type) {
  Gun::_Internal_Init(type);
  fireDamageByGain = GainOf(GunSkill::FlameBurnDamage);
  // Passes the field's own default as the untrained value, so without training the interval stays
  // at 1 and does not drop to GainOf's default of 0.
  triggerFireCdByGain = GainOf(GunSkill::FlameBurnInterval, triggerFireCdByGain);
}

void Weapon_Fire::ReadLevel(int level) {
  BattleController::Instance()->GetFireSecondAndBulletBody(fireSecond, bulletBody, fireDamage, level);
  const auto* looks = ConfigController::Instance()->WeaponResConfig->GetWeaponData(WeaponType::Fire, level);
  // The picture of the player's second weapon follows the level. It is left as it is when the
  // level has no looks or there is no player.
  const auto& player = PlayerController::APlayerController();
  if (looks && player) player->viceWeapon->SetViceWeapon(looks->other_weaponImg.Get());
}

void Weapon_Fire::FireVolley(Vec2 dir) {
  // The count runs 1, 2, 0, so the sound comes with the third flame and every third one after it,
  // not with the first.
  shootCount = (shootCount + 1) % kFlamesPerSound;
  if (shootCount == 0) PlayOneOf(shootSoundName, 0.3f);

  BulletData_Runtime& shot = LoadShot(BulletType::Fire, dir, WeaponEffType::Fire);
  shot.moveSpeed = kFlameSpeed;
  shot.moveDistance = kFlameRange;
  shot.triggerFireCdValue = triggerFireCdByGain;
  BulletObj* flame = Launch(shot, kFlamePierceCount, attribute_KnockBackDis);
  if (!flame) return;

  if (auto* animator = flame->node().GetBelow<Animator>()) animator->Play("Fire");
  flame->node().SetLocalScale(flame->node().LocalScale() * bulletBody);
  auto& burn = *WeaponEffHelper::GetRuntimeEff<Weapon_FireEff>(flame->bulletID);
  // The gain is a fraction of the level's damage: 10 with a gain of 0.2 burns for 12.
  burn.SetFireDamage(fireDamage * (1 + fireDamageByGain));
  burn.SetFireSecond(fireSecond);
}

// Rocket

void Weapon_Rocket::_Internal_Init(WeaponType type) {
  Gun::_Internal_Init(type);
  explosionRangeByGain = GainOf(GunSkill::RocketBlastRange);
  explosionValueByGain = GainOf(GunSkill::RocketBlastDamage);
}

void Weapon_Rocket::ReadLevel(int level) {
  const auto& row = LevelTables().Rocket.targetConfig.at(level);
  explosionRange = row.explosionRange;
  explosionValue = row.explosionAttackUp;
}

void Weapon_Rocket::FireVolley(Vec2 dir) {
  ShootAnim(dir);
  KXMusicMgr::Instance()->PlaySound2D(soundName, false, 0.3f);
  BulletData_Runtime& shot = LoadShot(BulletType::Rocket, dir);
  // Replaces the whole set of effects, the common ones included, whereas LoadShot's last argument
  // would only add to them.
  shot.weaponEff = WeaponEffType::Explosion;
  // Here the gain is added, not multiplied as for the flame's damage: 2 with a gain of 0.5 gives
  // 2.5.
  shot.explosionValue = explosionValue + explosionValueByGain;
  if (const BulletObj* rocket = Launch(shot, 0, 0)) {
    WeaponEffHelper::GetRuntimeEff<Weapon_ExplosionEff>(rocket->bulletID)
        ->SetExplosionRange(explosionRange + explosionRangeByGain);
  }
}

// Crossbow

void Weapon_CrossBow::_Internal_Init(WeaponType type) {
  Gun::_Internal_Init(type);
  kickBackAttackUpByGain = GainOf(GunSkill::CrossBowBounceDamage);
  // The gain counts extra bolts and is cut to a whole number, so without training there is one
  // bolt.
  bulletCount = 1 + static_cast<int>(GainOf(GunSkill::CrossBowBoltCount));
}

void Weapon_CrossBow::ReadLevel(int level) {
  kickBackCount = BattleController::Instance()->GetCrossBowKickBackCount(level);
}

void Weapon_CrossBow::FireVolley(Vec2 dir) {
  ShootAnim(dir);
  KXMusicMgr::Instance()->PlaySound2D("crossbowFire", false, 1);
  // Centres the row on the muzzle. Three bolts give a top of 0.8 and offsets of 0.8, 0 and -0.8;
  // two give 0.4 and -0.4; a single bolt starts at the muzzle itself.
  const float top = kBoltGap * (bulletCount - 1) / 2;
  for (int i = 0; i < bulletCount; ++i) {
    BulletData_Runtime& shot = LoadShot(BulletType::CrossBow, dir, WeaponEffType::KickBack);
    // Only the origin is shifted. The bolts share `dir`, so they fly side by side and do not fan
    // out.
    shot.origin += node().Up() * (top - kBoltGap * i);
    shot.kickBackAttackUp = kickBackAttackUpByGain;
    Launch(shot, kickBackCount, attribute_KnockBackDis);
  }
}
