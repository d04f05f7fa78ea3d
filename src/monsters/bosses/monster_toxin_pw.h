#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/time/curve.h"

// The poison wizard's pooled glob. It is harmless while it flies in its arc, then lies as a puddle that
// hurts at intervals while the hero stands in it. Where it will land is marked on the ground meanwhile.
class MonsterToxin_PW : public Component {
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
  float moveDis = 0;            // units flown
  float disStart = 0;           // units to fly
  float attackCoolTimeMax = 0;  // seconds between two hits
  float attackCoolTimer = 0;
  float lifeTime = 0;
  float attackValue = 0;
  Ref<Collider> toxinCollider;
  Ref<Node> toxinBullet;  // the glob
  Ref<Node> toxinBoom;    // what shows once it has landed
  Ref<Node> landingMark;  // none, or a child that stays on the aim while the glob flies

 protected:
  void Created() override;
  void Frame() override;
  void TriggerStayed(Collider& other) override;

 private:
  Routine Fly();
  void Land();
  Routine DryUp();
  void ReturnToPool();
  void ShowLandingMark(bool isShown);
};
