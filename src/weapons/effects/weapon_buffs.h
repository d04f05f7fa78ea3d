// Hits that are components: added to a node, they hurt one monster and then remove themselves.
#pragma once

#include "engine/time/timer.h"
#include "weapons/weapon_hit.h"

class WeaponBuff : public BulletBase {
 public:
  Vec2 GetHitDir() const override { return Vec2(0); }
  void ForceRecycle() override { Destroy(); }

 protected:
  void Created() override;
};

// One hit, which may be critical.
class Weapon_ExplosionBuff : public WeaponBuff {
 public:
  void StartFire(MonsterBase& target);

 private:
  Routine DestroyNextFrame();
};

// A burn on two clocks: its own, of a tick a second, and a timer at the given interval.
class Weapon_FireBuff : public WeaponBuff {
 public:
  void StartFire(MonsterBase& monster, int second, float triggerCd);

 private:
  bool IsTargetAlive() const;
  void Hurt();
  void OnTimer();
  Routine Burn();

  Ref<MonsterBase> target;
  float secondCount = 0;  // left on its own clock
  float triggetCd = 1;
  Timer fireTimer;
  int timerTicksLeft = 0;
};
