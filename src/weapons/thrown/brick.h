#pragma once

#include "weapons/thrown/cycle_weapon.h"

// Lobs bricks almost straight up.
class Weapon_Brick : public CycleWeapon {
 public:
  Weapon_Brick() : CycleWeapon(Cycle::Volley) {}

 protected:
  void ReadLevel(int level) override;
  void ShootStep(int index) override;
};

// Rises, flips over and falls. After five hits, whatever it touches next ends it.
class BrickFlyObj : public ThrowBaseObj {
 public:
  void Throw(WeaponBase& weapon, Vec2 direction, Vec2 position) override;

 protected:
  void Frame() override;
  void TriggerEntered(Collider& other) override;

 private:
  float V_runtimeSpeedX = 1;
  float runTime2Hide = 0;  // seconds since the throw
  int runtimeHitNumber = 0;
  bool isDroping = false;
};
