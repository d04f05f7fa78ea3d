#pragma once

#include "weapons/thrown/cycle_weapon.h"

// Throws boomerangs in random directions.
class Weapon_Boomerang : public CycleWeapon {
 public:
  Weapon_Boomerang() : CycleWeapon(Cycle::Volley) {}

 protected:
  void ReadLevel(int level) override;
  void ShootStep(int index) override;
};

// Flies out, turns, passes the point where it was thrown and speeds away, hurting all that it touches.
class BoomerangFlyObj : public ThrowBaseObj {
 public:
  void Throw(WeaponBase& weapon, Vec2 direction, Vec2 position) override;

 protected:
  void Frame() override;
  void TriggerEntered(Collider& other) override;

 private:
  float mTimeAdd = 0;  // seconds since the throw
};
