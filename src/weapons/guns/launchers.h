// The guns that fire something other than bullets.
#pragma once

#include "weapons/guns/gun.h"

// The flamethrower: short flames that pass through everything and set it alight.
class Weapon_Fire : public Gun {
 protected:
  void _Internal_Init(WeaponType type) override;
  void ReadLevel(int level) override;
  void FireVolley(Vec2 dir) override;

 private:
  float bulletBody = 1;  // the flame's scale
  int fireSecond = 0;
  float fireDamage = 0;
  float triggerFireCdByGain = 1;
  float fireDamageByGain = 0;
  int shootCount = 0;  // since the last sound
};

// Its rocket bursts at the first monster; it neither pierces nor knocks back.
class Weapon_Rocket : public Gun {
 protected:
  void _Internal_Init(WeaponType type) override;
  void ReadLevel(int level) override;
  void FireVolley(Vec2 dir) override;

 private:
  float explosionRange = 0;
  float explosionValue = 0;
  float explosionRangeByGain = 0;
  float explosionValueByGain = 0;
};

// Bouncing bolts, side by side.
class Weapon_CrossBow : public Gun {
 protected:
  void _Internal_Init(WeaponType type) override;
  void ReadLevel(int level) override;
  void FireVolley(Vec2 dir) override;

 private:
  int kickBackCount = 0;
  int bulletCount = 1;
  float kickBackAttackUpByGain = 0;
};
