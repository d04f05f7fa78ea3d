#pragma once

#include "weapons/thrown/cycle_weapon.h"

// Flies straight and bounces off the edges of the view, hurting all that it touches, until its weapon
// takes it back.
class DrillFlyObj : public ThrowBaseObj {
 public:
  // Where the segments a-b and c-d cross; false when they only touch or are parallel.
  static bool TryGetIntersectPoint(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Vec2& point);

  void Throw(WeaponBase& weapon, Vec2 direction, Vec2 position) override;
  // `wallDir` points from the wall into the view.
  void OnHitEdge(Vec2 point, Vec2 wallDir);
  // Bounces if the step from a to b leaves a rectangle of the view's size around the hero.
  bool TryGetHitInRetangle(Vec2 a, Vec2 b);

  Vec2 hitPoint{0};  // of the last bounce

 protected:
  void Frame() override;
  void TriggerEntered(Collider& other) override;

 private:
  void Reflect(Vec2 wallDir);
};

// Feels for the edges of the view. They move with the camera and may catch up with a drill that is not
// flying at them, so it acts for as long as it touches one.
class DrillFlyBehav : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  void TriggerEntered(Collider& other) override { KeepInside(other); }
  void TriggerStayed(Collider& other) override { KeepInside(other); }

 private:
  void KeepInside(const Collider& edge);

  Ref<DrillFlyObj> mDrillFlyObj;
};

// Sends drills off in random directions, and takes them back when its active phase ends.
class Weapon_Drill : public CycleWeapon {
 public:
  Weapon_Drill() : CycleWeapon(Cycle::ActivePause) {}

  void Recycle() { TakeBack(mFlysList); }

 protected:
  void Destroyed() override { Recycle(); }
  void ReadLevel(int level) override;
  Routine Shoot() override;
  void ShootStep(int index) override;
  void EndPhase() override { Recycle(); }

 private:
  std::vector<Ref<DrillFlyObj>> mFlysList;
};
