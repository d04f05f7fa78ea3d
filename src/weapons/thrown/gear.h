#pragma once

#include "weapons/thrown/cycle_weapon.h"

// A saw blade that circles the hero, in the direction `throwDir` from the feet.
class GearFlyObj : public ThrowBaseObj {
 public:
  void Throw(WeaponBase& weapon, Vec2 direction, Vec2 position) override;
  // That many degrees on, counter-clockwise.
  void UpdateMove(float angle);

 protected:
  void TriggerEntered(Collider& other) override;
};

// Keeps a ring of saw blades around the hero during its active phases; at the top level, for good.
class Weapon_Gear : public CycleWeapon {
 public:
  Weapon_Gear() : CycleWeapon(Cycle::ActivePause) {}

  void UpGrade(int targetLv) override;
  // Replaces the blades with a fresh, evenly spaced set.
  void UpdateFlyObjNumberAndPos();
  void Recycle() { TakeBack(FlyGearList); }

 protected:
  void Started() override;
  void Frame() override;
  void Destroyed() override { Recycle(); }
  void ReadLevel(int level) override;
  Routine Shoot() override;
  void EndPhase() override { Recycle(); }

 private:
  std::vector<Ref<GearFlyObj>> FlyGearList;
  float timeSound_add = 0;  // seconds since the saw was last heard
};
