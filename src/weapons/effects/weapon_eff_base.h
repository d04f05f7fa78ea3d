#pragma once

#include "weapons/bullets/bullet_obj.h"

// One pooled on-hit effect, attached to one bullet for one flight. Its values outlast the flight, so a
// gun sets them after every shot.
class WeaponEffBase {
 public:
  virtual ~WeaponEffBase() = default;

  // May come after Recycle, when an earlier effect of the same hit has ended the flight.
  virtual void TriggerEff(const AttackDataRuntime& attackData) = 0;
  virtual void Recycle() {
    mBulletObj = nullptr;
    IsUsing = false;
  }

  bool IsUsing = false;
  Ref<BulletObj> mBulletObj;

 protected:
  // Null when the hit came from anything but a fired bullet.
  static BulletObj* BulletOf(const AttackDataRuntime& attackData) {
    return dynamic_cast<BulletObj*>(attackData.bullet_attacker);
  }
};
