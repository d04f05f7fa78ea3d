#pragma once

#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

NAMED_ENUM(ToxinType, flyToxin, staticToxin);

// Pooled poison: a puddle that hurts at intervals while the hero stands in it. It lies down at once, or
// first flies along its x axis as a harmless glob.
class MonsterToxin : public Component {
 public:
  // Takes one from the pool and puts it where that node is, turned the same way.
  static MonsterToxin& TakeAt(const Node& origin);

  void Describe(Fields& fields) override;

  // Launches it: `dis` units of flight, then `time` seconds as a puddle.
  void SetData(float _attackValue, float dis, float time, ToxinType toxinType);

  float dirMax = 0;  // units to fly
  float dir = 0;     // units flown
  float attackValue = 0;
  float attackCoolTimeMax = 0;  // seconds between two hits
  float attackCoolTimer = 0;
  float lifeTime = 0;
  float speed = 0;
  Ref<Collider> toxinCollider;
  Ref<Node> toxinBullet;  // the glob
  Ref<Node> toxinBoom;    // the splash of its landing

 protected:
  void Created() override;
  void Frame() override;
  void TriggerStayed(Collider& other) override;

 private:
  Routine Fly();
  void Land();
  Routine DryUp();
  void ReturnToPool();
};
