#pragma once

#include <string_view>
#include <vector>

#include "weapons/thrown/throw_controller.h"
#include "weapons/weapon_base.h"

// A weapon that needs no target. While it is enabled it repeats a turn of one of three kinds:
//
//   volley        Shoot, then the interval of the kind's ShootSpeed
//   active-pause  Shoot, which lasts the active phase; EndPhase, the kind's IdleTime, EndPause
//   endless       only Shoot, which then does not end by itself; some weapons' top level
class CycleWeapon : public WeaponBase {
 protected:
  enum class Cycle { Volley, ActivePause };

  explicit CycleWeapon(Cycle cycle) : cycle(cycle) { isWeaponAutoAim = false; }

  // The direction that many degrees counter-clockwise from straight up.
  static Vec2 FromUp(int degrees) { return Rotated({0, 1}, static_cast<float>(degrees)); }
  static Vec2 HeroCenter();
  static void PlaySound(std::string_view name, float volume = 1);

  void Started() override;

  virtual Routine Shoot();
  // One of the `bulletCount` steps of the usual Shoot.
  virtual void ShootStep(int /*index*/) {}
  virtual void EndPhase() {}
  virtual void EndPause() {}

  bool IsAtTopLevel() const { return currentLv >= MaxWeaponLevel; }
  // Whether an active phase that began at that game time has had its ContinueTime; never at the top level.
  bool IsPhaseOver(double beginTime) const;
  void StopCycle() { StopRoutine(cycleRoutine); }
  // Called before the weapon's first frame, it keeps the cycle from ever starting.
  void StartEndless();

  // Null when the kind has no pool, or one of another class.
  template <class T = ThrowBaseObj>
  T* Throw(ThrowType type, Vec2 direction, Vec2 position) {
    return dynamic_cast<T*>(ThrowController::Instance()->Throw(*this, type, direction, position));
  }

  // Recycles those that are still this weapon's, and empties the list.
  template <class T>
  void TakeBack(std::vector<Ref<T>>& thrown) const {
    for (const Ref<T>& object : thrown) {
      if (object && object->IsOutFor(*this)) object->Recycle();
    }
    thrown.clear();
  }

  int bulletCount = 1;
  Wait shootFixedSecond = Seconds(0.1f);  // after each step of a volley

 private:
  Routine CheckShoot();
  Routine CheckMaxShoot();

  const Cycle cycle;
  RoutineId cycleRoutine;
  RoutineId endlessRoutine;
};
