#pragma once

#include "engine/time/timer.h"
#include "weapons/thrown/cycle_weapon.h"

// Throws a ring of bottles. Its hand aims like a gun's, but it throws with or without a target.
class Weapon_FireBottle : public CycleWeapon {
 public:
  Weapon_FireBottle();

  float fireSecond = 0;  // how long a patch burns
  float fireRange = 0;   // a patch's radius

 protected:
  void ReadLevel(int level) override;
  void ShootStep(int index) override;

 private:
  int bulletCountByGain = 0;
  float fireSecondByGain = 0;
};

// Harmless in flight. It breaks at a fixed distance and leaves a patch of fire.
class BottleFlyObj : public ThrowBaseObj {
 public:
  void Throw(WeaponBase& weapon, Vec2 direction, Vec2 position) override;

 protected:
  void Frame() override;

 private:
  float moveTotalDis = 0;
};

// Burning ground. It sets a monster alight as it enters and checks again each second that it stays; all
// patches together keep at most one burn on it.
class ThrowLandFireObj : public ThrowBaseObj {
 public:
  void Throw(WeaponBase& weapon, Vec2 direction, Vec2 position) override;
  void Init() override;
  void Recycle() override;
  void TriggerFire(MonsterBase& monster) const;
  void CheckDestroy() { Recycle(); }

 protected:
  void TriggerEntered(Collider& other) override;
  void TriggerStayed(Collider& other) override;
  void TriggerExited(Collider& other) override;

 private:
  struct Visit {
    const Collider* body;  // only compared: it is looked up at every step of a stay
    double checkTime;
  };

  int secondCount = 0;
  Ref<Weapon_FireBottle> mBottleWeapon;
  Timer lifeTimer;
  std::vector<Visit> hurtObjs;
};
