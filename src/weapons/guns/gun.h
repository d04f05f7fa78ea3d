#pragma once

#include <span>
#include <string_view>

#include "weapons/bullets/bullet_data_runtime.h"
#include "weapons/weapon_base.h"

class IWeaponTarget;

// The training skills, by their ids in SkillUpGradeConfig.
enum class GunSkill {
  SmgCriticalChance = 3,
  SmgCriticalDamage,
  ShotGunKnockBack,
  SniperPierceCount,
  SniperPierceDamage,
  RocketBlastRange,
  RocketBlastDamage,
  FlameBurnDamage,
  FlameBurnInterval,
  CrossBowBounceDamage,
  CrossBowBoltCount,
  GatlingPierceCount,
};

// A weapon that fires bullets at its target in a steady rhythm, which it keeps while there is none.
// A kind of gun only says what one volley is. Training is read once, when the gun is made.
class Gun : public WeaponBase {
 public:
  // One volley; none without a target.
  void Shoot(const IWeaponTarget* target);

 protected:
  // The names of a sound's variants.
  using Sounds = std::span<const std::string_view>;

  static float GainOf(GunSkill skill, float untrained = 0);
  static void PlayOneOf(Sounds sounds, float volume);

  void _Internal_Init(WeaponType type) override;
  void Started() override;

  // `dir` leads from the weapon to its target.
  virtual void FireVolley(Vec2 dir) = 0;
  // One beat of the rhythm, up to the moment for the next.
  virtual Routine Beat();

  bool HasLiveTarget() const;
  void SetShootSpeed(float shotsPerSecond) { oneSecond = Seconds(1 / shotsPerSecond); }
  void FlashMuzzle(std::string_view effect, Vec2 dir) const;
  // A shot from the muzzle with the weapon's stats and common effects, to be adjusted and then launched.
  BulletData_Runtime& LoadShot(BulletType type, Vec2 dir,
                               WeaponEffType moreEffects = WeaponEffType::None) const;
  // Null for a kind of bullet without a pool.
  BulletObj* Launch(BulletData_Runtime& shot, int strikeCount, float knockBackDis) const;

  Wait oneSecond = Seconds(1);  // between two volleys

 private:
  Routine CheckShoot();
};
