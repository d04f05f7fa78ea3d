#pragma once

#include "engine/scene/component.h"
#include "engine/time/tween.h"

class MonsterBase;
class WeaponBase;

// A pooled thrown object. It deals its damage in the name of the weapon that threw it, and none once
// that weapon is gone.
class ThrowBaseObj : public Component {
 public:
  // When its pool has made it.
  virtual void Init();
  virtual void Throw(WeaponBase& weapon, Vec2 direction, Vec2 position);
  virtual bool IsFree() const { return !isUsing; }
  virtual void Recycle();

  // A weapon's list may outlast a throw, which ends with any forced recycle.
  bool IsOutFor(const WeaponBase& weapon) const { return isUsing && attackWeaponBase.Get() == &weapon; }

  int bulletID = 0;
  Vec2 throwDir{0};
  Vec2 throwPos{0};

 protected:
  void Disabled() override { rotateAnim.Pause(); }

  void Hit(MonsterBase* monster) const;
  // From upright, for as long as this throw lasts.
  void Spin(float secondsPerTurn);

  bool isUsing = false;
  Ref<WeaponBase> attackWeaponBase;

 private:
  Vec2 originalScale{1};
  Tween rotateAnim;
};
