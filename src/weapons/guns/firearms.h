// The guns that fire plain bullets.
#pragma once

#include <optional>

#include "weapons/guns/gun.h"

// Its bullet bounces from monster to monster, as often as the level allows.
class Weapon_Pistol : public Gun {
 protected:
  void ReadLevel(int level) override;
  void FireVolley(Vec2 dir) override;

 private:
  int kickBackCount = 0;
  int kickBackCountByGain = 0;
  float kickBackAttackUpByGain = 0;
};

// A fan of pellets.
class Weapon_ShotGun : public Gun {
 public:
  void UpGrade(int targetLv) override;

  int bulletCount = 3;
  float angleRange = 50;  // degrees between the outermost pellets

 protected:
  void _Internal_Init(WeaponType type) override;
  void FireVolley(Vec2 dir) override;

 private:
  float KnockBackDisByGain = 0;
};

// Faster with each level, and trained for critical hits.
class Weapon_SMG : public Gun {
 public:
  void UpGrade(int targetLv) override;

 protected:
  void _Internal_Init(WeaponType type) override;
  void FireVolley(Vec2 dir) override;

 private:
  float CriticalDamageByGain = 0;
  float CriticalChanceByGain = 0;
};

// The sniper rifle: one big bullet through a row of monsters.
class Weapon_MSR : public Gun {
 protected:
  void _Internal_Init(WeaponType type) override;
  void ReadLevel(int level) override;
  void FireVolley(Vec2 dir) override;

 private:
  int strikeCount = 0;
  float bulletBody = 1;  // the bullet's scale
  int strikeCountByGain = 0;
  float strikeAttackUpByGain = 0;
};

// A stream of bullets. It heats up from its first shot on, and after nine seconds has to cool for three.
class Weapon_Gatling : public Gun {
 public:
  void UpGrade(int targetLv) override;

 protected:
  void _Internal_Init(WeaponType type) override;
  Routine Beat() override;
  void FireVolley(Vec2 dir) override;

 private:
  void SetRate();

  float moveSpeed = BulletData_Runtime::kSpeed;
  int strikeCountByGain = 0;
  std::optional<double> hotBeginTime;  // the game time of the first shot since it was last cool
};
