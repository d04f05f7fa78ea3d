#pragma once

#include "weapons/thrown/cycle_weapon.h"

// Throws knives the way that the hero walks; at the top level, in an endless double stream.
class Weapon_Knift : public CycleWeapon {
 public:
  Weapon_Knift() : CycleWeapon(Cycle::Volley) {}

  void UpGrade(int targetLv) override;
  // Once started, keeps the knife in the hand pointing where the hero looks.
  Routine CheckWeaponFace();

 protected:
  void ReadLevel(int level) override;
  Routine Shoot() override;

 private:
  void ThrowKnife();

  int strikeCount = 1;
  float weaponRange = 0.5f;  // how far to either side of the hero a knife may start
};

// Flies straight, hurts up to `ThrowStrikeCount` monsters and vanishes at the next.
class KniftFlyObj : public ThrowBaseObj {
 public:
  void Throw(WeaponBase& weapon, Vec2 direction, Vec2 position) override;

  int ThrowStrikeCount = 0;

 protected:
  void Frame() override;
  void TriggerEntered(Collider& other) override;

 private:
  int runtimeHit = 0;
  float hideTime_add = 0;  // seconds since the throw
};
