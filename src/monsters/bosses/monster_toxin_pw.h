#pragma once

#include "engine/core/math.h"
#include "engine/time/curve.h"
#include "monsters/projectiles/poison_puddle.h"

// The poison wizard's pooled glob. It is harmless while it flies in its arc, then lies as a puddle that
// hurts at intervals while the hero stands in it. Where it will land is marked on the ground meanwhile.
class MonsterToxin_PW : public PoisonPuddle {
 public:
  void Describe(Fields& fields) override;

  // Throws it from where it is. `time` is the puddle's, in seconds.
  void SetData(float _attackValue, const Curve& _animationCurve, float _hight, Vec2 _aim, float _speed,
               float time);
  void ShootFlyToxin();
  void AutoRecycle();

  Vec2 aim{0};
  Curve animationCurve;  // times `hight`: the upward speed over the share flown
  float hight = 0;
  Vec2 dir{0};
  float speed = 0;
  float moveDis = 0;      // units flown
  float disStart = 0;     // units to fly
  Ref<Node> landingMark;  // none, or a child that stays on the aim while the glob flies

 private:
  Routine Fly();
  void Land();
  void Recycle() override;
  void ShowLandingMark(bool isShown);
};
