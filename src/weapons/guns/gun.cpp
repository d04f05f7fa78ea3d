/*
 * Runs the firing rhythm that the guns share and supplies the steps of a volley. The routine begun
 * in Started yields one Beat after another while the weapon is active and enabled, and a beat
 * turns a living target into a direction for the gun's FireVolley. A volley takes a shot record
 * from LoadShot, adjusts it and hands it to Launch, which fires it and passes on the values for
 * its effects.
 */
#include "weapons/guns/gun.h"

#include "battle/effects/game_eff_controller.h"
#include "battle/run/battle_controller.h"
#include "data/config/skill_config.h"
#include "engine/core/random.h"
#include "framework/sound/kx_music_mgr.h"
#include "monsters/monster_base.h"
#include "weapons/bullets/bullet_controller.h"

float Gun::GainOf(GunSkill skill, float untrained) {
  const SkillGainData* gain = nullptr;
  // `untrained` is the result when no gain is found, so a caller passes the value that leaves its
  // formula unchanged.
  return BattleController::Instance()->TryGetSkillGainData(static_cast<int>(skill), gain) ? gain->gainValue
                                                                                          : untrained;
}

void Gun::PlayOneOf(Sounds sounds, float volume) {
  KXMusicMgr::Instance()->PlaySound2D(sounds[CosmeticRandom().Int(0, static_cast<int>(sounds.size()))], false,
                                      volume);
}

void Gun::_Internal_Init(WeaponType type) {
  WeaponBase::_Internal_Init(type);
  // At 4 shots per second the wait between volleys becomes 0.25 seconds.
  SetShootSpeed(attribute_ShootSpeed);
}

void Gun::Started() { StartRoutine(CheckShoot()); }

// The flags are looked at between beats, so a gun switched off during a beat still finishes that
// beat's wait.
Routine Gun::CheckShoot() {
  for (;;) {
    if (isWeaponActive && isWeaponEnable) {
      Routine beat = Beat();
      co_yield beat;
    } else {
      co_yield NextFrame();
    }
  }
}

Routine Gun::Beat() {
  if (HasLiveTarget()) Shoot(targetMonster.Get());
  co_yield oneSecond;
}

bool Gun::HasLiveTarget() const { return targetMonster && !targetMonster->isDeath; }

void Gun::Shoot(const IWeaponTarget* target) {
  if (target) FireVolley(target->GetTarget().Position() - node().Position());
}

void Gun::FlashMuzzle(std::string_view effect, Vec2 dir) const {
  if (GameEffObj* flash = GameEffController::Instance()->PlayParticleEff(effect, gunPoint->Position(), 1,
                                                                         GameSortLayerType::SceneEffect)) {
    flash->node().SetRight(Normalized(dir));
  }
}

BulletData_Runtime& Gun::LoadShot(BulletType type, Vec2 dir, WeaponEffType moreEffects) const {
  BulletData_Runtime& shot = BulletController::Instance()->GetFreeBulletData();
  shot.Init(type, currentLv, gunPoint->Position(), dir, currentAttack, attribute_CriticalDamage,
            attribute_CriticalChance, TryGetCommonEff() | moreEffects);
  return shot;
}

BulletObj* Gun::Launch(BulletData_Runtime& shot, int strikeCount, float knockBackDis) const {
  BulletObj* bullet = BulletController::Instance()->Shoot(shot, currentLv);
  // Reads the effects from the record and not from the weapon, so a gun that replaced them after
  // LoadShot gets its own set.
  SetCommonEffValue(bullet, shot.weaponEff, strikeCount, knockBackDis);
  return bullet;
}
